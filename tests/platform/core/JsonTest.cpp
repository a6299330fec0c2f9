/*
 * Checks the JSON reader and writer on two small described structs. Reading starts from a struct's
 * defaults and replaces what the text supplies, throws an Error on malformed or mistyped input,
 * and TryRead turns that error into an empty result. Raw fields keep the text of their value, so
 * that it can be read or written later without loss.
 */
#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace Devaze::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The defaults differ from zero and from empty, so a kept default cannot be confused with a
// cleared field.
struct Inner {
    int n = -1;
    std::string text = "default";
};
// Boost.Describe gives the reader and writer this list of members; a new field has to be added
// here to take part.
BOOST_DESCRIBE_STRUCT(Inner, (), (n, text))

struct Outer {
    // The key is "auto", which C++ does not allow as a name, so the underscore is dropped for
    // JSON.
    bool auto_ = true;
    int64_t big = 0;
    float share = 0;
    std::vector<int> list = {7, 7, 7};
    Inner inner;
    std::optional<Inner> maybe;
    std::vector<Inner> items;
    std::map<std::string, bool> flags;
    Json::Raw raw;
};
BOOST_DESCRIBE_STRUCT(Outer, (), (auto_, big, share, list, inner, maybe, items, flags, raw))

TEST(JsonTest, AbsentAndNullKeepTheDefaults) {
    // The key "Auto" differs in case and counts as unknown, like "x", so its false must not reach
    // auto_.
    for (const char* text :
         {"{}", "null", R"({"auto":null,"list":null,"inner":null,"maybe":null,"Auto":false,"x":[{}]})"}) {
        const auto outer = Json::Read<Outer>(text);
        EXPECT_TRUE(outer.auto_) << text;
        EXPECT_THAT(outer.list, ElementsAre(7, 7, 7));
        EXPECT_EQ(outer.inner.n, -1);
        EXPECT_FALSE(outer.maybe);
    }
}

TEST(JsonTest, ReadsWhatIsPresent) {
    // The big number is 2^53 + 1, which a double cannot hold, so it must be read as an integer.
    // 1e2 is accepted as the whole number 100, and the two escaped surrogates make one character.
    const auto outer = Json::Read<Outer>(R"({"auto":false,"big":9007199254740993,"share":2,"list":[1e2],
        "inner":{"text":"a\u00e7\ud83d\ude00"},"maybe":{},"items":[null,{"n":3}],"flags":{"a_":true},"raw":[1, {}]})");
    EXPECT_FALSE(outer.auto_);
    EXPECT_EQ(outer.big, 9007199254740993);
    EXPECT_EQ(outer.share, 2);
    EXPECT_THAT(outer.list, ElementsAre(100));
    EXPECT_EQ(outer.inner.n, -1);
    EXPECT_EQ(outer.inner.text, "aç😀");
    EXPECT_TRUE(outer.maybe);
    // The null item keeps its place in the list as a default Inner.
    ASSERT_EQ(outer.items.size(), 2u);
    EXPECT_EQ(outer.items[0].n, -1);
    EXPECT_EQ(outer.items[1].n, 3);
    // A map's keys are data, so the underscore stays.
    EXPECT_TRUE(outer.flags.at("a_"));
    EXPECT_EQ(outer.raw.text, "[1, {}]");
}

TEST(JsonTest, ARawKeepsTheTextOfItsValueAndReadsBackAsThatTextDoes) {
    // The object around it adds one level, so this nesting reaches the allowed depth exactly.
    const std::string deepest = std::string(Json::kMaxDepth - 1, '[') + "1e400" + std::string(Json::kMaxDepth - 1, ']');
    for (const std::string text : {"1e400", "-1e400", "1e-400", "123456789012345678901234567890", "-0.0e+0", "true",
                                   R"("a\u00e7\ud83d\ude00\n\"\\\/")", "\"ç😀\"", R"([ 1e400 , { "a" : -1e400 } ])",
                                   R"({"a":1,"a":[1E400]})", R"({"a\u0062":1e-400})", deepest.c_str()}) {
        const auto outer = Json::Read<Outer>(R"({"raw": )" + text + R"( , "big":1})");
        // The blanks around the value are not part of its text, but those inside it are. Numbers
        // such as 1e400 survive because they are not turned into a double.
        EXPECT_EQ(outer.raw.text, text);
        EXPECT_EQ(outer.big, 1);
        EXPECT_EQ(Json::Write(Json::Read<Json::Raw>(outer.raw.text)), text);
    }

    const auto kept = Json::Read<std::map<std::string, Json::Raw>>(
        R"({"a":[1,[2,{"b":1}]], "c":{"d":[1e400]}, "a":[3,{"b":-1e400}]})");
    // When a key is repeated, the last value wins, also for a raw.
    EXPECT_EQ(kept.at("a").text, R"([3,{"b":-1e400}])");
    EXPECT_EQ(kept.at("c").text, R"({"d":[1e400]})");
    const auto listed = Json::Read<std::vector<Outer>>(R"([{"raw":1e400}, {"raw": [-1e400], "raw" : {"a":[1e-400]}}])");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].raw.text, "1e400");
    EXPECT_EQ(listed[1].raw.text, R"({"a":[1e-400]})");
    EXPECT_EQ(Json::Read<Inner>(Json::Read<Outer>(R"({"raw":{"n":3,"extra":1e400}})").raw.text).n, 3);
}

TEST(JsonTest, RefusesWhatIsMalformedMistypedOrTooLarge) {
    // Nesting this deep must end in an error, even under a key the struct does not have.
    const std::string tooDeep = R"({"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    // Several numbers lie just outside their type: 9223372036854775808 is one above the largest
    // int64_t and 2147483648 one above the largest int. The broken UTF-8 and the bare line break
    // show that unknown values are checked too.
    for (const char* text : {"",
                             "{",
                             "{} x",
                             "[]",
                             "3",
                             R"({"auto":1})",
                             R"({"big":"1"})",
                             R"({"big":1.5})",
                             R"({"big":1e19})",
                             R"({"big":9223372036854775808})",
                             R"({"list":[2147483648]})",
                             R"({"list":{}})",
                             R"({"share":1e39})",
                             R"({"share":true})",
                             R"({"inner":[]})",
                             R"({"inner":{"text":5}})",
                             R"({"flags":[]})",
                             "{\"x\":\"\xC3(\"}",
                             "{\"x\":\"\n\"}",
                             tooDeep.c_str()}) {
        EXPECT_THROW(Json::Read<Outer>(text), Error) << std::string(text).substr(0, 40);
        EXPECT_FALSE(Json::TryRead<Outer>(text));
    }
}

TEST(JsonTest, AFailureNamesTheKeyButNotItsValue) {
    EXPECT_THAT([] { Json::Read<Inner>(R"({"n":"secret"})"); },
                testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("\"n\""), Not(HasSubstr("secret")))));
}

TEST(JsonTest, WritesFieldsInOrderWithoutSpaces) {
    // The unset optional is left out entirely, while the empty raw is written as null. The float
    // must come out as 0.1 and not with the extra digits it has as a double.
    const Outer outer{
        .big = INT64_MIN, .share = 0.1f, .list = {}, .items = {{1, "["}, {2, "{"}}, .flags = {{"a\"", true}}};
    EXPECT_EQ(Json::Write(outer),
              R"({"auto":true,"big":-9223372036854775808,"share":0.1,"list":[],)"
              R"("inner":{"n":-1,"text":"default"},"items":[{"n":1,"text":"["},{"n":2,"text":"{"}],)"
              R"("flags":{"a\"":true},"raw":null})");
    // JSON has no notation for infinity.
    EXPECT_EQ(Json::Write(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonTest, EscapesOnlyWhatItMust) {
    EXPECT_EQ(Json::Escape("\t\n\r\"\\\b\x1B/ç\x7F"), "\\t\\n\\r\\\"\\\\\\u0008\\u001b/ç\x7F");
}

}  // namespace
}  // namespace Devaze::Platform
