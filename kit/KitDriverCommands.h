#pragma once
// The automation driver's drag commands for the kit's drops (docs/kit-driver.md):
// `drop FROM TARGET A B [STEPS]` and `rub FROM TARGET A B N`. Both aim the
// dragged picture's working point, finger + (A·w·sx, B·h·sy), not the finger.

void registerKitDriverCommands();
