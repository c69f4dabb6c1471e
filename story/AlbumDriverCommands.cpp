#include "story/AlbumDriverCommands.h"

#include <sstream>

#include "engine/driver/Driver.h"
#include "state/Album.h"
#include "story/AlbumKeeping.h"

using eng::Driver;

namespace {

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
             << piece.box[2] << " photo=" << (piece.photo.empty() ? 0 : 1);
        d->out(line.str());
    }
    return true;
}

}  // namespace

void registerAlbumDriverCommands() { Driver::getInstance()->addPrinter("album", "", printAlbum); }
