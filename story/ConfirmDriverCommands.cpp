/*
 * Registers a driver command that ignores its arguments, adds the popup to the running scene and
 * reports an error if that fails.
 */
#include "story/ConfirmDriverCommands.h"

#include "engine/driver/Driver.h"
#include "story/QueDingView.h"

using eng::Driver;

void registerConfirmDriverCommands() {
    Driver::getInstance()->addCommand("open-confirmation", 0, 0, "", [](const Driver::Args&, std::string& error) {
        if (QueDingView::addToRootScene()) return true;
        error = "no running scene to open the confirmation popup in";
        return false;
    });
}
