#include "engine/text/FaceQuery.h"

#include <fontconfig/fontconfig.h>

#include "engine/base/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#define TRINKETTA_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRINKETTA_LEAK_CHECKS 1
#endif
#endif

#ifdef TRINKETTA_LEAK_CHECKS
// fontconfig loses a few bytes while it reads its own configuration files;
// they are not ours to free, so the leak checker is told to look away.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace eng {

namespace {

struct Matched {
    std::optional<FontFace> face;
    bool hasSample = false;
};

// Owns one fontconfig object and frees it on every way out.
template <typename T, void (*Destroy)(T*)>
struct FcHandle {
    T* p;
    explicit FcHandle(T* ptr) : p(ptr) {}
    ~FcHandle() {
        if (p) Destroy(p);
    }
    FcHandle(const FcHandle&) = delete;
    FcHandle& operator=(const FcHandle&) = delete;
};
using PatternHandle = FcHandle<FcPattern, FcPatternDestroy>;
using FontSetHandle = FcHandle<FcFontSet, FcFontSetDestroy>;

Matched describe(FcPattern* font, char32_t sample) {
    Matched m;
    FcChar8* file = nullptr;
    if (!font || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return m;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    m.face = FontFace{reinterpret_cast<const char*>(file), index};
    FcCharSet* chars = nullptr;
    m.hasSample =
        FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && chars && FcCharSetHasChar(chars, sample);
    return m;
}

}  // namespace

std::optional<FontFace> queryFace(const std::string& pattern, char32_t sample) {
    if (!FcInit()) {
        log("text: fontconfig cannot start; labels stay empty");
        return std::nullopt;
    }
    PatternHandle pat(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!pat.p) {
        log("text: bad font pattern '%s'", pattern.c_str());
        return std::nullopt;
    }
    FcConfigSubstitute(nullptr, pat.p, FcMatchPattern);
    FcDefaultSubstitute(pat.p);
    FcResult result = FcResultNoMatch;
    PatternHandle best(FcFontMatch(nullptr, pat.p, &result));
    Matched first = describe(best.p, sample);
    if (!first.face) {
        log("text: no font found for '%s'; labels in it stay empty", pattern.c_str());
        return std::nullopt;
    }
    if (first.hasSample) return first.face;
    // The named family is missing: any installed face with the letters beats the wrong script.
    FontSetHandle sorted(FcFontSort(nullptr, pat.p, FcFalse, nullptr, &result));
    for (int i = 0; sorted.p && i < sorted.p->nfont; ++i) {
        Matched m = describe(sorted.p->fonts[i], sample);
        if (m.face && m.hasSample) return m.face;
    }
    log("text: no installed font has the letters of '%s'; using %s", pattern.c_str(), first.face->file.c_str());
    return first.face;
}


}  // namespace eng
