#pragma once

namespace eng {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// Share of the free space that goes before the text: 0, 1/2 or 1.
inline float alignShare(TextHAlign h) { return h == TextHAlign::Left ? 0.0f : h == TextHAlign::Center ? 0.5f : 1.0f; }
inline float alignShare(TextVAlign v) { return v == TextVAlign::Top ? 0.0f : v == TextVAlign::Center ? 0.5f : 1.0f; }

}  // namespace eng
