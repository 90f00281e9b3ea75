/*
 * Checks json_parse and json_write apart and then against each other. The parse tests feed in
 * whole texts and look at the kind, the value and the error, covering strict syntax, UTF-8,
 * nesting depth, numbers and key order. The write tests build values by hand and compare the exact
 * text, since sorted keys and fixed number forms make the output repeatable. The round trips join
 * the two and show what changes on the way: integers come back as reals and keys come back sorted,
 * yet the document still compares equal.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zf {
namespace {

// Lists the keys in the order the map holds them. The result of if_map() is dereferenced
// unchecked, so the value must be a map.
std::vector<std::string> keys_of(const Value& value) {
    std::vector<std::string> keys;
    for (const ValueMapEntry& entry : *value.if_map()) keys.push_back(entry.key);
    return keys;
}

// The brackets balance, so for a positive depth the nesting limit is the only thing that can make
// this text fail.
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonParse, KindOfDocument) {
    struct Case {
        // A std::string and not a C string, because one row holds a NUL byte and gives its length
        // of 7; without it the text would end after "[1,".
        std::string text;
        JsonKind kind;
    };
    // JSON_MAX_DEPTH itself is still accepted and one level more is refused. The runs of 100000
    // open brackets would exhaust the stack of a parser that recursed without a limit.
    const std::vector<Case> cases = {
        {"{}", JsonKind::Object},
        {" \n\t{\"a\":[1,{}]} \r\n", JsonKind::Object},
        {"[]", JsonKind::Array},
        {"[1,\"x\",null,true]", JsonKind::Array},
        {"3", JsonKind::Other},
        {"\"text\"", JsonKind::Other},
        {"false", JsonKind::Other},
        {"null", JsonKind::Other},
        {"", JsonKind::Error},
        {"   ", JsonKind::Error},
        {"{\"a\":1", JsonKind::Error},           // truncated
        {"{\"payload\":\"{\\\"a\\\"", JsonKind::Error},  // truncated inside a string
        {"[1,2", JsonKind::Error},
        {"[1,]", JsonKind::Error},
        {"{\"a\":1,}", JsonKind::Error},
        {"{'a':1}", JsonKind::Error},
        {"{a:1}", JsonKind::Error},
        {"[1] [2]", JsonKind::Error},            // trailing content
        {"{} x", JsonKind::Error},
        {"01", JsonKind::Error},
        {"NaN", JsonKind::Error},
        {"Infinity", JsonKind::Error},
        {"1e400", JsonKind::Error},              // beyond the double range
        {"[-1e400]", JsonKind::Error},
        {"/* note */ {}", JsonKind::Error},      // no comments in JSON
        {"\"\xC3\"", JsonKind::Error},           // truncated UTF-8 in a string
        {"\"\xED\xA0\x80\"", JsonKind::Error},   // encoded surrogate
        {"\"\\ud800\"", JsonKind::Error},        // escaped lone surrogate
        {"\xFF", JsonKind::Error},
        {"\"tab\tinside\"", JsonKind::Error},    // raw control character in a string
        {std::string("[1,\0 2]", 7), JsonKind::Error},
        {nested_arrays(JSON_MAX_DEPTH), JsonKind::Array},
        {nested_arrays(JSON_MAX_DEPTH + 1), JsonKind::Error},
        {std::string(100000, '['), JsonKind::Error},
        {std::string(100000, '{'), JsonKind::Error},
    };
    for (const Case& c : cases) {
        JsonParseResult result = json_parse(c.text);
        // Keeps failure messages short, as two of the texts are 100000 characters long.
        std::string shown = c.text.substr(0, 40);
        EXPECT_EQ(result.kind, c.kind) << shown << " -> " << result.error;
        // A failed parse must leave a null value and a message, never a half-built document; a
        // successful one leaves the message empty.
        if (c.kind == JsonKind::Error) {
            EXPECT_TRUE(result.value.is_null()) << shown;
            EXPECT_FALSE(result.error.empty()) << shown;
        } else {
            EXPECT_TRUE(result.error.empty()) << shown;
        }
    }
}

TEST(JsonParse, TooDeepSaysWhy) {
    // Only the word "nesting" is looked for, so the rest of the message can be reworded freely.
    EXPECT_NE(json_parse(nested_arrays(JSON_MAX_DEPTH + 1)).error.find("nesting"), std::string::npos);
}

TEST(JsonParse, EveryNumberIsReal) {
    JsonParseResult result = json_parse("[1,-0.0,2.5,1e2,-7,9007199254740993,18446744073709551615,{\"n\":2}]");
    ASSERT_EQ(result.kind, JsonKind::Array);
    const Value& list = result.value;
    // Indexes 0 to 6 are the plain numbers; index 7 is the object, whose inner number is checked
    // on its own.
    for (size_t i = 0; i < 7; ++i) EXPECT_TRUE(list[i].is_real()) << i;
    EXPECT_TRUE(list[7]["n"].is_real());
    EXPECT_EQ(list[0].as_real(), 1.0);
    // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(list[1].as_real()));
    EXPECT_EQ(list[3].as_real(), 100.0);
    EXPECT_EQ(list[4].as_real(), -7.0);
    // 2^53 + 1 lies exactly between two doubles and rounds to the even one, 2^53. The next value,
    // 2^64 - 1, does not fit an int64 and rounds to 2^64.
    EXPECT_EQ(list[5].as_real(), 9007199254740992.0);  // nearest double
    EXPECT_EQ(list[6].as_real(), 18446744073709551615.0);
    EXPECT_TRUE(json_parse("3").value.is_real());
}

TEST(JsonParse, KeysKeepDocumentOrderAndRepeatsKeepFirstPlace) {
    JsonParseResult result = json_parse("{\"zeta\":1,\"alpha\":{\"y\":1,\"b\":2},\"zeta\":3,\"mid\":4}");
    ASSERT_EQ(result.kind, JsonKind::Object);
    EXPECT_EQ(keys_of(result.value), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    // The later value wins although the key keeps its first place: zeta reads 3 and still stands
    // before alpha.
    EXPECT_EQ(result.value["zeta"].as_real(), 3.0);
    EXPECT_EQ(keys_of(result.value["alpha"]), (std::vector<std::string>{"y", "b"}));
}

TEST(JsonParse, StringEscapes) {
    JsonParseResult result = json_parse("\"a\\n\\t\\\"\\\\\\/\\u00e7\\u0130\\ud83d\\ude00\\u0000z\"");
    ASSERT_EQ(result.kind, JsonKind::Other);
    // The escaped surrogate pair becomes one four-byte character. The NUL is added as a char
    // because a literal converted to std::string would end there.
    EXPECT_EQ(result.value.as_string(), std::string("a\n\t\"\\/\xC3\xA7\xC4\xB0\xF0\x9F\x98\x80") + '\0' + "z");
}

TEST(JsonWrite, CompactWithKeysSortedAtEveryLevel) {
    Value doc(ValueMap{
        {"zeta", 1},
        {"alpha", ValueMap{{"y", 2}, {"b", ValueList{ValueMap{{"d", 1}, {"c", 2}}}}}},
        {"Mid", ValueList{}},
        {"empty", ValueMap{}},
    });
    // Keys sort by character code, so "Mid" comes before "alpha": M is 0x4D and a is 0x61. The map
    // inside the list is sorted as well.
    EXPECT_EQ(json_write(doc), "{\"Mid\":[],\"alpha\":{\"b\":[{\"c\":2,\"d\":1}],\"y\":2},\"empty\":{},\"zeta\":1}");
    // Sorting happens on writing only: the map keeps its own order.
    EXPECT_EQ(keys_of(doc), (std::vector<std::string>{"zeta", "alpha", "Mid", "empty"}));
}

TEST(JsonWrite, KeysInCodePointOrder) {
    // "" < "Z" < "z" < U+00E4 < U+00E9 < U+FFFF < U+1F600; a signed-char comparison would
    // put every non-ASCII key before "Z".
    Value doc(ValueMap{{"\xF0\x9F\x98\x80", 1}, {"\xC3\xA9", 2}, {"z", 3}, {"\xEF\xBF\xBF", 4},
                       {"\xC3\xA4", 5}, {"Z", 6}, {"", 7}});
    // Comparing UTF-8 as unsigned bytes gives code point order. UTF-16 units would not: U+1F600
    // starts with 0xD83D there and would land before U+FFFF.
    EXPECT_EQ(json_write(doc),
              "{\"\":7,\"Z\":6,\"z\":3,\"\xC3\xA4\":5,\"\xC3\xA9\":2,\"\xEF\xBF\xBF\":4,\"\xF0\x9F\x98\x80\":1}");
}

TEST(JsonWrite, Scalars) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Value value;
        std::string expected;
    };
    // A whole real keeps its ".0", which tells it from an integer in the text, and large or small
    // reals are written out without an exponent. Infinities and NaN have no JSON form and become
    // null.
    const std::vector<Case> cases = {
        {Value(), "null"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(3), "3"},
        {Value(INT64_MIN), "-9223372036854775808"},
        {Value(3.0), "3.0"},
        {Value(-0.0), "-0.0"},
        {Value(0.55), "0.55"},
        {Value(1e21), "1000000000000000000000.0"},
        {Value(1.5e-7), "0.00000015"},
        {Value(inf), "null"},
        {Value(-inf), "null"},
        {Value(std::nan("")), "null"},
        {Value(""), "\"\""},
        {Value("quote\" backslash\\ slash/"), "\"quote\\\" backslash\\\\ slash/\""},
        {Value("\b\f\n\r\t"), "\"\\b\\f\\n\\r\\t\""},
        {Value(std::string("\x01\x1f\x7f\0", 4)), "\"\\u0001\\u001f\x7f\\u0000\""},
        {Value("\xC3\xA7\xC5\x9F \xF0\x9F\x98\x80"), "\"\xC3\xA7\xC5\x9F \xF0\x9F\x98\x80\""},  // kept as UTF-8
        {Value("bad\xFF" "byte\xC3"), "\"bad\xEF\xBF\xBD" "byte\xEF\xBF\xBD\""},               // repaired
        {Value("\x80" "a\x80"), "\"\xEF\xBF\xBD" "a\xEF\xBF\xBD\""},  // the lowest stray byte too: the file stays readable
        {Value(ValueList{1, 2.5, "x", Value(), ValueList{}}), "[1,2.5,\"x\",null,[]]"},
    };
    for (const Case& c : cases) {
        std::string written = json_write(c.value);
        EXPECT_EQ(written, c.expected);
        // Whatever was written must also parse, including the rows whose broken bytes were
        // replaced.
        EXPECT_NE(json_parse(written).kind, JsonKind::Error) << written;
    }
}

TEST(JsonRoundTrip, RealsReadBackExactly) {
    // Values that lose digits easily: fractions without an exact binary form, the smallest
    // positive double (5e-324) and the largest finite one. They are compared for equality, with no
    // tolerance.
    const ValueList reals = {0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, -2.5e-10, 123456789.125, 0.55, 1e22};
    JsonParseResult back = json_parse(json_write(Value(reals)));
    ASSERT_EQ(back.kind, JsonKind::Array);
    // Stops the test here if the sizes differ, since the loop below indexes both lists.
    ASSERT_EQ(back.value.size(), reals.size());
    for (size_t i = 0; i < reals.size(); ++i) EXPECT_EQ(back.value[i].as_real(), reals[i].as_real()) << i;
}

TEST(JsonRoundTrip, DocumentSurvivesAndRewritesIdentically) {
    Value profile(ValueMap{
        {"ad_credits", 150},
        {"master_vol", 1.0},
        {"vol_settings", ValueMap{{"stadium", 0.55}, {"menu_music", 0.4}, {"collision", 0.02}}},
        {"home_team_name", "GALATA FK"},
        {"unlocked_ball_skins", ValueList{"default"}},
        {"custom_player_names", ValueMap{{"\xC4\xB0ST FK", ValueList{"\xC5\x9E" "ener", "G\xC3\xBCl"}}}},
        {"vibration_enabled", true},
        {"favorite_team", ""},
    });
    std::string text = json_write(profile);
    JsonParseResult back = json_parse(text);
    ASSERT_EQ(back.kind, JsonKind::Object) << back.error;
    // The parsed map has its keys in sorted order and profile does not, so this also relies on map
    // equality ignoring order.
    EXPECT_EQ(back.value, profile);  // 150 came back as 150.0, which compares equal
    EXPECT_TRUE(back.value["ad_credits"].is_real());
    // The whole numbers now are reals, and a real that is whole writes as "150.0".
    EXPECT_NE(json_write(back.value).find("\"ad_credits\":150.0"), std::string::npos);
    // Only the first trip changes the text, from 150 to 150.0. After it every number is a real, so
    // further trips must reproduce the text exactly.
    EXPECT_EQ(json_write(json_parse(json_write(back.value)).value), json_write(back.value));
}

TEST(JsonRoundTrip, JsonTextInsideAJsonString) {
    // A signed envelope carries a whole document as a string value.
    std::string payload = json_write(Value(ValueMap{{"name", "a \"quoted\" \\ name"}, {"n", 1}}));
    // The payload's quotes and backslashes are escaped a second time here. One parse must remove
    // exactly that layer and return the payload byte for byte; the second parse below then reads
    // the inner document.
    std::string envelope = json_write(Value(ValueMap{{"payload", payload}, {"signature", "00"}}));
    JsonParseResult back = json_parse(envelope);
    ASSERT_EQ(back.kind, JsonKind::Object);
    EXPECT_EQ(back.value["payload"].as_string(), payload);
    EXPECT_EQ(json_parse(payload).value["name"].as_string(), "a \"quoted\" \\ name");
}

}  // namespace
}  // namespace zf
