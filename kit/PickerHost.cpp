/*
 * Finds a preview node under the workshop's picker root, or null without a root.
 */
#include "kit/PickerHost.h"

eng::Node* PickerHost::getPickerNode(const std::string& path) const {
    eng::Node* root = getPickerRoot();
    return root ? root->getChildByPath(path) : nullptr;
}
