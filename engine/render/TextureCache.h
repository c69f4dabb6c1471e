#pragma once
// One load per picture file. Pictures are decoded on worker threads (a sprite
// knows its size at once; drawing waits for the pixels) and stay after the
// scene that used them is gone: a purge drops unused pictures only beyond a
// memory cap, least recently asked for first, so a scene entered again finds
// most of its pictures decoded.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace eng {

class TextureCache {
public:
    // Decoded pixels of unused pictures kept through a purge: the last scene or two.
    static constexpr size_t kDefaultUnusedCap = 32u << 20;

    // Resolves `path` through the file search paths. A missing picture, or a file
    // that is not a picture, logs once and answers null.
    Texture* addImage(const std::string& path);
    // Registers a picture made at run time (downloaded bytes, rendered text) under a key.
    Texture* addImage(const Image& image, const std::string& key);
    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    // Drops pictures nobody uses, least recently used first, until those left unused fit the cap.
    void removeUnusedTextures();
    void removeAllTextures();
    // Headless, where a frame is drawn only for a screenshot, pictures are decoded only when first
    // drawn (several at once: the frame starts all it needs), which keeps a run without screenshots
    // from decoding at all.
    void setDecodeOnDemand(bool on) { decodeOnDemand_ = on; }
    bool decodesOnDemand() const { return decodeOnDemand_; }
    void setUnusedCap(size_t bytes) { unusedCap_ = bytes; }
    size_t getUnusedCap() const { return unusedCap_; }
    size_t count() const { return textures_.size(); }
    // Decoded bytes of the pictures held, and of those nobody else uses.
    size_t byteSize() const;
    size_t unusedByteSize() const;
    // Makes device copies of pictures whose decode has finished, until `budgetSeconds`
    // of work is spent; the window calls it every frame so a new scene's pictures
    // reach the device a few at a time instead of all in its first frame.
    void uploadDecoded(SDL_Renderer* device, double budgetSeconds);

private:
    struct Entry {
        RefPtr<Texture> texture;
        uint64_t lastUse = 0;
    };
    Texture* keep(const std::string& key, RefPtr<Texture> texture);
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_set<std::string> missing_;
    std::vector<WeakRef<Texture>> toUpload_;
    uint64_t clock_ = 0;
    size_t unusedCap_ = kDefaultUnusedCap;
    bool decodeOnDemand_ = false;
};

}  // namespace eng
