// The daily reset, the quest pool and the day's quests, how a finished match or a wheel
// spin advances them, their rewards, the captain's name, team identity and the favourite
// team's goal tally.
#include "state/daily_quests.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/numbers.h"
#include "engine/data/text.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

// Texts in the order TR, ENG, ESP, POR, ITA.
const std::array<QuestTier, 3> QUEST_POOL = {{
    {"easy",
     {{
         {"easy_play_1", "play_matches", 1, 25,
          {{"1 maç oyna", "Play 1 match", "Juega 1 partido", "Joga 1 partida", "Gioca 1 partita"}}},
         {"easy_play_2", "play_matches", 2, 30,
          {{"2 maç oyna", "Play 2 matches", "Juega 2 partidos", "Joga 2 partidas", "Gioca 2 partite"}}},
         {"easy_wheel_spin", "wheel_spin", 1, 25,
          {{"Şans çarkını 1 kez çevir", "Spin the lucky wheel 1 time", "Gira la ruleta de la suerte 1 vez",
            "Gira a roleta da sorte 1 vez", "Gira la ruota della fortuna 1 volta"}}},
         {"easy_fav_goal", "fav_goals", 1, 30,
          {{"{fav} ile 1 gol at", "Score 1 goal with {fav}", "Marca 1 gol con {fav}", "Marca 1 golo com {fav}",
            "Segna 1 gol con {fav}"}}},
         {"easy_captain_goal", "captain_goals", 1, 30,
          {{"Kaptan oyuncun ({captain}) ile 1 gol at", "Score 1 goal with your captain ({captain})",
            "Marca 1 gol con tu capitán ({captain})", "Marca 1 golo com o teu capitão ({captain})",
            "Segna 1 gol con il tuo capitano ({captain})"}}},
         {"easy_win_1", "win_match", 1, 35,
          {{"1 maç kazan", "Win 1 match", "Gana 1 partido", "Vence 1 partida", "Vinci 1 partita"}}},
         {"easy_score_2", "total_goals", 2, 30,
          {{"Toplam 2 gol at", "Score 2 total goals", "Marca 2 goles en total", "Marca 2 golos no total",
            "Segna 2 gol in totale"}}},
     }}},
    {"medium",
     {{
         {"med_fav_win", "fav_win", 1, 45,
          {{"{fav} ile 1 maç kazan", "Win 1 match with {fav}", "Gana 1 partido con {fav}",
            "Vence 1 partida com {fav}", "Vinci 1 partita con {fav}"}}},
         {"med_captain_goals_2", "captain_goals", 2, 45,
          {{"Kaptan oyuncun ({captain}) ile 2 gol at", "Score 2 goals with your captain ({captain})",
            "Marca 2 goles con tu capitán ({captain})", "Marca 2 golos com o teu capitão ({captain})",
            "Segna 2 gol con il tuo capitano ({captain})"}}},
         {"med_win_margin_2", "win_margin", 2, 45,
          {{"En az 2 farkla maç kazan", "Win a match by at least 2 goals margin",
            "Gana un partido por al menos 2 goles de diferencia",
            "Vence uma partida por pelo menos 2 golos de diferença", "Vinci una partita con almeno 2 gol di scarto"}}},
         {"med_goals_in_match_3", "goals_in_match", 3, 40,
          {{"Bir maçta 3 veya daha fazla gol at", "Score 3 or more goals in a single match",
            "Marca 3 o más goles en un solo partido", "Marca 3 ou mais golos numa única partida",
            "Segna 3 o più gol in una singola partita"}}},
         {"med_fav_goals_3", "fav_goals", 3, 45,
          {{"{fav} ile toplam 3 gol at", "Score 3 total goals with {fav}", "Marca 3 goles en total con {fav}",
            "Marca 3 golos no total com {fav}", "Segna 3 gol in totale con {fav}"}}},
         {"med_clean_sheet", "clean_sheet", 1, 50,
          {{"Gol yemeden maç kazan (Kalesini Koru)", "Win a match without conceding (Clean Sheet)",
            "Gana un partido sin recibir goles (Valla Invicta)",
            "Vence uma partida sem sofrer golos (Sem Sofrer Golos)",
            "Vinci una partita senza subire gol (Porta Inviolata)"}}},
         {"med_win_2", "win_match", 2, 50,
          {{"2 maç kazan", "Win 2 matches", "Gana 2 partidos", "Vence 2 partidas", "Vinci 2 partite"}}},
     }}},
    {"hard",
     {{
         {"hard_comeback_win", "comeback_win", 1, 65,
          {{"Favori takımınla geriye düştüğün maçı çevir ve kazan (Geri Dönüş)",
            "Win a match with your favorite team after trailing behind (Comeback)",
            "Remonta y gana un partido con tu equipo favorito tras ir perdiendo",
            "Vira o jogo e vence com a tua equipa favorita após estar a perder",
            "Rimonta e vinci una partita con la tua squadra preferita dopo essere andato sotto"}}},
         {"hard_goals_in_match_4", "goals_in_match", 4, 60,
          {{"Bir maçta 4 veya daha fazla gol at", "Score 4 or more goals in a single match",
            "Marca 4 o más goles en un solo partido", "Marca 4 ou mais golos numa única partida",
            "Segna 4 o più gol in una singola partita"}}},
         {"hard_goals_in_match_5", "goals_in_match", 5, 75,
          {{"Bir maçta 5 veya daha fazla gol at (Gol Yağmuru)", "Score 5 or more goals in a single match (Goal Rain)",
            "Marca 5 o más goles en un solo partido (Lluvia de Goles)",
            "Marca 5 ou mais golos numa única partida (Chuva de Golos)",
            "Segna 5 o più gol in una singola partita (Pioggia di Gol)"}}},
         {"hard_captain_hat_trick", "captain_goals", 3, 70,
          {{"Kaptan oyuncun ({captain}) ile 3 gol at (Hat-Trick)",
            "Score a hat-trick (3 goals) with your captain ({captain})",
            "Marca un hat-trick (3 goles) con tu capitán ({captain})",
            "Marca um hat-trick (3 golos) com o teu capitão ({captain})",
            "Segna una tripletta (3 gol) con il tuo capitano ({captain})"}}},
         {"hard_win_margin_3", "win_margin", 3, 70,
          {{"En az 3 farkla maç kazan (Ezici Galibiyet)", "Win a match by at least 3 goals margin (Dominant Win)",
            "Gana un partido por al menos 3 goles de diferencia",
            "Vence uma partida por pelo menos 3 golos de diferença", "Vinci una partita con almeno 3 gol di scarto"}}},
         {"hard_clean_sheet_margin_2", "clean_sheet_margin", 2, 65,
          {{"Gol yemeden en az 2 farkla maç kazan", "Win by at least 2 goals with a clean sheet",
            "Gana por al menos 2 goles y con la valla invicta", "Vence por pelo menos 2 golos sem sofrer golos",
            "Vinci con almeno 2 gol di scarto senza subire gol"}}},
         {"hard_fav_win_2", "fav_win", 2, 75,
          {{"{fav} ile 2 maç kazan", "Win 2 matches with {fav}", "Gana 2 partidos con {fav}",
            "Vence 2 partidas com {fav}", "Vinci 2 partite con {fav}"}}},
     }}},
}};

namespace {

// Stands in for "{fav}" when neither a favourite nor a home team is set, so the quest text still
// names a team.
constexpr std::string_view QUEST_FAV_FALLBACK = "GALATA FK";

// Checks the type before converting, so a missing field or one holding text gives the caller's
// fallback, while a real read back from the file still counts as a number.
int64_t number_field(const Value& record, std::string_view key, int64_t fallback) {
    const Value& field = record[key];
    return field.is_number() ? field.as_int() : fallback;
}

// What a finished match means for the quests, seen from the player's side.
struct MatchFacts {
    // True when either side matches the favourite; the two fields below stay false and 0 without
    // it.
    bool fav_played = false;
    bool fav_won = false;
    int64_t fav_goals = 0;
    int64_t player_goals = 0;
    bool player_won = false;
    // Player's goals minus goals conceded, so it is negative after a defeat; the quest types that
    // read it first ask for a win.
    int64_t margin = 0;
    // Needs a win as well as nothing conceded: a 0-0 draw does not count.
    bool clean_sheet = false;
    bool comeback = false;
    int64_t captain_goals = 0;
};

// A quest's new progress after a match, or nothing when its type does not move.
// The first group adds up over the day; the last three keep the best single match.
std::optional<int64_t> progress_after_match(std::string_view type, int64_t p, int64_t t, const MatchFacts& m) {
    // Adds to the day's running count and stops at the target: progress 2 of 3 with 4 more goals
    // gives 3, not 6. The sum saturates, so a huge stored progress cannot wrap round to a negative
    // one.
    auto add = [&](bool advances, int64_t amount) -> std::optional<int64_t> {
        if (!advances) return std::nullopt;
        return std::min(t, saturating_add(p, amount));
    };
    // Compares single matches instead of adding them: with target 3, matches of 2 and then 1 goals
    // leave progress at 2, and a later one of 5 sets it to 3.
    auto best = [&](bool advances, int64_t value) -> std::optional<int64_t> {
        if (!advances) return std::nullopt;
        return value >= t ? t : std::max(p, value);
    };
    if (type == "play_matches") return add(true, 1);
    if (type == "win_match") return add(m.player_won, 1);
    if (type == "fav_win") return add(m.fav_played && m.fav_won, 1);
    if (type == "fav_goals") return add(m.fav_played && m.fav_goals > 0, m.fav_goals);
    if (type == "total_goals") return add(m.player_goals > 0, m.player_goals);
    // Both type names count the captain's goals, not the whole side's.
    if (type == "captain_goals" || type == "player_goals") return add(m.captain_goals > 0, m.captain_goals);
    if (type == "clean_sheet") return add(m.clean_sheet, 1);
    if (type == "comeback_win") return add(m.comeback, 1);
    // Moves after a defeat too, since only the goals matter; a goalless match leaves the earlier
    // best in place through the max.
    if (type == "goals_in_match") return best(true, m.player_goals);
    if (type == "win_margin") return best(m.player_won, m.margin);
    // No separate win check is needed, because clean_sheet is set only for a win.
    if (type == "clean_sheet_margin") return best(m.clean_sheet, m.margin);
    // "wheel_spin" ends up here, as record_quest_wheel_spin advances it instead; an unknown type
    // also leaves its quest unchanged.
    return std::nullopt;
}

// Fills "{fav}", "{captain}" and "{target}" in one pass, so a name that happens to hold a
// placeholder is written as it is.
std::string fill_placeholders(std::string_view text, std::string_view fav, std::string_view captain,
                              std::string_view target) {
    const std::pair<std::string_view, std::string_view> fills[] = {
        {"{fav}", fav}, {"{captain}", captain}, {"{target}", target}};
    std::string out;
    size_t i = 0;
    // Walks the source text only. A filled-in value goes straight to the output and is not scanned
    // again, which is what keeps a "{target}" inside a team name as it is.
    while (i < text.size()) {
        bool replaced = false;
        for (const auto& [placeholder, value] : fills) {
            if (text.substr(i).starts_with(placeholder)) {
                out += value;
                i += placeholder.size();
                replaced = true;
                break;
            }
        }
        // Copies a single byte. Accented and Turkish letters still come through whole, because the
        // placeholders start with an ASCII brace, which cannot occur inside a multi-byte UTF-8
        // letter. A brace that opens no known placeholder is copied like any other character.
        if (!replaced) out += text[i++];
    }
    return out;
}

// Writes the team and captain names into the text when the quest is drawn. Changing either later
// does not reword the day's quests, although record_match_result counts matches against the
// favourite team set at that time.
Value quest_record(const QuestTemplate& quest, std::string_view fav, std::string_view captain) {
    const std::string target = std::to_string(quest.target);
    ValueMap desc;
    // Pairs texts with codes by index, so the translations in QUEST_POOL must keep the order of
    // LANGUAGE_CODES; swapping two would show one language's text under another.
    for (size_t i = 0; i < LANGUAGE_CODES.size(); ++i)
        desc.set(LANGUAGE_CODES[i], fill_placeholders(quest.desc.texts[i], fav, captain, target));
    return ValueMap{
        {"id", quest.id},     {"type", quest.type},        {"target", quest.target}, {"reward", quest.reward},
        {"desc", std::move(desc)}, {"progress", int64_t{0}}, {"claimed", false},
    };
}

// The first non-blank name, trimmed, of a squad entry (a map of shirt -> name, or a list).
std::optional<std::string> first_named(const Value& squad) {
    // A non-string or blank entry gives nothing, so the loops below move on to the next player
    // instead of ending the search.
    auto named = [](const Value& name) -> std::optional<std::string> {
        if (!name.is_string()) return std::nullopt;
        std::string trimmed = text_trim(*name.if_string());
        if (trimmed.empty()) return std::nullopt;
        return trimmed;
    };
    // The shirt keys are not looked at: "first" means first in the map's own order.
    if (const ValueMap* by_shirt = squad.if_map()) {
        for (const auto& entry : *by_shirt)
            if (auto name = named(entry.value)) return name;
    } else if (const ValueList* names = squad.if_list()) {
        for (const Value& name : *names)
            if (auto found = named(name)) return found;
    }
    // Also the result for a squad that is neither a map nor a list.
    return std::nullopt;
}

// Keeps "not in the table" apart from a code, so that is_team_match does not treat two unknown
// teams as sharing one. The name must match the table exactly; it is not trimmed or lowered here.
std::optional<std::string> lower_short_code(std::string_view team_name) {
    const TeamRecord* team = find_team(team_name);
    if (!team) return std::nullopt;
    return text_to_lower(team->short_code);
}

// A record's score by its key, or by the older key when the record predates it.
int64_t record_score(const Value& record, std::string_view key, std::string_view older_key) {
    // Presence decides, not the value: a stored 0 under the current key is a real score and must
    // not fall through to the older key.
    if (record.contains(key)) return record[key].as_int();
    if (record.contains(older_key)) return record[older_key].as_int();
    return 0;
}

}  // namespace

int64_t quest_progress(const Value& quest) { return number_field(quest, "progress", 0); }
// The default is 1 rather than 0 because a target of 0 would make a quest with no progress count
// as reached.
int64_t quest_target(const Value& quest) { return number_field(quest, "target", 1); }
int64_t quest_reward(const Value& quest) { return number_field(quest, "reward", 30); }
bool quest_claimed(const Value& quest) { return quest["claimed"].as_bool(false); }
bool quest_reached(const Value& quest) { return quest_progress(quest) >= quest_target(quest); }
std::string quest_id(const Value& quest) { return quest["id"].as_string(); }
std::string quest_type(const Value& quest) { return quest["type"].as_string(); }
std::string quest_desc(const Value& quest, std::string_view language_code) {
    return quest["desc"][language_code].as_string();
}

std::string daily_date_today() {
    const LocalDate today = clock_current().local_date();
    // Zero-padded, so the same day gives the same text each time; check_daily_reset compares it
    // with the stored date for equality.
    return text_format("%04d-%02d-%02d", today.year, today.month, today.day);
}

// Brings the day's state up to date and may be called as often as needed: once the date matches
// and quests exist, it changes and saves nothing.
void Global::check_daily_reset() {
    std::string today = daily_date_today();
    if (today != daily_date) {  // any change of date, a clock set back included
        // Stored before the save below, so the file gets the new date together with the cleared
        // counters and new quests. Otherwise the next start would reset the same day again.
        daily_date = std::move(today);
        lucky_wheel_free_spins_used = 0;
        lucky_wheel_ad_spins_used = 0;
        lucky_wheel_pending_ad_spins = 0;
        // Replaces the old day's quests outright; a reward that was reached but not claimed goes
        // with them.
        generate_daily_quests();
        save_progression();
    } else if (daily_quests.empty()) {
        // Same date but no quests, so only the quests are drawn. The wheel counters stay, or the
        // day's used spins would be given back.
        generate_daily_quests();
        save_progression();
    }
}

// Draws one template from each tier, which leaves the records in the order easy, medium, hard. It
// does not save; check_daily_reset does so right after the call.
void Global::generate_daily_quests() {
    std::string fav = favorite_team.empty() ? home_team_name : favorite_team;
    if (fav.empty()) fav = QUEST_FAV_FALLBACK;
    const std::string captain = get_active_custom_player_name();

    std::vector<const QuestTemplate*> drawn;
    for (const QuestTier& tier : QUEST_POOL) {
        // The upper bound is inclusive: seven templates give a pick from 0 to 6.
        const auto pick = rand_int(0, static_cast<int64_t>(tier.templates.size()) - 1);
        // Pointers are enough because QUEST_POOL lives for the whole run and is const.
        drawn.push_back(&tier.templates[static_cast<size_t>(pick)]);
    }
    daily_quests.clear();
    for (const QuestTemplate* quest : drawn) daily_quests.push_back(quest_record(*quest, fav, captain));
}

// Looks in the favourite team's squad, or the home team's when no favourite is set.
// generate_daily_quests picks its team by the same rule, so "{captain}" and "{fav}" in a quest
// belong together.
std::string Global::get_active_custom_player_name() const {
    const std::string& team = favorite_team.empty() ? home_team_name : favorite_team;
    if (const Value* squad = custom_player_names.find(team)) {
        if (std::optional<std::string> name = first_named(*squad)) return *name;
    }
    return std::string(CAPTAIN_FALLBACK);
}

// Compares from the strictest test to the loosest: the exact name, the name without regard to case
// and outer spaces, then the short codes from the team table.
bool Global::is_team_match(std::string_view t1, std::string_view t2) const {
    // Checked first, or two empty names would match as equal and an unset team would count as
    // playing.
    if (t1.empty() || t2.empty()) return false;
    if (t1 == t2) return true;
    const std::string n1 = text_to_lower(text_trim(t1));
    const std::string n2 = text_to_lower(text_trim(t2));
    if (n1 == n2) return true;
    // Teams that share a short code count as one; a short code also stands for its team.
    const std::optional<std::string> s1 = lower_short_code(t1);
    const std::optional<std::string> s2 = lower_short_code(t2);
    // Both codes must exist. Comparing the optionals directly would make two teams missing from
    // the table equal, since two empty optionals compare equal.
    if (s1 && s2 && *s1 == *s2) return true;
    // Covers one side given as a code: if a team's code is "ABC", its full name matches " abc ",
    // which has been trimmed and lowered to "abc".
    return (s1 && *s1 == n2) || (s2 && *s2 == n1);
}

// Rebuilds the tally from the match history instead of adding to it, so it can be run again
// without counting a match twice. The result replaces the member, and saving is left to the
// caller.
int64_t Global::recalculate_favorite_team_goals() {
    int64_t goals = 0;
    // With no favourite team the tally becomes 0.
    if (!favorite_team.empty()) {
        for (const Value& record : match_history) {
            if (is_team_match(record["home"].as_string(), favorite_team)) {
                // When both sides match the favourite, only the home goals count: a 3-2 record
                // adds 3. record_match_result picks the same side, which keeps the two tallies in
                // step.
                goals = saturating_add(goals, record_score(record, "home_score", "score_h"));
            } else if (is_team_match(record["away"].as_string(), favorite_team)) {
                goals = saturating_add(goals, record_score(record, "away_score", "score_a"));
            }
        }
    }
    favorite_team_goals_scored = goals;
    return goals;
}

// Turns the score into MatchFacts from the player's side, then moves the favourite's tally and
// each unclaimed quest. The match is not added to match_history here.
void Global::record_match_result(const std::string& home, const std::string& away, int64_t home_score,
                                 int64_t away_score, const ValueMap& match_data) {
    // Must be created before the reset, whose own save would otherwise be a separate write. The
    // held saves go out when this object is destroyed as the function returns.
    OneSave one_save(*this);  // the day's reset, the progress and the history: one write each file
    check_daily_reset();      // a match that ends after midnight counts for the new day

    const bool home_is_fav = !favorite_team.empty() && is_team_match(home, favorite_team);
    const bool away_is_fav = !favorite_team.empty() && is_team_match(away, favorite_team);
    // The player's side is the favourite's when it played (home when both match), else home.
    const bool player_is_away = away_is_fav && !home_is_fav;

    MatchFacts m;
    m.fav_played = home_is_fav || away_is_fav;
    // With a 1-4 result and the favourite away, the player has 4 goals and 1 conceded, so the
    // margin is 3 and a "win_margin" quest with target 3 is reached.
    m.player_goals = player_is_away ? away_score : home_score;
    const int64_t conceded = player_is_away ? home_score : away_score;
    // A draw is not a win, so it moves no quest type that asks for one.
    m.player_won = m.player_goals > conceded;
    m.fav_goals = m.fav_played ? m.player_goals : 0;
    m.fav_won = m.fav_played && m.player_won;
    m.margin = m.player_goals - conceded;
    m.clean_sheet = m.player_won && conceded == 0;
    if (const Value* comeback = match_data.find("is_comeback")) {
        // An explicit flag is taken as given, without the win check of the branch below, so the
        // caller must already have accounted for the result.
        m.comeback = comeback->as_bool();
    } else if (match_data.contains("team1_trailed") || match_data.contains("team2_trailed")) {
        // team1 is the home side and team2 the away side. If only the other side's key was passed,
        // the pointer is null and there is no comeback.
        const Value* trailed = match_data.find(player_is_away ? "team2_trailed" : "team1_trailed");
        m.comeback = m.player_won && trailed && trailed->as_bool();
    }
    const Value* captain_goals = match_data.find("captain_goals");
    // Without a numeric count, all of the player's goals go to the captain, so three goals in one
    // match complete the hat-trick quest. A given 0 is kept as 0.
    m.captain_goals = captain_goals && captain_goals->is_number() ? captain_goals->as_int() : m.player_goals;

    // Adds just this match, which avoids going through the whole history as
    // recalculate_favorite_team_goals does.
    if (m.fav_played && m.fav_goals > 0)
        favorite_team_goals_scored = saturating_add(favorite_team_goals_scored, m.fav_goals);

    for (Value& quest : daily_quests) {
        // A claimed quest is finished and keeps its final progress. A damaged entry that is not a
        // map is passed over.
        if (!quest.is_map() || quest_claimed(quest)) continue;
        // An empty result means the match does not concern this quest, so its record is left
        // untouched; a progress of 0 is a value and is written.
        if (auto progress = progress_after_match(quest_type(quest), quest_progress(quest), quest_target(quest), m))
            quest.set("progress", *progress);
    }
    save_progression();
    save_stats();
}

void Global::record_quest_wheel_spin() {
    for (Value& quest : daily_quests) {
        // Several quests of this type would each advance by the one spin.
        if (!quest.is_map() || quest_claimed(quest) || quest_type(quest) != "wheel_spin") continue;
        // Capped at the target like the match quests, so a second spin on a target of 1 leaves 1.
        quest.set("progress", std::min(quest_target(quest), saturating_add(quest_progress(quest), 1)));
    }
    save_progression();
}

// Pays a reached quest once and returns the coins paid. It returns 0 when the id is unknown, the
// quest is unfinished or the reward was already taken, so a repeated call pays nothing.
int64_t Global::claim_quest_reward(std::string_view quest_id_to_claim) {
    for (Value& quest : daily_quests) {
        if (!quest.is_map() || quest_id(quest) != quest_id_to_claim) continue;
        // Moves on instead of returning, so a later record with the same id can still pay.
        if (quest_claimed(quest) || !quest_reached(quest)) continue;
        // The claimed mark and the coins both change before the single save, so the file receives
        // them together. Saving between the two could leave a quest marked as claimed without its
        // coins.
        quest.set("claimed", true);
        const int64_t reward = quest_reward(quest);
        ad_credits = saturating_add(ad_credits, reward);
        save_progression();
        return reward;
    }
    return 0;
}

}  // namespace zf
