#pragma once
// The recommended-apps panel that delivery opens: it belongs to the promotion
// screens, which hand its maker in here when they exist. Until then delivery
// simply shows no panel.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

using RecommendedAppsFactory = eng::RefPtr<eng::Node> (*)();
void setRecommendedAppsFactory(RecommendedAppsFactory factory);
// A new panel, or null when no maker was handed in.
eng::RefPtr<eng::Node> makeRecommendedAppsPanel();
