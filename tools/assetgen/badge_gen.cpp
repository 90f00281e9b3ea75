// zf_badge_gen --font TEKO.ttf --out DIR [--skip CODES.txt] CLUBS.tsv
// Paints one badge per club of the list as DIR/<code in lower case>1.png. Codes named in
// the skip list (the national sides) are left to their round flags, which share the name.
#include <string>

#include "engine/core/log.h"
#include "tools/assetgen/club_table.h"

int main(int argc, char** argv) {
    std::string font_path, out_dir, skip_path, table_path;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--font" && i + 1 < argc)
            font_path = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out_dir = argv[++i];
        else if (arg == "--skip" && i + 1 < argc)
            skip_path = argv[++i];
        else
            table_path = arg;
    }
    if (font_path.empty() || out_dir.empty() || table_path.empty()) {
        zf::log_line("[Assets] usage: zf_badge_gen --font TEKO.ttf --out DIR [--skip CODES.txt] CLUBS.tsv");
        return 2;
    }
    zf::Font font;
    std::vector<zf::BadgeSpec> clubs;
    if (!font.load(font_path) || !zf::read_club_table(table_path, clubs)) return 1;
    std::set<std::string> skip;
    if (!skip_path.empty()) skip = zf::read_code_list(skip_path);

    int written = 0, failed = 0;
    for (const zf::BadgeSpec& club : clubs) {
        if (skip.count(club.code)) continue;
        if (!font.covers(club.code)) zf::log_line("[Assets] the badge font lacks a letter of " + club.code);
        std::string path = out_dir + "/" + zf::lower_utf8(club.code) + "1.png";
        if (zf::paint_badge(club, font).write_png(path))
            ++written;
        else
            ++failed;
    }
    zf::log_line("[Assets] badges: " + std::to_string(written) + " written" +
                 (failed ? ", " + std::to_string(failed) + " failed" : ""));
    return failed ? 1 : 0;
}
