#pragma once
// Where the tools two workshops share do their work: finger + (x·w·sx, y·h·sy)
// of the carried picture, held near its lower right corner (WorkshopTool).
// The pictures (resources/pictures/workshop_tools.py) are drawn to these.

#include "engine/base/Geometry.h"

namespace workshop {

// The water jug pours from the mouth of its spout, on the left.
inline constexpr eng::Vec2 kJugSpout{-0.7f, 0.5f};
// The sanding block rubs with the paper under its middle.
inline constexpr eng::Vec2 kSanderMiddle{-0.3f, 0.3f};

}  // namespace workshop
