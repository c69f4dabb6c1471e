/*
 * Keeps one entry per picture path or run-time key, stamped from a counter that rises each time a
 * picture is asked for through addImage. The map holds a counted reference, so a picture whose
 * count is 1 has no other owner and may be purged. Pictures read from files also join a queue of
 * weak references, which uploadDecoded works through over several frames to make their device
 * copies.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/network/PictureHeader.h"
#include "engine/platform/FileUtils.h"

namespace eng {

Texture* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = textures_.find(path);
    if (it != textures_.end()) {
        it->second.lastUse = ++clock_;
        return it->second.texture.get();
    }
    // A path that failed once is answered from this set, without another disk read or log line,
    // until a purge or removeAllTextures clears it.
    if (missing_.count(path)) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    std::string bytes;
    PictureHeader header;
    bool readable = !full.empty() && FileUtils::readWholeFile(full, bytes) &&
                    readPictureHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), header);
    if (!readable) {
        log(full.empty() ? "missing picture: %s" : "unreadable picture: %s", path.c_str());
        missing_.insert(path);
        return nullptr;
    }
    // The header gives the size now; the pixels are decoded on a worker while the scene goes on building,
    // or, where nothing is drawn unless asked, only once something needs them.
    auto tex = Texture::createDecoding(header.width, header.height, std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                       header.format, path, !decodeOnDemand_);
    if (!tex) return nullptr;
    toUpload_.push_back(tex.get());
    return keep(path, tex);
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    auto tex = Texture::createFromImage(image, key);
    if (!tex) return nullptr;
    missing_.erase(key);
    return keep(key, tex);
}

Texture* TextureCache::keep(const std::string& key, RefPtr<Texture> texture) {
    // Reuses the entry if the key is already there: the cache lets go of the old picture, while
    // other holders of a reference keep theirs.
    Entry& e = textures_[key];
    e.texture = std::move(texture);
    e.lastUse = ++clock_;
    return e.texture.get();
}

// Leaves lastUse alone, so a lookup here does not make a picture look recently used to the purge.
Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

namespace {
bool unused(const RefPtr<Texture>& t) { return t->getReferenceCount() == 1; }
}  // namespace

size_t TextureCache::byteSize() const {
    size_t total = 0;
    for (const auto& [key, e] : textures_) total += e.texture->byteSize();
    return total;
}

size_t TextureCache::unusedByteSize() const {
    size_t total = 0;
    for (const auto& [key, e] : textures_)
        if (unused(e.texture)) total += e.texture->byteSize();
    return total;
}

void TextureCache::removeUnusedTextures() {
    // Keys are copied because erasing an entry destroys the map's own. Pairs sort by lastUse
    // first, so the oldest lead.
    std::vector<std::pair<uint64_t, std::string>> idle;
    size_t idleBytes = 0;
    for (const auto& [key, e] : textures_) {
        if (!unused(e.texture)) continue;
        idle.emplace_back(e.lastUse, key);
        idleBytes += e.texture->byteSize();
    }
    std::sort(idle.begin(), idle.end());
    for (const auto& [lastUse, key] : idle) {
        // With a cap of 32 MB and idle pictures of 20, 10 and 8 MB, oldest first, 38 exceeds the
        // cap, the 20 goes, and 18 ends the loop.
        if (idleBytes <= unusedCap_) break;
        auto it = textures_.find(key);
        idleBytes -= it->second.texture->byteSize();
        textures_.erase(it);
    }
    // A file may have been added since; let it be tried again.
    missing_.clear();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    missing_.clear();
    toUpload_.clear();
}

void TextureCache::uploadDecoded(SDL_Renderer* device, double budgetSeconds) {
    if (!device || toUpload_.empty()) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget = static_cast<Uint64>(budgetSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    std::vector<WeakRef<Texture>> later;
    for (size_t i = 0; i < toUpload_.size(); ++i) {
        Texture* t = toUpload_[i].get();
        if (!t || t->getReferenceCount() == 1) continue;  // gone, or no node wants it yet: drawn on demand
        t->startDecoding();  // one loaded before the window opened
        // Past the budget the loop still runs on, starting decodes and dropping dead entries, but
        // uploads wait for a later call. The time is checked before an upload, so the last one may
        // overrun.
        if (!t->isDecoded() || SDL_GetPerformanceCounter() - start > budget) {
            later.push_back(t);
            continue;
        }
        t->deviceTexture(device);
    }
    // What was put off keeps its order, so the pictures queued first are tried first next time.
    toUpload_.swap(later);
}

}  // namespace eng
