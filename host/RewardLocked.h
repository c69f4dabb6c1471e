#pragma once
// What the reward-video locks know an item by: its name and number. The
// decoration icons of the kit are such items; the locks never see their class.

#include <string>

class RewardLocked {
public:
    virtual ~RewardLocked() = default;
    virtual const std::string& getIconName() const = 0;
    virtual int getIconNum() const = 0;
};
