/*
 * Runs a picker panel from its row: loads the layout, hides the confirm button and slides in, then
 * on leaving slides out and hands control to the parent workshop. Lookups go through the UI node
 * and give null when a part is absent, so callers check before use.
 */
#include "kit/pickers/PickerView.h"

#include "app/ReaderManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"

using namespace eng;

void PickerView::onRun() {
    RefPtr<Node> ui =
        ReaderManager::getInstance()->getActionNodeFromStudio(row_.sceneFile, {row_.align, SCALE_FIT}, Timeline::Loop);
    // Without its layout the panel stays empty but still slides, so the workshop is not stuck behind it.
    if (!ui) ui = Node::create();
    // Must come before getConfirm(), which searches from the UI node.
    setUINode(ui.get());
    addChild(ui.get());
    if (Node* confirm = getConfirm()) confirm->setVisible(false);
    addComeAction(row_.comeIn, true);
}

Node* PickerView::getGroup() const {
    Node* tool = getUINode() ? getUINode()->getChildByName("tool") : nullptr;
    return tool ? tool->getChildByName("tool1") : nullptr;
}

Node* PickerView::getConfirm() const {
    Node* group = getGroup();
    return group ? group->getChildByName("queding") : nullptr;
}

PickerHost* PickerView::getPickerHost() const {
    auto* host = dynamic_cast<PickerHost*>(getParent());
    if (!host) log("%s: opened outside a workshop, the choice goes nowhere", row_.className);
    return host;
}

void PickerView::leave() {
    addExitAction(row_.exitOut, true);
    runAction(Sequence::create(DelayTime::create(kSlideSeconds), CallFunc::create([this] {
                                   // The host is found through the parent, so the step changes
                                   // first and removal comes last. A next step of 0 means that
                                   // none follows; the panel is removed all the same.
                                   PickerHost* host = getPickerHost();
                                   if (int next = host ? host->stepAfterPicker(kind_) : 0)
                                       host->changeStep(next);
                                   else if (host)
                                       log("%s: no step follows the picker in this workshop", row_.className);
                                   removeFromParent();
                               })));
}
