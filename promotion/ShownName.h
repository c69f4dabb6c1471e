#pragma once
// An app name as a slot shows it: names come from the promotion server, so a
// name may be kilobytes long or carry characters that turn the text around.

#include <string>

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace promoted {

// `name` without bidirectional controls (embeddings, overrides, isolates and
// marks), and with other control characters as spaces.
std::string withoutControls(const std::string& name);

// Sets `label` to `name` without controls, cut with an ellipsis where it would
// take more than two lines, or (a label that does not wrap) be wider than `slot`.
void showFittedName(eng::Label* label, const std::string& name, const eng::Node* slot);

}  // namespace promoted
