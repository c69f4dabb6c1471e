#include "engine/network/HttpDriverTopic.h"

#include <sstream>

#include "engine/driver/Driver.h"
#include "engine/network/HttpClient.h"

namespace eng {

void addHttpDriverTopic(Driver& driver) {
    driver.addPrinter("http", "", [&driver](const Driver::Args&, std::string&) {
        std::istringstream lines(HttpClient::getInstance()->describeHistory());
        std::string line;
        bool any = false;
        while (std::getline(lines, line)) {
            driver.out(line);
            any = true;
        }
        if (!any) driver.out("http none");
        return true;
    });
}

}  // namespace eng
