#pragma once

// Adds `print workshop` to the automation driver: the current workshop's step,
// its choices and its decoration counter, or "workshop none" outside a workshop.
void registerWorkshopDriverTopics();

// The current workshop's step, or -1 outside a workshop.
int currentWorkshopStep();
