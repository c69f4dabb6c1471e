/*
 * The table of animatable properties, each pairing a reader for keyframe JSON with a function that
 * puts the value on a node. All share KeyValue: numbers travel in x and y, a picture name in text.
 * The parser finds an entry by name and stores its address in the track, and the timeline later
 * calls apply through it.
 */
#include "engine/studio/TrackProperty.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "engine/studio/JsonValues.h"

namespace eng {

namespace {

KeyValue readPairValue(const rapidjson::Value& v, const std::string& what) {
    Vec2 p = readPair(v, what);
    return {p.x, p.y, {}};
}

KeyValue readScaleValue(const rapidjson::Value& v, const std::string& what) {
    Vec2 p = readScale(v, what);
    return {p.x, p.y, {}};
}

KeyValue readNumberValue(const rapidjson::Value& v, const std::string& what) { return {readNumber(v, what), 0, {}}; }
KeyValue readByteValue(const rapidjson::Value& v, const std::string& what) { return {float(readByte(v, what)), 0, {}}; }
// Stored as 1 or 0 to fit the numeric slot; applyVisible turns any non-zero value back into true.
KeyValue readFlagValue(const rapidjson::Value& v, const std::string& what) {
    return {readBool(v, what) ? 1.f : 0.f, 0, {}};
}
KeyValue readTextValue(const rapidjson::Value& v, const std::string& what) { return {0, 0, readString(v, what)}; }

void applyPosition(Node& n, const KeyValue& v) { n.setPosition(v.x, v.y); }
void applyScale(Node& n, const KeyValue& v) { n.setScale(v.x, v.y); }
void applyRotation(Node& n, const KeyValue& v) { n.setRotation(v.x); }
void applyOpacity(Node& n, const KeyValue& v) {
    // Blending gives fractions, and a curve that runs past 1 can exceed the byte range, so the
    // value is clamped before it is narrowed: 127.6 becomes 128 and 260 becomes 255 instead of
    // wrapping.
    n.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(v.x, 0.f, 255.f))));
}
void applyVisible(Node& n, const KeyValue& v) { n.setVisible(v.x != 0); }

void applyPicture(Node& n, const KeyValue& v) {
    // Only on a change: setting the picture also resets the sprite's size.
    auto* sprite = dynamic_cast<Sprite*>(&n);
    // The timeline applies values on every update, so this comparison runs each time; a node that
    // is not a Sprite is left alone.
    if (sprite && sprite->getFile() != v.text) sprite->setTexture(v.text);
}

// clang-format off
const TrackProperty kProperties[] = {
    {"position", readPairValue, applyPosition, false, nullptr},
    {"scale", readScaleValue, applyScale, false, nullptr},
    {"rotation", readNumberValue, applyRotation, false, nullptr},
    {"opacity", readByteValue, applyOpacity, false, nullptr},
    {"visible", readFlagValue, applyVisible, true, nullptr},
    {"picture", readTextValue, applyPicture, true, "sprite"},
};
// clang-format on

}  // namespace

const TrackProperty* findTrackProperty(const std::string& name) {
    // The returned pointer refers to the static table, so tracks can keep it without owning it.
    for (const auto& p : kProperties)
        if (name == p.name) return &p;
    return nullptr;
}

}  // namespace eng
