/*
 * Gives the driver a printer for the album's contents and a command that works the book as a
 * player would. Printing lists the kept pieces and, if the book is open, its page and the piece
 * shown large. The command acts on the current AlbumView, so everything but "open" needs the book
 * to be open already. Pages are counted from 1 in the text and from 0 in the view, and are
 * converted here.
 */
#include "story/AlbumDriverCommands.h"

#include <cmath>
#include <sstream>

#include "engine/driver/Driver.h"
#include "state/Album.h"
#include "story/AlbumKeeping.h"
#include "story/AlbumPieceView.h"
#include "story/AlbumView.h"

using eng::Driver;

namespace {

// The number after "album" is the position in the newest-first list, not the piece's id; the id
// appears only as piece= on the book's line.
bool printAlbum(const Driver::Args&, std::string&) {
    Driver* d = Driver::getInstance();
    std::vector<AlbumPiece> shown = albumNewestFirst();
    d->out("album count=" + std::to_string(shown.size()));
    int n = 0;
    for (const AlbumPiece& piece : shown) {
        std::ostringstream line;
        line << "album " << ++n << " kind=" << piece.kind << " customer=" << piece.customer;
        for (const auto& [field, tag] : piece.choices) line << " " << field << "=" << tag;
        line << " decorations=" << piece.decorations << " box=" << piece.box[0] << "," << piece.box[1] << ","
             << piece.box[2] << " photo=" << (piece.photo ? 1 : 0);
        d->out(line.str());
    }
    if (AlbumView* book = AlbumView::current()) {
        std::ostringstream line;
        line << "album book page=" << book->getPage() + 1 << "/" << book->pageCount();
        if (AlbumPieceView* large = book->getPieceView())
            line << " piece=" << large->getPieceId() << (large->isAsking() ? " asking=1" : "");
        d->out(line.str());
    }
    return true;
}

// A whole number from 1 up, or 0.
int countArg(const std::string& text) {
    double value = 0;
    // The upper limit keeps the cast within int, and the floor test turns away 2.5. A NaN passes
    // both range tests but fails the last one, since it is unequal even to itself.
    if (!Driver::parseNumber(text, value) || value < 1 || value > 1e6 || value != std::floor(value)) return 0;
    return static_cast<int>(value);
}

bool albumCommand(const Driver::Args& args, std::string& error) {
    // Read without a check, so the command must come with at least one word.
    const std::string& what = args[0];
    if (what == "open") {
        // The count is tested first, so a call with extra words does not open the book.
        if (args.size() != 1 || !AlbumView::open()) {
            error = args.size() != 1 ? "album open takes nothing more" : "the album cannot open";
            return false;
        }
        return true;
    }
    AlbumView* book = AlbumView::current();
    if (!book) {
        error = "the album is not open";
        return false;
    }
    if (what == "close") {
        // Closes one level at a time: with a piece shown large, the first close leaves the book
        // open and a second one closes it.
        if (AlbumPieceView* large = book->getPieceView())
            large->close();
        else
            book->close();
        return true;
    }
    // Stays 0 unless exactly one valid number follows the word; "page", "page 0" and "page x" then
    // all fall through to the usage line at the end.
    int n = args.size() == 2 ? countArg(args[1]) : 0;
    if (what == "page" && n > 0) {
        if (n > book->pageCount()) {
            error = "the album has " + std::to_string(book->pageCount()) + " pages";
            return false;
        }
        book->showPage(n - 1);
        return true;
    }
    // A place past kPerPage ends in the usage line, while one within it that holds no piece gets
    // its own message. Places stay counted from 1 here, unlike pages.
    if (what == "piece" && n > 0 && n <= AlbumView::kPerPage) {
        if (!book->openPlace(n)) {
            error = "no piece in place " + std::to_string(n) + " of this page";
            return false;
        }
        return true;
    }
    error = "album open | page N | piece N (1..6 on the page) | close";
    return false;
}

}  // namespace

void registerAlbumDriverCommands() {
    Driver* d = Driver::getInstance();
    d->addPrinter("album", "", printAlbum);
    // The word count is limited to 1 to 2, which fits the args[0] read in albumCommand.
    d->addCommand("album", 1, 2, "open|page N|piece N|close", albumCommand);
}
