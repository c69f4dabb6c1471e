/*
 * Plays the earrings workshop the way a player would, so that a test can begin at a later step.
 * open() puts a view into the main layer and stores it in view and shop; playTo() then reads the
 * current step, does the one action that step waits for, and reads the step again. The options
 * come from mould, piece1, piece2 and chain, so a test that wants others must set them before it
 * calls playTo().
 */
#include "workshops/ErHuanStage.h"

#include <gtest/gtest.h>

#include "app/Layers.h"
#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"

using namespace eng;

ErHuanView* ErHuanStage::open() {
    RefPtr<ErHuanView> made = BaseView::createView<ErHuanView>();
    // The view joins the layer before the local reference ends, because view and shop are plain
    // pointers that do not keep it alive.
    MainLayer::getInstance()->addUINode(made.get());
    view = made.get();
    shop = view;
    return view;
}

void ErHuanStage::dryBoth() {
    // A wet layer starts at opacity 255 and loses 5 a move, so 51 moves bring it to 0.
    for (const char* mould : {"moju1/hupo_ye", "moju2/hupo_ye"}) rub("tool/chuifengji", at(mould), kDryer, 51);
}

void ErHuanStage::playTo(int step) {
    if (!view) open();
    wait(ErHuanView::kFirstStepDelay + 0.6);
    // ERHUAN_POUR comes round twice, once for each mould, so a turn need not end on a higher step.
    // The count of turns is what stops a workshop that no longer moves on.
    for (int turns = 0; view->getStep() < step; ++turns) {
        ASSERT_LT(turns, 100) << "stuck at step " << view->getStep();
        int was = view->getStep();
        switch (was) {
            case ERHUAN_ADD_AMBER: carry("tool/hupo", at("shao/he/hupo"), kAmber); break;
            case ERHUAN_LIGHT_LAMP:
                wait(0.6);
                carry("tool/huochai", at("shao/jiujingxin"), kMatch);
                break;
            case ERHUAN_MELT:
            case ERHUAN_MOULDS_IN:
            case ERHUAN_POUR_MOULD1:
            case ERHUAN_POUR_MOULD2:
            case ERHUAN_MOULDS_CENTRE: wait(0.5); break;
            case ERHUAN_PICK_MOULD:
                wait(0.6);
                choose(panel<ErHuanMoJuView>(), "erhuan_moju", mould);
                wait(0.6);
                break;
            case ERHUAN_POUR:
                // An unpoured mould has its liquid at opacity 1 and a poured one at 255, so the
                // first pour goes to moju1 and the second to moju2.
                carry("shao/he", at(at("moju1/hupo_ye")->getOpacity() < 2 ? "moju1/moju" : "moju2/moju"), work());
                break;
            case ERHUAN_PICK_PIECE1:
            case ERHUAN_PICK_PIECE2:
                wait(0.6);
                choose(panel<ErHuanWuJianView>(), "erhuan_wujian", was == ERHUAN_PICK_PIECE1 ? piece1 : piece2);
                wait(0.6);
                break;
            case ERHUAN_DRY:
                wait(0.6);
                dryBoth();
                break;
            case ERHUAN_UNMOULD:
                wait(2.6);
                choose(panel<ErHuanLianTiaoView>(), "erhuan_liantiao", chain);
                wait(0.6);
                break;
            case ERHUAN_SET_STONE1:
            case ERHUAN_SET_STONE2:
                wait(0.6);
                // The nearer earring first: the way to the far one passes over it.
                carry("tool/baoshi", at(was == ERHUAN_SET_STONE1 ? "erhuan/you/hupo" : "erhuan/zuo/hupo"), kStone);
                break;
            case ERHUAN_DECORATE: {
                auto* list = panel<ErHuanZhuangShiListView>();
                ASSERT_TRUE(list);
                wait(1.0);
                tapNode(list->iconAt(0));
                tapNode(list->iconAt(1));
                frames(1);
                tapNode(list->getSure());
                frames(1);
                break;
            }
            default: FAIL() << "no way on from step " << was;
        }
    }
}
