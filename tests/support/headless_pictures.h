// Frames of a running engine drawn by the real headless renderer (SDL's offscreen driver on
// Mesa's llvmpipe), any of which a test can keep as an image and as a PNG under
// <build>/<folder>/ for a person to open.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"

namespace zf::test {

class HeadlessPictures {
public:
    // Draws every frame of engine from now on; false when this machine has no headless
    // renderer (the test then skips).
    bool open(Engine& engine, DrawList& frame_list, int width, int height) {
        EngineConfig config;
        config.headless = true;
        config.window_width = width;
        config.window_height = height;
        if (!backend_.open(config, "pictures")) return false;
        engine.draw_pass = [this, &engine, &frame_list] {
            compositor().build(engine.root(), frame_list);
            backend_.render(frame_list, {0, 0, 0, 1});
            if (capture_) shot_ = backend_.read_frame();
            backend_.present();
        };
        engine_ = &engine;
        return true;
    }
    ~HeadlessPictures() { backend_.close(); }

    // Draws one more frame and keeps it, also as <build>/<folder>/<name>.png.
    const Image& take(const std::string& folder, const std::string& name) {
        capture_ = true;
        engine_->step_frame();
        capture_ = false;
        const std::string path = std::string(ZF_BUILD_DIR) + "/" + folder;
        std::filesystem::create_directories(path);
        image_write_png(shot_, path + "/" + name + ".png");
        return shot_;
    }

private:
    SdlBackend backend_;
    Engine* engine_ = nullptr;
    Image shot_;
    bool capture_ = false;
};

}  // namespace zf::test
