#pragma once
// Guide pointers: the tapping hand, the gliding hand and the guide rings, all on the effect layer.

class HeadManager {
public:
    static HeadManager* getInstance();
    void removeClickHead();
    void removeMoveHead();
    void removeGuideHead();

private:
    HeadManager() = default;
};
