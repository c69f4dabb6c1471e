/*
 * Checks where ParManager puts its particle effects, which files they use and when they make a
 * sound. Bursts go on EffectLayer at the node's place in the window and stay there, while a node
 * particle becomes a child of the node and moves with it. The random choice is tested by seeding
 * the generator and making the same draw beforehand.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Layers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/EffectStage.h"
#include "kit/ParManager.h"

using namespace eng;

namespace {

class Par : public EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        holder = Node::create();
        // The two positions add up, so the piece stands at (300, 150) in the window.
        holder->setPosition(100, 50);
        MainLayer::getInstance()->addChild(holder.get());
        piece = Node::create();
        piece->setPosition(200, 100);
        piece->setContentSize(Size(80, 40));
        holder->addChild(piece.get());
    }
    ParManager* particles() { return ParManager::getInstance(); }
    RefPtr<Node> holder, piece;
};

TEST_F(Par, ABurstStartsAtTheNodesWorldPlaceAndStaysThere) {
    Director::getInstance()->setWinSize(Size(2048, 1360));
    ParticleSystem* burst = particles()->addParticle("particle/test/burst.plist", piece.get());
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->getParent(), EffectLayer::getInstance());
    EXPECT_EQ(burst->getPosition(), Vec2(300, 150));
    // The scale follows the window, 2048 / 1024 = 2. The node particle in the next test stays at
    // 1.0 in the same window.
    EXPECT_FLOAT_EQ(burst->getScale(), 2.0f);
    EXPECT_EQ(burst->getPlistFile(), "particle/test/burst.plist");
    piece->setPosition(0, 0);
    frames(5);
    EXPECT_EQ(burst->getPosition(), Vec2(300, 150));
}

TEST_F(Par, ANodeParticleSitsInTheMiddleOfItsNodeAndMovesWithIt) {
    Director::getInstance()->setWinSize(Size(2048, 1360));
    ParticleSystem* sparks = particles()->addNodeParticle("particle/test/burst.plist", piece.get());
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->getParent(), piece.get());
    EXPECT_EQ(sparks->getPosition(), Vec2(40, 20));
    EXPECT_FLOAT_EQ(sparks->getScale(), 1.0f);
    piece->setPosition(0, 0);
    // With the piece at its parent's origin, the holder's (100, 50) plus half the piece's size,
    // (40, 20), gives (140, 70).
    EXPECT_EQ(sparks->convertToWorldSpace(Vec2()), Vec2(140, 70));
}

TEST_F(Par, TheSmallDoneBurstPicksOneOfThreeAndPlaysOnlyWhenAsked) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        std::srand(seed);
        int expected = std::rand() % 3 + 1;
        // Seeding again rewinds the generator, so the manager's draw matches the expected one, a
        // number from 1 to 3.
        std::srand(seed);
        particles()->addWanChengXiaoParticle(piece.get(), seed % 2 == 0);
        // Earlier bursts may still be on the layer; the newest is the last child.
        auto* burst = dynamic_cast<ParticleSystem*>(EffectLayer::getInstance()->getChildren().back().get());
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->getPlistFile(), "particle/wancheng/particle_wancheng" + std::to_string(expected) + ".plist");
    }
    // Sound is asked for with the even seeds 2, 4 and 6, hence three plays for six bursts.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>(3, "wancheng.mp3"));
}

TEST_F(Par, TheNamedBurstsUseTheirFilesAndSounds) {
    struct Case {
        // The starting calls take different arguments, so lambdas without captures bring them to
        // one function pointer type.
        void (*start)(Node*);
        const char* file;
        std::vector<std::string> sounds;
    } cases[] = {
        {[](Node* n) { ParManager::getInstance()->addChuXianParticle(n); },
         "particle/chuxian/xiaoxing.plist",
         {"chuxian.mp3"}},
        {[](Node* n) { ParManager::getInstance()->addWanChengParticle(n, true); },
         "particle/wancheng/lihua.plist",
         {"wancheng.mp3"}},
        {[](Node* n) { ParManager::getInstance()->addWanChengParticle(n, false); },
         "particle/wancheng/lihua.plist",
         {}},
    };
    for (const Case& c : cases) {
        // Clears the sounds of the case before, so an empty list really means that this burst was
        // silent.
        AudioEngine::getInstance()->clearHistory();
        c.start(piece.get());
        auto* burst = dynamic_cast<ParticleSystem*>(EffectLayer::getInstance()->getChildren().back().get());
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->getPlistFile(), c.file);
        EXPECT_EQ(burst->getPosition(), Vec2(300, 150));
        EXPECT_EQ(effectsPlayed(), c.sounds) << c.file;
    }
}

}  // namespace
