#pragma once
// Pouring from a vessel into what waits for it: the earrings' pot into its
// two moulds, the bracelet's basin into its mould.
//
// `PourOnto` is the drag: a moving hand shows the way from the vessel to the
// first target still waiting; when the working point enters a waiting target
// the vessel is used up and the machine goes to that target's own step.
// `Pouring` is that step: the pour animation plays once (slid like the target),
// the target fills, a loop sounds; when it is over the machine moves on, or
// goes back to the drag with the vessel full again while a target still waits.
//
//     {ERHUAN_POUR, PourOnto{.tool = {"shao/he", "shao/he", "", {-0.3f, 0.3f}},
//                            .targets = {{"moju1/moju", "moju1/hupo_ye", ERHUAN_POUR_MOULD1},
//                                        {"moju2/moju", "moju2/hupo_ye", ERHUAN_POUR_MOULD2}}}},
//     {ERHUAN_POUR_MOULD1, Pouring{.animation = "ygt_csb/2_dao_animate.csb", .place = "moju", .at = -350,
//                                  .fill = "moju1/hupo_ye", .show = {"moju1/reqi"}, .loop = "daoyinliao.mp3",
//                                  .waiting = {"moju1/hupo_ye", "moju2/hupo_ye"}, .vessel = "shao/he",
//                                  .again = ERHUAN_POUR, .next = ERHUAN_MOULDS_CENTRE}},

#include <vector>

#include "workshops/StepTable.h"

struct PourTarget {
    const char* hit;     // where the vessel must be brought
    const char* filled;  // waits while below opacity 2
    int step;            // the step that pours into it
};

struct PourOnto {
    WorkshopTool tool{};
    std::vector<PourTarget> targets{};
    bool guide = true;  // the moving hand from the vessel to the first waiting target

    void enter(WorkshopView& shop) const;
    void works(WorkshopView& shop, eng::Vec2 point) const;

    static constexpr StepHooks<PourOnto> hooks{.enter = &PourOnto::enter, .works = &PourOnto::works};
};

struct Pouring {
    const char* animation = "";    // a layout with a timeline, played once on the work area
    const char* place = "";        // its child slid to x = `at`, where the target stands ("": left as drawn)
    float at = 0;
    // The target the animation was drawn over: the animation is moved by as far as the vessel's working point
    // was from that target's middle when it poured, so the pour goes on where the vessel was let go.
    const char* onto = "";
    const char* fill = "";         // fades in from 2 to full over the pour
    std::vector<const char*> show{};  // shown as the pour starts (steam)
    const char* loop = "";         // sounds while it pours
    double seconds = 1.5;
    std::vector<const char*> waiting{};  // targets filled by these pours; all filled: `next`, else `again`
    const char* vessel = "";       // full again when the machine goes back for another pour
    int again = 0;
    int next = 0;

    void enter(WorkshopView& shop) const;

    static constexpr StepHooks<Pouring> hooks{.enter = &Pouring::enter};
};
