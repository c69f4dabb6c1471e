#pragma once
// A picture ready to draw: its pixels on the CPU and, once drawn, a copy on the
// drawing device. Render targets have only the device copy.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture : public Ref {
public:
    static RefPtr<Texture> createFromImage(Image image, const std::string& path = "");
    // An off-screen target of w × h pixels, cleared to transparent.
    static RefPtr<Texture> createRenderTarget(int w, int h);

    int width() const { return width_; }
    int height() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const std::string& getPath() const { return path_; }
    bool isRenderTarget() const { return renderTarget_; }
    // The device copy for this renderer, made (or remade) on demand.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer);
    const Image& image() const { return image_; }

protected:
    ~Texture() override;

private:
    void releaseDevice();
    std::string path_;
    Image image_;
    int width_ = 0, height_ = 0;
    bool renderTarget_ = false;
    SDL_Texture* device_ = nullptr;
    SDL_Renderer* deviceOwner_ = nullptr;
    unsigned deviceGeneration_ = 0;
};

// Bumped whenever the drawing device is replaced, so device copies are remade.
unsigned currentDeviceGeneration();
void bumpDeviceGeneration();

}  // namespace eng
