/*
 * Joins the staged piece with the customer and box held in DataManager at delivery, and lists the
 * album's pieces in reverse.
 */
#include "story/AlbumKeeping.h"

#include "state/Album.h"
#include "state/DataManager.h"

// Reads the customer and box at the moment of the call, so it must run before those values change
// for the next order.
void keepDeliveredPiece() {
    DataManager* data = DataManager::getInstance();
    Album::getInstance()->keepStaged(data->getGuKe(),
                                     {data->getHeZi_He(), data->getHeZi_HuaWen(), data->getHeZi_HuDieJie()});
}

// Returns a copy, so a caller's list stays whole when the album changes.
std::vector<AlbumPiece> albumNewestFirst() {
    const std::vector<AlbumPiece>& kept = Album::getInstance()->pieces();
    return {kept.rbegin(), kept.rend()};
}
