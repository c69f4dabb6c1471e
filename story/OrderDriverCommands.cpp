#include "story/OrderDriverCommands.h"

#include <cmath>
#include <string>

#include "engine/driver/Driver.h"
#include "state/DataManager.h"
#include "story/OrderRotation.h"

using eng::Driver;

namespace {

// The counter before a number 1..5 given as text; -1 for anything else.
int counterBefore(const std::string& text) {
    double value = 0;
    if (!Driver::parseNumber(text, value) || value < 1 || value > 5 || value != std::floor(value)) return -1;
    return rotationBefore(static_cast<int>(value));
}

}  // namespace

void registerOrderDriverCommands() {
    Driver::getInstance()->addCommand(
        "next-order", 1, 2, "KIND [CUSTOMER]", [](const Driver::Args& args, std::string& error) {
            int kind = counterBefore(args[0]);
            // Customers and kinds take their turns together, so the customer of a kind has its number.
            int customer = args.size() > 1 ? counterBefore(args[1]) : kind;
            if (kind < 0 || customer < 0) {
                error = "kind and customer are whole numbers 1..5";
                return false;
            }
            DataManager* data = DataManager::getInstance();
            data->setGuanKaChuXian(kind);
            data->setGuKeChuXian(customer);
            return true;
        });
}
