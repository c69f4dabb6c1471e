/*
 * Turns the text between "&" and ";" of a character reference into UTF-8 bytes. appendHtmlEntity
 * reads a body of "#" and more as a number through parseNumber and looks any other up by binary
 * search in a sorted table; both ways end in appendUtf8, which does the encoding. Output is
 * written only after the parse or the lookup has succeeded, so a refused reference leaves the
 * string as it was. No state is kept between calls.
 */
#include "privacy/HtmlEntities.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

struct Named {
    std::string_view name;
    unsigned long codePoint;
};

// The references policy pages use; a name not listed is no character to us.
// Sorted by name (plain byte order) for the binary search below.
constexpr Named kNamed[] = {
    {"AElig", 0xC6},   {"Aacute", 0xC1},   {"Agrave", 0xC0}, {"Auml", 0xC4},    {"Ccedil", 0xC7}, {"Eacute", 0xC9},
    {"Egrave", 0xC8},  {"Ntilde", 0xD1},   {"Oacute", 0xD3}, {"Ouml", 0xD6},    {"Uacute", 0xDA}, {"Uuml", 0xDC},
    {"aacute", 0xE1},  {"acirc", 0xE2},    {"aelig", 0xE6},  {"agrave", 0xE0},  {"amp", '&'},     {"apos", '\''},
    {"auml", 0xE4},    {"bull", 0x2022},   {"ccedil", 0xE7}, {"cent", 0xA2},    {"copy", 0xA9},   {"deg", 0xB0},
    {"divide", 0xF7},  {"eacute", 0xE9},   {"ecirc", 0xEA},  {"egrave", 0xE8},  {"euml", 0xEB},   {"euro", 0x20AC},
    {"gt", '>'},       {"hellip", 0x2026}, {"iacute", 0xED}, {"iexcl", 0xA1},   {"iquest", 0xBF}, {"laquo", 0xAB},
    {"ldquo", 0x201C}, {"lsquo", 0x2018},  {"lt", '<'},      {"mdash", 0x2014}, {"middot", 0xB7}, {"nbsp", 0xA0},
    {"ndash", 0x2013}, {"ntilde", 0xF1},   {"oacute", 0xF3}, {"ocirc", 0xF4},   {"ouml", 0xF6},   {"para", 0xB6},
    {"pound", 0xA3},   {"quot", '"'},      {"raquo", 0xBB},  {"rdquo", 0x201D}, {"reg", 0xAE},    {"rsquo", 0x2019},
    {"sect", 0xA7},    {"szlig", 0xDF},    {"times", 0xD7},  {"trade", 0x2122}, {"uacute", 0xFA}, {"uuml", 0xFC},
    {"yen", 0xA5},
};
// A name added out of order stops the build here; the binary search could otherwise miss entries.
// Capitals sort before small letters, so "Uuml" comes before "aacute".
static_assert(std::is_sorted(std::begin(kNamed), std::end(kNamed),
                             [](const Named& a, const Named& b) { return a.name < b.name; }));

// At most eight digits keep the value within 32 bits, even FFFFFFFF in hex. On false, cp may hold
// a half-read number and must not be used.
bool parseNumber(std::string_view digits, int base, unsigned long& cp) {
    if (digits.empty() || digits.size() > 8) return false;
    cp = 0;
    for (char c : digits) {
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
        if (d < 0) return false;
        cp = cp * static_cast<unsigned long>(base) + static_cast<unsigned long>(d);
    }
    return true;
}

}  // namespace

void appendUtf8(unsigned long cp, std::string& out) {
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    auto put = [&out](unsigned long byte) { out += static_cast<char>(byte); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+2022 gives E2 80 A2: the top 4 bits, then two groups of 6.
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

bool appendHtmlEntity(std::string_view body, std::string& out) {
    unsigned long cp = 0;
    if (body.size() > 1 && body[0] == '#') {
        bool hex = body[1] == 'x' || body[1] == 'X';
        // "#x" alone leaves no digits and is refused.
        if (!parseNumber(body.substr(hex ? 2 : 1), hex ? 16 : 10, cp)) return false;
        appendUtf8(cp, out);
        return true;
    }
    auto at = std::lower_bound(std::begin(kNamed), std::end(kNamed), body,
                               [](const Named& n, std::string_view key) { return n.name < key; });
    // lower_bound stops at the first name not below the body, so "am" lands on "amp" and needs
    // this equality check.
    if (at == std::end(kNamed) || at->name != body) return false;
    appendUtf8(at->codePoint, out);
    return true;
}
