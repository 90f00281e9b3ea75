// The club list the badge generator reads: one club a line, "CODE<TAB>#rrggbb<TAB>#rrggbb"
// (primary colour, then secondary). Empty lines and lines starting with "//" are skipped.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/badge_design.h"

namespace zf {

// "#rrggbb" (case-insensitive) to a colour; false for anything else.
bool parse_hex_colour(const std::string& text, Rgba& out);

// One line of the list. False with a reason in `error` when the line is malformed.
bool parse_club_line(const std::string& line, BadgeSpec& out, std::string& error);

// Reads the whole list; bad lines are reported ("[Assets] FILE:LINE: reason") and left
// out, a repeated code keeps its first line. False only when the file cannot be read.
bool read_club_table(const std::string& path, std::vector<BadgeSpec>& out);

// Codes listed one a line (or several to a line, separated by blanks), e.g. the national
// sides whose round flag owns the file name a club of the same code would use.
std::set<std::string> read_code_list(const std::string& path);

}  // namespace zf
