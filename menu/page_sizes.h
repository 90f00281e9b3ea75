// Sizes of the team-selection page in its two layouts: wide screens (height / width below
// 1.9, such as 16:9) and tall ones (such as 19.5:9).
#pragma once

#include "engine/core/types.h"

namespace zf {

struct TeamPageSizes {
    float margin_top, margin_bottom;  // of the page; 20 at the sides
    float header_gap;                 // between a column's header and its ball preview
    float preview, preview_box;       // the ball preview and the box it is centred in
    float fav_gap_above;
    Vec2 fav_button;
    float fav_gap_below;
    float control_height, control_gap;  // league filter, search field and RANDOM
    float scroll_min_height;            // of the box holding both team lists
    float list_spacing;                 // between the rows of a team list
    float team_button_height, team_text_size;
    float start_gap_above, start_height, start_text_size, start_gap_below;
};

inline constexpr TeamPageSizes WIDE_PAGE{135, 110, 16, 92, 96, 8, {250, 44}, 6, 48, 6, 140, 6, 52, 24, 4, 68, 40, 26};
inline constexpr TeamPageSizes TALL_PAGE{145, 118, 28, 108, 120, 14, {250, 48}, 10, 56, 8, 200, 8, 64, 28, 6, 76, 46, 34};

inline const TeamPageSizes& team_page_sizes(bool is_tablet) { return is_tablet ? WIDE_PAGE : TALL_PAGE; }

}  // namespace zf
