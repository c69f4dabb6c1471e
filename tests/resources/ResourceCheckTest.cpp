// Every resource name the game asks for exists in the built resource folder:
// names in scene files, particle textures, quoted names in the game's sources,
// and the names the game builds at run time. Also checks the language tables
// and the node names and tags that code relies on in our layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/formats/Plist.h"
#include "engine/platform/FileUtils.h"
#include "engine/studio/SceneReader.h"
#include "state/LanguageManager.h"
#include "support/BuiltResourcesFixture.h"
#include "tests/resources/ResourceNames.h"

namespace fs = std::filesystem;
using resources::NameUse;
using resources::ResourceFolder;

namespace {

const std::string kBuilt = TRINKETTA_RESOURCES;
const fs::path kRepo = fs::path(TRINKETTA_TEST_DATA).parent_path().parent_path();
const std::vector<std::string> kGameDirs = {"app",       "state", "kit",       "story",
                                            "workshops", "host",  "promotion", "privacy"};

// The file words of the language table, in its order.
std::vector<std::string> languageWords() {
    std::vector<std::string> words;
    for (int n = 1; n <= languageCount(); ++n) words.push_back(languageInfo(n)->fileWord);
    return words;
}
const std::vector<std::string> kLanguageWords = languageWords();
const std::vector<std::string> kTextIds = {"juqing1",        "juqing2",        "duihua_guanka1", "duihua_guanka2",
                                           "duihua_guanka3", "duihua_guanka4", "duihua_guanka5", "duihua_dianzhang",
                                           "jiaohuo1",       "jiaohuo2",       "jiaohuo3",       "queding_biaoti"};

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

// "1_1", "1_2", ... "rows_columns": two numbers joined by an underscore.
std::vector<std::string> numberPairs(int rows, int columns) {
    std::vector<std::string> out;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) out.push_back(std::to_string(r) + "_" + std::to_string(c));
    return out;
}

// The brooch's baked enamel: "base/ygt_kaohao" + colour + "_" + slot, for the slots each base has.
std::vector<std::string> bakedEnamel(const std::vector<int>& slotsPerBase, int colours) {
    std::vector<std::string> out;
    for (size_t base = 1; base <= slotsPerBase.size(); ++base)
        for (int colour = 1; colour <= colours; ++colour)
            for (int slot = 1; slot <= slotsPerBase[base - 1]; ++slot)
                out.push_back(std::to_string(base) + "/ygt_kaohao" + std::to_string(colour) + "_" +
                              std::to_string(slot));
    return out;
}

std::vector<std::string> joinedLists(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Names the game puts together at run time: prefix + middle + suffix. An entry
// is checked once the prefix appears as a literal in the game's sources; add
// one beside the code that builds such names.
struct BuiltNames {
    std::string prefix;
    std::string suffix;
    std::vector<std::string> middles;
};
const std::vector<BuiltNames> kBuiltNames = {
    {"language/language_", ".xml", kLanguageWords},
    {"ygt_csb/dianmian_guke", ".csb", numbers(1, 5)},
    {"ygt_dianmian/sy/ygt_xfa", ".png", numbers(1, 5)},
    {"particle/wancheng/particle_wancheng", ".plist", numbers(1, 3)},
    {"ygt_zhaoxiang/kaixin", ".mp3", numbers(1, 4)},
    // gift boxes: the box, its lid (_1) and the whole box (_2); patterns per box; bows
    {"ygt_dabao/ygt_hezi", ".png", joinedLists(numbers(1, 4), numberPairs(4, 2))},
    {"ygt_dabao/ygt_hezihw", ".png", numberPairs(4, 4)},
    {"ygt_dabao/ygt_duandaihua", ".png", numbers(1, 4)},
    {"ygt_1/ui/ygt_beike_ui", ".png", numbers(1, 8)},
    {"ygt_1/ui/ygt_zhenzhu_ui", ".png", numbers(1, 8)},
    {"ygt_1/ui/ygt_zhubao_ui", ".png", numbers(1, 8)},
    {"ygt_2/ui/ygt_zhuangshi_ui", ".png", numbers(1, 8)},
    {"ygt_2/zhuangshi/ygt_zhuangshi", ".png", numbers(1, 8)},
    // The necklace's cut gem, per stone and shape; the raw stones.
    {"ygt_1/sy/ygt_baoshi", ".png", numberPairs(6, 6)},
    {"ygt_1/sy/ygt_shi", ".png", numbers(1, 6)},
    // The earrings: per mould its body, the amber wet and set, the cast stone and the stone set on an earring; the
    // pieces in a mould and on an earring; the chains.
    {"ygt_2/songxiang/ygt_moju", ".png", numbers(1, 6)},
    {"ygt_2/songxiang/ygt_song", ".png", numbers(1, 6)},
    {"ygt_2/songxiang/ygt_songgan", ".png", numbers(1, 6)},
    {"ygt_2/da/ygt_shi", ".png", numbers(1, 6)},
    {"ygt_2/zhuangshi/ygt_shi", ".png", numbers(1, 6)},
    {"ygt_2/songxiang/ygt_hua", ".png", numbers(1, 6)},
    {"ygt_2/zhuangshi/ygt_hua", ".png", numbers(1, 6)},
    {"ygt_2/zhuangshi/ygt_lian", ".png", numbers(1, 5)},
    // The ring's cut diamond per shape, and set on each base.
    {"ygt_4/zuanshi/ygt_zuanshi", ".png", numbers(1, 8)},
    {"ygt_4/zuanshi/ygt_zuan", ".png", numberPairs(4, 8)},
    // The brooch: four bases of 3, 4, 3 and 3 colour slots, seven colours.
    {"ygt_5/", ".png", bakedEnamel({3, 4, 3, 3}, 7)},
};

// Names the game asks for whose resources are still to be made (one a line).
const std::string kPendingFile = std::string(TRINKETTA_TEST_DATA) + "/resources/pending.txt";

std::set<std::string> pendingNames() {
    std::set<std::string> out;
    std::string text = resources::readText(kPendingFile), line;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line = text.substr(start, end - start);
        if (!line.empty() && line[0] != '#') out.insert(line);
        start = end + 1;
    }
    return out;
}

// The missing names that are not on the pending list: typos, or resources forgotten.
std::vector<NameUse> unexpected(const std::vector<NameUse>& missing) {
    static const std::set<std::string> pending = pendingNames();
    std::vector<NameUse> out;
    for (const auto& m : missing)
        if (!pending.count(m.name)) out.push_back(m);
    return out;
}

std::string describe(const std::vector<NameUse>& missing) {
    std::string out;
    for (const auto& m : missing) out += "\n  missing \"" + m.name + "\" (named in " + m.where + ")";
    return out;
}

std::vector<fs::path> gameSources() {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& dir : kGameDirs)
        for (fs::recursive_directory_iterator it(kRepo / dir, ec), end; !ec && it != end; it.increment(ec)) {
            auto ext = it->path().extension();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) out.push_back(it->path());
        }
    return out;
}

std::vector<NameUse> sceneUses(const ResourceFolder& folder) {
    std::vector<NameUse> uses;
    for (const auto& scene : folder.filesEndingIn(".csb")) {
        auto found = resources::sceneResourceNames(resources::readText(folder.path(scene)), scene);
        uses.insert(uses.end(), found.begin(), found.end());
    }
    return uses;
}

// Engine tests with the built resource folder as the root, as the game sets it up.
class ResourceCheck : public BuiltResourcesTest {
protected:
    ResourceFolder folder_{kBuilt};
};

TEST_F(ResourceCheck, TheResourceFolderIsBuilt) {
    EXPECT_FALSE(folder_.filesEndingIn(".png").empty()) << "no pictures under " << kBuilt;
    EXPECT_FALSE(folder_.filesEndingIn(".csb").empty()) << "no scene files under " << kBuilt;
}

TEST_F(ResourceCheck, SceneFilesNameExistingResources) {
    auto missing = unexpected(resources::missingFrom(folder_, sceneUses(folder_)));
    EXPECT_TRUE(missing.empty()) << describe(missing);
}

TEST_F(ResourceCheck, PendingNamesAreStillMissing) {
    for (const auto& name : pendingNames())
        EXPECT_FALSE(folder_.resolves(name)) << "\"" << name << "\" exists now: delete its line from "
                                             << "tests/data/resources/pending.txt";
}

TEST_F(ResourceCheck, ParticleFilesNameExistingTextures) {
    std::vector<NameUse> uses;
    std::set<std::string> files;
    for (const auto& f : folder_.filesEndingIn(".plist"))
        if (f.rfind("particle/", 0) == 0) files.insert(f);
    for (const auto& use : sceneUses(folder_))
        if (use.name.size() > 6 && use.name.ends_with(".plist")) files.insert(use.name);
    for (const auto& file : files) {
        eng::PlistValue desc = eng::Plist::loadFile(file);
        ASSERT_TRUE(desc.isDict()) << file << " is not a readable particle description";
        std::string texture = desc.getString("texture");
        if (!texture.empty()) uses.push_back({texture, file});
    }
    auto missing = unexpected(resources::missingFrom(folder_, uses));
    EXPECT_TRUE(missing.empty()) << describe(missing);
}

// The loader takes every scene file without a complaint about the file itself
// (missing pictures are the business of the check above).
TEST_F(ResourceCheck, SceneFilesLoadCleanly) {
    for (const auto& scene : folder_.filesEndingIn(".csb")) {
        logLines_.clear();
        EXPECT_TRUE(eng::SceneReader::loadNode(scene)) << scene << " does not load";
        eng::SceneReader::loadTimeline(scene, false);  // null without a timeline; faults land in the log
        for (const auto& line : logLines_)
            if (line.find("scene " + scene) != std::string::npos || line.find("timeline " + scene) != std::string::npos)
                ADD_FAILURE() << line;
    }
}

TEST_F(ResourceCheck, GameSourcesNameExistingResources) {
    std::vector<NameUse> uses;
    for (const auto& file : gameSources()) {
        auto found = resources::quotedResourceNames(resources::readText(file.string()),
                                                    fs::relative(file, kRepo).generic_string());
        uses.insert(uses.end(), found.begin(), found.end());
    }
    auto missing = unexpected(resources::missingFrom(folder_, uses));
    EXPECT_TRUE(missing.empty()) << describe(missing);
}

TEST_F(ResourceCheck, NamesBuiltAtRunTimeExist) {
    std::string code;
    for (const auto& file : gameSources()) code += resources::readText(file.string());
    std::vector<NameUse> uses;
    for (const auto& built : kBuiltNames) {
        if (code.find('"' + built.prefix + '"') == std::string::npos) continue;  // no code builds them yet
        for (const auto& middle : built.middles)
            uses.push_back({built.prefix + middle + built.suffix, "names built from \"" + built.prefix + "\""});
    }
    auto missing = unexpected(resources::missingFrom(folder_, uses));
    EXPECT_TRUE(missing.empty()) << describe(missing);
}

TEST_F(ResourceCheck, LanguageTablesHoldEveryText) {
    // The story's texts, and every text the English table holds.
    std::vector<std::string> ids = kTextIds;
    for (const auto& entry : eng::Plist::loadArrayOfDicts("language/language_yingyu.xml"))
        if (auto i = entry.find("id"); i != entry.end() && std::find(ids.begin(), ids.end(), i->second) == ids.end())
            ids.push_back(i->second);
    EXPECT_GT(ids.size(), kTextIds.size()) << "the English table holds more than the story";
    for (const auto& word : kLanguageWords) {
        const std::string file = "language/language_" + word + ".xml";
        auto table = eng::Plist::loadArrayOfDicts(file);
        ASSERT_FALSE(table.empty()) << file << " is missing or empty";
        for (const auto& id : ids) {
            bool found = false;
            for (const auto& entry : table) {
                auto i = entry.find("id"), info = entry.find("info");
                if (i != entry.end() && i->second == id) {
                    found = info != entry.end() && !info->second.empty();
                    break;
                }
            }
            EXPECT_TRUE(found) << file << " has no text for \"" << id << "\"";
        }
    }
}

// The title's bubble shows one child of "paopao" per language, by tag.
TEST_F(ResourceCheck, LanguageBubbleHasOnePicturePerLanguage) {
    auto root = eng::SceneReader::loadNode("language/language_paopao_heng.csb");
    ASSERT_TRUE(root);
    eng::Node* bubble = root->getChildByName("paopao");
    ASSERT_NE(bubble, nullptr);
    std::set<int> tags;
    for (const auto& child : bubble->getChildren()) tags.insert(child->getTag());
    std::set<int> expected;
    for (int i = 1; i <= languageCount(); ++i) expected.insert(i);
    EXPECT_EQ(tags, expected);
}

// The chooser: "close" and, directly under the root, "language" buttons tagged 0 (the device's) and one per language.
TEST_F(ResourceCheck, LanguageChooserHasCloseAndEveryChoice) {
    auto root = eng::SceneReader::loadNode("language/language.csb");
    ASSERT_TRUE(root);
    EXPECT_NE(root->getChildByName("close"), nullptr);
    std::multiset<int> tags;
    for (const auto& child : root->getChildren())
        if (child->getName() == "language") tags.insert(child->getTag());
    std::multiset<int> expected;
    for (int i = 0; i <= languageCount(); ++i) expected.insert(i);
    EXPECT_EQ(tags, expected);
}

// The checker itself: a misspelt name in a scene file and in code is reported by name.
TEST(ResourceCheckTool, ReportsMisspeltNames) {
    ResourceFolder folder(kBuilt);
    const std::string data = std::string(TRINKETTA_TEST_DATA) + "/resources/";
    auto scene = resources::sceneResourceNames(resources::readText(data + "misspelt.csb"), "misspelt.csb");
    auto code =
        resources::quotedResourceNames(resources::readText(data + "misspelt_source.txt"), "misspelt_source.txt");

    std::vector<std::string> missing;
    for (const auto& m : resources::missingFrom(folder, scene)) missing.push_back(m.name + " @ " + m.where);
    for (const auto& m : resources::missingFrom(folder, code)) missing.push_back(m.name + " @ " + m.where);
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "common/mainbtn_hom.png @ misspelt.csb: root/bar/home",
                           "language/btn_yinguy.png @ misspelt.csb: root/bar/home (picture keyframe)",
                           "mainbtn_sett_on.png @ misspelt.csb: root/bar/#2",
                           "mainbtn_nxet.png @ misspelt_source.txt:4",
                           "sound/bgg.mp3 @ misspelt_source.txt:9",
                       }));
}

TEST(ResourceCheckTool, FindsOnlyWholeResourceLiterals) {
    const std::string code = R"(play("doudou.mp3"); path = prefix + n + ".png";
        // "commented.png" is not code
        auto f = "%d.png"; char q = '"'; int big = 1'000; load("hei.png");
        /* "block.csb" */ auto s = "not a name"; read("language/language_yingyu.xml");)";
    std::vector<std::string> names;
    for (const auto& use : resources::quotedResourceNames(code, "x.cpp")) names.push_back(use.name + " " + use.where);
    EXPECT_EQ(names, (std::vector<std::string>{"doudou.mp3 x.cpp:1", "hei.png x.cpp:3",
                                               "language/language_yingyu.xml x.cpp:4"}));
}

TEST(ResourceCheckTool, ResolvesBareNamesThroughTheSearchPaths) {
    ResourceFolder folder(kBuilt);
    EXPECT_TRUE(folder.resolves("hei.png"));        // common/
    EXPECT_TRUE(folder.resolves("caidanchu.mp3"));  // sound/
    EXPECT_TRUE(folder.resolves("sound/bg.mp3"));   // from the root
    EXPECT_FALSE(folder.resolves("bg.png"));
    EXPECT_FALSE(folder.resolves(""));
}

}  // namespace
