// The statistics page's building blocks: cards, stat tiles and figure cells, result boxes,
// result badges and the win-rate bar. Value labels join the group the theme refresh
// recolours with the accent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "features/stats_figures.h"

namespace zf {

class GridContainer;
class Label;
class MainMenu;
class Node;
class VBoxContainer;

inline constexpr const char* STAT_VALUE_GROUP = "ThemeStatValueNodes";

inline constexpr Color CAPTION_BLUE = Color::rgba8(195, 215, 240);
inline constexpr Color WIN_GREEN = Color::rgba8(75, 235, 130);
inline constexpr Color LOSS_RED = Color::rgba8(255, 110, 110);

// A card of the page; returns its column.
VBoxContainer* add_stats_card(Node& parent, const MainMenu& menu, const std::string& name);

// A card's title, white with a dark shadow, centred.
Label* add_card_title(Node& card, const MainMenu& menu, const std::string& text);

// Two columns of equal width.
GridContainer* add_two_column_grid(Node& parent, const std::string& name);

// What a tile shows under its caption; the caption is the text of a key.
struct TileContent {
    std::string caption_key;
    std::string value;
    std::string sub_line;             // left out when empty
    std::optional<Color> sub_colour;  // white unless given
};

// A stat tile; returns its column (the caller may add more under the value).
VBoxContainer* add_stat_tile(Node& parent, MainMenu& menu, const TileContent& content, const std::string& name);
// A general figure cell: a stat tile in light blue with a larger value.
VBoxContainer* add_figure_cell(Node& parent, MainMenu& menu, const TileContent& content, const std::string& name);
// A cell like a stat tile without a value: a caption and room for the caller's content.
VBoxContainer* add_plain_cell(Node& parent, MainMenu& menu, const std::string& caption_key, const std::string& name);

// A value in the accent (and in the value group).
Label* add_value_label(Node& parent, const MainMenu& menu, const std::string& text, float size);

// The favourite's biggest win (won) or loss box.
void add_result_box(Node& parent, MainMenu& menu, const std::string& caption_key, const ResultRecord& result, bool won,
                    const std::string& name);

// The letter of a result in a language: W/D/L in English, G/B/M in Turkish, V/E/D otherwise.
std::string_view result_letter(MatchOutcome outcome, std::string_view lang);
// A small square in the result's colour holding its letter.
void add_result_badge(Node& parent, const MainMenu& menu, MatchOutcome outcome, std::string_view lang);

// The win rate's bar, 80 x 6: green from 50 up, else the accent; empty at 0.
void add_win_rate_bar(Node& parent, const MainMenu& menu, int64_t rate);

}  // namespace zf
