/*
 * Answers the driver about the running workshop by casting the main layer's UI node to
 * WorkshopView on each call, so no pointer is kept from one screen to the next.
 */
#include "workshops/WorkshopDriverTopics.h"

#include <sstream>

#include "app/Layers.h"
#include "engine/driver/Driver.h"
#include "workshops/WorkshopView.h"

namespace {

bool printWorkshop(const eng::Driver::Args&, std::string&) {
    auto* shop = dynamic_cast<WorkshopView*>(MainLayer::getInstance()->getUINode());
    if (!shop) {
        eng::Driver::getInstance()->out("workshop none");
        // Having no workshop is an ordinary answer, so this returns true just as the full line
        // does.
        return true;
    }
    std::ostringstream line;
    line << "workshop view=" << shop->typeName() << " step=" << shop->getStep();
    // The choices sit in a std::map, so they print sorted by field name.
    for (const auto& [field, tag] : shop->getChoices()) line << " " << field << "=" << tag;
    line << " decoration_counter=" << shop->getDecorationCounter();
    eng::Driver::getInstance()->out(line.str());
    return true;
}

}  // namespace

int currentWorkshopStep() {
    auto* shop = dynamic_cast<WorkshopView*>(MainLayer::getInstance()->getUINode());
    return shop ? shop->getStep() : -1;
}

void registerWorkshopDriverTopics() { eng::Driver::getInstance()->addPrinter("workshop", "", printWorkshop); }
