#pragma once
// The consent dialog drawn in code, for when its layout file is missing or
// broken: the game must never start without asking. Same node names as the
// layout ("di" holding "agree", "disagree" and "yinsi_lianjie"), fitted to the
// window the way the layout would be, texts from the language table.

#include "engine/scene/Node.h"

eng::RefPtr<eng::Node> buildPlainConsentLayout();
