// The automation configuration: defaults, every key taken, and values that cannot be used
// leaving their default with a line that names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_world.h"
#include "tools/runners/automation_config.h"

namespace zf::test {
namespace {

// Config texts go through the reader, and what comes out is compared whole: the loaded flag, the
// full AutomationConfig and the logged lines in order. Each table row gets its own RunnerWorld,
// writes its file there if it has one, and only then starts capturing the log. A file that is
// present but not loaded is checked by the start and end of its single line instead. The later
// tests take a value too long to show, a folder in the file's place and the lines that show a
// config.
struct ConfigCase {
    const char* name;
    std::optional<std::string> file;  // nothing: no file at all
    bool loaded;                      // the "Config loaded" lines are due
    AutomationConfig expected;
    std::vector<std::string> lines;   // what the reading logs, in order
};

// Starts from a default AutomationConfig, so a row states only the fields that differ and the
// comparison still checks that the others kept their defaults.
AutomationConfig with(const std::function<void(AutomationConfig&)>& change) {
    AutomationConfig config;
    change(config);
    return config;
}

const std::string P = "[Zorvan Automation] Config: ";

TEST(AutomationConfigTest, EachValueIsTakenOrLeavesItsDefaultWithALine) {
    const std::vector<ConfigCase> cases = {
        {"no file", std::nullopt, false, {}, {}},
        {"empty object", "{}", true, {}, {}},
        {"every key",
         R"({"home_team":"TÜRKİYE","away_team":"GALATA FK","home_stars":["Ada","Bora"],"away_stars":[],)"
         R"("mode":"golden-goal","max_seconds":30,"lang":"ITA","extra":1})",
         true,
         with([](AutomationConfig& c) {
             c.home_team = "TÜRKİYE";
             c.away_team = "GALATA FK";
             c.home_stars = {"Ada", "Bora"};
             // An empty list is a usable value: it replaces the built-in stars and logs nothing.
             // The unknown key "extra" in the same text is passed over without a line too.
             c.away_stars = {};
             c.mode = "golden-goal";
             c.max_seconds = 30.0;
             c.lang = "ITA";
         }),
         {}},
        {"other mode text kept as written", R"({"mode":"sudden","max_seconds":0.5})", true,
         with([](AutomationConfig& c) {
             c.mode = "sudden";
             c.max_seconds = 0.5;
         }),
         {}},
        {"malformed", R"({"home_team": "GALATA FK",)", false, {}, {}},
        {"not an object", R"(["GALATA FK","FENER FK"])", false, {}, {}},
        {"wrong kinds",
         R"({"home_team":7,"away_team":null,"home_stars":"Ada","mode":false,"max_seconds":"long","lang":["TR"]})",
         true,
         {},
         {P + R"("home_team" should be a team name, got 7.0; using "GALATA FK")",
          P + R"("away_team" should be a team name, got null; using "FENER FK")",
          P + R"("home_stars" should be a list of names, got "Ada"; using )" +
              R"(["Baran Yıldırım","Emir Koçak","Doruk Sever"])",
          P + R"("mode" should be a text, got false; using "regular")",
          P + R"("max_seconds" should be a number, got "long"; using 45.0)",
          P + R"("lang" should be one of TR, ENG, ESP, POR, ITA, got ["TR"]; using "TR")"}},
        {"unknown team and language",
         R"({"home_team":"galata fk","away_team":"NOWHERE\nFC","lang":"DE"})",
         true,
         {},
         {P + R"("home_team" names no team: "galata fk"; using "GALATA FK")",
          P + R"("away_team" names no team: "NOWHERE\nFC"; using "FENER FK")",
          P + R"("lang" should be one of TR, ENG, ESP, POR, ITA, got "DE"; using "TR")"}},
        {"a fallback never takes the team on the other side",
         R"({"home_team":"FENER FK","away_team":"NOWHERE FC"})", true,
         with([](AutomationConfig& c) {
             // FENER FK is also the default away team, so the usual fallback would put it on both
             // sides. The away side therefore gets GALATA FK, the default home team, and the line
             // says why.
             c.home_team = "FENER FK";
             c.away_team = "GALATA FK";
         }),
         {P + R"("away_team" names no team: "NOWHERE FC"; using "GALATA FK", as "FENER FK" plays on the other side)"}},
        {"... nor the home side's",
         R"({"home_team":5,"away_team":"GALATA FK"})", true,
         with([](AutomationConfig& c) {
             // The mirror case: the default home team is already named as the away team, so the
             // unusable home value falls back to FENER FK.
             c.home_team = "FENER FK";
             c.away_team = "GALATA FK";
         }),
         {P + R"("home_team" should be a team name, got 5.0; using "FENER FK", as "GALATA FK" plays on the other side)"}},
        {"one team named on both sides stays", R"({"home_team":"FENER FK","away_team":"FENER FK"})", true,
         with([](AutomationConfig& c) { c.home_team = "FENER FK"; }), {}},
        {"star entries that are not names", R"({"away_stars":["Ada",9,{"n":1},"  "]})", true,
         with([](AutomationConfig& c) { c.away_stars = {"Ada", "  "}; }),
         {P + R"("away_stars" entry 9.0 is not a name; left out)",
          P + R"("away_stars" entry {"n":1.0} is not a name; left out)"}},
    };
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerWorld world;
        if (c.file) world.write_root_file(AUTOMATION_CONFIG_PATH, *c.file);
        // Started after the world and its file are in place, so that the exact comparison of lines
        // below sees only what the reading logs.
        LogCapture log;
        const AutomationConfigRead read = read_automation_config();
        EXPECT_EQ(read.loaded, c.loaded);
        EXPECT_EQ(read.config, c.expected);
        // True for the malformed and the not-an-object rows. The row without a file is not loaded
        // either, but it must log nothing and so takes the exact comparison.
        const bool broken_file = c.file && !c.loaded;
        if (broken_file) {
            // The parser's own message goes into the line; only its frame is pinned here.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_TRUE(log.lines[0].starts_with("[Zorvan Automation] Config tools/automation_config.json is not "
                                                 "a JSON object ("));
            EXPECT_TRUE(log.lines[0].ends_with("); using the defaults"));
        } else {
            EXPECT_EQ(log.lines, c.lines);
        }
    }
}

TEST(AutomationConfigTest, AHugeBadValueIsShownShortened) {
    const std::string name(500, 'x');
    LogCapture log;
    parse_automation_config(R"({"lang":")" + name + R"("})");
    ASSERT_EQ(log.lines.size(), 1u);
    // The shown value is cut to 60 characters of its JSON text, the opening quote and 59 of the
    // 500 letters, followed by "..."; the closing quote goes with the rest.
    EXPECT_EQ(log.lines[0], P + R"("lang" should be one of TR, ENG, ESP, POR, ITA, got ")" + std::string(59, 'x') +
                                R"(...; using "TR")");
}

TEST(AutomationConfigTest, AConfigThatCannotBeReadLeavesTheDefaults) {
    RunnerWorld world;
    // A folder where the file should be: it exists but reads as nothing.
    std::filesystem::create_directories(world.file(AUTOMATION_CONFIG_PATH));
    LogCapture log;
    const AutomationConfigRead read = read_automation_config();
    EXPECT_FALSE(read.loaded);
    EXPECT_EQ(read.config, AutomationConfig{});
    // A missing file is passed over silently, while one that exists but cannot be read gets a
    // line.
    EXPECT_EQ(log.lines, std::vector<std::string>{"[Zorvan Automation] Config tools/automation_config.json could "
                                                  "not be read; using the defaults"});
}

TEST(AutomationConfigTest, LoadedConfigIsShownInThreeIndentedLines) {
    AutomationConfig config;
    config.home_stars = {"Ada"};
    config.away_stars = {};
    config.mode = "golden-goal";
    config.lang = "ENG";
    // The team names were left alone and show their defaults, an empty star list shows as [], and
    // max_seconds is not in the lines.
    EXPECT_EQ(automation_config_lines(config),
              (std::vector<std::string>{"  Home: GALATA FK Stars: [\"Ada\"]", "  Away: FENER FK Stars: []",
                                        "  Mode: golden-goal Lang: ENG"}));
}

}  // namespace
}  // namespace zf::test
