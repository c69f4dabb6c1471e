/*
 * Plays the bracelet workshop through simulated touches, so a test can begin at the step it wants
 * to check. A loop reads the view's current step and makes the gesture or wait for it, until the
 * wanted step is reached. The mould number ties the play together: it selects the picker option
 * and the cast that later steps aim at.
 */
#include "workshops/ShouZhuoStage.h"

#include "app/Layers.h"
#include "engine/widgets/ProgressBar.h"
#include "kit/pickers/Pickers.h"

using namespace eng;

ShouZhuoView* ShouZhuoStage::open() {
    RefPtr<ShouZhuoView> made = BaseView::createView<ShouZhuoView>();
    MainLayer::getInstance()->addUINode(made.get());
    view = made.get();
    shop = view;
    return view;
}

Node* ShouZhuoStage::cast() const { return at("moju/" + std::to_string(mould) + "/ye"); }

// Returns -1 when no gauge is found, so a missing one can't pass for an empty one at 0.
float ShouZhuoStage::bar() const {
    auto* gauge = dynamic_cast<ProgressBar*>(at("jindu/bar"));
    return gauge ? gauge->getPercentage() : -1;
}

// Continues from the view's present step, so a test may call it again for a later one. A failed
// assertion leaves only this function; callers need ASSERT_NO_FATAL_FAILURE to stop too.
void ShouZhuoStage::playTo(int step) {
    if (!view) open();
    wait(ShouZhuoView::kFirstStepDelay + 0.05);
    while (view->getStep() < step) {
        int was = view->getStep();
        switch (was) {
            case SHOUZHUO_STONES_IN: wait(1.1); break;
            case SHOUZHUO_LOAD_CRUSHER: carry("shitou", at("sui/tou/shitou"), kCarry); break;
            case SHOUZHUO_START_CRUSHER: tapNode(at("sui/kai")); break;
            case SHOUZHUO_CRUSH: wait(2.1); break;
            case SHOUZHUO_STOP_CRUSHER: tapNode(at("sui/guan")); break;
            case SHOUZHUO_SAND_TO_FLASK: carry("panzi", at("shaoping"), work()); break;
            case SHOUZHUO_FLASK_TO_BASIN: carry("shaoping", at("shao/pen"), work()); break;
            case SHOUZHUO_PICK_MOULD: {
                auto* picker = panel<ShouZhuoMoJuView>();
                ASSERT_TRUE(picker);
                wait(0.6);
                choose(picker, "shouzhuo_moju", mould);
                wait(0.6);
                break;
            }
            case SHOUZHUO_POUR_GLASS: carry("shao/pen", cast(), work()); break;
            case SHOUZHUO_COOL: carry("tool/shui", cast(), work()); break;
            // One hold covers both aims: the first lifts the cast, and letting go off the stand
            // would return it.
            case SHOUZHUO_UNMOULD:
                ASSERT_TRUE(pick("tool/niezi"));
                aim(centre(cast()), work());
                aim(centre(at("tai/shouzhuo")), work());
                letGo();
                break;
            case SHOUZHUO_DRY:
                ASSERT_TRUE(pick("tool/chuifengji"));
                for (const auto& drop : drops()->getChildren()) aim(centre(drop.get()), kDryer);
                letGo();
                break;
            // Each move takes 5 off the dust's opacity of 255: 50 moves leave 5, the 51st clears
            // it.
            case SHOUZHUO_POLISH: rub("tool/shazhi", at("tai/hui"), kCarry, 51); break;
            default: wait(0.1); break;  // a timed step
        }
        // A step that waits for a tool lets it fly in first.
        if (view->getStep() >= step) wait(0.7);
    }
}
