// Draws a frame's draw list with OpenGL ES 2 (WebGL 1 in the browser, Mesa's GLES2 on the
// desktop, llvmpipe when headless).
//
// Two programs share one vertex shader: positions in layout pixels are placed in clip space
// by a scale and an origin (the layout's place on the buffer, engine/core/viewport.h),
// colours arrive as normalised bytes, and a shape's fading edge (a stroke's sides, a
// circle's rim) is applied per pixel. Textured commands multiply by their texture
// (a 1 x 1 white one stands in for a texture that cannot be drawn); commands without a
// texture use a program that does not sample at all. All vertices and indices go up in one
// buffer each per frame; each command points the attributes at its own first vertex, because
// its indices count from there; big frames are drawn and flushed in parts (FLUSH_INDICES).
// Without 32-bit indices (a WebGL 1 extension) each command's indices are narrowed to 16 bits
// on the way (commands of more than 65536 vertices are skipped).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/viewport.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace zf {

class GlDrawer {
public:
    GlDrawer() = default;
    ~GlDrawer();
    GlDrawer(const GlDrawer&) = delete;
    GlDrawer& operator=(const GlDrawer&) = delete;

    // Makes the program, buffers and white texture on the current context. False (with a
    // console line) when the shaders do not build.
    bool create(bool wide_indices);
    // Frees everything made on the context (call while it is current).
    void destroy();
    // Forgets the GPU objects without freeing them: the context that held them is gone.
    void forget();

    // Clears and draws a frame into a drawing buffer of buffer_w x buffer_h pixels, with the
    // layout placed as `placement` (in buffer pixels) says; bands beside it get their colour
    // and nothing of the frame.
    void render(const DrawList& list, Color clear_color, const Viewport& placement, int buffer_w, int buffer_h);
    // Reads the drawing buffer back, top row first.
    Image read_pixels(int buffer_w, int buffer_h) const;
    // Waits until every queued draw has finished (for benchmarks).
    void finish() const;

private:
    struct Uploaded {
        unsigned texture = 0;
        uint32_t version = 0;
        int width = 0, height = 0;
        bool linear = true;
    };

    struct Program {
        unsigned id = 0;
        int scale_uniform = -1;
        int origin_uniform = -1;
    };

    bool wide_indices_ = false;
    Program textured_, untextured_;
    unsigned current_program_ = 0;
    unsigned vertex_buffer_ = 0, index_buffer_ = 0, white_texture_ = 0;
    std::unordered_map<TextureId, Uploaded> textures_;
    std::vector<uint16_t> short_indices_;
    uint32_t unflushed_indices_ = 0;  // drawn since the last flush

    unsigned texture_for(TextureId id);
    void forget_destroyed_textures();
    Viewport placement_;
    int buffer_h_ = 0;

    void clear(Color clear_color, int buffer_w, int buffer_h);
    void set_scissor(const DrawCommand& cmd);
    void draw_command(const DrawList& list, size_t index);
    // Draws count indices of the bound index buffer from first, flushing every FLUSH_INDICES.
    void draw_elements(uint32_t first, uint32_t count);
};

}  // namespace zf
