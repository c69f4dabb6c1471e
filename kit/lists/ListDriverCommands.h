#pragma once
// The automation driver's commands for decoration lists (docs/lists.md):
// `list-drop ICON TARGET [STEPS]` drags an icon out of its column and puts the
// copy's working point on TARGET; `list-scroll INDEX` brings an icon of the
// shown list to the top of its column; `print list` describes the shown list.

void registerListDriverCommands();
