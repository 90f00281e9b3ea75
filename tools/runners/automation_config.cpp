// Reading the automation runner's configuration file, key by key, with a console line for
// every value that cannot be used.
#include "tools/runners/automation_config.h"

#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/utf8.h"
#include "engine/data/value.h"
#include "engine/platform/files.h"
#include "state/content/languages.h"
#include "state/content/teams.h"

namespace zf {

namespace {

// Bad values are echoed as JSON text (control characters escaped), cut to this many
// characters so a stray blob does not flood the console.
constexpr size_t SHOWN_VALUE_CHARS = 60;

void warn(const std::string& text) { log_line(std::string(AUTOMATION_LOG_PREFIX) + text); }

// The cut counts decoded characters, not bytes, so it cannot split a multi-byte letter. A text of
// 61 characters is shown as its first 60 and "...".
std::string shown(const Value& value) {
    std::u32string chars = utf8_decode(json_write(value));
    if (chars.size() <= SHOWN_VALUE_CHARS) return utf8_encode(chars);
    chars.resize(SHOWN_VALUE_CHARS);
    return utf8_encode(chars) + "...";
}

// Writing the text as JSON adds the quotes and escapes control characters, so a name with a line
// break still fits on one log line.
std::string quoted(std::string_view text) { return json_write(Value(text)); }

std::string key_text(std::string_view key) { return "Config: " + quoted(key) + " "; }

// Why a side's value names no team, or nothing when it names one.
std::optional<std::string> team_problem(const Value& value) {
    // The phrase continues the one from key_text, as in: Config: "home_team" should be a team
    // name, got 5. This test must come first, since the next line dereferences if_string().
    if (!value.is_string()) return "should be a team name, got " + shown(value);
    if (!find_team(*value.if_string())) return "names no team: " + shown(value);
    return std::nullopt;
}

// Both teams. A side whose value cannot be used falls back to its default, or to the other
// side's default when its own is the team already on the other side, so that a fallback
// never pairs a team with itself. A file naming one team twice keeps it on both sides.
void take_teams(const ValueMap& doc, AutomationConfig& config) {
    // A separate copy, because config's own team names are overwritten below while the defaults
    // are still needed for comparison.
    const AutomationConfig defaults;
    struct Side {
        std::string_view key;
        std::string& team;
        const std::string& own_default;
        const std::string& next_default;
        std::optional<std::string> problem;
    };
    // Each team member is a reference into config, so assigning side.team changes the result
    // directly.
    Side sides[] = {{"home_team", config.home_team, defaults.home_team, defaults.away_team, {}},
                    {"away_team", config.away_team, defaults.away_team, defaults.home_team, {}}};
    // Usable names are all taken before any fallback is chosen. Otherwise a bad home value would
    // be compared with the away default instead of the away team the file names.
    for (Side& side : sides) {
        const Value* value = doc.find(side.key);
        if (!value) continue;
        side.problem = team_problem(*value);
        if (!side.problem) side.team = *value->if_string();
    }
    for (size_t i = 0; i < std::size(sides); ++i) {
        Side& side = sides[i];
        if (!side.problem) continue;
        const std::string& other = sides[1 - i].team;
        // With home_team 7 and away_team "GALATA FK", the home default is taken, so home becomes
        // "FENER FK". When both values are bad, each side gets its own default.
        const bool taken = side.own_default == other;
        side.team = taken ? side.next_default : side.own_default;
        warn(key_text(side.key) + *side.problem + "; using " + quoted(side.team) +
             (taken ? ", as " + quoted(other) + " plays on the other side" : ""));
    }
}

// An absent key or a value that is not a list keeps the names already in stars, which are the
// defaults when parse_automation_config calls this.
void take_stars(const ValueMap& doc, std::string_view key, std::vector<std::string>& stars) {
    const Value* value = doc.find(key);
    if (!value) return;
    const ValueList* list = value->if_list();
    if (!list) {
        warn(key_text(key) + "should be a list of names, got " + shown(*value) + "; using " + names_text(stars));
        return;
    }
    // Built from empty, so the file's list replaces the default names and is not merged with them.
    // ["A", 5, "B"] gives A and B with a warning for 5, and an empty list gives an empty squad.
    std::vector<std::string> names;
    for (const Value& entry : *list) {
        if (entry.is_string())
            names.push_back(*entry.if_string());
        else
            warn(key_text(key) + "entry " + shown(entry) + " is not a name; left out");
    }
    stars = std::move(names);
}

// Any string is accepted without a warning; the runner later compares it with GOLDEN_GOAL_MODE.
void take_mode(const ValueMap& doc, std::string& mode) {
    const Value* value = doc.find("mode");
    if (!value) return;
    if (value->is_string())
        mode = *value->if_string();
    else
        warn(key_text("mode") + "should be a text, got " + shown(*value) + "; using " + quoted(mode));
}

// No range is applied. The runner finishes once its elapsed time reaches this number, so 0 ends
// the run on the first frame it watches.
void take_max_seconds(const ValueMap& doc, double& max_seconds) {
    const Value* value = doc.find("max_seconds");
    if (!value) return;
    if (value->is_number())
        max_seconds = value->as_real();
    else
        warn(key_text("max_seconds") + "should be a number, got " + shown(*value) + "; using " +
             real_to_plain_text(max_seconds));
}

void take_lang(const ValueMap& doc, std::string& lang) {
    const Value* value = doc.find("lang");
    if (!value) return;
    // The kind is tested first, so if_string() is dereferenced only for a string.
    if (value->is_string() && language_index(*value->if_string())) {
        lang = *value->if_string();
        return;
    }
    std::string codes;
    // The separator is added only once codes holds something, so the list does not start with a
    // comma.
    for (std::string_view code : LANGUAGE_CODES) codes += (codes.empty() ? "" : ", ") + std::string(code);
    warn(key_text("lang") + "should be one of " + codes + ", got " + shown(*value) + "; using " + quoted(lang));
}

}  // namespace

// The runner uses this for its scorer lines too. An empty list prints as [].
std::string names_text(const std::vector<std::string>& names) {
    ValueList list(names.begin(), names.end());
    return json_write(Value(std::move(list)));
}

AutomationConfigRead parse_automation_config(std::string_view text, std::string_view source) {
    AutomationConfigRead read;
    JsonParseResult parsed = json_parse(text);
    // doc points into parsed.value, so parsed has to outlive the take_ calls below.
    const ValueMap* doc = parsed.value.if_map();
    // Broken JSON is reported with the parser's error, while valid JSON of another kind, such as
    // [1], is reported as "not an object". In both cases read still holds the untouched defaults.
    if (parsed.kind != JsonKind::Object || !doc) {
        const std::string why = parsed.kind == JsonKind::Error ? parsed.error : "not an object";
        warn("Config " + std::string(source) + " is not a JSON object (" + why +
             "); using the defaults");
        return read;
    }
    AutomationConfig& config = read.config;
    take_teams(*doc, config);
    take_stars(*doc, "home_stars", config.home_stars);
    take_stars(*doc, "away_stars", config.away_stars);
    take_mode(*doc, config.mode);
    take_max_seconds(*doc, config.max_seconds);
    take_lang(*doc, config.lang);
    // Set even when single values were refused with a warning, and also for an empty object.
    read.loaded = true;
    return read;
}

AutomationConfigRead read_automation_config(std::string_view relative_path) {
    // Testing for the file first keeps a missing one silent, while a file that exists but cannot
    // be read gets the warning below. Both return the defaults with loaded false.
    if (!files_exists(relative_path, FileArea::game_root)) return {};
    std::optional<std::string> text = files_read_text(relative_path, FileArea::game_root);
    if (!text) {
        warn("Config " + std::string(relative_path) + " could not be read; using the defaults");
        return {};
    }
    return parse_automation_config(*text, relative_path);
}

// The runner logs these lines without its prefix, after parsing, so they show the values in use
// after fallbacks.
std::vector<std::string> automation_config_lines(const AutomationConfig& config) {
    return {
        "  Home: " + config.home_team + " Stars: " + names_text(config.home_stars),
        "  Away: " + config.away_team + " Stars: " + names_text(config.away_stars),
        "  Mode: " + config.mode + " Lang: " + config.lang,
    };
}

}  // namespace zf
