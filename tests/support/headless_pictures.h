// The real headless renderer behind a test's engine: every frame is composed and drawn as the
// game draws it, and take() keeps the next one, also as a PNG under <build>/<folder>/ for a
// person to open.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "engine/render/texture.h"

namespace zf::test {

class HeadlessPictures {
public:
    HeadlessPictures() = default;
    ~HeadlessPictures() {
        if (engine_) engine_->draw_pass = nullptr;
        backend_.close();
    }
    HeadlessPictures(const HeadlessPictures&) = delete;
    HeadlessPictures& operator=(const HeadlessPictures&) = delete;

    // Draws the engine's frames at this size into frame_list and the renderer; false when
    // this machine has no headless renderer.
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

    // Runs one more frame and keeps it, also written as <name>.png.
    const Image& take(const std::string& name) {
        capture_ = true;
        engine_->step_frame();
        capture_ = false;
        std::filesystem::create_directories(folder_);
        image_write_png(shot_, folder_ + "/" + name + ".png");
        return shot_;
    }

private:
    SdlBackend backend_;
    Engine* engine_ = nullptr;
    std::string folder_;
    Image shot_;
    bool capture_ = false;
};

}  // namespace zf::test
