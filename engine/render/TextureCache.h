#pragma once
// One load per picture file; pictures nobody uses any more can be purged.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace eng {

class TextureCache {
public:
    // Resolves `path` through the file search paths. A missing or broken picture
    // logs once and answers null.
    Texture* addImage(const std::string& path);
    // Registers a picture made at run time (downloaded bytes, rendered text) under a key.
    Texture* addImage(const Image& image, const std::string& key);
    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unordered_set<std::string> missing_;
};

}  // namespace eng
