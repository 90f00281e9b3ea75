// Pictures of a test's engine drawn by the real headless renderer (GLES2 on llvmpipe) at 720 x
// 1280 unless a size is given. Once opened, every frame the engine runs is composed and drawn; take() keeps the next
// one, also as a PNG in a folder of the build for a person to open.
#pragma once

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"

namespace zf::test {

class HeadlessPictures {
public:
    // folder: under the build folder. False when this machine has no headless renderer.
    bool open(Engine& engine, DrawList& frame_list, const std::string& folder) {
        return open(engine, frame_list, 720, 1280, folder);
    }
    bool open(Engine& engine, DrawList& frame_list, int width, int height, const std::string& folder) {
        EngineConfig headless;
        headless.headless = true;
        headless.window_width = width;
        headless.window_height = height;
        if (!backend_.open(headless, folder)) return false;
        engine_ = &engine;
        folder_ = std::string(ZF_BUILD_DIR) + "/" + folder;
        engine.draw_pass = [this, &engine, &frame_list] {
            compositor().build(engine.root(), frame_list);
            backend_.render(frame_list, {0, 0, 0, 1});
            if (capture_) shot_ = backend_.read_frame();
            backend_.present();
        };
        return true;
    }
    HeadlessPictures() = default;
    ~HeadlessPictures() {
        if (engine_) engine_->draw_pass = nullptr;
        backend_.close();
    }
    HeadlessPictures(const HeadlessPictures&) = delete;
    HeadlessPictures& operator=(const HeadlessPictures&) = delete;

    // Draws one more frame and keeps it, also as <folder>/<name>.png.
    const Image& take(const std::string& name) {
        capture_ = true;
        engine_->step_frame();
        capture_ = false;
        std::filesystem::create_directories(folder_);
        image_write_png(shot_, folder_ + "/" + name + ".png");
        return shot_;
    }

    // Reads the game root built next to the tests, when it holds the given file (the real
    // logos and icons); otherwise the test's own root stays.
    static void use_built_game_root_with(const std::string& file) {
        const std::string built = std::string(ZF_BUILD_DIR) + "/game/";
        if (std::filesystem::exists(built + file)) files_set_game_root(built);
    }

    // The window behind the pictures, for tests of the window itself (its size, its events).
    SdlBackend& backend() { return backend_; }
    // Where a layout point lies in the window.
    Vec2 window_point(Vec2 layout) const { return backend_.viewport().offset() + layout * backend_.viewport().scale(); }
    // A left click at a point of the window, queued as SDL reports one; the engine takes it
    // when it polls the backend.
    static void click_window(Vec2 at) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(std::lround(at.x));
            event.button.y = static_cast<Sint32>(std::lround(at.y));
            SDL_PushEvent(&event);
        }
    }

private:
    SdlBackend backend_;
    Engine* engine_ = nullptr;
    std::string folder_;
    Image shot_;
    bool capture_ = false;
};

}  // namespace zf::test
