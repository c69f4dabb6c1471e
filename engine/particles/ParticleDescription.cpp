/*
 * Reads a particle dictionary by means of tables: a row pairs a key with the member it fills, and
 * the same tables tell isKnownKey which keys mean something. fromPlist starts from the defaults,
 * runs a reader for each known key that is present, then applies the rules that clamp or link
 * fields. Bad values and unknown keys are gathered and reported together, so a partly wrong file
 * still gives a usable description.
 */
#include "engine/particles/ParticleDescription.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/formats/PlistValue.h"

namespace eng {

namespace {

using D = ParticleDescription;

// A new float setting needs one row in the table below; fromPlist and isKnownKey then pick it up
// by themselves.
struct FloatKey {
    const char* key;
    float D::*field;
};
// clang-format off
const FloatKey kFloatKeys[] = {
    {"emissionRate", &D::emissionRate},   {"duration", &D::duration},
    {"life", &D::life},                   {"lifeVariance", &D::lifeVariance},
    {"speed", &D::speed},                 {"speedVariance", &D::speedVariance},
    {"angle", &D::angle},                 {"angleVariance", &D::angleVariance},
    {"startSize", &D::startSize},         {"startSizeVariance", &D::startSizeVariance},
    {"endSize", &D::endSize},             {"endSizeVariance", &D::endSizeVariance},
    {"startRotation", &D::startRotation}, {"startRotationVariance", &D::startRotationVariance},
    {"endRotation", &D::endRotation},     {"endRotationVariance", &D::endRotationVariance},
};
// clang-format on

struct VecKey {
    const char* key;
    Vec2 D::*field;
};
const VecKey kVecKeys[] = {{"gravity", &D::gravity}, {"sourcePositionVariance", &D::sourcePositionVariance}};

// A member pointer's type includes the field's type, so colours need their own row type. The
// member must be called key, as in the other tables, for isKnownKey to search it.
struct ColorKey {
    const char* key;
    Color4F D::*field;
};
// clang-format off
const ColorKey kColorKeys[] = {
    {"startColor", &D::startColor}, {"startColorVariance", &D::startColorVariance},
    {"endColor", &D::endColor},     {"endColorVariance", &D::endColorVariance},
};
// clang-format on

const char* const kOtherKeys[] = {"maxParticles", "texture", "additive", "positionType"};

// A cap far above any effect we make; it keeps a hostile file from asking for gigabytes.
constexpr int kParticleCap = 10000;

// One table serves both parsing and naming, so the two directions cannot drift apart.
struct PositionTypeName {
    const char* name;
    ParticlePositionType type;
};
// clang-format off
const PositionTypeName kPositionTypes[] = {
    {"free", ParticlePositionType::Free},
    {"relative", ParticlePositionType::Relative},
    {"grouped", ParticlePositionType::Grouped},
};
// clang-format on

bool readFloat(const PlistValue& v, float& out) {
    // NaN doubles as the sign of an unusable value, so a NaN read from the file is refused too.
    double d = v.asReal(NAN);
    if (std::isnan(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// `count` numbers into `out`, the last `optional` of which may be missing (they keep their value).
bool readNumbers(const PlistValue& v, float* out, size_t count, size_t optional) {
    // With count 4 and optional 1, sizes 3 and 4 pass, while 2 (2 + 1 < 4) and 5 fail. The upper
    // bound also protects tmp, so count must not exceed 4.
    if (!v.isArray() || v.size() > count || v.size() + optional < count) return false;
    float tmp[4];
    for (size_t i = 0; i < v.size(); ++i)
        if (!readFloat(v.at(i), tmp[i])) return false;
    // Copied only after all elements were read, so one bad element leaves the whole field at its
    // old value.
    std::copy(tmp, tmp + v.size(), out);
    return true;
}

// [x, y]
bool readVec(const PlistValue& v, Vec2& out) {
    float xy[2] = {out.x, out.y};
    if (!readNumbers(v, xy, 2, 0)) return false;
    out = {xy[0], xy[1]};
    return true;
}

// [r, g, b] or [r, g, b, a], each 0..1
bool readColor(const PlistValue& v, Color4F& out) {
    // Starts from the current colour, so three numbers keep the alpha already there: endColor [1,
    // 0, 0] keeps its default alpha of 0 and still fades out.
    float rgba[4] = {out.r, out.g, out.b, out.a};
    if (!readNumbers(v, rgba, 4, 1)) return false;
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

bool isKnownKey(const std::string& key) {
    auto named = [&key](const auto& table) {
        return std::any_of(std::begin(table), std::end(table), [&key](const auto& e) { return key == e.key; });
    };
    return named(kFloatKeys) || named(kVecKeys) || named(kColorKeys) ||
           std::any_of(std::begin(kOtherKeys), std::end(kOtherKeys), [&key](const char* k) { return key == k; });
}

void note(std::string& list, const std::string& key) { list += (list.empty() ? "" : ", ") + key; }

}  // namespace

bool parseParticlePositionType(const std::string& name, ParticlePositionType& out) {
    for (const auto& p : kPositionTypes) {
        if (name == p.name) {
            out = p.type;
            return true;
        }
    }
    return false;
}

const char* particlePositionTypeName(ParticlePositionType type) {
    for (const auto& p : kPositionTypes)
        if (p.type == type) return p.name;
    // Reached only by a value outside the table, such as a bad cast.
    return "free";
}

// The zero duration matters as much as the zero rate: with the default of -1 a system would stay
// active for ever and never remove itself.
ParticleDescription ParticleDescription::empty() {
    ParticleDescription d;
    d.emissionRate = 0;
    d.maxParticles = 0;
    d.duration = 0;
    return d;
}

ParticleDescription ParticleDescription::fromPlist(const PlistValue& dict, const std::string& source) {
    ParticleDescription d;
    if (!dict.isDict()) {
        log("particles %s: the description is not a dictionary; nothing will be emitted", source.c_str());
        return empty();
    }
    std::string unusable, unknown;
    // A missing key skips the reader and keeps the default. A reader that fails only adds the key
    // to the list, and reading goes on.
    auto take = [&](const char* key, auto&& reader) {
        const PlistValue* v = dict.find(key);
        if (v && !reader(*v)) note(unusable, key);
    };
    for (const auto& k : kFloatKeys) take(k.key, [&](const PlistValue& v) { return readFloat(v, d.*k.field); });
    for (const auto& k : kVecKeys) take(k.key, [&](const PlistValue& v) { return readVec(v, d.*k.field); });
    for (const auto& k : kColorKeys) take(k.key, [&](const PlistValue& v) { return readColor(v, d.*k.field); });
    take("maxParticles", [&](const PlistValue& v) {
        float f;
        if (!readFloat(v, f)) return false;
        // Clamped while still a float, because casting an out-of-range float to int is undefined.
        // 2.9 gives 2 and 1e9 gives 10000.
        d.maxParticles = static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(kParticleCap)));
        return true;
    });
    take("texture", [&](const PlistValue& v) {
        d.texture = v.asString();
        return v.isString();
    });
    take("additive", [&](const PlistValue& v) {
        // Asked twice with opposite fallbacks: a readable boolean gives the same answer both
        // times, anything else gives false and then true, and is reported.
        d.additive = v.asBool(false);
        return v.asBool(true) == d.additive;
    });
    take("positionType", [&](const PlistValue& v) { return parseParticlePositionType(v.asString(), d.positionType); });
    for (const std::string& key : dict.keys())
        if (!isKnownKey(key)) note(unknown, key);

    // Must follow the reading of startRotation. A file with only startRotation 45 then keeps its
    // particles at 45 instead of turning them back to 0.
    if (!dict.has("endRotation")) d.endRotation = d.startRotation;
    // endSize and duration are left out of these clamps because their negative values have a
    // meaning: keep the start size, and emit for ever.
    d.emissionRate = std::max(0.0f, d.emissionRate);
    d.life = std::max(0.0f, d.life);
    d.startSize = std::max(0.0f, d.startSize);

    if (!unusable.empty() || !unknown.empty())
        log("particles %s: ignored%s%s%s%s", source.c_str(), unusable.empty() ? "" : " unusable values for ",
            unusable.c_str(), unknown.empty() ? "" : (unusable.empty() ? " unknown keys " : "; unknown keys "),
            unknown.c_str());
    return d;
}

}  // namespace eng
