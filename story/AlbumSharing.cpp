/*
 * Shares a piece's picture through the host, either saved or sent. After the link gate, the
 * picture is copied to the path the host names, and the host is then asked to act on it after a
 * short delay. A failed read or write is only logged and the host is still asked.
 */
#include "story/AlbumSharing.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "host/SDKManager.h"
#include "state/Album.h"

using namespace eng;

namespace {

// As for the photo: the file settles before the host picks it up.
constexpr double kHostDelaySeconds = 0.3;
// 64 shifted left by 20 is 67,108,864 bytes, or 64 MiB, the most that is read into memory for one
// picture.
constexpr size_t kMaxPictureBytes = size_t{64} << 20;

void askHost(AlbumShare how) {
    if (how == AlbumShare::Save)
        SDKManager::getInstance()->savePrintScreen();
    else
        SDKManager::getInstance()->sendEmailPrintScreen();
}

void writeAndAsk(int id, AlbumShare how) {
    // Three outcomes: no value skips the copy but still asks the host, an empty path stops
    // everything, and any other path receives the picture.
    std::optional<std::string> path = SDKManager::getInstance()->getSDPictures();
    if (path) {
        if (path->empty()) return;  // the host cancelled
        std::string bytes, error;
        if (readFileContents(Album::getInstance()->picturePath(id), bytes, error, kMaxPictureBytes) !=
            FileRead::Ok) {
            // The host is asked all the same: it finds no file and tells the player.
            log("album: piece %d has no picture to share%s%s", id, error.empty() ? "" : ": ", error.c_str());
        } else if (!replaceFileAtomically(*path, bytes, error)) {
            log("album: piece %d not written to %s: %s", id, path->c_str(), error.c_str());
        }
    }
    Scene* root = Director::getInstance()->getRunningScene();
    // The delay needs a running scene to carry the action; without one the host is asked at once.
    if (!root) {
        askHost(how);
        return;
    }
    // The choice is captured by value, because the call runs after this function has returned.
    root->runAction(Sequence::create(DelayTime::create(kHostDelaySeconds), CallFunc::create([how] { askHost(how); })));
}

}  // namespace

void shareAlbumPiece(int id, AlbumShare how) {
    // An unknown id ends here, before the gate is shown.
    if (!Album::getInstance()->find(id)) return;
    // Both values are copied into the callback, so it does not depend on this call still being
    // active.
    throughLinkGate([id, how] { writeAndAsk(id, how); });
}
