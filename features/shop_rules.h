// The shop's rules apart from its page: the skins and hats it lists, what each card's button
// says, the watch-video button's countdown and when the shop's red dot shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "state/profile.h"

namespace zf {

struct ShopSkinEntry {
    std::string_view id;        // ball skin id
    std::string_view name_key;  // menu text key of its name
    Color color;                // the card's swatch
};

// In the order the shop shows them.
inline constexpr std::array<ShopSkinEntry, 7> SHOP_BALL_SKINS = {{
    {"default", "SKIN_CLASSIC", Color::rgba8(255, 255, 255)},
    {"gold", "SKIN_GOLD", Color::rgba8(255, 190, 0)},
    {"neon", "SKIN_NEON", Color::rgba8(90, 255, 50)},
    {"chrome", "SKIN_CHROME", Color::rgba8(255, 255, 255)},
    {"lava", "SKIN_LAVA", Color::rgba8(255, 80, 20)},
    {"ice", "SKIN_ICE", Color::rgba8(100, 230, 255)},
    {"obsidian", "SKIN_OBSIDIAN", Color::rgba8(140, 60, 220)},
}};

struct ShopHatEntry {
    std::string_view id;  // hat id, "none" takes the hat off; the image comes from the hat table
    std::string_view name_key;
};

// The shop's own order, not the hat table's.
inline constexpr std::array<ShopHatEntry, 5> SHOP_HATS = {{
    {"none", "HAT_NONE"},
    {"kings_crown", "HAT_KINGS_CROWN"},
    {"queens_crown", "HAT_QUEENS_CROWN"},
    {"viking_helmet", "HAT_VIKING"},
    {"magic_hat", "HAT_MAGIC"},
}};

enum class EquipButton {
    equipped,  // the item in use: no action of its own
    equip,
    unequip,  // the "none" hat while a hat is worn
};

// The button of an item's card, given the id in use.
EquipButton equip_button(std::string_view item_id, std::string_view equipped_id);

// The watch-video button during the cooldown: "⏳ 09:59" for 599.5 seconds left.
std::string video_cooldown_text(double seconds_left);

// Whether something waits in the shop: a finished quest not yet claimed, the day's free
// wheel spin, a spin earned by a video, or a video spin still to take today.
bool shop_has_something_waiting(const SavedProfile& profile);

}  // namespace zf
