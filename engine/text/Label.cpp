/*
 * Keeps a text node's layout and picture up to date, doing the work late: setters store values and
 * raise flags, and the next query or draw settles them. Size queries run updateLayout; drawing
 * runs updateTexture, which settles the layout first and repaints only when needed. Language and
 * density are shared by the labels, and each label compares them with what it last used. Layout
 * stays in frame units, while the picture is painted in denser pixels and scaled back in draw.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontSet.h"
#include "engine/text/LanguageFaces.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"

namespace eng {

namespace {

// Larger pictures fail on many drawing devices; longer texts are cut off there.
constexpr int kMaxPictureSide = 16384;

struct LanguageState {
    std::string tag = "en";
    unsigned generation = 1;  // bumped when labels must pick their faces again
};

LanguageState& language() {
    static LanguageState state;
    return state;
}

// Beyond this the pictures cost more memory than the eye gains (a phone at 3x shows a 720 frame about 1.6x).
constexpr float kMaxDensity = 4;
float g_density = 1;

// Densities this close to 1 paint at 1: the pictures stay the frame's own, as headless.
float usableDensity(float d) { return d > 1.01f ? std::min(d, kMaxDensity) : 1.0f; }

// Rounds up so a part of a pixel still gets a whole one: 100.2 gives 101. The flag is raised but
// not cleared here, so one flag can serve both sides.
int clampSide(float side, bool& clipped) {
    int px = static_cast<int>(std::ceil(side));
    if (px > kMaxPictureSide) {
        clipped = true;
        return kMaxPictureSide;
    }
    return px;
}

}  // namespace

RefPtr<Label> Label::create(const std::string& text, float fontSize, Size dimensions, TextHAlign h, TextVAlign v) {
    auto label = makeRef<Label>();
    label->init();
    label->text_ = text;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = h;
    label->vAlign_ = v;
    return label;
}

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

// Defined here because the header only forward-declares FontSet and TextBlock, and the unique_ptr
// members need the complete types to delete them.
Label::~Label() = default;

void Label::setString(const std::string& utf8) {
    if (utf8 == text_) return;
    text_ = utf8;
    invalidateLayout();
}

void Label::setFontSize(float px) {
    if (px == fontSize_) return;
    fontSize_ = px;
    invalidateLayout();
}

void Label::setDimensions(Size s) {
    if (s == dimensions_) return;
    dimensions_ = s;
    invalidateLayout();
}

// Alignment moves no line break and changes no size, so repainting is enough.
void Label::setAlignment(TextHAlign h, TextVAlign v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    textureDirty_ = true;
}

void Label::setTextColor(Color4B c) {
    if (c == textColor_) return;
    textColor_ = c;
    textureDirty_ = true;
}

void Label::enableOutline(Color4B c, int px) {
    px = std::max(0, px);
    // The stroke's thickness changes the wrap width and the measured size, so it needs a new
    // layout; its colour needs only a new picture. Both comparisons must run before the new values
    // are stored.
    if (px != outline_) invalidateLayout();
    if (c != outlineColor_) textureDirty_ = true;
    outlineColor_ = c;
    outline_ = px;
}

void Label::invalidateLayout() {
    layoutDirty_ = true;
    textureDirty_ = true;
}

void Label::updateLayout() {
    const LanguageState& lang = language();
    if (!layoutDirty_ && languageGeneration_ == lang.generation) return;
    layoutDirty_ = false;
    languageGeneration_ = lang.generation;
    textureDirty_ = true;

    fonts_ = std::make_unique<FontSet>(lang.tag, static_cast<int>(std::lround(fontSize_)));
    // The stroke takes room on both sides: width 200 with outline 3 wraps at 194. The floor of 1
    // matters because 0 would mean no wrapping.
    int wrap = dimensions_.width > 0 ? std::max(1, static_cast<int>(dimensions_.width) - 2 * outline_) : 0;
    block_ = std::make_unique<TextBlock>(layoutText(text_, *fonts_, wrap));
    renderedSize_ = block_->lines.empty() ? Size()
                                          : Size(static_cast<float>(block_->width + 2 * outline_),
                                                 static_cast<float>(block_->height() + 2 * outline_));
    // The base class is called by name, because the label's own setContentSize would take this
    // result as the requested area.
    Node::setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : renderedSize_.width,
                              dimensions_.height > 0 ? dimensions_.height : renderedSize_.height));
}

const Size& Label::getContentSize() const {
    // Size queries settle a pending layout first; the node is never a const object.
    const_cast<Label*>(this)->updateLayout();
    return Node::getContentSize();
}

Size Label::getRenderedSize() {
    updateLayout();
    return renderedSize_;
}

int Label::getLineCount() {
    updateLayout();
    return static_cast<int>(block_->lines.size());
}

void Label::updateTexture() {
    updateLayout();
    if (texture_ && pictureDensity_ != g_density) textureDirty_ = true;  // the window changed density
    if (!textureDirty_) return;
    textureDirty_ = false;
    // Dropped before the check for empty text, so a label whose text was cleared draws nothing.
    texture_.reset();
    if (block_->lines.empty()) return;
    const Size& size = Node::getContentSize();
    pictureDensity_ = g_density;
    const float d = pictureDensity_;
    bool clipped = false;
    int w = clampSide(size.width * d, clipped), h = clampSide(size.height * d, clipped);
    if (clipped) log("text: label of %.0f x %.0f px is cut to %d x %d", size.width * d, size.height * d, w, h);
    if (d == 1) {
        TextPaint paint{textColor_, outlineColor_, outline_};
        texture_ = Texture::createFromImage(paintText(*block_, *fonts_, w, h, hAlign_, vAlign_, paint));
        return;
    }
    // The same text at the shown density: the faces at that size, wrapped at the width scaled
    // alike; the layout in frame units (size, lines) stays the one above.
    FontSet dense(language().tag, static_cast<int>(std::lround(fontSize_ * d)));
    // Halves round away from zero: outline 3 at density 1.5 becomes 5, and a width of 200 then
    // wraps at 300 - 10 = 290.
    int outline = static_cast<int>(std::lround(static_cast<float>(outline_) * d));
    int wrap = dimensions_.width > 0 ? std::max(1, static_cast<int>(dimensions_.width * d) - 2 * outline) : 0;
    TextBlock block = layoutText(text_, dense, wrap);
    TextPaint paint{textColor_, outlineColor_, outline};
    texture_ = Texture::createFromImage(paintText(block, dense, w, h, hAlign_, vAlign_, paint));
}

void Label::setDensity(float pixelsPerUnit) { g_density = usableDensity(pixelsPerUnit); }

float Label::getDensity() { return g_density; }

Texture* Label::getTexture() {
    updateTexture();
    return texture_.get();
}

void Label::releaseTexture() {
    if (!texture_) return;
    texture_.reset();
    // Without the flag updateTexture would return early and the label would stay blank.
    textureDirty_ = true;
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) {
    updateTexture();
    if (!texture_ || opacity == 0) return;
    Size picture = texture_->getContentSize();
    // Divides by the density the picture was painted at: 401 pixels at density 2 cover 200.5
    // units. Rounding up can make the picture taller than the area; the shift below then turns
    // negative and keeps the tops level.
    Size shown(picture.width / pictureDensity_, picture.height / pictureDensity_);
    // The picture hangs from the top of the area, whole pixels down.
    AffineTransform at = toWorld * AffineTransform::translation(0, Node::getContentSize().height - shown.height);
    renderer.drawQuad(texture_.get(), at, shown, Rect(Vec2(), picture), Color4B(color, opacity));
}

void Label::describe(JsonWriter& out) const {
    out.field("text", text_);
    out.field("fontSize", static_cast<double>(fontSize_));
}

void Label::setLanguage(const std::string& tag) {
    LanguageState& lang = language();
    std::string normalized = normalizeLanguageTag(tag);
    if (normalized == lang.tag) return;
    if (!isKnownLanguage(normalized)) log("text: unknown language '%s'; English faces are used", tag.c_str());
    // An unknown tag is stored too, so getLanguage returns it and setting it again neither logs
    // nor causes a new layout.
    lang.tag = normalized;
    ++lang.generation;
}

const std::string& Label::getLanguage() { return language().tag; }

void Label::setFontFile(const std::string& languageTag, const std::string& path, int faceIndex) {
    setFaceOverride(languageTag, FontFace{path, faceIndex});
    // Raised whichever language is named, since a label can borrow another language's face for
    // characters its own lacks.
    ++language().generation;
}

}  // namespace eng
