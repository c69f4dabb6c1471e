#include "kit/PickerHost.h"

eng::Node* PickerHost::getPickerNode(const std::string& path) const {
    eng::Node* node = getPickerRoot();
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        node = node->getChildByName(path.substr(start, slash - start));
        start = slash + 1;
    }
    return node;
}
