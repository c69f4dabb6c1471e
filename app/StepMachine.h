#pragma once
// The one step machine of the game's step-by-step views (the workshops,
// packaging, delivery): the current step number, and a table with one row per
// step that says what entering it does. Entering a step stores the number
// first, then hands back its row for the view to run; a number without a row
// is only stored.

#include <span>

class StepMachine {
public:
    int getStep() const { return step_; }

    // Stores `step`; its row in `rows` (whose rows have a member `step`), or null.
    template <typename Row>
    const Row* enter(int step, std::span<const Row> rows) {
        step_ = step;
        return rowOf(step, rows);
    }

    template <typename Row>
    static const Row* rowOf(int step, std::span<const Row> rows) {
        for (const Row& row : rows)
            if (row.step == step) return &row;
        return nullptr;
    }

private:
    int step_ = 0;
};
