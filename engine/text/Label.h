#pragma once
// A text node: TrueType text in the face of the current language, wrapped to an
// optional width, aligned inside its area, optionally outlined. The text is laid
// out and painted into one picture when something changed, on the next size
// query or draw, and drawn as one quad tinted by the node's colour and opacity.

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextAlign.h"

namespace eng {

struct TextBlock;
class FontSet;

class Label : public Node {
public:
    static RefPtr<Label> create(const std::string& text, float fontSize, Size dimensions = Size(),
                                TextHAlign h = TextHAlign::Center, TextVAlign v = TextVAlign::Center);
    Label();
    const char* typeName() const override { return "Label"; }

    void setString(const std::string& utf8);
    const std::string& getString() const { return text_; }
    void setFontSize(float px);
    float getFontSize() const { return fontSize_; }
    // Text area: width > 0 wraps lines at that width; height 0 grows with the text.
    void setDimensions(Size s);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlign h, TextVAlign v);
    TextHAlign getHorizontalAlignment() const { return hAlign_; }
    TextVAlign getVerticalAlignment() const { return vAlign_; }
    // The colour of the letters in the picture; the node's colour tints on top of it.
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor_; }
    // A stroke of `px` pixels around every letter (0 turns it off).
    void enableOutline(Color4B c, int px);
    void disableOutline() { enableOutline(outlineColor_, 0); }

    // Size of the laid-out text block in pixels, outline included.
    Size getRenderedSize();
    // Number of lines after wrapping.
    int getLineCount();
    // The area when given (a height of 0 takes the text's height), otherwise the rendered size.
    const Size& getContentSize() const override;
    // A label's size is its text area: setting it sets the dimensions.
    void setContentSize(const Size& s) override { setDimensions(s); }

    // Language of labels laid out from now on ("zh-cn", "en", "ar", ...); labels
    // already on screen change face at their next draw.
    static void setLanguage(const std::string& tag);
    static const std::string& getLanguage();
    // Use this font file for a language instead of the installed face (empty path: back to fontconfig).
    static void setFontFile(const std::string& languageTag, const std::string& path, int faceIndex = 0);

    // Window pixels per frame unit the text is shown at (the window's fit, high-density screens
    // included); labels paint their pictures at that density from their next draw, laid out as
    // before. 1 (headless, a window no larger than the frame) paints at the frame's own size.
    static void setDensity(float pixelsPerUnit);
    static float getDensity();

    // The picture painted: its pixels are getPictureDensity() to a frame unit.
    Texture* getTexture();
    // Lets the picture go (it is painted again at the next draw): a long text
    // of many labels keeps pictures only for those in view.
    void releaseTexture();
    float getPictureDensity() const { return pictureDensity_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) override;
    void describe(JsonWriter& out) const override;

protected:
    ~Label() override;

private:
    void invalidateLayout();
    void updateLayout();
    void updateTexture();

    std::string text_;
    float fontSize_ = 20;
    Size dimensions_;
    TextHAlign hAlign_ = TextHAlign::Center;
    TextVAlign vAlign_ = TextVAlign::Center;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outline_ = 0;

    bool layoutDirty_ = true;
    bool textureDirty_ = true;
    unsigned languageGeneration_ = 0;
    float pictureDensity_ = 1;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextBlock> block_;
    Size renderedSize_;
    RefPtr<Texture> texture_;
};

}  // namespace eng
