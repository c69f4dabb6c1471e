#pragma once

// Builds the one root scene with its layer stack.
class GameMain {
public:
    void onRun();
};
