/*
 * Checks text labels by what they paint as well as by what they report: wrapping, alignment,
 * choice of face, outline, tint and pixel density. Most tests make a label, read its measured
 * sizes, then scan its texture or a captured screen for inked pixels. Language, density and font
 * file are settings shared by all labels and reach labels already made, so the fixture or the test
 * puts them back afterwards. Checks on ink use ranges because the installed fonts decide the exact
 * shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/base/JsonWriter.h"
#include "engine/render/Image.h"
#include "engine/text/FontCache.h"
#include "engine/text/FontLocator.h"
#include "engine/text/LanguageFaces.h"
#include "engine/text/Label.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Where a picture has ink (alpha over half), and how much.
struct Ink {
    int count = 0;
    // The start values lose to any real pixel, so the first inked one sets all four. With no ink
    // the maxima stay below the minima, so check count before using the bounds.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;  // engine space, y up
};

// The bounds are inclusive pixel indexes. Alpha of exactly 128 does not count, which leaves out
// the faint edges of smoothed glyphs.
Ink inkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelAt(x, y).a > 128) {
                ++ink.count;
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            }
    return ink;
}

// Wider than 400 at size 24, as the wrapping test checks first, so it must break at each width
// tried.
const char* kLongText = "The customer wants a necklace with a blue stone and a silver chain for her sister";

}  // namespace

class LabelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Label::setLanguage("en");
    }
    void TearDown() override {
        // Shared settings outlive a test; without this a later one would start with another face
        // or density.
        Label::setLanguage("en");
        Label::setDensity(1);
        EngineTest::TearDown();
    }
    // Returns a copy, so the picture outlives a label made only for the call. A label without a
    // texture gives an empty picture, in which inkOf() finds nothing.
    static Image pictureOf(Label* label) {
        Texture* t = label->getTexture();
        return t ? t->image() : Image();
    }
};

TEST_F(LabelTest, WrapsAtTheAreaWidthAndGrowsByWholeLines) {
    auto single = Label::create("Necklace", 24);
    // One line with no area set gives the unit that the heights of wrapped text are measured in.
    float lineHeight = single->getContentSize().height;
    ASSERT_GT(lineHeight, 0);
    EXPECT_GT(Label::create(kLongText, 24)->getRenderedSize().width, 400);

    int previousLines = 0;
    // The widths go down, so each round must need more lines than the one before.
    for (float width : {400.0f, 200.0f, 120.0f}) {
        auto label = Label::create(kLongText, 24, Size(width, 0));
        Size rendered = label->getRenderedSize();
        int lines = label->getLineCount();
        EXPECT_LE(rendered.width, width) << width;
        EXPECT_GT(lines, previousLines) << width;
        EXPECT_FLOAT_EQ(rendered.height, lines * lineHeight) << width;
        // The label keeps the full width asked for, even when its longest line is narrower; the
        // height of 0 leaves the text to decide.
        EXPECT_EQ(label->getContentSize(), Size(width, rendered.height)) << width;
        Ink ink = inkOf(pictureOf(label));
        EXPECT_LT(ink.maxX, static_cast<int>(width)) << width;
        previousLines = lines;
    }
}

TEST_F(LabelTest, AWordWiderThanTheAreaIsCut) {
    auto label = Label::create("Supercalifragilisticexpialidocious", 24, Size(100, 0));
    // There is no space to break at, so more than one line can only come from cutting inside the
    // word.
    EXPECT_GT(label->getLineCount(), 2);
    EXPECT_LE(label->getRenderedSize().width, 100);
}

TEST_F(LabelTest, AreaWithHeightKeepsItsSize) {
    auto made = Label::create(kLongText, 24, Size(150, 60));
    auto sized = Label::create(kLongText, 24);
    // The second way to get an area: set after creation, it must lead to the same result as
    // passing it to create().
    sized->setContentSize(Size(150, 60));  // as scene files do: the size is the text area
    for (Label* label : {made.get(), sized.get()}) {
        EXPECT_EQ(label->getContentSize(), Size(150, 60));
        EXPECT_GT(label->getRenderedSize().height, 60);
        ASSERT_NE(label->getTexture(), nullptr);
        // The rendered size tells the full height of the wrapped text, above 60, while the picture
        // is cut to the area.
        EXPECT_EQ(label->getTexture()->height(), 60);
    }
}

TEST_F(LabelTest, AlignmentPlacesTheTextInsideTheArea) {
    struct Case {
        TextHAlign h;
        TextVAlign v;
        float expectX, expectY;  // share of the area where the ink's centre should be
    };
    // clang-format off
    const Case cases[] = {
        {TextHAlign::Left, TextVAlign::Top, 0.0f, 1.0f},        {TextHAlign::Center, TextVAlign::Center, 0.5f, 0.5f},
        {TextHAlign::Right, TextVAlign::Bottom, 1.0f, 0.0f},    {TextHAlign::Right, TextVAlign::Top, 1.0f, 1.0f},
        {TextHAlign::Left, TextVAlign::Bottom, 0.0f, 0.0f},
    };
    // clang-format on
    const float w = 400, h = 200;
    // Example along x with ink 30 wide in 400: left wants the centre at 15, the middle at 15 + 0.5
    // * 370 = 200, right at 385. Along y, 1 means the top, because y grows upwards.
    for (const auto& c : cases) {
        auto label = Label::create("Hi", 24, Size(w, h), c.h, c.v);
        Ink ink = inkOf(pictureOf(label));
        ASSERT_GT(ink.count, 0);
        float inkW = static_cast<float>(ink.maxX - ink.minX), inkH = static_cast<float>(ink.maxY - ink.minY);
        float centreX = (ink.minX + ink.maxX) / 2.0f, centreY = (ink.minY + ink.maxY) / 2.0f;
        // Where the centre would be with the ink pushed that far; a line's own padding allows some slack.
        float wantX = inkW / 2 + c.expectX * (w - inkW), wantY = inkH / 2 + c.expectY * (h - inkH);
        EXPECT_NEAR(centreX, wantX, 12) << static_cast<int>(c.h) << "," << static_cast<int>(c.v);
        EXPECT_NEAR(centreY, wantY, 16) << static_cast<int>(c.h) << "," << static_cast<int>(c.v);
    }
}

TEST_F(LabelTest, ArabicWithDigitsRenders) {
    Label::setLanguage("ar");
    auto label = Label::create("عام 2024 سعيد في Trinketta", 28);
    EXPECT_GT(inkOf(pictureOf(label)).count, 200);
    // A log line while finding a face or drawing the mixed text fails the test.
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(LabelTest, DifferentCharactersDrawDifferentGlyphsNotMissingBoxes) {
    struct Case {
        const char* language;
        const char* first;
        const char* second;
    };
    // clang-format off
    const Case cases[] = {
        {"zh-cn", "中", "文"}, {"ja", "あ", "い"}, {"ko", "가", "나"}, {"th", "ก", "ข"}, {"ar", "ب", "ت"},
        {"en", "中", "文"},  // Chinese inside English text comes from the Chinese face
        {"th", "A", "B"},    // Latin inside Thai text comes from the Latin face
    };
    // clang-format on
    for (const auto& c : cases) {
        Label::setLanguage(c.language);
        // A private-use character no face has draws the missing-glyph box.
        Image missing = pictureOf(Label::create("\xEE\x80\x80", 40).get());
        Image first = pictureOf(Label::create(c.first, 40).get());
        Image second = pictureOf(Label::create(c.second, 40).get());
        EXPECT_GT(inkOf(first).count, 20) << c.language << " " << c.first;
        // Three comparisons are needed: two characters drawn as the same box would be equal to
        // each other, and one box beside one real glyph would still differ.
        EXPECT_NE(first.pixels(), second.pixels()) << c.language << " " << c.first;
        EXPECT_NE(first.pixels(), missing.pixels()) << c.language << " " << c.first;
        EXPECT_NE(second.pixels(), missing.pixels()) << c.language << " " << c.second;
    }
}

// A file that cannot be read, or one cut off half-way (it opens and measures
// like a whole one and draws blank): one log line, and the installed face writes.
TEST_F(LabelTest, UnusableFontFileLogsOnceAndTheInstalledFaceWrites) {
    // The installed face provides a real font to cut; without one the test has nothing to fall
    // back on either.
    std::optional<FontFace> installed = locateFace(languageFace("en").pattern, languageFace("en").sample);
    ASSERT_TRUE(installed);
    std::string cut = ::testing::TempDir() + "cut-off-font.ttf";
    {
        std::ifstream in(installed->file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    }
    const struct {
        std::string file;
        const char* said;
    } cases[] = {
        {std::string(TRINKETTA_TEST_DATA) + "/text/no-such-font.ttf", "cannot open font"},
        {std::string(TRINKETTA_TEST_DATA) + "/text/not-a-font.ttf", "cannot open font"},
        {cut, "draws nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        closeAllFonts();  // forget earlier failures so this one is reported
        logLines_.clear();
        Label::setFontFile("en", c.file);
        auto first = Label::create("Hello", 24);
        // A second label with the same bad file: the count of one log line below shows that the
        // failure is remembered and not reported again.
        auto second = Label::create("Again", 24);
        // Sizes must come from the installed face as well, not only the glyphs.
        EXPECT_GT(first->getRenderedSize().width, 0);
        EXPECT_GT(second->getContentSize().width, 0);
        ASSERT_NE(first->getTexture(), nullptr);
        EXPECT_GT(inkOf(first->getTexture()->image()).count, 20);
        EXPECT_EQ(logLines_.size(), 1u);
        EXPECT_TRUE(logged(c.said));
        scene()->addChild(first.get());
        Director::getInstance()->captureScreen();
    }
    // TearDown does not touch the font file, so the cut file must not stay chosen for later tests.
    Label::setFontFile("en", "");
    EXPECT_GT(Label::create("Hello", 24)->getRenderedSize().width, 0);
}

TEST_F(LabelTest, EmptyTextHasNoSizeAndDrawsNothing) {
    auto label = Label::create("", 24);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getTexture(), nullptr);
    scene()->addChild(label.get());
    // Drawing a label that has no texture must simply pass.
    Director::getInstance()->captureScreen();
    label->setString("Ring");
    // An empty start must not stick: new text gives the same label a size.
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(LabelTest, SizeFollowsChangesWithoutADraw) {
    auto label = Label::create("Ring", 24);
    // Layout code sees labels as plain nodes, so the new size has to show through the base type
    // too, with no draw in between.
    Node* asNode = label.get();
    float shortWidth = asNode->getBoundingBox().size.width;
    label->setString("Ring with a ruby");
    EXPECT_GT(asNode->getBoundingBox().size.width, shortWidth);

    // A new language's face changes the line height of labels already made.
    float latinHeight = label->getContentSize().height;
    Label::setLanguage("ja");
    // Only the language changed, not the text, so the label must measure itself again with the new
    // face.
    EXPECT_NE(label->getContentSize().height, latinHeight);
}

TEST_F(LabelTest, OutlineAddsItsWidthAndColour) {
    auto plain = Label::create("Gem", 32);
    auto outlined = Label::create("Gem", 32);
    outlined->setTextColor(Color4B(255, 255, 255, 255));
    outlined->enableOutline(Color4B(0, 0, 255, 255), 3);
    Size a = plain->getRenderedSize(), b = outlined->getRenderedSize();
    // An outline of 3 is added on both sides, 2 * 3 = 6 in each direction.
    EXPECT_EQ(b, Size(a.width + 6, a.height + 6));
    Image picture = pictureOf(outlined);
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            Color4B p = picture.pixelAt(x, y);
            // Keeps nearly solid blue only. The white fill also has high blue, and the limit on
            // red keeps it out.
            if (p.a > 200 && p.b > 200 && p.r < 60) ++blue;
        }
    EXPECT_GT(blue, 50);
}

TEST_F(LabelTest, ShowsOnScreenInItsBox) {
    // On black, red at 128 or more can come only from the label.
    Director::getInstance()->setClearColor(Color4B(0, 0, 0, 255));
    auto label = Label::create("Trinketta", 48);
    label->setTextColor(Color4B(255, 40, 40, 255));
    label->setPosition(300, 200);
    scene()->addChild(label.get());
    Image screen = Director::getInstance()->captureScreen();
    Rect box = label->getWorldBoundingBox();
    int inside = 0, outside = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixelAt(x, y).r < 128) continue;
            // Tests the middle of the pixel: pixel x covers x to x + 1, so its corner could lie on
            // the edge of the box and be counted wrongly.
            bool in = box.containsPoint(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            ++(in ? inside : outside);
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);

    // The node's colour and opacity tint the text.
    label->setColor(Color3B{0, 255, 0});
    Image tinted = Director::getInstance()->captureScreen();
    int red = 0;
    for (int y = 0; y < tinted.height(); ++y)
        for (int x = 0; x < tinted.width(); ++x) red += tinted.pixelAt(x, y).r > 128;
    // The colours multiply: the text's red of 255 times the node's red of 0 leaves none.
    EXPECT_EQ(red, 0);
}

TEST_F(LabelTest, DumpCarriesTheText) {
    auto label = Label::create("Bracelet", 20);
    JsonWriter out;
    // describe() writes members only, so the object around them has to be opened and closed here.
    out.beginObject();
    label->describe(out);
    out.endObject();
    EXPECT_NE(out.str().find("\"text\":\"Bracelet\""), std::string::npos) << out.str();
}

// A high-density window shows text at its own pixels: the picture has more of them, the
// layout in frame units stays, and the text draws over the same part of the frame.
TEST_F(LabelTest, TextIsPaintedAtTheDensityTheWindowShowsItAt) {
    auto label = Label::create(kLongText, 24, Size(200, 0));
    scene()->addChild(label.get());
    label->setPosition(Vec2(300, 300));
    // Taken at density 1 as the reference for everything that must not move.
    const Size laidOut = label->getContentSize();
    const int lines = label->getLineCount();
    Ink flat = inkOf(Director::getInstance()->captureScreen());
    const int flatWidth = label->getTexture()->width();

    Label::setDensity(2.5f);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(label->getPictureDensity(), 2.5f);
    // A picture 200 pixels wide becomes 500; the slack of 1 allows for rounding.
    EXPECT_NEAR(label->getTexture()->width(), flatWidth * 2.5, 1);
    EXPECT_EQ(label->getContentSize(), laidOut);
    EXPECT_EQ(label->getLineCount(), lines);
    Ink dense = inkOf(Director::getInstance()->captureScreen());
    // The screen has the same size in both captures, so the ink must land in the same place. Two
    // pixels of slack cover edges smoothed differently.
    EXPECT_NEAR(dense.minX, flat.minX, 2);
    EXPECT_NEAR(dense.maxX, flat.maxX, 2);
    EXPECT_NEAR(dense.minY, flat.minY, 2);
    EXPECT_NEAR(dense.maxY, flat.maxY, 2);

    Label::setDensity(1);
    EXPECT_EQ(label->getTexture()->width(), flatWidth) << "back at the frame's own size";
    // Density never goes below 1 for the picture: asking for 0.5 still paints at 1.
    Label::setDensity(0.5f);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(label->getPictureDensity(), 1) << "a window smaller than the frame paints at the frame's size";
}
