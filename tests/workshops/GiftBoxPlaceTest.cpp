// Every kind's finished piece fits its place in the gift box: packaging
// stretches the saved picture to the placeholder's width and height
// separately, so a placeholder of other proportions than the piece would
// squash it.

#include <gtest/gtest.h>

#include "engine/studio/SceneReader.h"
#include "support/BuiltResourcesFixture.h"
#include "workshops/JewelleryKinds.h"

using namespace eng;

namespace {

// The node's size as the workshop shows it, at the design size: its content size under every scale above it.
Size shownSize(const Node* node) {
    float sx = 1, sy = 1;
    for (const Node* n = node; n; n = n->getParent()) {
        sx *= n->getScaleX();
        sy *= n->getScaleY();
    }
    return {node->getContentSize().width * sx, node->getContentSize().height * sy};
}

class GiftBoxPlace : public BuiltResourcesTest {};

TEST_F(GiftBoxPlace, EveryKindsPlaceHasItsPiecesProportions) {
    RefPtr<Node> packaging = SceneReader::loadNode("ygt_csb/dabao.csb");
    ASSERT_TRUE(packaging);
    for (const JewelleryKind& kind : jewelleryKinds()) {
        SCOPED_TRACE(kind.placeholder);
        RefPtr<Node> workArea = SceneReader::loadNode(kind.workArea);
        ASSERT_TRUE(workArea);
        Node* piece = workArea->getChildByPath(kind.piece);
        Node* place = packaging->getChildByPath(std::string("he/wupin/") + kind.placeholder);
        ASSERT_TRUE(piece);
        ASSERT_TRUE(place);
        Size shown = shownSize(piece), room = shownSize(place);
        ASSERT_GT(shown.height, 0);
        ASSERT_GT(room.height, 0);
        EXPECT_NEAR(shown.width / shown.height, room.width / room.height, 0.01 * room.width / room.height);
    }
}

}  // namespace
