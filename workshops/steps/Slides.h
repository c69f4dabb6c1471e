#pragma once
// A timed step of things sliding into place: the bracelet's stones, flask,
// heating station, mould tray and stand coming in and going out, the brooch's
// oven. Each slide moves one node (with its shadow, if asked) to a place, from
// a place off to the side if given; after `seconds` the machine moves on.
//
//     {SHOUZHUO_FLASK_IN, Slides{.slides = {{.node = "sui", .x = 1024, .y = 0},
//                                          {.node = "shaoping", .x = 500, .from = -1024, .shadow = true}},
//                                .shadowsAfter = {"shaoping"}, .next = SHOUZHUO_SAND_TO_FLASK}},

#include <optional>
#include <vector>

#include "workshops/StepTable.h"

struct Slide {
    const char* node = "";
    float x = 0;                    // where it goes, in its parent's space (by: how far it goes)
    std::optional<float> y{};       // none: it keeps its height
    bool by = false;                // x and y are a distance from where it stands
    std::optional<float> from{};    // shown first at this x (by: this far from its place)
    double seconds = 1;
    double delay = 0;
    bool shadow = false;            // its shadow (the "yingzi" sibling with its tag) goes along, keeping its own y
    bool hide = false;              // hidden once it arrives
};

struct Slides {
    std::vector<Slide> slides{};
    std::vector<const char*> shadowsAfter{};  // their shadows show (under them) once the step is over
    double seconds = 1;                       // when the machine moves on
    int next = 0;

    void enter(WorkshopView& shop) const;

    static constexpr StepHooks<Slides> hooks{.enter = &Slides::enter};
};
