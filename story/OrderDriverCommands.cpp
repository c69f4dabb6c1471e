#include "story/OrderDriverCommands.h"

#include <cmath>
#include <string>

#include "engine/driver/Driver.h"
#include "state/DataManager.h"
#include "story/OrderRotation.h"

using eng::Driver;

namespace {

// The counter before a whole number given as text, by `before` (-1 for anything else).
int counterBefore(const std::string& text, int (*before)(int)) {
    double value = 0;
    if (!Driver::parseNumber(text, value) || value != std::floor(value) || std::fabs(value) > 1e6) return -1;
    return before(static_cast<int>(value));
}

}  // namespace

void registerOrderDriverCommands() {
    Driver::getInstance()->addCommand(
        "next-order", 1, 2, "KIND [CUSTOMER]", [](const Driver::Args& args, std::string& error) {
            int kind = counterBefore(args[0], kindBefore);
            if (kind < 0) {
                error = "the kind is a whole number 1.." + std::to_string(kindCount()) + ", got '" + args[0] + "'";
                return false;
            }
            // By default the customer who brings the kind on its first turn: customers and kinds take their turns
            // together, so with as many of each she has its number.
            int customer = args.size() > 1 ? counterBefore(args[1], customerBefore)
                                           : customerBefore(kind % kCustomerCount + 1);
            if (customer < 0) {
                error = "the customer is a whole number 1.." + std::to_string(kCustomerCount) + ", got '" +
                        (args.size() > 1 ? args[1] : args[0]) + "'";
                return false;
            }
            DataManager* data = DataManager::getInstance();
            data->setGuanKaChuXian(kind);
            data->setGuKeChuXian(customer);
            return true;
        });
}
