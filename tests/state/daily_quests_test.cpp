// The daily reset, quest generation, every quest type's progress rule, claims, the
// captain's name, team identity and the favourite team's goal tally.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/data/text.h"
#include "state/daily_quests.h"
#include "state/save_format.h"
#include "state_test_util.h"

namespace zf::test {
namespace {

// These tests drive a Global through a clock they set and a progression file they can delete, then
// compare memory with what reached the file. Everything passes through the daily reset:
// check_daily_reset draws the quests, and record_match_result runs the same reset before it moves
// any progress. A test that plants its own quests must therefore make the day current first, or
// the reset would replace them; today_state does that. Other tests start from bare() because the
// draw or the load is the thing under test, or because the day plays no part.
class QuestTest : public StateTest {
protected:
    // A state whose day and quests are current, so no reset gets in the way.
    Global& today_state() {
        Global& g = bare();
        g.check_daily_reset();
        return g;
    }
};

// Builds a record in the stored shape. The default id "q" belongs to no template, so a planted
// quest can be told from a drawn one, and the fixed reward of 40 differs from the 30 paid when a
// record has no reward. Target and progress are Values so that a case can pass a whole number, a
// real or null.
Value quest(std::string_view type, Value target, Value progress = int64_t{0}, bool claimed = false,
            std::string_view id = "q") {
    return ValueMap{{"id", id},          {"type", type},         {"target", std::move(target)}, {"reward", 40},
                    {"desc", ValueMap{}}, {"progress", std::move(progress)}, {"claimed", claimed}};
}

// Searches the pool by id. The loops bind by reference, so the returned pointer refers to the pool
// itself and stays valid after the call. An unknown id gives nullptr and leaves the tier
// untouched, so callers assert on the pointer before using either.
const QuestTemplate* template_of(const std::string& id, std::string* tier = nullptr) {
    for (const QuestTier& t : QUEST_POOL)
        for (const QuestTemplate& q : t.templates)
            if (q.id == id) {
                if (tier) *tier = t.tier;
                return &q;
            }
    return nullptr;
}

// With no file to load, the date is still empty and differs from today's, so loading ends in a
// daily reset that draws and saves. The test never calls the reset itself.
TEST_F(QuestTest, AFirstStartDrawsOneQuestPerTierAndSavesThem) {
    Global& g = bare();
    g.load_progression();  // no file yet
    EXPECT_EQ(g.daily_date, "2025-03-14");
    ASSERT_EQ(g.daily_quests.size(), 3u);
    // The order matters: quest 0 must come from the easy tier, quest 1 from medium and quest 2
    // from hard.
    const std::vector<std::string> tiers = {"easy", "medium", "hard"};
    for (size_t i = 0; i < 3; ++i) {
        std::string tier;
        const QuestTemplate* from = template_of(quest_id(g.daily_quests[i]), &tier);
        ASSERT_NE(from, nullptr);
        EXPECT_EQ(tier, tiers[i]);
        EXPECT_EQ(quest_type(g.daily_quests[i]), from->type);
        EXPECT_EQ(g.daily_quests[i]["target"], from->target);
        EXPECT_EQ(g.daily_quests[i]["reward"], from->reward);
        EXPECT_EQ(g.daily_quests[i]["progress"], 0);
        EXPECT_EQ(g.daily_quests[i]["claimed"], false);
    }
    // Reading the file back shows that the draw was saved at once; without that, a restart on the
    // same day would draw different quests.
    const Value saved = stored_profile(read_user_file(PROGRESSION_FILE));
    EXPECT_EQ(saved["daily_date"], "2025-03-14");
    EXPECT_EQ(saved["daily_quests"], Value(g.daily_quests));
}

// The reset compares dates for being different, not for being later, so a clock set back a day
// resets as well.
TEST_F(QuestTest, ANewDateOfAnyKindClearsTheWheelAndDrawsNewQuests) {
    struct Case {
        const char* what;
        double clock_step;
        const char* date;
    };
    // The steps count from noon: 12 * 3600 seconds later is exactly 00:00 on the 15th, the first
    // moment of the new date, so a full day need not pass.
    for (const Case& c : std::vector<Case>{{"next day", ONE_DAY, "2025-03-15"},
                                           {"clock set back a day", -ONE_DAY, "2025-03-13"},
                                           {"just past midnight", 12 * 3600.0, "2025-03-15"}}) {
        // The previous case left the clock on another day. It must return to noon before
        // today_state runs, so that every case starts from the 14th.
        clock.set_unix_time(MARCH_14_NOON);
        Global& g = today_state();
        g.lucky_wheel_free_spins_used = 1;
        g.lucky_wheel_ad_spins_used = 2;
        g.lucky_wheel_pending_ad_spins = 3;
        g.daily_quests = {quest("play_matches", 1, 1), quest("win_match", 1), quest("fav_win", 2)};
        clock.set_unix_time(MARCH_14_NOON + c.clock_step);
        // today_state has already written a file. Removing it means that whatever is read at the
        // end of the case was written by the second reset.
        remove_user_file(PROGRESSION_FILE);
        g.check_daily_reset();
        EXPECT_EQ(g.daily_date, c.date) << c.what;
        // The counters were set to 1, 2 and 3, so a reset that missed one or more of them would
        // leave a sum above zero.
        EXPECT_EQ(g.lucky_wheel_free_spins_used + g.lucky_wheel_ad_spins_used + g.lucky_wheel_pending_ad_spins, 0)
            << c.what;
        ASSERT_EQ(g.daily_quests.size(), 3u) << c.what;
        EXPECT_NE(quest_id(g.daily_quests[0]), "q") << c.what;
        EXPECT_EQ(stored_profile(read_user_file(PROGRESSION_FILE))["daily_date"], c.date) << c.what;
    }
}

// Two separate conditions lead to a draw: a different date, or an empty quest list. Only the
// different date also clears the wheel counters, and when neither holds the reset does not even
// save.
TEST_F(QuestTest, TheSameDayChangesNothingUnlessTheQuestsAreGone) {
    Global& g = today_state();
    g.lucky_wheel_free_spins_used = 1;
    const ValueList quests = g.daily_quests;
    clock.set_unix_time(MARCH_14_NOON + 11 * 3600.0);  // 23:00 the same day
    // With the file gone, its absence after the call shows that an unchanged day writes nothing.
    remove_user_file(PROGRESSION_FILE);
    g.check_daily_reset();
    EXPECT_EQ(g.daily_quests, quests);
    EXPECT_FALSE(user_file_exists(PROGRESSION_FILE));

    g.daily_quests.clear();
    g.check_daily_reset();
    EXPECT_EQ(g.daily_quests.size(), 3u);
    EXPECT_EQ(g.lucky_wheel_free_spins_used, 1);  // no new day: the wheel keeps its count
    EXPECT_TRUE(user_file_exists(PROGRESSION_FILE));
}

// Descriptions are stored with the names already filled in, one text per language. The favourite's
// name falls back to the home team and then to "GALATA FK". The test rebuilds each expected text
// from the template and compares.
TEST_F(QuestTest, TextsNameTheFavouriteAndTheCaptainInEveryLanguage) {
    struct Case {
        const char* favorite;
        const char* home;
        const char* fav_in_texts;
    };
    const std::vector<Case> cases = {
        {"FENER FK", "PORTEKİZ", "FENER FK"},
        {"", "PORTEKİZ", "PORTEKİZ"},
        {"", "", "GALATA FK"},
    };
    for (const Case& c : cases) {
        Global& g = bare();
        g.favorite_team = c.favorite;
        g.home_team_name = c.home;
        // The squad is stored under the team in focus, which is the favourite or else the home
        // name. In the last case that key is the empty string, and the captain is still found
        // there although the texts say "GALATA FK". The spaces around the name must be trimmed.
        g.custom_player_names.set(*c.favorite ? c.favorite : c.home, ValueMap{{"10", " Kaya "}});
        // Most comparisons would also pass if no drawn text held a placeholder. These counters
        // prove that both substitutions really took place during the draws.
        int named_fav = 0, named_captain = 0;
        // Each tier has seven templates, so a given one is missing from 60 draws with a chance of
        // (6/7)^60, about 1 in 10,000.
        for (int draw = 0; draw < 60; ++draw) {
            g.generate_daily_quests();
            for (const Value& record : g.daily_quests) {
                const QuestTemplate* from = template_of(quest_id(record));
                ASSERT_NE(from, nullptr);
                for (size_t lang = 0; lang < LANGUAGE_CODES.size(); ++lang) {
                    const std::string_view text = from->desc.texts[lang];
                    named_fav += text_contains(text, "{fav}") ? 1 : 0;
                    named_captain += text_contains(text, "{captain}") ? 1 : 0;
                    // Replacing one placeholder after the other is fine here because none of these
                    // names contains a placeholder. The next test covers a name that does.
                    std::string expected = text_replace_all(text, "{fav}", c.fav_in_texts);
                    expected = text_replace_all(expected, "{captain}", "Kaya");
                    EXPECT_EQ(quest_desc(record, LANGUAGE_CODES[lang]), expected) << from->id;
                }
            }
        }
        EXPECT_GT(named_fav, 0) << "no draw named the favourite";
        EXPECT_GT(named_captain, 0) << "no draw named the captain";
    }
}

// Inserted names must not be searched for placeholders again. If the captain were filled in first
// and {fav} replaced afterwards, the captain's name "{fav}" would turn into "GALATA FK".
TEST_F(QuestTest, ANameThatLooksLikeAPlaceholderIsWrittenAsItIs) {
    Global& g = bare();
    // No favourite is set and "GALATA FK" is the default home team, so this squad is the one in
    // focus.
    g.custom_player_names.set("GALATA FK", ValueMap{{"10", "{fav}"}});
    // The test returns at the first captain quest it meets. Missing a one-in-seven template 200
    // times in a row has a chance of about 4 in 10^14, so reaching FAIL points to the draw or the
    // id, not to bad luck.
    for (int draw = 0; draw < 200; ++draw) {
        g.generate_daily_quests();
        for (const Value& record : g.daily_quests) {
            if (quest_id(record) != "easy_captain_goal") continue;
            EXPECT_EQ(quest_desc(record, "ENG"), "Score 1 goal with your captain ({fav})");
            return;
        }
    }
    FAIL() << "the captain quest was never drawn";
}

// Every draw adds one quest per tier, and a tier's seven templates should share the 7000 draws at
// about 1000 each.
TEST_F(QuestTest, EachTemplateOfATierIsDrawnWithEqualChance) {
    Global& g = bare();
    std::map<std::string, int> drawn;
    constexpr int DRAWS = 7000;
    for (int i = 0; i < DRAWS; ++i) {
        g.generate_daily_quests();
        for (const Value& record : g.daily_quests) ++drawn[quest_id(record)];
    }
    // Three tiers of seven give 21 ids. Counting by id also needs the ids to be unique across
    // tiers, since a shared one would merge two counts.
    ASSERT_EQ(drawn.size(), 21u);
    for (const auto& [id, count] : drawn) {
        // Evaluated left to right in integers, the bounds are 850 and 1150. The standard deviation
        // of one count is about 29, so the margin of 150 is roughly five deviations: wide enough
        // for chance, narrow enough to catch a skewed draw.
        EXPECT_GT(count, DRAWS / 7 * 85 / 100) << id;
        EXPECT_LT(count, DRAWS / 7 * 115 / 100) << id;
    }
}

// One match applied to one quest. A null target or progress means that the key is absent from the
// record, and expected is the progress stored after the match, not the amount added.
struct ProgressCase {
    const char* what;
    const char* type;
    Value target, progress;
    const char* favorite;
    const char* home;
    const char* away;
    int64_t home_score, away_score;
    ValueMap details;
    int64_t expected;
    bool claimed = false;
};

// Goals and wins add up over matches, while margins and goals_in_match keep the best single match.
// The player's side is the favourite if it plays, otherwise the home team. Whatever the rule gives
// is capped at the target.
TEST_F(QuestTest, EachQuestTypeAdvancesByItsOwnRule) {
    const char* GAL = "GALATA FK";
    const char* FEN = "FENER FK";
    // Some rows traced: "2:2 total" adds the side's 2 goals to 1 and gives 3; "2:1 below best"
    // keeps 4 because 2 is lower; "never past target" would reach 2 + 4 = 6 and stops at 3; "3:0
    // margin" stops at its target of 2.
    const std::vector<ProgressCase> cases = {
        // A goalless draw only counts as played.
        {"0:0 play", "play_matches", 3, 0, "", GAL, FEN, 0, 0, {}, 1},
        {"0:0 win", "win_match", 1, 0, "", GAL, FEN, 0, 0, {}, 0},
        {"0:0 goals", "total_goals", 2, 0, "", GAL, FEN, 0, 0, {}, 0},
        {"0:0 goals in match", "goals_in_match", 3, 0, "", GAL, FEN, 0, 0, {}, 0},
        {"0:0 clean sheet", "clean_sheet", 1, 0, "", GAL, FEN, 0, 0, {}, 0},
        // A 2:2 draw of the favourite adds goals but no win.
        {"2:2 total", "total_goals", 5, 1, GAL, GAL, FEN, 2, 2, {}, 3},
        {"2:2 captain", "captain_goals", 5, 0, GAL, GAL, FEN, 2, 2, {}, 2},
        {"2:2 fav goals", "fav_goals", 5, 0, GAL, GAL, FEN, 2, 2, {}, 2},
        {"2:2 goals in match", "goals_in_match", 3, 1, GAL, GAL, FEN, 2, 2, {}, 2},
        {"2:2 win", "win_match", 1, 0, GAL, GAL, FEN, 2, 2, {}, 0},
        {"2:2 fav win", "fav_win", 1, 0, GAL, GAL, FEN, 2, 2, {}, 0},
        // Without a favourite the favourite's quests never move.
        {"no fav win", "fav_win", 1, 0, "", GAL, FEN, 3, 0, {}, 0},
        {"no fav goals", "fav_goals", 1, 0, "", GAL, FEN, 3, 0, {}, 0},
        // A 3:0 win of the player's side (home without a favourite).
        {"3:0 win", "win_match", 2, 1, "", GAL, FEN, 3, 0, {}, 2},
        {"3:0 margin", "win_margin", 2, 0, "", GAL, FEN, 3, 0, {}, 2},
        {"3:0 clean margin", "clean_sheet_margin", 2, 0, "", GAL, FEN, 3, 0, {}, 2},
        {"3:0 goals in match", "goals_in_match", 3, 0, "", GAL, FEN, 3, 0, {}, 3},
        {"3:0 clean sheet", "clean_sheet", 1, 0, "", GAL, FEN, 3, 0, {}, 1},
        // A 2:1 win keeps the best single match for the thresholds.
        {"2:1 margin 3", "win_margin", 3, 0, "", GAL, FEN, 2, 1, {}, 1},
        {"2:1 margin 3 kept", "win_margin", 3, 2, "", GAL, FEN, 2, 1, {}, 2},
        {"2:1 no clean sheet", "clean_sheet_margin", 2, 0, "", GAL, FEN, 2, 1, {}, 0},
        {"2:1 below best", "goals_in_match", 5, 4, "", GAL, FEN, 2, 1, {}, 4},
        {"1:0 loses margin", "win_margin", 2, 1, "", GAL, FEN, 0, 1, {}, 1},
        // The favourite playing away is the player's side.
        {"away fav wins", "fav_win", 1, 0, FEN, GAL, FEN, 1, 2, {}, 1},
        {"away fav goals", "fav_goals", 5, 0, FEN, GAL, FEN, 1, 2, {}, 2},
        {"away fav total", "total_goals", 5, 0, FEN, GAL, FEN, 1, 2, {}, 2},
        {"away fav conceded", "clean_sheet", 1, 0, FEN, GAL, FEN, 1, 2, {}, 0},
        {"away fav loses", "win_match", 1, 0, FEN, GAL, FEN, 3, 0, {}, 0},
        // Both sides are the favourite (a shared code): the home side counts.
        {"both fav", "total_goals", 9, 0, "PORTEKİZ", "PORTEKİZ", "DRAGOES AZUIS", 1, 4, {}, 1},
        {"both fav loses", "win_match", 1, 0, "PORTEKİZ", "PORTEKİZ", "DRAGOES AZUIS", 1, 4, {}, 0},
        {"code partner", "fav_win", 1, 0, "DRAGOES AZUIS", "PORTEKİZ", FEN, 2, 0, {}, 1},
        // Comebacks: the match's own flag decides alone, else the player's side's trailing flag.
        {"opponent came back", "comeback_win", 1, 0, "", GAL, FEN, 1, 2, {{"is_comeback", true}}, 1},
        {"flag says no", "comeback_win", 1, 0, "", GAL, FEN, 2, 1,
         {{"is_comeback", false}, {"team1_trailed", true}}, 0},
        {"home trailed and won", "comeback_win", 1, 0, "", GAL, FEN, 2, 1, {{"team1_trailed", true}}, 1},
        {"away trailed, home won", "comeback_win", 1, 0, "", GAL, FEN, 2, 1, {{"team2_trailed", true}}, 0},
        {"home trailed and lost", "comeback_win", 1, 0, "", GAL, FEN, 1, 2, {{"team1_trailed", true}}, 0},
        {"away fav trailed and won", "comeback_win", 1, 0, FEN, GAL, FEN, 1, 2, {{"team2_trailed", true}}, 1},
        {"no details", "comeback_win", 1, 0, "", GAL, FEN, 2, 1, {}, 0},
        // Captain goals come from the details when given.
        {"captain given", "captain_goals", 5, 0, "", GAL, FEN, 1, 0, {{"captain_goals", 3.0}}, 3},
        {"player goals alias", "player_goals", 5, 0, "", GAL, FEN, 1, 0, {{"captain_goals", 3}}, 3},
        {"captain scored none", "captain_goals", 5, 0, "", GAL, FEN, 2, 0, {{"captain_goals", 0}}, 0},
        // Caps, claimed and unknown types.
        {"never past target", "total_goals", 3, 2, "", GAL, FEN, 4, 0, {}, 3},
        {"stored beyond target", "play_matches", 3, 5, "", GAL, FEN, 0, 0, {}, 3},
        {"reals from the file", "play_matches", 2.0, 1.0, "", GAL, FEN, 0, 0, {}, 2},
        {"missing target", "play_matches", Value(), Value(), "", GAL, FEN, 0, 0, {}, 1},
        {"claimed", "play_matches", 3, 0, "", GAL, FEN, 0, 0, {}, 0, true},
        {"wheel quest", "wheel_spin", 1, 0, "", GAL, FEN, 3, 0, {}, 0},
        {"unknown type", "mystery", 3, 0, "", GAL, FEN, 3, 0, {}, 0},
    };
    for (const ProgressCase& c : cases) {
        // The date must be current for each case, because recording a match on a stale day would
        // swap the planted quest for drawn ones.
        Global& g = today_state();
        g.favorite_team = c.favorite;
        Value record = quest(c.type, c.target, c.progress, c.claimed);
        // quest() always writes both keys, so a null has to be erased to get a record where the
        // key is truly missing. Such a quest still moves from nothing to 1.
        if (c.target.is_null()) record.erase("target");
        if (c.progress.is_null()) record.erase("progress");
        g.daily_quests = {record};
        g.record_match_result(c.home, c.away, c.home_score, c.away_score, c.details);
        EXPECT_EQ(quest_progress(g.daily_quests[0]), c.expected) << c.what;
    }
}

// The favourite plays away and scores 3, so the tally goes from 10 to 13. A recount of the one
// history record would give 3, which shows that the match is added to the running total.
TEST_F(QuestTest, AMatchResultAddsTheFavouritesGoalsAndSavesBothFiles) {
    Global& g = today_state();
    g.favorite_team = "FENER FK";
    g.favorite_team_goals_scored = 10;
    g.daily_quests = {quest("play_matches", 5)};
    g.match_history = {ValueMap{{"home", "GALATA FK"}, {"away", "FENER FK"}, {"home_score", 1}, {"away_score", 3}}};
    g.record_match_result("GALATA FK", "FENER FK", 1, 3);
    EXPECT_EQ(g.favorite_team_goals_scored, 13);
    const Value saved = stored_profile(read_user_file(PROGRESSION_FILE));
    EXPECT_EQ(saved["favorite_team_goals_scored"], 13);
    EXPECT_EQ(saved["daily_quests"][0]["progress"], 1);
    EXPECT_EQ(read_user_file(STATS_FILE), json_write(Value(g.match_history)));
}

// The reset has to come before the counting. In the other order the match would go to yesterday's
// quest and then be lost with it.
TEST_F(QuestTest, AMatchEndingAfterMidnightCountsForTheNewDaysQuests) {
    Global& g = today_state();
    g.daily_quests = {quest("play_matches", 5, 0, false, "yesterday")};
    clock.set_unix_time(MARCH_14_NOON + 12 * 3600.0 + 60.0);  // 00:01 the next day
    g.record_match_result("GALATA FK", "FENER FK", 0, 0);
    EXPECT_EQ(g.daily_date, "2025-03-15");
    ASSERT_EQ(g.daily_quests.size(), 3u);
    for (const Value& record : g.daily_quests) {
        EXPECT_NE(quest_id(record), "yesterday");
        // A goalless draw is used because it moves play_matches alone, so whichever quests are
        // drawn, the expected progress is known.
        EXPECT_EQ(quest_progress(record), quest_type(record) == "play_matches" ? 1 : 0) << quest_id(record);
    }
}

TEST_F(QuestTest, WheelSpinsAdvanceOnlyOpenWheelQuestsAndAlwaysSave) {
    Global& g = today_state();
    // In order: an open quest that moves from 1 to 2, a claimed one that stays at 0, one already
    // at its target that must not pass it, and one of another type.
    g.daily_quests = {quest("wheel_spin", 2, 1), quest("wheel_spin", 1, 0, true), quest("wheel_spin", 1, 1),
                      quest("play_matches", 3)};
    g.record_quest_wheel_spin();
    EXPECT_EQ(quest_progress(g.daily_quests[0]), 2);
    EXPECT_EQ(quest_progress(g.daily_quests[1]), 0);
    EXPECT_EQ(quest_progress(g.daily_quests[2]), 1);
    EXPECT_EQ(quest_progress(g.daily_quests[3]), 0);

    // No quest can move now, yet the file must reappear: the save does not depend on quest
    // progress.
    g.daily_quests = {quest("play_matches", 3)};
    remove_user_file(PROGRESSION_FILE);
    g.record_quest_wheel_spin();
    EXPECT_TRUE(user_file_exists(PROGRESSION_FILE));
}

// A claim pays only if the quest is found, has reached its target and is still open. Otherwise it
// returns 0 and leaves the coins alone.
TEST_F(QuestTest, ARewardIsPaidOnceAndOnlyForAReachedQuest) {
    Global& g = today_state();
    Value no_reward = quest("play_matches", 1, 1, false, "plain");
    no_reward.erase("reward");
    // The claimed twin stands before the open one, so a lookup that stopped at the first matching
    // id would refuse a reward that is due.
    g.daily_quests = {quest("win_match", 2, 1, false, "short"), quest("win_match", 1, 1, true, "twin"),
                      quest("win_match", 1, 1, false, "twin"), no_reward};
    g.ad_credits = 100;
    EXPECT_EQ(g.claim_quest_reward("short"), 0);
    EXPECT_EQ(g.claim_quest_reward("nobody"), 0);
    EXPECT_EQ(g.ad_credits, 100);

    EXPECT_EQ(g.claim_quest_reward("twin"), 40);  // the open one of the two
    EXPECT_TRUE(quest_claimed(g.daily_quests[2]));
    EXPECT_EQ(g.claim_quest_reward("twin"), 0);
    // A record without a reward pays 30, which brings the coins to 100 + 40 + 30 = 170.
    EXPECT_EQ(g.claim_quest_reward("plain"), 30);
    EXPECT_EQ(g.ad_credits, 170);
    EXPECT_EQ(stored_profile(read_user_file(PROGRESSION_FILE))["ad_credits"], 170);
}

// Whole numbers come back from the file as reals, so the check for a reached target has to accept
// 2.0 as well as 2.
TEST_F(QuestTest, QuestsReadBackWithRealsCountAsReached) {
    Global& g = today_state();
    g.daily_quests = {quest("win_match", 2, 2, false, "med_win_2")};
    g.save_progression();
    Global& reloaded = bare();
    reloaded.load_progression();
    ASSERT_TRUE(reloaded.daily_quests[0]["target"].is_real());
    EXPECT_EQ(reloaded.claim_quest_reward("med_win_2"), 40);
}

// Names are trimmed, and blank or non-text ones are passed over. If nothing is left, the result is
// "Kaptan".
TEST_F(QuestTest, TheCaptainIsTheFirstNamedPlayerOfTheTeamInFocus) {
    struct Case {
        const char* what;
        const char* favorite;
        Value squad;  // stored under "FENER FK"
        const char* expected;
    };
    // In the first row, sorting the keys as numbers would put 7 before 10 and give "Veli". In the
    // "other team in focus" row the home team has a named player, but a favourite without a squad
    // does not fall back to it.
    const std::vector<Case> cases = {
        {"first by insertion order", "FENER FK", ValueMap{{"10", "  Ali  "}, {"7", "Veli"}}, "Ali"},
        {"blank names skipped", "FENER FK", ValueMap{{"10", " \t "}, {"9", ""}, {"7", "Veli"}}, "Veli"},
        {"older list form", "FENER FK", ValueList{"", " Can "}, "Can"},
        {"non-text names skipped", "FENER FK", ValueMap{{"10", 5.0}, {"7", "Mert"}}, "Mert"},
        {"all blank", "FENER FK", ValueMap{{"10", " "}}, "Kaptan"},
        {"neither map nor list", "FENER FK", "Ali", "Kaptan"},
        {"other team in focus", "GALATA FK", ValueMap{{"10", "Ali"}}, "Kaptan"},
        {"home team without favourite", "", ValueMap{{"10", "Ali"}}, "Ali"},
    };
    for (const Case& c : cases) {
        Global& g = bare();
        g.favorite_team = c.favorite;
        g.home_team_name = "FENER FK";
        g.custom_player_names.set("FENER FK", c.squad);
        EXPECT_EQ(g.get_active_custom_player_name(), c.expected) << c.what;
    }
}

// An empty name matches nothing, not even another empty name. Each pair is checked both ways round
// because the result must not depend on the order of the arguments.
TEST_F(QuestTest, TeamIdentityByNameCaseAndShortCode) {
    struct Case {
        const char* t1;
        const char* t2;
        bool same;
    };
    const std::vector<Case> cases = {
        {"", "GALATA FK", false},
        {"GALATA FK", "", false},
        {"", "", false},
        {"GALATA FK", "GALATA FK", true},
        {" galata fk ", "GALATA FK", true},
        {"PORTEKİZ", "portekiz", true},     // Turkish capitals lower-case too
        {"PORTEKİZ", "DRAGOES AZUIS", true},  // shared code
        {"HALİKARNAS FK", "NORDLYS FK", true},
        {"GALATA FK", "gal", true},          // a code stands for its team
        {" GAL ", "GALATA FK", true},
        {"GALATA FK", "FENER FK", false},
        {"GALATA FK", "FEN", false},
        {"UNKNOWN FC", "GALATA FK", false},
        {"UNKNOWN FC", "gal", false},        // neither is a row, so neither has a code
        {"DIKEFALOS FC", "paok", true},
    };
    Global& g = bare();
    for (const Case& c : cases) {
        EXPECT_EQ(g.is_team_match(c.t1, c.t2), c.same) << c.t1 << " / " << c.t2;
        EXPECT_EQ(g.is_team_match(c.t2, c.t1), c.same) << c.t2 << " / " << c.t1;
    }
}

TEST_F(QuestTest, TheFavouritesTallyIsSummedFromTheHistory) {
    Global& g = bare();
    g.match_history = {
        ValueMap{{"home", "PORTEKİZ"}, {"away", "FENER FK"}, {"home_score", 2.0}, {"away_score", 1.0}},
        ValueMap{{"home", "FENER FK"}, {"away", "DRAGOES AZUIS"}, {"home_score", 0.0}, {"away_score", 3.0}},
        ValueMap{{"home", "DRAGOES AZUIS"}, {"away", "GALATA FK"}, {"score_h", 4.0}, {"score_a", 0.0}},  // older keys
        ValueMap{{"home", "GALATA FK"}, {"away", "PORTEKİZ"}, {"home_score", 5.0}},  // no away score at all
        ValueMap{{"home", "GALATA FK"}, {"away", "FENER FK"}, {"home_score", 9.0}, {"away_score", 9.0}},
        // Both sides stand for the favourite (a shared code): only the home side's goals count.
        ValueMap{{"home", "PORTEKİZ"}, {"away", "DRAGOES AZUIS"}, {"home_score", 1.0}, {"away_score", 6.0}},
        Value("not a record"),
        ValueMap{{"home", 7.0}, {"away", ValueList{}}},
    };
    g.favorite_team = "DRAGOES AZUIS";
    // The terms follow the records: 2 at home through the shared code, 3 away, 4 from the older
    // keys, 0 for the missing away score, and 1 from the match where both sides count. The match
    // between two other teams and the two malformed entries add nothing.
    EXPECT_EQ(g.recalculate_favorite_team_goals(), 2 + 3 + 4 + 0 + 1);
    EXPECT_EQ(g.favorite_team_goals_scored, 10);
    g.favorite_team = "";
    // The recount overwrites the stored tally, so clearing the favourite brings 10 down to 0.
    EXPECT_EQ(g.recalculate_favorite_team_goals(), 0);
    EXPECT_EQ(g.favorite_team_goals_scored, 0);
}

}  // namespace
}  // namespace zf::test
