#pragma once
// The customer of an order: one of five people, each her own layout
// ("ygt_csb/dianmian_guke<n>.csb") in the hall's design coordinates. Her
// figure "ren" has empty open hands ("buna") and hands holding the gift
// ("na"); she comes in holding nothing.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// The layout of customer `number`, named "guke", not fitted (it goes into a
// fitted stage), "ren"/"na" hidden and her eyes blinking. Null when the file is missing.
eng::RefPtr<eng::Node> loadGuKe(int number);
// Puts her off-screen on the left and walks her to the counter in 1 s; then `arrived` runs.
void walkToCounter(eng::Node* guke, std::function<void()> arrived);
