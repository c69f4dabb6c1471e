#include <gtest/gtest.h>

#include <string>

#include "engine/formats/JsonParse.h"

namespace {

TEST(JsonParse, KeepsWhatIsWithinTheDepthAndRefusesDeeperNesting) {
    const std::string million = std::string(1000000, '[') + std::string(1000000, ']');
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

}  // namespace
