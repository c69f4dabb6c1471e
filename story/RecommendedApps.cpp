/*
 * Keeps one replaceable factory pointer and calls it afresh for each panel requested.
 */
#include "story/RecommendedApps.h"

namespace {
RecommendedAppsFactory g_factory = nullptr;
}

void setRecommendedAppsFactory(RecommendedAppsFactory factory) { g_factory = factory; }

eng::RefPtr<eng::Node> makeRecommendedAppsPanel() { return g_factory ? g_factory() : nullptr; }
