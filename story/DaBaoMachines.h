#pragma once
// The three packaging machines, in the order the box meets them. Each has its
// options under "<name>"/"tool", a step in which it waits for a tap, the record
// field its tapped tag goes to, and what it adds to the box.

#include "state/DataManager.h"
#include "story/DaBaoView.h"

struct DaBaoMachine {
    const char* name;
    DABAO_STEP pick;
    void (DataManager::*store)(int tag);
    void (DaBaoView::*dress)();
};

// The machine waiting for a tap in `step`, or null.
const DaBaoMachine* daBaoMachineWaitingIn(int step);
// The machine of that name, or null.
const DaBaoMachine* daBaoMachineNamed(const std::string& name);
