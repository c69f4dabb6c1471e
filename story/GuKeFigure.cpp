/*
 * Loads a customer's layout by number and moves her from off-stage to the counter, reporting her
 * arrival through a callback.
 */
#include "story/GuKeFigure.h"

#include <string>

#include "app/ReaderManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "story/Eyes.h"
#include "story/LayoutChild.h"

using namespace eng;

namespace {
const Vec2 kOffStage(-kDesignWidth, 70);
const Vec2 kAtCounter(320, 70);
// DaTingView.cpp waits equally long when there is no customer; change both together.
constexpr double kWalkSeconds = 1;
}  // namespace

RefPtr<Node> loadGuKe(int number) {
    RefPtr<Node> guke = ReaderManager::getInstance()->getNodeFromStudio("ygt_csb/dianmian_guke" + std::to_string(number) + ".csb", {ALIGN_NONE, SCALE_NONE});
    if (!guke) return nullptr;
    guke->setName("guke");
    if (Node* holding = layoutChild(guke.get(), "ren", "na")) holding->setVisible(false);
    startBlinking(layoutChild(guke.get(), "ren"));
    return guke;
}

void walkToCounter(Node* guke, std::function<void()> arrived) {
    // Without a figure `arrived` is never called, so the caller has to continue by itself.
    if (!guke) return;
    guke->setPosition(kOffStage);
    guke->runAction(Sequence::create(MoveTo::create(kWalkSeconds, kAtCounter), CallFunc::create(std::move(arrived))));
}
