#pragma once
// Walks the chunks of PNG bytes before they reach the decoder. libpng, as
// SDL_image feeds it, does not see the end of the data: a chunk that runs past
// the end is read again and again for ever. Checked here, damaged bytes fail
// at once.

#include <cstddef>
#include <cstdint>

namespace eng {

bool looksLikePng(const uint8_t* data, size_t size);

// What is wrong with the chunk structure of PNG bytes, or null when every chunk
// lies inside the data and the end chunk is there.
const char* pngStructureFault(const uint8_t* data, size_t size);

}  // namespace eng
