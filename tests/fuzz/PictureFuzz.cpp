// Pictures: downloaded bytes through the checked decoder, and resource bytes
// straight to the image decoder (of a sane size: resources are ours).

#include <vector>

#include "FuzzStage.h"
#include "engine/network/PictureDecode.h"
#include "engine/network/PictureHeader.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzScene();
    eng::PictureLimits limits;
    limits.maxWidth = limits.maxHeight = 1024;  // keeps each run quick; the limits themselves are tested elsewhere
    eng::decodePicture(data, size, limits);
    eng::PictureHeader header;
    if (eng::readPictureHeader(data, size, header) && header.width <= 1024 && header.height <= 1024)
        eng::Image::decode(std::vector<uint8_t>(data, data + size));
    return 0;
}
