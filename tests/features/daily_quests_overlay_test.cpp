// The daily-quests overlay: the three states of a quest's claim button, the card texts and
// their fallbacks, and a claim paid, saved, told and shown as claimed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feature_world.h"

namespace zf::test {
namespace {

// Builds a quest in the shape the progression file stores. The reward is always 45, which the card
// texts and the claim's sum below rely on.
ValueMap quest(const char* id, int64_t progress, int64_t target, bool claimed, ValueMap desc) {
    return ValueMap{{"id", id},          {"type", "play_matches"}, {"target", target}, {"reward", 45},
                    {"desc", std::move(desc)}, {"progress", progress}, {"claimed", claimed}};
}

class DailyQuests : public ::testing::Test {
protected:
    FeatureWorld world;
    // Refers into world, so it must be declared after it.
    Global& g = *world.g;
    MainMenu* menu = nullptr;

    void SetUp() override {
        g.current_lang = "ENG";
        // The day is settled before the test's own quests replace whatever the state holds.
        g.check_daily_reset();
        g.daily_quests = {
            quest("claimed", 1, 1, true, {{"ENG", "Play 1 match"}}),
            // Read back from the file: reals count as reached.
            quest("finished", 2, 2, false, {{"TR", "2 maç oyna"}, {"ENG", "Play 2 matches"}}),
            quest("open", 1, 3, false, {{"TR", "Yalnız Türkçe"}}),
        };
        // A real number in place of the integer: the card must still print "2 / 2" and offer the
        // claim.
        g.daily_quests[1].set("progress", 2.0);
        g.save_progression();
        // The menu reloads the file as it opens, so the cards show quests that went through a save
        // and a load.
        menu = world.save_and_open_menu();
        menu->_open_daily_quests();
        world.frames();
    }
    // Looks the cards up afresh on each call, because a claim replaces the overlay and pointers to
    // the old cards must not be kept. Without a list the result is empty.
    std::vector<Control*> cards() const {
        std::vector<Control*> out;
        if (Control* list = world.newest("Quests"))
            for (Node* card : list->children()) out.push_back(dynamic_cast<Control*>(card));
        return out;
    }
    static Button* claim_button(Control* card) { return FeatureWorld::inside<Button>(*card, "ClaimButton"); }
};

TEST_F(DailyQuests, EachCardShowsItsTextProgressAndTheStateOfItsButton) {
    const std::vector<Control*> shown = cards();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(FeatureWorld::texts(*shown[0]),
              (std::vector<std::string>{"Play 1 match", "Progress: 1 / 1  •  Reward: +45 Coins", " CLAIMED"}));
    EXPECT_TRUE(claim_button(shown[0])->disabled());
    // An icon of 0 means none.
    EXPECT_NE(claim_button(shown[0])->icon(), 0u);  // the checkmark
    EXPECT_EQ(FeatureWorld::texts(*shown[1]),
              (std::vector<std::string>{"Play 2 matches", "Progress: 2 / 2  •  Reward: +45 Coins", "CLAIM"}));
    EXPECT_FALSE(claim_button(shown[1])->disabled());
    // No English text either: the quest is called "Görev".
    EXPECT_EQ(FeatureWorld::texts(*shown[2]),
              (std::vector<std::string>{"Görev", "Progress: 1 / 3  •  Reward: +45 Coins", "In Progress"}));
    EXPECT_TRUE(claim_button(shown[2])->disabled());
    EXPECT_TRUE(world.shows("DAILY QUESTS"));
    EXPECT_TRUE(world.shows("2025-03-14"));
}

TEST_F(DailyQuests, AClaimPaysSavesTellsAndReopensWithTheQuestClaimed) {
    // Set after the menu opened, so its reload cannot overwrite it; the claim then makes 10 + 45 =
    // 55.
    g.ad_credits = 10;
    world.tap(claim_button(cards()[1]));
    EXPECT_EQ(g.ad_credits, 55);
    EXPECT_EQ(world.saved_profile()["ad_credits"], 55);
    EXPECT_EQ(world.saved_profile()["daily_quests"][1]["claimed"], true);
    EXPECT_TRUE(world.shows("Earned +45 Coins!"));

    // Gives the replaced overlay a further frame to leave the tree before the count.
    world.frames();
    EXPECT_EQ(world.count("DailyQuests"), 1);  // the old overlay made way for the new one
    // The button comes last in the card's tree order, so the last text is its label.
    EXPECT_EQ(FeatureWorld::texts(*cards()[1]).back(), " CLAIMED");
    EXPECT_TRUE(claim_button(cards()[1])->disabled());
    world.tap(world.newest<Button>("CloseButton"));
    EXPECT_EQ(world.count("DailyQuests"), 0);
}

TEST(DailyQuestsWithoutCheckmark, TheClaimedButtonKeepsItsLeadingBlank) {
    FeatureWorld world;
    // The checkmark's file is not in this list, so the game root lacks it. This has to happen
    // before the menu is opened and loads its pictures.
    world.use_root_with({"jeton_icon.svg.png"});
    world.g->current_lang = "ENG";
    world.g->check_daily_reset();
    world.g->daily_quests = {quest("claimed", 1, 1, true, {{"ENG", "Play 1 match"}})};
    world.save_and_open_menu()->_open_daily_quests();
    world.frames();
    auto* button = world.newest<Button>("ClaimButton");
    // The blank that sets the text off from the icon stays even when there is no icon.
    EXPECT_EQ(button->text(), " CLAIMED");
    EXPECT_EQ(button->icon(), 0u);
}

}  // namespace
}  // namespace zf::test
