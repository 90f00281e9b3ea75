#include "engine/data/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/data/utf8.h"

namespace zf {
namespace {

TEST(TextTrim, UnicodeWhiteSpaceAtBothEnds) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"  a b  ", "a b"},
        {"\t\r\n x \n", "x"},
        {"\v\fx", "x"},
        {"\xC2\xA0GALATA FK\xC2\xA0", "GALATA FK"},                 // NBSP
        {"\xE3\x80\x80x\xE2\x80\x83", "x"},                         // ideographic space, em space
        {"\xE2\x80\xA8x\xC2\x85", "x"},                             // line separator, NEL
        {"a\xC2\xA0" "b", "a\xC2\xA0" "b"},                         // inside stays
        {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},                         // zero-width space is no space
        {"", ""},
        {" \t\xC2\xA0 ", ""},
        {" \xFF ", "\xFF"},                                         // invalid bytes are content
        {"\xC2 ", "\xC2"},                                          // half an NBSP is not a space
    };
    for (const Case& c : cases) EXPECT_EQ(text_trim(c.text), c.expected) << c.text;
}

// Each row: a small letter and its capital, in both directions.
TEST(TextCase, LettersOfTheGameLanguagesRoundTrip) {
    struct Pair {
        const char* lower;
        const char* upper;
    };
    const std::vector<Pair> pairs = {
        {"abcxyz", "ABCXYZ"},                  // ENG
        {"şğüöç", "ŞĞÜÖÇ"},                    // TR
        {"ñáéíóú", "ÑÁÉÍÓÚ"},                  // ESP
        {"ãõâêôàç", "ÃÕÂÊÔÀÇ"},                // POR
        {"èìòùé", "ÈÌÒÙÉ"},                    // ITA
        {"łőžĳźčāŉ", "ŁŐŽĲŹČĀŉ"},              // the rest of Latin Extended-A, ŉ without a capital
        {"ÿ", "Ÿ"},                            // a pair across two blocks
        {"σοφός", "ΣΟΦΌΣ"},                    // Greek, final sigma
        {"москваё", "МОСКВАЁ"},                // Cyrillic
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(text_to_upper(p.lower), p.upper) << p.lower;
        // Final sigma shares its capital with sigma, so that row lower-cases to "σοφόσ".
        if (std::string(p.lower) != "σοφός") {
            EXPECT_EQ(text_to_lower(p.upper), p.lower) << p.upper;
        }
    }
}

TEST(TextCase, OneWayAndUnmappedLetters) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const std::vector<Case> cases = {
        {"ı", "I", "ı"},        // Turkish dotless i
        {"İ", "İ", "i"},        // Turkish dotted capital I
        {"i", "I", "i"},
        {"I", "I", "i"},
        {"ß", "ß", "ß"},        // no single-letter capital
        {"ſ", "S", "ſ"},        // long s
        {"ĸ", "ĸ", "ĸ"},        // kra
        {"×÷", "×÷", "×÷"},     // no letters
        {"µ", "Μ", "µ"},        // micro sign to Greek capital mu
        {"1-2 @[`{", "1-2 @[`{", "1-2 @[`{"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_to_upper(c.text), c.upper) << c.text;
        EXPECT_EQ(text_to_lower(c.text), c.lower) << c.text;
    }
    EXPECT_EQ(text_to_upper("Galata şampiyonu çağrı"), "GALATA ŞAMPIYONU ÇAĞRI");
    EXPECT_EQ(text_to_lower("İSTANBUL IŞIK"), "istanbul işik");
}

// Every capital of Latin Extended-A maps to a small letter that maps straight back.
TEST(TextCase, SearchFoldingTakesTheFourTurkishIsAsOne) {
    EXPECT_EQ(text_fold_for_search("I ı İ i"), "i i i i");
    EXPECT_EQ(text_fold_for_search("FIRTINA"), text_fold_for_search("fırtına"));
    EXPECT_EQ(text_fold_for_search("ŞIK Ğ Ü"), "şik ğ ü");  // everything else as text_to_lower
    EXPECT_EQ(text_fold_for_search("ΣΟΦΌΣ"), text_to_lower("ΣΟΦΌΣ"));
    EXPECT_EQ(text_fold_for_search("\xFFI"), "\xFFi");  // invalid bytes pass through
}

TEST(TextCase, LatinExtendedAPairsAreConsistent) {
    for (char32_t cp = 0x0100; cp <= 0x017F; ++cp) {
        std::string letter = utf8_encode(std::u32string(1, cp));
        std::string lower = text_to_lower(letter);
        if (lower != letter && cp != 0x0130) {
            EXPECT_EQ(text_to_upper(lower), letter) << std::hex << static_cast<uint32_t>(cp);
        }
        std::string upper = text_to_upper(letter);
        if (upper != letter && cp != 0x0131 && cp != 0x017F) {
            EXPECT_EQ(text_to_lower(upper), letter) << std::hex << static_cast<uint32_t>(cp);
        }
        EXPECT_FALSE(lower != letter && upper != letter) << "both ways " << std::hex << static_cast<uint32_t>(cp);
    }
}

TEST(TextCase, InvalidBytesPassThrough) {
    EXPECT_EQ(text_to_upper("a\xFF" "b\xC3"), "A\xFF" "B\xC3");
    EXPECT_EQ(text_to_lower("\xED\xA0\x80Q"), "\xED\xA0\x80q");
}

TEST(TextSearch, ContainsAndWholeNumber) {
    EXPECT_TRUE(text_contains("GALATA FK", "TA F"));
    EXPECT_TRUE(text_contains("abc", ""));
    EXPECT_FALSE(text_contains("abc", "C"));
    EXPECT_FALSE(text_contains("", "a"));

    struct Case {
        const char* text;
        bool whole;
    };
    const std::vector<Case> cases = {
        {"12", true},  {"+5", true},   {"-0", true},  {"007", true},  {"", false},         {"+", false},
        {"-", false},  {"1.0", false}, {" 1", false}, {"1 ", false},  {"+-1", false},      {"1e3", false},
        {"0x1", false}, {"\xD9\xA1", false},  // Arabic-Indic one
    };
    for (const Case& c : cases) EXPECT_EQ(text_is_whole_number(c.text), c.whole) << '"' << c.text << '"';
}

TEST(TextEdit, ReplaceAll) {
    EXPECT_EQ(text_replace_all("aaa", "aa", "b"), "ba");
    EXPECT_EQ(text_replace_all("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(text_replace_all("xx", "x", "xx"), "xxxx");
    EXPECT_EQ(text_replace_all("abc", "", "x"), "abc");
    EXPECT_EQ(text_replace_all("{name} vs {name}", "{name}", ""), " vs ");
}

TEST(TextEdit, Split) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(text_split("a,,b", ","), (Pieces{"a", "", "b"}));
    EXPECT_EQ(text_split("", ","), (Pieces{""}));
    EXPECT_EQ(text_split(",", ","), (Pieces{"", ""}));
    EXPECT_EQ(text_split("2024-06-11", "-"), (Pieces{"2024", "06", "11"}));
    EXPECT_EQ(text_split("a::b", "::"), (Pieces{"a", "b"}));
    EXPECT_EQ(text_split("abc", ""), (Pieces{"abc"}));
}

TEST(TextFormat, Specifiers) {
    struct Case {
        std::string result;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {text_format("%s vs %s", "GALATA FK", std::string("FENER FK")), "GALATA FK vs FENER FK"},
        {text_format("%02d:%02d", 5, 7), "05:07"},
        {text_format("%02d", 123), "123"},
        {text_format("%03d", -5), "-05"},
        {text_format("%+d %+d %+d", 3, -3, 0), "+3 -3 +0"},
        {text_format("%d", 3.9), "3"},
        {text_format("%d", -3.9), "-3"},
        {text_format("%d", 1e300), "9223372036854775807"},
        {text_format("%.1f", 2), "2.0"},
        {text_format("%.1f", 0.25), "0.2"},  // exact tie rounds to even, as printf does
        {text_format("%.1f", 0.35), "0.3"},  // 0.35 is a little below in binary
        {text_format("%+.1f", 1.75), "+1.8"},
        {text_format("%05.1f", -2.5), "-02.5"},
        {text_format("%f", 1.5f), "1.500000"},
        {text_format("%.0f", 2.5), "2"},
        {text_format("%.1f", std::numeric_limits<double>::infinity()), "inf"},
        {text_format("%5s|", "ab"), "   ab|"},
        {text_format("%s %s %s", 3.0, true, Value(ValueList{1, 2})), "3.0 true [1, 2]"},
        {text_format("%d%%", int64_t{50}), "50%"},
        {text_format("100%"), "100%"},
        {text_format("%q %", 1), "%q %"},
        {text_format("\xFF%s", "\xFE"), "\xFF\xFE"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
}

// Mistakes show in the text instead of crashing or printing garbage.
TEST(TextFormat, MissingAndMismatchedArguments) {
    EXPECT_EQ(text_format("%s and %s", "A"), "A and %s");
    EXPECT_EQ(text_format("%02d"), "%02d");
    EXPECT_EQ(text_format("%d %s", "x", "y"), "%d y");  // the wrong one is used up
    EXPECT_EQ(text_format("%.1f", Value()), "%.1f");
    EXPECT_EQ(text_format("%d", true), "%d");
    EXPECT_EQ(text_format("%s", "a", "b"), "a");
    EXPECT_EQ(text_format("%999999999d", 1).size(), 256u);
}

}  // namespace
}  // namespace zf
