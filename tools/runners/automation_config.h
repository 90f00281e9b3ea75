// The automation runner's configuration: "tools/automation_config.json" under the game root,
// a JSON object whose keys are all optional.
//
//   "home_team", "away_team"   team names of the team table
//   "home_stars", "away_stars" lists of player names (the squads of the two sides)
//   "mode"                     "regular" or "golden-goal"; any other text plays as regular
//   "max_seconds"              safety limit of the run, seconds
//   "lang"                     one of the five language codes
//
// A missing file leaves the defaults quietly. Anything else that cannot be used (a file that
// cannot be read, text that is not a JSON object, a value of the wrong kind, a team outside
// the table, a language outside the five) leaves that default and says so in a
// "[Zorvan Automation] " line naming the bad value and the default used. A team that falls
// back never takes the team already on the other side: it takes the other default instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zf {

inline constexpr std::string_view AUTOMATION_CONFIG_PATH = "tools/automation_config.json";
inline constexpr std::string_view AUTOMATION_LOG_PREFIX = "[Zorvan Automation] ";
inline constexpr std::string_view GOLDEN_GOAL_MODE = "golden-goal";

struct AutomationConfig {
    std::string home_team = "GALATA FK";
    std::string away_team = "FENER FK";
    std::vector<std::string> home_stars = {"Baran Yıldırım", "Emir Koçak", "Doruk Sever"};
    std::vector<std::string> away_stars = {"Tuna Ersoy", "Kaan Demirel", "Ozan Bilgin"};
    std::string mode = "regular";
    double max_seconds = 45.0;
    std::string lang = "TR";

    bool operator==(const AutomationConfig&) const = default;
};

struct AutomationConfigRead {
    AutomationConfig config;
    bool loaded = false;  // the file held a JSON object (its keys were taken)
};

// Reads the configuration file (a path under the game root), logging every value it could
// not use.
AutomationConfigRead read_automation_config(std::string_view relative_path = AUTOMATION_CONFIG_PATH);

// Takes the keys of a configuration text; `loaded` is false when it is not a JSON object.
// `source` names the text in the log lines.
AutomationConfigRead parse_automation_config(std::string_view text,
                                             std::string_view source = AUTOMATION_CONFIG_PATH);

// The three indented lines that show a loaded configuration.
std::vector<std::string> automation_config_lines(const AutomationConfig& config);

// A list of names as the runner's log lines print it: ["A", "B"].
std::string names_text(const std::vector<std::string>& names);

}  // namespace zf
