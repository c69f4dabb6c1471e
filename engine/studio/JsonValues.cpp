/*
 * Turns JSON values into engine types and throws when one does not fit, so a returned value needs
 * no further check of its shape. Readers of pairs and colours are built on those for single values
 * and hand down the same name, so a bad element is reported under the name of the whole value. The
 * checks rely on failValue not returning: the rapidjson getters after them need a value of the
 * right type.
 */
#include "engine/studio/JsonValues.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

// Size may only be asked of an array, so the type is tested first. The count must match exactly,
// which lets callers index the elements directly.
const rapidjson::Value& arrayOf(const rapidjson::Value& v, rapidjson::SizeType count, const std::string& what,
                                const char* items) {
    if (!v.IsArray() || v.Size() != count) failValue(what + " must be " + items);
    return v;
}

}  // namespace

void failValue(std::string message) { throw ValueError{std::move(message)}; }

// `object` must be a JSON object. The result points into the document and lives no longer than it
// does.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

float readNumber(const rapidjson::Value& v, const std::string& what) {
    if (!v.IsNumber()) failValue(what + " must be a number");
    double d = v.GetDouble();
    // Tested before the cast, which is undefined for values a float cannot hold: 1e39 is a finite
    // double but beyond float's range of about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) failValue(what + " is out of range");
    return static_cast<float>(d);
}

// Both limits are allowed. The message cuts them to whole numbers, so a limit of 0.5 would be
// shown as 0.
float readNumberIn(const rapidjson::Value& v, const std::string& what, float low, float high) {
    float f = readNumber(v, what);
    if (f < low || f > high)
        failValue(what + " must be " + std::to_string(static_cast<int>(low)) + ".." +
                  std::to_string(static_cast<int>(high)));
    return f;
}

int readInteger(const rapidjson::Value& v, const std::string& what) {
    if (v.IsInt()) return v.GetInt();
    // Editors write whole numbers as 30.0 now and then.
    double d = v.IsNumber() ? v.GetDouble() : 0.5;
    // A value that is no number arrives as 0.5 and fails the whole-number test, so one check
    // refuses both kinds: 30.0 gives 30, while 30.5 and "30" throw.
    if (d != std::floor(d) || std::fabs(d) > std::numeric_limits<int>::max()) failValue(what + " must be an integer");
    return static_cast<int>(d);
}

uint8_t readByte(const rapidjson::Value& v, const std::string& what) {
    if (!v.IsNumber()) failValue(what + " must be a number 0..255");
    double d = v.GetDouble();
    // Written as a negation so that NaN fails too. The range is tested before rounding: 254.6
    // becomes 255, but 255.4 is refused.
    if (!(d >= 0 && d <= 255)) failValue(what + " must be 0..255");
    return static_cast<uint8_t>(std::lround(d));
}

bool readBool(const rapidjson::Value& v, const std::string& what) {
    if (!v.IsBool()) failValue(what + " must be true or false");
    return v.GetBool();
}

std::string readString(const rapidjson::Value& v, const std::string& what) {
    if (!v.IsString()) failValue(what + " must be a string");
    return std::string(v.GetString(), v.GetStringLength());
}

Vec2 readPair(const rapidjson::Value& v, const std::string& what) {
    arrayOf(v, 2, what, "two numbers");
    // Tested here so the error asks for two numbers; readNumber alone would ask for one.
    if (!v[0].IsNumber() || !v[1].IsNumber()) failValue(what + " must be two numbers");
    return {readNumber(v[0], what), readNumber(v[1], what)};
}

Vec2 readScale(const rapidjson::Value& v, const std::string& what) {
    if (v.IsNumber()) {
        float s = readNumber(v, what);
        return {s, s};
    }
    // Caught before readPair so the error names both accepted forms.
    if (!v.IsArray()) failValue(what + " must be a number or two numbers");
    return readPair(v, what);
}

Size readExtent(const rapidjson::Value& v, const std::string& what) {
    Vec2 p = readPair(v, what);
    // Zero is allowed.
    if (p.x < 0 || p.y < 0) failValue(what + " must not be negative");
    return {p.x, p.y};
}

Color3B readColor3(const rapidjson::Value& v, const std::string& what) {
    arrayOf(v, 3, what, "three numbers 0..255");
    return {readByte(v[0], what), readByte(v[1], what), readByte(v[2], what)};
}

Color4B readColor4(const rapidjson::Value& v, const std::string& what) {
    arrayOf(v, 4, what, "four numbers 0..255");
    return {readByte(v[0], what), readByte(v[1], what), readByte(v[2], what), readByte(v[3], what)};
}

// If the second element is no boolean, `first` has already been changed when this throws.
void readBoolPair(const rapidjson::Value& v, const std::string& what, bool& first, bool& second) {
    arrayOf(v, 2, what, "two booleans");
    first = readBool(v[0], what);
    second = readBool(v[1], what);
}

}  // namespace eng
