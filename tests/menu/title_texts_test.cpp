// The title's text table, its language cycle and the studio's address in its texts.
#include <gtest/gtest.h>

#include <string>

#include "menu/studio_pages.h"
#include "menu/title_texts.h"

namespace zf::test {
namespace {

// Checks the title's text functions directly, with no engine or world. An unknown language code is
// handled in two ways: next_lang and lang_display treat it as TR, the start of the cycle, while
// title_text answers in English.
TEST(TitleTexts, LanguageButtonCyclesThroughTheFiveAndShowsShortCodes) {
    struct Case {
        const char* lang;
        const char* next;
        const char* shown;
    };
    // Codes match by exact case: "eng" is unknown, so it shows TR and moves on to ENG, just as TR
    // does.
    const Case cases[] = {
        {"TR", "ENG", "TR"}, {"ENG", "ESP", "EN"}, {"ESP", "POR", "ES"}, {"POR", "ITA", "PT"}, {"ITA", "TR", "IT"},
        {"DE", "ENG", "TR"},  // a code from elsewhere counts as the first of the cycle
        {"eng", "ENG", "TR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(next_lang(c.lang), c.next);
        EXPECT_EQ(lang_display(c.lang), c.shown);
    }
}

TEST(TitleTexts, TextsFollowTheLanguageWithEnglishForUnknownCodes) {
    EXPECT_EQ(title_text("PLAY_NOW", "TR"), "HEMEN OYNA");
    EXPECT_EQ(title_text("PLAY_NOW", "ITA"), "GIOCA ORA");
    EXPECT_EQ(title_text("CONNECTING", "ITA"), "CONNESSIONE...");
    EXPECT_EQ(title_text("PLAY_NOW", "DE"), "PLAY NOW");
    EXPECT_EQ(title_text("SKIP_HINT", "POR"), "Toque para pular");
    // A missing key comes back as itself, so the caller gets a readable name and not an empty
    // text.
    EXPECT_EQ(title_text("NO_SUCH_KEY", "TR"), "NO_SUCH_KEY");
}

TEST(TitleTexts, StudioAddressJoinsTheSubtitleAndThePrivacyPage) {
    // For display the address loses its scheme, http or https, and a closing slash.
    EXPECT_EQ(title_text("SUBTITLE", "TR", "https://velmor.example/"), "VELMOR ST\u00DCDYO  \u2022  velmor.example");
    EXPECT_EQ(title_text("SUBTITLE", "ESP", "http://velmor.example"), "VELMOR STUDIO  \u2022  velmor.example");
    EXPECT_EQ(title_text("SUBTITLE", "ENG", ""), "VELMOR STUDIO") << "no bullet pointing at nothing";
    EXPECT_EQ(title_text("VISIT_WEB", "ITA", "https://velmor.example"), "velmor.example \u2197");

    // Base and path join with exactly one slash whether or not the base ends in one; an empty base
    // gives an empty result, not a bare path.
    EXPECT_EQ(studio_page_url("https://velmor.example", STUDIO_PRIVACY_PATH), "https://velmor.example/privacy.html");
    EXPECT_EQ(studio_page_url("https://velmor.example/", STUDIO_PRIVACY_PATH), "https://velmor.example/privacy.html");
    EXPECT_EQ(studio_page_url("", STUDIO_PRIVACY_PATH), "");
}

}  // namespace
}  // namespace zf::test
