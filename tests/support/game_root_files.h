// Files a test puts into a game root of its own: a plain square PNG, a short quiet tone, and
// copies of installed files (the game font and its fallback); and the folders a test's game
// runs in.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <system_error>

#include "engine/audio/audio_device.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace zf::test {

inline const std::string TEKO_FONT_FILE =
    std::string(ZF_SOURCE_DIR) + "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf";
inline const std::string DEJAVU_BOLD_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A square PNG of one colour.
inline void write_png(const std::string& path, int size, Color color) {
    Image image;
    image.width = image.height = size;
    image.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.set_pixel(x, y, color);
    image_write_png(image, path);
}

// A mono 16-bit WAV of a quiet tone (SDL_mixer reads it by content whatever its name).
inline void write_tone(const std::string& path, double seconds) {
    const int rate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string out = "RIFF";
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out += "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(2 * std::numbers::pi * 440 * i / rate))), 2);
    std::ofstream(path, std::ios::binary) << out;
}

inline void copy_file(const std::string& from, const std::string& to) {
    std::error_code ignored;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ignored);
}

// Points the player's folder and the game root at a test's own folders (both ending in '/'),
// opens the audio device on SDL's dummy driver and puts the game font and its fallback into
// the root.
inline void use_test_folders(const std::string& user_dir, const std::string& game_root) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio_init(true);
    files_set_user_dir(user_dir);
    files_set_game_root(game_root);
    copy_file(TEKO_FONT_FILE, game_root + "Teko-Bold.ttf");
    copy_file(DEJAVU_BOLD_FILE, game_root + "DejaVuSans-Bold.ttf");
}

}  // namespace zf::test
