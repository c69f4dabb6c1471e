#pragma once
// The picture particles draw when theirs is missing: a small white dot whose
// alpha fades from the middle out, made at run time and kept in the texture cache.

namespace eng {

class Texture;

Texture* particleSoftDot();

}  // namespace eng
