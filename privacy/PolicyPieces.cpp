#include "privacy/PolicyPieces.h"

#include <string_view>

namespace {

bool startsCharacter(unsigned char c) { return (c & 0xC0) != 0x80; }

// Where the piece starting at `from` ends: just after the last line break in
// reach, else after the last space, else at the last character boundary.
size_t pieceEnd(const std::string& text, size_t from, size_t maxBytes) {
    if (text.size() - from <= maxBytes) return text.size();
    size_t limit = from + maxBytes;  // the first byte that does not fit
    // Only the piece itself is searched, so a text without breaks stays linear.
    std::string_view piece = std::string_view(text).substr(from, maxBytes);
    for (char mark : {'\n', ' '}) {
        size_t at = piece.rfind(mark);
        if (at != std::string_view::npos) return from + at + 1;
    }
    size_t end = limit;
    while (end > from + 1 && !startsCharacter(static_cast<unsigned char>(text[end]))) --end;
    return end;
}

}  // namespace

std::vector<std::string> cutIntoPieces(const std::string& text, size_t maxBytes) {
    if (maxBytes == 0 || text.size() <= maxBytes) return {text};
    std::vector<std::string> pieces;
    for (size_t from = 0; from < text.size();) {
        size_t end = pieceEnd(text, from, maxBytes);
        pieces.push_back(text.substr(from, end - from));
        from = end;
    }
    return pieces;
}
