#pragma once
// Where the tools two workshops share do their work: finger + (x·w·sx, y·h·sy)
// of the carried picture, held near its lower right corner or where `hold` says (WorkshopTool).
// The pictures (resources/pictures/workshop_tools.py) are drawn to these.

#include "engine/base/Geometry.h"

namespace workshop {

// The water jug is held by its handle, on the right, and pours from the mouth of its spout, on the left: the
// finger stays about level with the spout instead of far below it.
inline constexpr eng::Vec2 kJugHandle{0.93f, 0.42f}, kJugSpout{-0.83f, 0.28f};
// The sanding block rubs with the paper under its middle.
inline constexpr eng::Vec2 kSanderMiddle{-0.3f, 0.3f};

}  // namespace workshop
