#pragma once
// A finished workshop waiting for the confirmation popup: a stand-in necklace
// workshop (a red full-window view that counts its builds, touches and saves)
// in scene 6, on a 1280 x 720 window, with the small fixture layouts, pictures,
// sounds and particles of tests/data/story/confirm.

#include <memory>
#include <string>

#include "app/BaseView.h"
#include "app/Layers.h"
#include "support/GameFixture.h"

class QueDingView;

struct WorkshopCounts {
    int builds = 0;
    int touches = 0;
    int saves = 0;
};

class ConfirmTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QueDingView* openPopup();
    QueDingView* popup() const;
    // The popup's button by name ("queding", "chongwan").
    eng::Node* button(const std::string& name) const;
    eng::Node* workshop() const;
    // The first child of UiLayer of the view type T, or null.
    template <typename T>
    T* inUiLayer() const;
    int soundPlays(const std::string& file) const;
    float fitScale() const;

    std::shared_ptr<WorkshopCounts> counts_ = std::make_shared<WorkshopCounts>();
};

template <typename T>
T* ConfirmTest::inUiLayer() const {
    for (const auto& child : UiLayer::getInstance()->getChildren())
        if (auto* view = dynamic_cast<T*>(child.get())) return view;
    return nullptr;
}
