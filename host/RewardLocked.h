#pragma once
// What the reward-video locks know an item by: its name and number. The
// decoration icons of the kit are such items; the locks never see their class.
// Any other node is known by its own name and tag.

#include <string>
#include <vector>

namespace eng {
class Node;
}

class RewardLocked {
public:
    virtual ~RewardLocked() = default;
    virtual const std::string& getIconName() const = 0;
    virtual int getIconNum() const = 0;
};

// A node that keeps locked items of its own that are not always among its
// children (a scrolling list holds its icons whether their cells show or not).
class RewardLockedList {
public:
    virtual ~RewardLockedList() = default;
    virtual std::vector<eng::Node*> getLockedItems() const = 0;
};
