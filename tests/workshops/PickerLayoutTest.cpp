// Every workshop picker's layout: a tap picker confirms with "queding", the
// stone picker (dragged) has none, every option shows a picture, and every
// panel starts out of sight, the slide being 400 design units.

#include <gtest/gtest.h>

#include "engine/studio/SceneReader.h"
#include "support/BuiltResourcesFixture.h"
#include "workshops/LayoutLookup.h"

using namespace eng;

namespace {

struct Picker {
    const char* file;
    bool tapped;
    bool fromBelow;
};

const Picker kPickers[] = {
    {"ygt_csb/1_yuanshi.csb", false, false},   {"ygt_csb/1_xingzhuang.csb", true, false},
    {"ygt_csb/1_liantiao.csb", true, true},    {"ygt_csb/2_moju.csb", true, false},
    {"ygt_csb/2_wujian.csb", true, false},     {"ygt_csb/2_liantiao.csb", true, true},
    {"ygt_csb/3_moju.csb", true, false},       {"ygt_csb/4_xingzhuang.csb", true, false},
    {"ygt_csb/4_dizuo.csb", true, true},
};

class PickerLayout : public BuiltResourcesTest {};

}  // namespace

TEST_F(PickerLayout, PickersConfirmAndSlideFromOffTheScreen) {
    for (const Picker& p : kPickers) {
        RefPtr<Node> ui = SceneReader::loadNode(p.file);
        ASSERT_TRUE(ui) << p.file;
        EXPECT_EQ(layout::child(ui.get(), {"tool", "tool1", "queding"}) != nullptr, p.tapped) << p.file;
        if (Node* group = layout::child(ui.get(), {"tool", "tool1"})) {
            for (const auto& option : group->getChildren())
                EXPECT_TRUE(exists(layout::pictureOf(option.get())))
                    << p.file << ": " << option->getName() << " " << option->getTag() << " has no picture";
        }
        Rect all = layout::drawnBox(ui.get());
        if (p.fromBelow)
            EXPECT_LE(all.maxY(), 400) << p.file;
        else
            EXPECT_GE(all.minX(), 1024 - 400) << p.file;
    }
}
