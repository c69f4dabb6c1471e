#pragma once
// A workshop under test on the kit's effect stage, with a finger that carries
// a tool so that its working point lands where the test wants it.

#include <string>

#include "kit/EffectStage.h"
#include "workshops/WorkshopView.h"

class WorkshopStage : public EffectStage {
protected:
    eng::Node* at(const std::string& path) const { return shop->part(path); }

    // Presses on the tool of the current step and lets a frame pass; false when no drag began.
    bool pick(const std::string& tool);
    // One move that puts the working point of the carried picture on `point`, then a frame.
    void aim(eng::Vec2 point, eng::Vec2 factors);
    // Lets go where the finger is, and waits until the carried picture is gone.
    void letGo();
    // pick, moves that carry the working point onto `target`'s centre (or onto a point), letGo.
    void carry(const std::string& tool, eng::Node* target, eng::Vec2 factors) {
        carry(tool, centre(target), factors);
    }
    void carry(const std::string& tool, eng::Vec2 to, eng::Vec2 factors);
    // pick, `moves` moves with the working point inside `target`, letGo.
    void rub(const std::string& tool, eng::Node* target, eng::Vec2 factors, int moves);
    // Taps a picker's option (by its option key and tag) and then its confirm button.
    void choose(BaseView* picker, const char* key, int tag);

    // The workshop's child of this class (a picker, the list), or null.
    template <typename T>
    T* panel() const {
        for (const auto& child : shop->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }

    // The working point factors of the current step's tool, as its row gives them.
    eng::Vec2 work() const;

    static eng::Vec2 centre(const eng::Node* node) { return node->getWorldBoundingBox().center(); }
    static eng::Node* option(BaseView* picker, const char* key, int tag);
    eng::Node* carried() const;

    eng::Vec2 finger;
    WorkshopView* shop = nullptr;
};

// A workshop stage on the game's built resources, with a fresh layout cache and
// lock table for every test.
class BuiltWorkshopStage : public WorkshopStage {
protected:
    void SetUp() override;
    void TearDown() override;
};
