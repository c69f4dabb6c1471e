#pragma once
// Typed reads of scene-file values. Each takes the name the error should show
// ("\"opacity\"", "keyframe 2 of \"scale\"") and throws ValueError when the
// value has the wrong shape or range.

#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

struct ValueError {
    std::string message;
};

[[noreturn]] void failValue(std::string message);

// The member, or null when the object lacks it.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* key);

float readNumber(const rapidjson::Value& v, const std::string& what);
float readNumberIn(const rapidjson::Value& v, const std::string& what, float low, float high);
int readInteger(const rapidjson::Value& v, const std::string& what);
uint8_t readByte(const rapidjson::Value& v, const std::string& what);
bool readBool(const rapidjson::Value& v, const std::string& what);
std::string readString(const rapidjson::Value& v, const std::string& what);
Vec2 readPair(const rapidjson::Value& v, const std::string& what);
// Either one number for both axes or [x, y].
Vec2 readScale(const rapidjson::Value& v, const std::string& what);
Size readExtent(const rapidjson::Value& v, const std::string& what);
Color3B readColor3(const rapidjson::Value& v, const std::string& what);
Color4B readColor4(const rapidjson::Value& v, const std::string& what);
void readBoolPair(const rapidjson::Value& v, const std::string& what, bool& first, bool& second);

}  // namespace eng
