#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

Texture* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second.get();
    if (missing_.count(path)) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    Image img = full.empty() ? Image() : Image::loadFile(full);
    if (img.empty()) {
        log(full.empty() ? "missing picture: %s" : "unreadable picture: %s", path.c_str());
        missing_.insert(path);
        return nullptr;
    }
    auto tex = Texture::createFromImage(std::move(img), path);
    textures_[path] = tex;
    return tex.get();
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    auto tex = Texture::createFromImage(image, key);
    if (!tex) return nullptr;
    textures_[key] = tex;
    missing_.erase(key);
    return tex.get();
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
    // A file may have been added since; let it be tried again.
    missing_.clear();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    missing_.clear();
}

}  // namespace eng
