/*
 * Tests the JSON wrapper's limit on nesting, its error texts and the lookup of a member inside a
 * member. Each table row is parsed into a fresh document; a failure must name its reason and leave
 * the document null.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/formats/JsonParse.h"

namespace {

TEST(JsonParse, KeepsWhatIsWithinTheDepthAndRefusesDeeperNesting) {
    // Balanced brackets, so depth is the only thing wrong with this text; a parser that recursed
    // per level could run out of stack on it.
    const std::string million = std::string(1000000, '[') + std::string(1000000, ']');
    // In {"a": [[{}]]} the outer object is level 1, the arrays are 2 and 3 and the inner object is
    // 4. With a limit of 3 the error points at the brace that opens level 4, which is byte 8
    // counted from 0.
    const struct {
        const char* what;
        std::string text;
        int maxDepth;
        const char* errorPart;  // null: parses
    } cases[] = {
        {"flat object", R"({"language": 3, "sound_flag": false})", 1, nullptr},
        {"exactly at the limit", R"({"a": [[{}]]})", 4, nullptr},
        {"one level too deep", R"({"a": [[{}]]})", 3, "nested deeper than 3 levels at byte 8"},
        {"a million levels", million, 64, "nested deeper than 64"},
        {"not JSON", "{\"a\": ", 8, "at byte 6"},
        {"two values", "{} {}", 8, "followed by other values"},
        {"a NUL byte inside", std::string("{\"a\": 1}\0{", 10), 8, "a NUL byte at byte 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rapidjson::Document doc;
        std::string error;
        bool ok = eng::parseJson(c.text.data(), c.text.size(), doc, c.maxDepth, error);
        EXPECT_EQ(ok, c.errorPart == nullptr) << error;
        if (c.errorPart) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
            EXPECT_TRUE(doc.IsNull());
        } else {
            EXPECT_TRUE(doc.IsObject());
        }
    }
}

TEST(JsonParse, NestedLookupFindsTheInnerMemberOrNothing) {
    const struct {
        const char* text;
        bool found;
    } cases[] = {
        {R"({"data": {"apps": []}})", true},  {R"({"data": {"other": 1}})", false},
        {R"({"data": [{"apps": 1}]})", false}, {R"({"apps": {"data": 1}})", false},
        {R"(["data"])", false},
    };
    for (const auto& c : cases) {
        rapidjson::Document doc;
        std::string error;
        ASSERT_TRUE(eng::parseJson(c.text, std::char_traits<char>::length(c.text), doc, 8, error)) << c.text;
        // Gives null instead of failing when the root or the outer member is not an object.
        const rapidjson::Value* apps = eng::findNested(doc, "data", "apps");
        EXPECT_EQ(apps != nullptr, c.found) << c.text;
        if (apps) {
            EXPECT_TRUE(apps->IsArray());
        }
    }
}

}  // namespace
