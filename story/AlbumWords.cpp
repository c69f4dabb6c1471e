/*
 * Builds display text by looking up language-table entries under composed keys and filling
 * placeholders in them.
 */
#include "story/AlbumWords.h"

#include "state/LanguageManager.h"

namespace {

std::string text(const std::string& id) { return LanguageManager::getInstance()->getInfo(id); }

// Replaces the first occurrence only; a pattern without the key comes back unchanged.
std::string filled(std::string pattern, const std::string& key, const std::string& value) {
    if (size_t at = pattern.find(key); at != std::string::npos) pattern.replace(at, key.size(), value);
    return pattern;
}

// The pickers' fields by their word: the earrings' two pieces are both charms.
std::string fieldWord(const std::string& field) {
    // Trailing digits are cut, so numbered fields share one word: "abc1" and "abc2" both look up
    // "album_field_abc". The empty check stops a name made only of digits from reading past its
    // start.
    std::string base = field;
    while (!base.empty() && base.back() >= '0' && base.back() <= '9') base.pop_back();
    std::string word = text("album_field_" + base);
    // Without a table entry the raw field name is shown, digits included.
    return word.empty() ? field : word;
}

}  // namespace

std::string albumKindWord(int kind) { return text("album_kind" + std::to_string(kind)); }

std::string albumCustomerName(int customer) { return text("guke_name" + std::to_string(customer)); }

std::string albumCustomerLine(const AlbumPiece& piece) {
    return filled(text("album_made_for"), "{name}", albumCustomerName(piece.customer));
}

std::string albumChoiceLines(const AlbumPiece& piece) {
    std::string lines;
    // The line break goes before each line but the first, so the text never ends in an empty line.
    auto add = [&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
    for (const auto& [field, tag] : piece.choices) add(fieldWord(field) + ": " + std::to_string(tag));
    if (piece.decorations > 0) add(filled(text("album_decorations"), "{n}", std::to_string(piece.decorations)));
    // Added for every piece, while decorations appear only when there are some.
    add(fieldWord("box") + ": " + std::to_string(piece.box[0]) + " · " + std::to_string(piece.box[1]) + " · " +
        std::to_string(piece.box[2]));
    return lines;
}
