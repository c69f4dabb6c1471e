// Step kinds with one planted mistake each, compiled by the tests (tests/CMakeLists.txt) with PLANT set: each
// must fail to compile, naming the mistake; with no plant the file compiles.

#include "workshops/StepTable.h"

struct Rubbing {
    WorkshopTool tool{};
    int next = 0;

    void enter(WorkshopView& shop) const;
#if PLANT == 1
    // released, misspelt: the hooks name a member the kind does not have.
    void relased(WorkshopView& shop) const;
#else
    void released(WorkshopView& shop) const;
#endif
#if PLANT == 2
    // works, with another signature: it cannot be the hook.
    void works(WorkshopView& shop) const;
    static constexpr StepHooks<Rubbing> hooks{.enter = &Rubbing::enter, .works = &Rubbing::works,
                                              .released = &Rubbing::released};
#elif PLANT == 3
    // works, left out of the hooks: it would never be called.
    void works(WorkshopView& shop, eng::Vec2 point) const;
    static constexpr StepHooks<Rubbing> hooks{.enter = &Rubbing::enter, .released = &Rubbing::released};
#elif PLANT == 4
    // a hook written under a name the table does not know.
    static constexpr StepHooks<Rubbing> hooks{.enter = &Rubbing::enter, .relased = &Rubbing::released};
#else
    static constexpr StepHooks<Rubbing> hooks{.enter = &Rubbing::enter, .released = &Rubbing::released};
#endif
};

const StepTable& plantedTable() {
    static const StepTable table{{1, Rubbing{.next = 2}}};
    return table;
}
