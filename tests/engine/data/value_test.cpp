/*
 * Pins down the behaviour of Value and its ordered map: kinds, conversions, lookup, writing, text
 * output and equality. Most tests walk a table of values with the expected result and name the
 * failing row by its index or text. The map tests build up and tear down entries and then compare
 * both the order of iteration and lookup by key, since the two must stay in step. The tests of
 * real numbers parse the text back and compare it with the number it came from.
 */
#include "engine/data/value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zf {
namespace {

// Collects the keys in iteration order, so comparing the result with a list checks the order and
// not just which keys are present.
std::vector<std::string> keys_of(const ValueMap& map) {
    std::vector<std::string> keys;
    for (const ValueMapEntry& entry : map) keys.push_back(entry.key);
    return keys;
}

TEST(Value, KindOfEachConstructor) {
    struct Case {
        Value value;
        Value::Kind kind;
    };
    const std::vector<Case> cases = {
        {Value(), Value::Kind::Null},
        {Value(nullptr), Value::Kind::Null},
        {Value(true), Value::Kind::Bool},
        {Value(7), Value::Kind::Int},
        {Value(int64_t{-7}), Value::Kind::Int},
        {Value(7u), Value::Kind::Int},
        {Value(0.5), Value::Kind::Real},
        {Value("text"), Value::Kind::String},
        {Value(std::string("text")), Value::Kind::String},
        {Value(ValueList{1, 2}), Value::Kind::List},
        {Value(ValueMap{{"a", 1}}), Value::Kind::Map},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Value& v = cases[i].value;
        EXPECT_EQ(v.kind(), cases[i].kind) << "case " << i;
        EXPECT_EQ(v.is_number(), v.is_int() || v.is_real()) << "case " << i;
    }
    // An unsigned number beyond the signed range clamps to the top; a plain cast would wrap it
    // round to -1.
    EXPECT_EQ(Value(std::numeric_limits<uint64_t>::max()).as_int(), INT64_MAX);
}

TEST(ValueMap, KeepsInsertionOrderThroughOverwriteAndErase) {
    ValueMap map;
    map.set("zeta", 1);
    map.set("alpha", 2);
    map.set("mid", 3);
    map.set("zeta", 10);  // overwrite stays first
    EXPECT_EQ(keys_of(map), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map.find("zeta")->as_int(), 10);

    EXPECT_TRUE(map.erase("zeta"));
    EXPECT_FALSE(map.erase("zeta"));
    EXPECT_EQ(keys_of(map), (std::vector<std::string>{"alpha", "mid"}));
    // Erasing the first entry moved this one from position 2 to position 1, so the lookup must
    // follow the shift and not return what used to be there.
    EXPECT_EQ(map.find("mid")->as_int(), 3);

    map.set("zeta", 4);  // back in after an erase: goes to the end
    EXPECT_EQ(keys_of(map), (std::vector<std::string>{"alpha", "mid", "zeta"}));
    map["new"];  // operator[] inserts null at the end
    EXPECT_EQ(map.size(), 4u);
    EXPECT_TRUE(map.find("new")->is_null());
}

TEST(ValueMap, IndexStaysRightAfterErasingFromLargeMap) {
    ValueMap map;
    for (int i = 0; i < 300; ++i) map.set("key" + std::to_string(i), i);
    // Removes keys 0, 3, 6 and so on up to 297, which is 100 of the 300. Each removal shifts the
    // entries behind it, so a lookup that kept old positions would soon return a neighbour's
    // value.
    for (int i = 0; i < 300; i += 3) map.erase("key" + std::to_string(i));
    ASSERT_EQ(map.size(), 200u);
    for (int i = 0; i < 300; ++i) {
        const Value* found = map.find("key" + std::to_string(i));
        if (i % 3 == 0) {
            EXPECT_EQ(found, nullptr) << i;
        } else {
            // ASSERT rather than EXPECT, because the next line reads through the pointer.
            ASSERT_NE(found, nullptr) << i;
            EXPECT_EQ(found->as_int(), i);
        }
    }
    // Iteration order is still the order of insertion.
    int previous = -1;
    // Each value is its own insertion number, so strictly rising values show that the order
    // survived. Starting from -1 lets the first remaining entry, 1, pass.
    for (const ValueMapEntry& entry : map) {
        EXPECT_GT(entry.value.as_int(), previous);
        previous = static_cast<int>(entry.value.as_int());
    }
}

TEST(ValueMap, CopiesAreIndependent) {
    ValueMap original{{"a", 1}};
    ValueMap copy = original;
    // One insertion and one removal on the copy, so a shared entry list or a shared index would
    // show in the original either way.
    copy.set("b", 2);
    copy.erase("a");
    EXPECT_TRUE(original.contains("a"));
    EXPECT_FALSE(original.contains("b"));
    original = copy;  // assignment brings the index along too
    EXPECT_TRUE(original.contains("b"));
    EXPECT_FALSE(original.contains("a"));
}

TEST(Value, CopyIsDeep) {
    Value original(ValueMap{{"vol", ValueMap{{"music", 0.85}}}, {"list", ValueList{1, 2}}});
    Value copy = original;
    // if_map gives access to the map inside the copy, so these writes change nested containers in
    // place. Nested storage shared between the two values would make them appear in the original
    // too.
    copy.if_map()->find("vol")->set("music", 0.1);
    copy.if_map()->find("list")->push_back(3);
    EXPECT_EQ(original["vol"]["music"].as_real(), 0.85);
    EXPECT_EQ(original["list"].size(), 2u);
    EXPECT_EQ(copy["vol"]["music"].as_real(), 0.1);
    EXPECT_EQ(copy["list"].size(), 3u);
}

// Reals truncate toward zero like a script's int(); beyond the int64 range they clamp to
// the nearest limit, and NaN has no sensible whole number so it gives the default.
TEST(Value, AsIntConversions) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Value value;
        int64_t expected;
    };
    const std::vector<Case> cases = {
        {Value(3.9), 3},
        {Value(-3.9), -3},
        {Value(12.7), 12},
        {Value(-0.5), 0},
        {Value(2.0), 2},
        {Value(42), 42},
        {Value(true), 1},
        {Value(false), 0},
        {Value(1e300), INT64_MAX},
        {Value(-1e300), INT64_MIN},
        {Value(inf), INT64_MAX},
        {Value(-inf), INT64_MIN},
        {Value(9223372036854775808.0), INT64_MAX},   // 2^63, one past the top
        {Value(-9223372036854775808.0), INT64_MIN},  // -2^63, exactly the bottom
        {Value(std::nan("")), -99},
        {Value("12"), -99},
        {Value(), -99},
        {Value(ValueList{1}), -99},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // No row converts to -99 by itself, so a row that expects it proves that the default was
        // returned. Strings are in that group: the text 12 is not parsed.
        EXPECT_EQ(cases[i].value.as_int(-99), cases[i].expected) << "case " << i << ": " << cases[i].value.to_text();
    }
}

TEST(Value, AsRealAsBoolAsStringConversions) {
    EXPECT_EQ(Value(3).as_real(), 3.0);
    EXPECT_EQ(Value(0.55).as_real(), 0.55);
    EXPECT_EQ(Value(true).as_real(), 1.0);
    EXPECT_EQ(Value("0.5").as_real(-1.0), -1.0);

    struct BoolCase {
        Value value;
        bool expected;
    };
    const std::vector<BoolCase> bools = {
        {Value(true), true}, {Value(false), false}, {Value(0), false},  {Value(0.0), false},
        {Value(-0.0), false}, {Value(2), true},    {Value(0.1), true}, {Value(std::nan("")), true},
    };
    for (size_t i = 0; i < bools.size(); ++i) {
        // The default passed in is the opposite of the expected answer, so a conversion that
        // wrongly fell back to the default would fail the row.
        EXPECT_EQ(bools[i].value.as_bool(!bools[i].expected), bools[i].expected) << i;
    }
    // Kinds that are neither flag nor number give the default, whichever it is.
    for (const Value& other : {Value(), Value("true"), Value(ValueList{})}) {
        EXPECT_TRUE(other.as_bool(true));
        EXPECT_FALSE(other.as_bool(false));
    }

    EXPECT_EQ(Value("GALATA FK").as_string(), "GALATA FK");
    EXPECT_EQ(Value(5).as_string("none"), "none");
    EXPECT_EQ(Value().as_string(), "");
}

TEST(Value, LookupNeverFails) {
    // A missed lookup yields a null value that can be indexed again, so a chain such as missing,
    // deeper, 0 ends in null without a check at each step. An index past the end, a negative index
    // and a key asked of a number end the same way.
    const Value doc(ValueMap{{"teams", ValueList{"A", "B"}}, {"n", 2}});
    EXPECT_EQ(doc["teams"][1].as_string(), "B");
    EXPECT_TRUE(doc["teams"][2].is_null());
    EXPECT_TRUE(doc["teams"][-1].is_null());
    EXPECT_TRUE(doc["missing"]["deeper"][0].is_null());
    EXPECT_TRUE(doc["n"]["key"].is_null());
    EXPECT_TRUE(doc[0].is_null());  // a map has no indices
    EXPECT_TRUE(doc.contains("n"));
    EXPECT_FALSE(doc.contains("N"));
    EXPECT_FALSE(Value(3).contains("n"));
    EXPECT_EQ(doc.size(), 2u);
    // The size counts the elements of a container, so a string has none, however long its text is.
    EXPECT_EQ(Value("abc").size(), 0u);
}

TEST(Value, WritingIntoContainers) {
    // A null value becomes a map on its first set and a list on its first push_back. A value that
    // already has another kind refuses the write, returns false and keeps its content.
    Value fresh;
    EXPECT_TRUE(fresh.set("a", 1));
    EXPECT_TRUE(fresh.is_map());
    Value list;
    EXPECT_TRUE(list.push_back("x"));
    EXPECT_TRUE(list.is_list());

    Value number(5);
    EXPECT_FALSE(number.set("a", 1));
    EXPECT_FALSE(number.push_back(1));
    EXPECT_FALSE(list.set("a", 1));  // a list has no keys
    EXPECT_EQ(number, Value(5));

    EXPECT_TRUE(fresh.erase("a"));
    EXPECT_FALSE(fresh.erase("a"));
    EXPECT_EQ(fresh.size(), 0u);
}

// Whole reals keep a trailing .0 so that 3.0 and 3 can be told apart in the text. A string stands
// bare on its own but is quoted inside a list or map, and map entries come out in insertion order,
// b before a.
TEST(Value, ToText) {
    struct Case {
        Value value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {Value(), "null"},
        {Value(true), "true"},
        {Value(3), "3"},
        {Value(-3), "-3"},
        {Value(3.0), "3.0"},
        {Value(0.55), "0.55"},
        {Value(-0.0), "-0.0"},
        {Value(0.1 + 0.2), "0.30000000000000004"},
        {Value(1e-7), "0.0000001"},
        {Value(std::numeric_limits<double>::infinity()), "inf"},
        {Value("plain"), "plain"},
        {Value(ValueList{}), "[]"},
        {Value(ValueList{1, 2}), "[1, 2]"},
        {Value(ValueList{"a", 1.5, Value()}), "[\"a\", 1.5, null]"},
        {Value(ValueMap{}), "{}"},
        {Value(ValueMap{{"b", 1}, {"a", ValueList{true}}}), "{\"b\": 1, \"a\": [true]}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.to_text(), c.expected);
}

TEST(Value, RealTextReadsBackExactly) {
    // Includes the smallest denormal and the largest finite double, whose plain notation runs to
    // hundreds of characters, next to everyday fractions with no exact binary form.
    for (double number : {0.1, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308, -2.5e-10}) {
        std::string text = real_to_plain_text(number);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        // Compared with exact equality on purpose: the text must lead back to the same double, not
        // to a close one.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), number) << text;
    }
}

// Significant digits of a decimal text: no sign, point, exponent, or zeros at either end.
std::string significant_digits(std::string_view text) {
    std::string digits;
    // Without an exponent find returns npos, and substr then takes the whole text.
    for (char c : text.substr(0, text.find('e'))) {
        if (c >= '0' && c <= '9') digits += c;
    }
    // For -0.00120 the collected digits are 000120; dropping the zeros in front gives 120, and the
    // next line makes it 12.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // When no digit is left, find_last_not_of returns npos, and adding 1 wraps it to 0, which
    // erases nothing from the empty string.
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// The digits must be the standard library's shortest round-trip digits, and any double,
// denormals and powers of two included, must read back exactly.
TEST(Value, RealTextHasShortestDigits) {
    // A fixed seed gives the same sequence of bit patterns on each run, so a failure can be
    // repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits instead of a random number in a range, so that both signs and the whole span
        // of exponents turn up, very small and very large values included.
        double number = std::bit_cast<double>(rng());
        // Bit patterns that mean infinity or NaN are skipped: they have no digits to compare, and
        // NaN would not equal itself after reading back.
        if (!std::isfinite(number)) continue;
        char buffer[64];
        // to_chars without a precision writes the shortest digits that read back exactly. It adds
        // no terminating NUL, so the end pointer is needed to bound the view below.
        auto end = std::to_chars(buffer, buffer + sizeof(buffer), number, std::chars_format::scientific).ptr;
        std::string text = real_to_plain_text(number);
        // The notations differ, so only the digits are compared: 1.5e+10 and 15000000000.0 both
        // reduce to 15.
        ASSERT_EQ(significant_digits(text), significant_digits(std::string_view(buffer, end - buffer))) << text;
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), number) << text;
    }
    // Runs from the smallest denormal to the largest power of two a double can hold. Just below a
    // normal power of two the doubles usually lie twice as close together as above it, an easy
    // place for a shortest-digit search to go wrong.
    for (int power = -1074; power <= 1023; ++power) {
        double number = std::ldexp(1.0, power);
        ASSERT_EQ(std::strtod(real_to_plain_text(number).c_str(), nullptr), number) << power;
    }
}

TEST(Value, Equality) {
    struct Case {
        Value a;
        Value b;
        bool equal;
    };
    const double nan = std::nan("");
    // An int and a real are equal only if their exact values are. Turning the int into a double
    // first would round 2^53 + 1 down to 2^53, and INT64_MAX up to 2^63, and make both of those
    // rows equal. A bool does not equal a number, a list compares in order and a map does not.
    const std::vector<Case> cases = {
        {Value(3), Value(3.0), true},
        {Value(3.0), Value(3), true},
        {Value(3), Value(3.5), false},
        {Value(int64_t{9007199254740993}), Value(9007199254740992.0), false},  // 2^53 + 1 is no double
        {Value(INT64_MAX), Value(9223372036854775808.0), false},
        {Value(1), Value(true), false},
        {Value("3"), Value(3), false},
        {Value(), Value(), true},
        {Value(), Value(0), false},
        {Value(nan), Value(nan), false},
        {Value(ValueList{1, 2}), Value(ValueList{1.0, 2.0}), true},
        {Value(ValueList{1, 2}), Value(ValueList{2, 1}), false},
        {Value(ValueMap{{"a", 1}, {"b", 2}}), Value(ValueMap{{"b", 2}, {"a", 1}}), true},
        {Value(ValueMap{{"a", 1}}), Value(ValueMap{{"a", 1}, {"b", 2}}), false},
        {Value(ValueMap{{"a", ValueMap{{"x", 1}}}}), Value(ValueMap{{"a", ValueMap{{"x", 2}}}}), false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;
        // Both orders are tried because the mixed rows put an int on one side and a real on the
        // other, and each side must give the same answer.
        EXPECT_EQ(cases[i].b == cases[i].a, cases[i].equal) << "case " << i << " reversed";
    }
}

}  // namespace
}  // namespace zf
