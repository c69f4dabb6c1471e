/*
 * Checks the particle system by running short scenes frame by frame and reading back live counts,
 * world positions, log lines and screen pixels. Each test fills a ParticleDescription or loads a
 * plist, makes a system from it, hangs it under the scene and steps time with frames(), where 60
 * frames make one second. Births and movement happen in those steps, so a system must be in the
 * scene before it is stepped. The fixture fixes the random seed and restores the file search
 * paths, which all tests share through one FileUtils instance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/base/JsonWriter.h"
#include "engine/formats/Plist.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The search paths are saved before the test folder is added, so TearDown can put back the
    // exact list and later tests don't find these plists by accident.
    void SetUp() override {
        EngineTest::SetUp();
        savedPaths_ = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath(std::string(TRINKETTA_TEST_DATA) + "/particles");
        // Particle variation comes from std::rand, as the same-seed test below relies on, so a
        // fixed seed makes runs repeatable.
        std::srand(1);
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(savedPaths_);
        EngineTest::TearDown();
    }

    // Particles that sit where they are born and live long: position checks stay exact.
    static ParticleDescription still() {
        // The high rate gives a birth within the first frame (1000 / 60 is about 16) and the cap
        // of 1 keeps a single particle, so index 0 is the one under test. Equal start and end
        // colours stop it changing tint as it ages.
        ParticleDescription d;
        d.speed = 0;
        d.life = 10;
        d.emissionRate = 1000;
        d.maxParticles = 1;
        d.endColor = d.startColor;
        return d;
    }

    std::vector<std::string> savedPaths_;
};

}  // namespace

TEST_F(ParticleSystemTest, FinishedSystemRemovesItselfOnceItsLastParticleDies) {
    for (bool autoRemove : {true, false}) {
        ParticleDescription d;
        // 20 a second for 0.5 s gives about ten births. The last ones start near 0.5 s and die
        // near 0.8 s, which is what the frame counts below are built around.
        d.emissionRate = 20;
        d.life = 0.3f;
        d.duration = 0.5f;
        auto ps = ParticleSystem::createWithDescription(d, "burst");
        ps->setAutoRemoveOnFinish(autoRemove);
        scene()->addChild(ps.get());

        // 0.25 s in, half way through the emission time.
        frames(15);
        EXPECT_TRUE(ps->isActive());
        EXPECT_GT(ps->getParticleCount(), 0u);
        frames(25);  // 0.67 s: emission is over, the last ones still live
        EXPECT_FALSE(ps->isActive());
        EXPECT_GT(ps->getParticleCount(), 0u);
        // The end of emission alone must not detach the system, or its last particles would vanish
        // in mid-flight.
        EXPECT_EQ(ps->getParent(), scene());
        frames(20);  // 1 s: all dead
        EXPECT_EQ(ps->getParticleCount(), 0u);
        // Only the auto-removing system has lost its parent; the other stays in the scene, empty.
        // The local reference keeps the removed one alive for this check.
        EXPECT_EQ(ps->getParent() == nullptr, autoRemove);
        scene()->removeAllChildren();
    }
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatLiveParticlesFollow) {
    const struct {
        ParticlePositionType type;
        Vec2 expected;
    } cases[] = {
        {ParticlePositionType::Free, {100, 100}},      // stays where it was born
        {ParticlePositionType::Relative, {300, 100}},  // follows the parent only
        {ParticlePositionType::Grouped, {300, 150}},   // follows the system too
    };
    for (const auto& c : cases) {
        auto parent = Node::create();
        parent->setPosition(100, 100);
        scene()->addChild(parent.get());
        // The particle is born at (100, 100), since the system sits at its parent's origin. Then
        // the parent moves 200 right and the system 50 up inside it, so each type shows which of
        // the two moves it picks up: none, the first, or both.
        ParticleDescription d = still();
        d.positionType = c.type;
        auto ps = ParticleSystem::createWithDescription(d, "still");
        parent->addChild(ps.get());
        frames(1);
        // Stopping ends births but keeps what is alive, so the position read later belongs to the
        // particle born before the move.
        ps->stopSystem();
        ASSERT_EQ(ps->getParticleCount(), 1u);
        EXPECT_EQ(ps->getParticleWorldPositions()[0], Vec2(100, 100));

        parent->setPosition(300, 100);
        ps->setPosition(0, 50);
        frames(1);
        Vec2 p = ps->getParticleWorldPositions()[0];
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << particlePositionTypeName(c.type);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << particlePositionTypeName(c.type);
        scene()->removeAllChildren();
    }
}

TEST_F(ParticleSystemTest, RotatedSystemSendsItsParticlesAlongItsOwnAxes) {
    ParticleDescription d = still();
    // 60 units a second over the 60 frames below is 60 units of travel, so the particle falls from
    // y 400 to 340.
    d.speed = 60;
    d.angle = 0;  // to the system's right, which a 90° clockwise turn points down
    auto ps = ParticleSystem::createWithDescription(d, "turned");
    ps->setPosition(500, 400);
    ps->setRotation(90);
    scene()->addChild(ps.get());
    frames(1);
    ps->stopSystem();
    frames(60);
    Vec2 p = ps->getParticleWorldPositions()[0];
    EXPECT_NEAR(p.x, 500, 0.5);
    // One frame of travel is a whole unit, so the tolerance of 1.5 allows for the birth frame
    // being counted or not.
    EXPECT_NEAR(p.y, 340, 1.5);
}

TEST_F(ParticleSystemTest, LiveParticlesNeverExceedTheCap) {
    ParticleDescription d;
    // In 30 frames this rate would give 500 births, and a life of 5 s means none has died by then,
    // so the cap alone holds the count at 7.
    d.emissionRate = 1000;
    d.maxParticles = 7;
    d.life = 5;
    auto ps = ParticleSystem::createWithDescription(d, "capped");
    scene()->addChild(ps.get());
    frames(30);
    EXPECT_EQ(ps->getParticleCount(), 7u);
    // Lowering the cap drops surplus live particles at once, without waiting for a frame.
    ps->setMaxParticles(3);
    EXPECT_EQ(ps->getParticleCount(), 3u);
    frames(5);
    EXPECT_EQ(ps->getParticleCount(), 3u);
}

// A rate this high once kept the update in its emission loop for ever.
TEST_F(ParticleSystemTest, HugeEmissionRatesEmitAtMostTheCapAFrame) {
    // Particles with no life never fill the cap, so a count of live ones cannot end the emission
    // loop by itself. An infinite rate makes the time between births zero, and 1e9 a second asks
    // for some 16 million births in one frame.
    const struct {
        const char* what;
        float rate, life;
        size_t alive;
    } cases[] = {
        {"born dead", 1e30f, 0, 0},
        {"infinite rate", INFINITY, 5, 50},
        {"tiny interval", 1e9f, 5, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleDescription d;
        d.emissionRate = c.rate;
        d.life = c.life;
        d.maxParticles = 50;
        auto ps = ParticleSystem::createWithDescription(d, "hostile");
        scene()->addChild(ps.get());
        frames(3);
        EXPECT_EQ(ps->getParticleCount(), c.alive);
        ps->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    auto run = [this] {
        // Reseeding inside the lambda starts both runs at the same point of the random sequence;
        // seeding once outside would let the second run continue where the first ended.
        std::srand(7);
        auto ps = ParticleSystem::create("sparkle.plist");
        ps->setPosition(400, 300);
        scene()->addChild(ps.get());
        frames(20);
        auto where = ps->getParticleWorldPositions();
        scene()->removeAllChildren();
        return where;
    };
    auto first = run();
    // Guards the comparison below, which two empty lists would also pass. At 40 births a second,
    // 20 frames give about 13.
    EXPECT_GT(first.size(), 5u);
    EXPECT_EQ(first, run());
}

TEST_F(ParticleSystemTest, AdditiveSystemLightsTheScreenEvenWithoutItsPicture) {
    scene()->addChild(LayerColor::create({0, 0, 0, 255}, {1024, 680}).get());
    ParticleDescription d = still();
    d.maxParticles = 3;
    d.startSize = 40;
    // Both ends are set again because still() copied the default start colour into endColor.
    d.startColor = d.endColor = {0.3f, 0.3f, 0.1f, 1};
    d.additive = true;
    d.texture = "no-such-spark.png";
    auto ps = ParticleSystem::createWithDescription(d, "glow");
    ps->setPosition(200, 200);
    scene()->addChild(ps.get());
    frames(5);

    Image shot = Director::getInstance()->captureScreen();
    // Red adds up to 0.9, about 230 of 255, while blue reaches only 0.3, about 77. The black layer
    // underneath contributes nothing to either.
    Color4B centre = shot.pixelAt(200, 200);
    EXPECT_GT(centre.r, 200) << "three dots of 0.3 add up; blended normally they would stay near 77";
    EXPECT_LT(centre.b, 100);
    EXPECT_EQ(shot.pixelAt(200, 240), (Color4B{0, 0, 0, 255})) << "outside the 40 px dot";
    // The missing picture is reported once, not once a particle or once a frame, and a plain dot
    // is drawn in its place.
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_TRUE(logged("no-such-spark.png"));
}

TEST_F(ParticleSystemTest, DescriptionFileIsReadAndDumped) {
    auto ps = ParticleSystem::create("sparkle.plist");
    const ParticleDescription& d = ps->getDescription();
    EXPECT_FLOAT_EQ(d.emissionRate, 40);
    EXPECT_EQ(d.maxParticles, 60);
    EXPECT_EQ(d.gravity, Vec2(0, -200));
    EXPECT_FLOAT_EQ(d.endColor.a, 0);
    EXPECT_TRUE(d.additive);
    EXPECT_EQ(d.positionType, ParticlePositionType::Free);
    scene()->addChild(ps.get());
    frames(3);
    JsonWriter out;
    out.beginObject();
    ps->describe(out);
    out.endObject();
    EXPECT_NE(out.str().find("\"plist\":\"sparkle.plist\""), std::string::npos) << out.str();
    // No frame runs between describe() and this count, so the two must agree.
    EXPECT_NE(out.str().find("\"particles\":" + std::to_string(ps->getParticleCount())), std::string::npos);
}

TEST_F(ParticleSystemTest, UnusableValuesAndUnknownKeysAreNamedInOneLine) {
    // Three values cannot be used (text that is no number, a vector with one part, an unknown type
    // name) and one key is unknown. The life given as text and the colour with three channels are
    // accepted.
    PlistValue dict = Plist::parseString(R"(<plist><dict>
        <key>speed</key><string>fast</string>
        <key>gravity</key><array><real>1</real></array>
        <key>positionType</key><string>sideways</string>
        <key>colour</key><string>red</string>
        <key>life</key><string>2.5</string>
        <key>startColor</key><array><real>0</real><real>1</real><real>0</real></array>
    </dict></plist>)",
                                         "odd");
    auto ps = ParticleSystem::createWithDescription(dict, "odd.plist");
    const ParticleDescription& d = ps->getDescription();
    // Compared with a fresh description, so changing the default speed does not break the test.
    EXPECT_FLOAT_EQ(d.speed, ParticleDescription().speed);
    EXPECT_EQ(d.positionType, ParticlePositionType::Free);
    EXPECT_FLOAT_EQ(d.life, 2.5f) << "a number written as text still counts";
    EXPECT_FLOAT_EQ(d.startColor.g, 1);
    EXPECT_FLOAT_EQ(d.startColor.a, 1) << "three channels keep the default alpha";
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_TRUE(logged("odd.plist: ignored unusable values for speed, gravity, positionType; unknown keys colour"))
        << logLines_[0];
}

TEST_F(ParticleSystemTest, BrokenDescriptionGivesAnEmptySystemThatLeavesQuietly) {
    for (const char* file : {"nowhere.plist", "broken.plist"}) {
        // Cleared for each file, so the count of one below belongs to this file alone.
        logLines_.clear();
        auto ps = ParticleSystem::create(file);
        ASSERT_TRUE(ps);
        EXPECT_EQ(logLines_.size(), 1u) << file;
        scene()->addChild(ps.get());
        frames(2);
        // The caller still gets a usable object, which emits nothing and takes itself out of the
        // scene within two frames.
        EXPECT_EQ(ps->getParticleCount(), 0u);
        EXPECT_EQ(ps->getParent(), nullptr) << file;
    }
}
