// Statistics figures worked out from small match histories.
#include <gtest/gtest.h>

#include <limits>

#include "features/stats_figures.h"
#include "state/global.h"
#include "support/match_records.h"

namespace zf {
namespace {

using test::match_record;

constexpr int64_t BIG = std::numeric_limits<int64_t>::max();
constexpr int64_t SMALL = std::numeric_limits<int64_t>::min();

// Each test fills history and then asks for figures. Records are appended, so the last one is the
// newest, and tests about ties, form and recent rows depend on that order.
class StatsFiguresTest : public ::testing::Test {
protected:
    Global teams;  // is_team_match reads the team table through it
    ValueList history;

    // Computes anew from the current history on every call, so a test may change the history and
    // ask again. The team comparison is handed in as a callback that captures this fixture.
    StatsFigures figures(std::string_view favourite) {
        return compute_stats_figures(
            history, favourite, [this](std::string_view a, std::string_view b) { return teams.is_team_match(a, b); });
    }
    // For tests that expect a favourite card. EXPECT is used because a fatal ASSERT cannot stand
    // in a function that returns a value; value_or then keeps a missing card from being
    // dereferenced.
    FavouriteFigures favourite_figures(std::string_view favourite) {
        StatsFigures f = figures(favourite);
        EXPECT_TRUE(f.favourite.has_value());
        return f.favourite.value_or(FavouriteFigures{});
    }
    void add(std::string_view home, std::string_view away, int64_t home_score, int64_t away_score) {
        history.push_back(match_record(home, away, home_score, away_score));
    }
    // count matches of the favourite with the given score against other teams.
    void add_favourite(int count, int64_t own, int64_t other) {
        // The index gives every opponent its own name, RIVAL 0, RIVAL 1 and so on.
        for (int i = 0; i < count; ++i) add("GALATA FK", "RIVAL " + std::to_string(i), own, other);
    }
};

using W = MatchOutcome;

// An empty name means no favourite is chosen, so that card is absent rather than filled with
// zeros.
TEST_F(StatsFiguresTest, EmptyHistoryWithoutFavouriteHasNoCards) {
    const StatsFigures f = figures("");
    EXPECT_FALSE(f.favourite);
    EXPECT_FALSE(f.general);
    EXPECT_TRUE(f.recent.empty());
}

// A chosen favourite gets its card even when it appears in no record. Its rate must be 0 without
// dividing by zero matches, and a missing biggest result is a dash with an empty opponent line.
TEST_F(StatsFiguresTest, FavouriteThatNeverPlayedShowsZerosAndDashes) {
    add("A", "B", 2, 1);
    const StatsFigures f = figures("GALATA FK");
    ASSERT_TRUE(f.favourite);
    const FavouriteFigures& fav = *f.favourite;
    EXPECT_EQ(fav.played, 0);
    EXPECT_EQ(fav.wins + fav.draws + fav.losses, 0);
    EXPECT_EQ(fav.win_rate, 0);
    EXPECT_EQ(fav.goal_difference, 0);
    EXPECT_EQ(fav.clean_sheets, 0);
    EXPECT_EQ(fav.biggest_win.score, "-");
    EXPECT_EQ(fav.biggest_loss.score, "-");
    EXPECT_TRUE(fav.biggest_win.opponent_line.empty());
    EXPECT_TRUE(fav.form.empty());
    ASSERT_TRUE(f.general);
    EXPECT_EQ(f.general->total, 1);
}

TEST_F(StatsFiguresTest, PercentagesAreWholeNumbersRoundedDown) {
    // 29 of 50 is exactly 58 percent, but 29.0 / 50 * 100 in doubles lands just below 58 and would
    // be cut to 57. The row guards against that, while 2 of 3 shows that 66.67 goes down to 66.
    struct Case {
        int wins, losses;
        int64_t rate;
        const char* text;
    } cases[] = {{29, 21, 58, "%58"}, {66, 34, 66, "%66"}, {2, 1, 66, "%66"}, {1, 2, 33, "%33"}, {0, 1, 0, "%0"}};
    for (const Case& c : cases) {
        // The fixture's history lives through the whole loop, so the matches of the previous case
        // have to go first.
        history.clear();
        add_favourite(c.wins, 2, 0);
        add_favourite(c.losses, 0, 1);
        const FavouriteFigures fav = favourite_figures("GALATA FK");
        EXPECT_EQ(fav.win_rate, c.rate) << c.wins << " of " << c.wins + c.losses;
        EXPECT_EQ(percent_sign_first(fav.win_rate), c.text);
    }
    // The general figures: 29 home wins, 21 away wins and 50 draws in 100 matches.
    history.clear();
    // 29 of 100 is the same trap for doubles: 0.29 * 100 falls just under 29. The three loops add
    // exactly 100 matches, as many as the figures take in, so none is pushed out.
    for (int i = 0; i < 29; ++i) add("A", "B", 1, 0);
    for (int i = 0; i < 21; ++i) add("A", "B", 0, 1);
    for (int i = 0; i < 50; ++i) add("A", "B", 1, 1);
    const GeneralFigures g = *figures("").general;
    EXPECT_EQ(g.home_win_percent, 29);
    EXPECT_EQ(g.away_win_percent, 21);
    EXPECT_EQ(g.draw_percent, 50);
    EXPECT_EQ(whole_percent(1, 3), 33);
    // A total of zero gives 0 instead of a division by zero.
    EXPECT_EQ(whole_percent(5, 0), 0);
}

TEST_F(StatsFiguresTest, FavouriteCardCountsEverySideOfItsMatches) {
    // The favourite plays away here, so its goals are the 4 and its cards are the away ones; the
    // home side's three yellows must not reach its card. Card fields that a record lacks add
    // nothing.
    history.push_back(ValueMap{{"home", "FENER FK"},
                               {"away", "GALATA FK"},
                               {"home_score", 1},
                               {"away_score", 4},
                               {"home_yellow", 3},
                               {"away_yellow", 2},
                               {"away_red", 1}});
    add("galata fk ", "BJK", 0, 0);       // another letter case and a blank: the same team
    add("GALATA FK", "GALATA FK", 2, 1);  // both sides: counted once, as home
    // The favourite is on neither side, so this match adds nothing to its card, and its larger
    // margin must not become the biggest win.
    add("A", "B", 9, 0);
    const FavouriteFigures fav = favourite_figures("GALATA FK");
    EXPECT_EQ(fav.played, 3);
    EXPECT_EQ(fav.wins, 2);
    EXPECT_EQ(fav.draws, 1);
    // 4 away, 0 in the draw and 2 as home make 6. Conceded are 1, 0 and 1, which makes 2 and a
    // difference of 4.
    EXPECT_EQ(fav.goals_for, 6);
    EXPECT_EQ(fav.goals_against, 2);
    EXPECT_EQ(fav.goal_difference, 4);
    EXPECT_EQ(fav.yellow_cards, 2);
    EXPECT_EQ(fav.red_cards, 1);
    EXPECT_EQ(fav.clean_sheets, 1) << "a goalless draw keeps a clean sheet";
    // The 4 - 1 has a margin of 3 and beats the later 2 - 1 with its margin of 1. Being newer only
    // decides between equal margins.
    EXPECT_EQ(fav.biggest_win.score, "4 - 1");
    EXPECT_EQ(fav.biggest_win.opponent_line, "vs FENER FK");
    EXPECT_EQ(fav.form, (std::vector<W>{W::win, W::draw, W::win}));
}

TEST_F(StatsFiguresTest, CleanSheetsCountTheMatchesTheFavouriteConcededNothing) {
    add("GALATA FK", "A", 2, 0);
    add("B", "GALATA FK", 0, 3);  // away: the home side's nil is the favourite's clean sheet
    add("GALATA FK", "C", 4, 0);
    add("GALATA FK", "D", 0, 1);  // scored nothing, conceded
    // The favourite's own nil does not count: as the away side it conceded the home side's 2.
    add("E", "GALATA FK", 2, 0);
    add("GALATA FK", "F", 1, 1);
    EXPECT_EQ(favourite_figures("GALATA FK").clean_sheets, 3);
}

// Both wins have a margin of 3 and both losses a margin of 2, so only age can decide. The
// favourite card takes the newer one, the reverse of the rule for the general records.
TEST_F(StatsFiguresTest, BiggestResultsPreferTheNewestOfEqualMargins) {
    add("GALATA FK", "OLD RIVAL", 3, 0);
    add("NEW RIVAL", "GALATA FK", 1, 4);
    add("GALATA FK", "OLD WINNER", 0, 2);
    add("NEW WINNER", "GALATA FK", 3, 1);
    const FavouriteFigures fav = favourite_figures("GALATA FK");
    EXPECT_EQ(fav.biggest_win.score, "4 - 1");
    EXPECT_EQ(fav.biggest_win.opponent_line, "vs NEW RIVAL");
    EXPECT_EQ(fav.biggest_loss.score, "1 - 3") << "the favourite's goals first";
    EXPECT_EQ(fav.biggest_loss.opponent_line, "vs NEW WINNER");
}

// Seven matches go in and the form keeps the newest five, so it opens with the draw and ends with
// the latest loss.
TEST_F(StatsFiguresTest, FormHoldsTheLastFiveOldestFirst) {
    add_favourite(2, 0, 3);  // two old losses drop out
    add_favourite(1, 1, 1);
    add_favourite(3, 2, 0);
    add_favourite(1, 0, 1);
    EXPECT_EQ(favourite_figures("GALATA FK").form, (std::vector<W>{W::draw, W::win, W::win, W::win, W::loss}));
}

// The first two matches both have three goals, so the older one keeps the most-goals record. The
// biggest margin is no tie: 0 - 3 beats 2 - 1 by 3 to 1.
TEST_F(StatsFiguresTest, GeneralFiguresKeepTheOldestOfEqualRecords) {
    add("OLD", "THREE", 2, 1);
    add("NEW", "THREE", 0, 3);
    add("LAST", "ONE", 1, 0);
    const GeneralFigures g = *figures("").general;
    EXPECT_EQ(g.total, 3);
    EXPECT_EQ(g.total_goals, 7);
    // Seven goals in three matches are 2.33, shown with one decimal.
    EXPECT_EQ(g.average_goals, "2.3");
    EXPECT_EQ(match_line_text(g.most_goals), "OLD 2 - 1 THREE");
    EXPECT_EQ(g.most_goals_sum, 3);
    ASSERT_TRUE(g.biggest_margin);
    EXPECT_EQ(match_line_text(*g.biggest_margin), "NEW 0 - 3 THREE");
    EXPECT_EQ(g.home_wins, 2);
    EXPECT_EQ(g.away_wins, 1);
}

// The margins are 1, 3, 3 and 1. A later match has to be strictly larger to replace the record, so
// NEW 1 - 4 Y does not displace the older 3 - 0.
TEST_F(StatsFiguresTest, OfEqualBiggestMarginsTheOlderStays) {
    add("A", "B", 1, 0);
    add("OLD", "X", 3, 0);
    add("NEW", "Y", 1, 4);
    add("C", "D", 2, 1);
    const GeneralFigures g = *figures("").general;
    ASSERT_TRUE(g.biggest_margin);
    EXPECT_EQ(match_line_text(*g.biggest_margin), "OLD 3 - 0 X");
}

// A margin of 0 is no candidate for a biggest win, so the field stays empty although there are
// matches. The favourite's two results keep their dashes for the same reason.
TEST_F(StatsFiguresTest, DrawsOnlyHaveNoBiggestWin) {
    add("A", "B", 0, 0);
    add("GALATA FK", "C", 2, 2);
    const StatsFigures f = figures("GALATA FK");
    EXPECT_FALSE(f.general->biggest_margin);
    EXPECT_EQ(f.general->draws, 2);
    EXPECT_EQ(f.general->draw_percent, 100);
    EXPECT_EQ(f.favourite->draws, 1);
    EXPECT_EQ(f.favourite->biggest_win.score, "-");
    EXPECT_EQ(f.favourite->biggest_loss.score, "-");
    EXPECT_EQ(f.favourite->win_rate, 0);
}

// Two comparisons are at work: the played count uses the loose team match, while the marks in the
// recent rows need the exact name. Six matches go in, so OLDEST drops out of the five rows.
TEST_F(StatsFiguresTest, RecentRowsMarkOnlyTheFavouritesOwnName) {
    add("OLDEST", "X", 1, 0);
    add("GALATA FK", "Y", 1, 2);  // the favourite by name: its loss
    add("Z", "GALATA FK", 0, 2);  // the favourite away: its own win
    add("galata fk", "W", 3, 0);  // the same team, not the same name: neutral win
    add("P", "Q", 0, 2);          // an away win shows the win letter too
    add("R", "S", 1, 1);
    const StatsFigures f = figures("GALATA FK");
    // A fatal check, because the lines after it index up to row 4.
    ASSERT_EQ(f.recent.size(), 5u);
    EXPECT_EQ(f.recent[0].match.home, "R");
    // Rows run newest first, the opposite of the form, so the last row is the second match added.
    EXPECT_EQ(f.recent[4].match.home, "GALATA FK");
    const std::vector<W> badges{f.recent[0].badge, f.recent[1].badge, f.recent[2].badge, f.recent[3].badge,
                                f.recent[4].badge};
    // From the newest: 1 - 1 is a draw, P lost 0 - 2 but the row still shows a win, then come the
    // neutral 3 - 0, the favourite's away win and its 1 - 2 loss.
    EXPECT_EQ(badges, (std::vector<W>{W::draw, W::win, W::win, W::win, W::loss}));
    EXPECT_FALSE(f.recent[2].home_is_favourite);
    EXPECT_TRUE(f.recent[3].away_is_favourite);
    EXPECT_TRUE(f.recent[4].home_is_favourite);
    // The lower-case record counts as played even though its row carries no favourite mark.
    EXPECT_EQ(f.favourite->played, 3);
}

TEST_F(StatsFiguresTest, OnlyTheNewestHundredRecordsCount) {
    // The cut to a hundred comes before any counting. The favourite's five wins vanish from its
    // card as well as from the totals, leaving it at zero matches.
    add_favourite(5, 9, 0);  // pushed out by the hundred newer ones
    for (int i = 0; i < 100; ++i) add("A", "B", 1, 0);
    const StatsFigures f = figures("GALATA FK");
    EXPECT_EQ(f.general->total, 100);
    EXPECT_EQ(f.general->total_goals, 100);
    EXPECT_EQ(f.favourite->played, 0);
}

// A record may hold its score under score_h and score_a, here as reals, and must give the same
// results as one with the newer keys.
TEST_F(StatsFiguresTest, OlderScoreKeysStillCount) {
    history.push_back(ValueMap{{"home", "GALATA FK"}, {"away", "B"}, {"score_h", 2.0}, {"score_a", 1.0}});
    const StatsFigures f = figures("GALATA FK");
    EXPECT_EQ(f.favourite->wins, 1);
    EXPECT_EQ(f.favourite->biggest_win.score, "2 - 1");
    EXPECT_EQ(f.general->home_wins, 1);
}

TEST_F(StatsFiguresTest, DamagedRecordsAreLeftOut) {
    // A record is dropped whole if it is no map, lacks a name or a score, or holds either in the
    // wrong type. The list in third place has the right values in order and is still no record.
    history = {
        Value(3.0),
        Value("GALATA FK"),
        Value(ValueList{"GALATA FK", "B", 1, 0}),
        Value(),
        ValueMap{{"home", "GALATA FK"}, {"home_score", 1}, {"away_score", 0}},       // no away name
        ValueMap{{"home", "GALATA FK"}, {"away", "B"}, {"away_score", 0}},           // no home score
        ValueMap{{"home", 7}, {"away", "B"}, {"home_score", 1}, {"away_score", 0}},  // a name that is no text
        ValueMap{{"home", "GALATA FK"}, {"away", "B"}, {"home_score", "3"}, {"away_score", 0}},  // a score as text
    };
    EXPECT_FALSE(figures("GALATA FK").general) << "nothing usable: the empty-history card";
    // Damage in a card field is milder than in a score: "many" yellow cards count as 0 and the
    // match stays. The score 1.9 becomes 1.
    history.push_back(ValueMap{{"home", "GALATA FK"},
                               {"away", "B"},
                               {"home_score", 1.9},
                               {"away_score", 0},
                               {"home_yellow", "many"},
                               {"home_red", 2.0}});
    const StatsFigures f = figures("GALATA FK");
    EXPECT_EQ(f.general->total, 1);
    EXPECT_EQ(f.favourite->played, 1);
    EXPECT_EQ(f.favourite->goals_for, 1) << "reals are truncated";
    EXPECT_EQ(f.favourite->yellow_cards, 0);
    EXPECT_EQ(f.favourite->red_cards, 2);
    EXPECT_EQ(f.recent.size(), 1u);
}

TEST_F(StatsFiguresTest, HugeNumbersSaturateInsteadOfOverflowing) {
    history.push_back(
        ValueMap{{"home", "GALATA FK"}, {"away", "B"}, {"home_score", BIG}, {"away_score", 0}, {"home_yellow", BIG}});
    // 1e300 is beyond any int64_t and is held at BIG while being read. Adding it to the first
    // match's BIG must stop at the limit too, as must the two yellow counts.
    history.push_back(
        ValueMap{{"home", "GALATA FK"}, {"away", "C"}, {"home_score", 1e300}, {"away_score", 5}, {"home_yellow", BIG}});
    StatsFigures f = figures("GALATA FK");
    EXPECT_EQ(f.favourite->goals_for, BIG);
    EXPECT_EQ(f.favourite->yellow_cards, BIG);
    EXPECT_EQ(f.favourite->wins, 2);
    EXPECT_EQ(f.general->total_goals, BIG);
    // BIG + 0 and BIG + 5 both come out as BIG, which makes a tie, and ties leave the older match
    // in place.
    EXPECT_EQ(f.general->most_goals.away, "B") << "both sums are held at the limit";

    // Differences across the whole range: the margin and the goal difference stay in range.
    history = {match_record("GALATA FK", "D", SMALL, BIG)};
    f = figures("GALATA FK");
    EXPECT_EQ(f.favourite->losses, 1);
    // SMALL - BIG lies far below the range, so the difference stops at SMALL and does not wrap
    // round to a positive number.
    EXPECT_EQ(f.favourite->goal_difference, SMALL);
    EXPECT_EQ(f.favourite->biggest_loss.opponent_line, "vs D");
    ASSERT_TRUE(f.general->biggest_margin);
    // SMALL + BIG is exactly -1 and needs no limit. The only match holds the record even with a
    // negative sum, so the search cannot start from a best of 0.
    EXPECT_EQ(f.general->most_goals_sum, -1);
}

}  // namespace
}  // namespace zf
