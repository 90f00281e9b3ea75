// Writes the team table's inputs for the asset build: the clubs' codes and colours (for
// the badges) and the national sides' codes (for the round flags).
//   zf_team_lists CLUBS.tsv NATIONALS.txt
// A code shared by two clubs is listed once; codes shared with a national side are left to
// the flag. Four clubs' balls read their badge from an older file name (the ball's badge
// map: FEN -> fb1.png, GAL -> gs1.png, TRA -> ts1.png, MCI -> mc1.png), so those names are
// listed too, in the same club's colours.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "state/content/teams.h"

namespace {

struct BadgeAlias {
    const char* code;
    const char* file_code;
};
constexpr BadgeAlias BADGE_ALIASES[] = {{"FEN", "FB"}, {"GAL", "GS"}, {"TRA", "TS"}, {"MCI", "MC"}};

std::string hex(const zf::Color& c) {
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zf_team_lists CLUBS.tsv NATIONALS.txt\n");
        return 2;
    }
    std::ofstream clubs(argv[1]), nationals(argv[2]);
    if (!clubs || !nationals) {
        std::fprintf(stderr, "zf_team_lists: cannot write the lists\n");
        return 1;
    }
    std::set<std::string> seen;
    for (const zf::TeamRecord& team : zf::teams()) {
        if (!seen.insert(team.short_code).second) continue;
        if (team.national) nationals << team.short_code << '\n';
        else clubs << team.short_code << '\t' << hex(team.primary) << '\t' << hex(team.secondary) << '\n';
    }
    for (const BadgeAlias& alias : BADGE_ALIASES) {
        for (const zf::TeamRecord& team : zf::teams())
            if (team.short_code == alias.code)
                clubs << alias.file_code << '\t' << hex(team.primary) << '\t' << hex(team.secondary) << '\n';
    }
    return 0;
}
