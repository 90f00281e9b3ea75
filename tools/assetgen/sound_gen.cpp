// zf_sound_gen KIND OUT.wav: renders one of the game's sounds to a 16-bit 44.1 kHz WAV.
// KIND is click, goal, menu or stadium. The seeds are fixed, so the output never changes
// unless the generator does.
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "tools/assetgen/sounds.h"

namespace {

struct Kind {
    const char* name;
    zf::Sound (*make)(uint64_t);
    uint64_t seed;
};

constexpr Kind kKinds[] = {
    {"click", zf::make_click, 0xC11C},
    {"goal", zf::make_goal_fanfare, 0x60A1},
    {"menu", zf::make_menu_music, 0x3E9A},
    {"stadium", zf::make_stadium_loop, 0x57AD},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        zf::log_line("[Assets] usage: zf_sound_gen click|goal|menu|stadium OUT.wav");
        return 2;
    }
    const std::string kind = argv[1];
    for (const Kind& k : kKinds) {
        if (kind != k.name) continue;
        zf::Sound sound = k.make(k.seed);
        if (!zf::write_wav(argv[2], sound)) return 1;
        char line[160];
        std::snprintf(line, sizeof line, "[Assets] %s: %.3f s, %zu channel(s), peak %.2f dBFS", k.name, sound.seconds(),
                      sound.channels.size(), zf::peak_dbfs(sound));
        zf::log_line(line);
        return 0;
    }
    zf::log_line("[Assets] unknown sound kind '" + kind + "' (expected click, goal, menu or stadium)");
    return 2;
}
