// A piece of the album leaves the game only through the grown-ups' gate: its
// picture is written where the host says, and the host is asked to save or
// send it, as the photo is; an empty answer from the host cancels.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "host/SDKManager.h"
#include "privacy/JiaZhangView.h"
#include "state/Album.h"
#include "story/AlbumSharing.h"
#include "support/GameFixture.h"

namespace fs = std::filesystem;

namespace {

class AlbumSharingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Image picture(5, 4);
        picture.pixels().assign(picture.pixels().size(), 180);
        AlbumPiece piece;
        piece.kind = 3;
        ASSERT_TRUE(Album::getInstance()->add(piece, picture));
        // The newest piece stands last, so this is the id the album gave to the piece just added.
        id = Album::getInstance()->pieces().back().id;
        setLinkGate([this](std::function<void()> leave) { gate.push_back(std::move(leave)); });
    }
    void TearDown() override {
        useParentalGate();
        GameTest::TearDown();
    }
    // A file that can't be opened gives an empty string.
    static std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int id = 0;
    std::vector<std::function<void()>> gate;
};

}  // namespace

TEST_F(AlbumSharingTest, SavingAndSendingWaitForTheGateThenGoThroughTheHost) {
    struct Case {
        AlbumShare how;
        const char* hostCall;
    };
    const Case cases[] = {{AlbumShare::Save, "savePrintScreen"}, {AlbumShare::Send, "sendEmailPrintScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostCall);
        // Drops the function left by the case before, or the size would be 2 in the second case.
        gate.clear();
        fs::path out = dataDir_ / (std::string(c.hostCall) + ".png");
        setHostAnswer("getSDPictures", out.string());
        shareAlbumPiece(id, c.how);
        ASSERT_EQ(gate.size(), 1u) << "the gate comes first";
        // Leaves time for a delayed write or host call to show up if one had been started too
        // early.
        wait(1);
        EXPECT_FALSE(fs::exists(out)) << "nothing leaves before the gate is passed";
        EXPECT_EQ(hostCallCount(c.hostCall), 0u);
        gate[0]();
        // The picture is already written when the gate's function returns, byte for byte as the
        // album holds it. The host call may come a little later, hence the wait before it is
        // counted.
        EXPECT_EQ(bytesOf(out), bytesOf(Album::getInstance()->picturePath(id)));
        wait(0.5);
        EXPECT_EQ(hostCallCount(c.hostCall), 1u);
    }
}

TEST_F(AlbumSharingTest, AnEmptyPathFromTheHostCancels) {
    setHostAnswer("getSDPictures", "");
    shareAlbumPiece(id, AlbumShare::Save);
    ASSERT_EQ(gate.size(), 1u);
    gate[0]();
    // Twice the time in which the host call arrives in the test above.
    wait(1);
    EXPECT_EQ(hostCallCount("savePrintScreen"), 0u);
}
