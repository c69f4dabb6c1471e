/*
 * Fills a data folder with settings and an album of flat little pictures through the game's own
 * storage. The folder is switched first, and both stores are reloaded after switching back so they
 * don't keep its contents in memory.
 */
#include "support/AlbumData.h"

#include "engine/storage/UserDefault.h"
#include "state/Album.h"

void makeAlbumData(const std::filesystem::path& data, int count, int language) {
    eng::UserDefault::setDataDirectory(data.string());
    if (language > 0) {
        eng::UserDefault::getInstance()->setBoolForKey("yinsi_agree", true);
        eng::UserDefault::getInstance()->setIntegerForKey("language", language);
    }
    Album::getInstance()->reload();
    eng::Image picture(60, 40);
    picture.pixels().assign(picture.pixels().size(), 220);
    for (int i = 0; i < count; ++i) {
        AlbumPiece piece;
        // Runs 1 to 5 and starts over: i = 4 gives 5, i = 5 gives 1.
        piece.kind = i % 5 + 1;
        piece.customer = i % 5 + 1;
        piece.choices = {{"mould", 2}};
        piece.box = {1, 2, 3};
        Album::getInstance()->add(piece, picture);
    }
    eng::UserDefault::setDataDirectory("");
    eng::UserDefault::getInstance()->reload();
    Album::getInstance()->reload();
}
