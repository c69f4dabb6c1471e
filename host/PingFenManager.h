#pragma once
// The rating prompt's check, made each time the shop hall loads.

class PingFenManager {
public:
    static PingFenManager* getInstance();
    // True when the prompt was shown.
    bool check_add_pingfen();

private:
    PingFenManager() = default;
};
