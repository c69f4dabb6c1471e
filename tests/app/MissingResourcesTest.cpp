#include <gtest/gtest.h>

#include "support/ResourceCopyFixture.h"

class MissingResourcesTest : public ResourceCopyTest {};

// Once the consent dialog was gone (the player could never agree) and the start
// button had no size (the player was stuck on the title).
TEST_F(MissingResourcesTest, WithoutTheConsentLayoutAndTheStartPictureThePlayerStillGetsIn) {
    remove("yinsizhengce_res/yinsi_view_heng.csb");
    remove("ygt_kaichang/start.png");
    ShellRun r = play(
        "wait 0.6\n"
        "print node di/disagree\n"
        "tap-node di/agree\n"
        "wait 4.5\n"
        "print node start\n"
        "tap-node start\n"
        "wait 3.6\n"
        "print state\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("showing the plain dialog"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("node di/disagree visible=1 shown=1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("yinsi_agree=1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("missing picture: ygt_kaichang/start.png"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("box=0.00,0.00,0.00,0.00"), std::string::npos) << "the start button kept its size";
    EXPECT_NE(r.output.find("state scene=4 "), std::string::npos) << "the story began\n" << r.output;
}
