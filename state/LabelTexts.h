#pragma once
// The words of a layout's labels in the player's language: each label, by its
// path below the layout's root, and the language-table id of its words.

#include <span>

namespace eng {
class Node;
}

struct LabelText {
    const char* path;
    const char* id;
};

// Gives each label its words from the current table; a label keeps the layout's own
// words when its id is missing from the table, and a missing label is passed over. A label
// whose text box has a fixed height (a button's words) shrinks its font until they fit the box.
void translateLabels(eng::Node* root, std::span<const LabelText> texts);
