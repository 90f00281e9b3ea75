/*
 * Turns a draw list into OpenGL ES 2 calls. Once the programs, buffers and white texture exist,
 * each frame clears the buffer, uploads the shared vertices, sets both programs' uniforms and
 * walks the commands in list order, choosing scissor, program and texture for each. Textures are
 * uploaded lazily, when a command first needs them or their version, filter or size has changed.
 * The placement, buffer height, current program and count of unflushed indices are frame state
 * that render() sets before the helpers read it. Everything relies on the GL context being
 * current, and on the buffers bound at the start of the frame staying bound throughout.
 */
#include "engine/platform/gl/gl_drawer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/log.h"

namespace zf {

namespace {

// Both programs are linked with these same locations, so attribute arrays and pointers stay valid
// when the program is switched between commands.
constexpr GLuint ATTRIBUTE_POS = 0, ATTRIBUTE_UV = 1, ATTRIBUTE_COLOR = 2, ATTRIBUTE_EDGE = 3;
// A 16-bit index reaches vertices 0 to 65535, which is 65536 of them.
constexpr uint32_t SHORT_INDEX_LIMIT = 65536;
// A software GL (Mesa's llvmpipe, headless) sets triangles up on this thread and rasterises
// them on its own threads only once they are flushed; handing a big frame over in parts of
// this many indices lets it rasterise one part while the next is set up.
constexpr uint32_t FLUSH_INDICES = 15000;

// Maps layout pixels to clip space, with y subtracted because layout rows run downwards and clip
// space runs upwards. With a buffer 200 wide, a scale of 1 and the layout starting at pixel 50,
// u_scale.x is 0.01 and u_origin.x is -0.5, so x = 0 lands at -0.5, which is pixel 50 again.
const char* const VERTEX_SHADER = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec4 a_edge;
uniform vec2 u_scale;
uniform vec2 u_origin;
varying vec2 v_uv;
varying vec4 v_edge;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_pos.x * u_scale.x + u_origin.x, u_origin.y - a_pos.y * u_scale.y, 0.0, 1.0);
    v_uv = a_uv;
    v_edge = a_edge;
    v_color = a_color;
}
)";

// Large glyph atlases need more than mediump's 10 bits of texture coordinate. A shape's
// fading edge is worked out here from its edge coordinates (see EdgeFade).
const char* const FRAGMENT_COMMON = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_uv;
varying vec4 v_edge;
varying vec4 v_color;
// Without highp, squaring offsets of a few hundred would overflow, so the offset is scaled
// down before it is measured.
float offset_length(vec2 v) {
#ifdef GL_FRAGMENT_PRECISION_HIGH
    return length(v);
#else
    float m = max(abs(v.x), abs(v.y));
    return m > 0.0 ? m * length(v / m) : 0.0;
#endif
}
vec4 faded_color() {
    float across = abs(offset_length(v_edge.xy) - v_edge.z) - v_edge.w;
    return vec4(v_color.rgb, v_color.a * (1.0 - clamp(across, 0.0, 1.0)));
}
)";

// faded_color() keeps full alpha while the distance from the edge ring is within v_edge.w, then
// fades to nothing over one more unit. An edge of (10.5, 0, 10, 0) gives across = 0.5 and half the
// alpha; an all-zero edge gives 0 and leaves the colour untouched.
const char* const FRAGMENT_TEXTURED = R"(
uniform sampler2D u_texture;
void main() {
    gl_FragColor = faded_color() * texture2D(u_texture, v_uv);
}
)";

// Commands without a texture skip the sampling, which is most of a pixel's cost in llvmpipe.
const char* const FRAGMENT_UNTEXTURED = R"(
void main() {
    gl_FragColor = faded_color();
}
)";

// Returns 0 after logging and deleting the shader when compilation fails, so callers only test for
// zero. The log buffer starts zeroed and therefore prints as an empty string if the driver writes
// nothing.
GLuint compile_shader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    log_line(std::string("[Render] shader did not compile: ") + info);
    glDeleteShader(shader);
    return 0;
}

// Joins the shared fragment code and the given main into one source; the temporary string lives
// until compile_shader() returns. Returns 0 if either stage or the link fails.
GLuint link_program(const char* fragment_main) {
    GLuint vertex = compile_shader(GL_VERTEX_SHADER, VERTEX_SHADER);
    GLuint fragment = compile_shader(GL_FRAGMENT_SHADER, (std::string(FRAGMENT_COMMON) + fragment_main).c_str());
    if (!vertex || !fragment) {
        // One of the two may be 0 here, which glDeleteShader ignores.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Bindings take effect only at the next link, so they have to come before glLinkProgram.
    glBindAttribLocation(program, ATTRIBUTE_POS, "a_pos");
    glBindAttribLocation(program, ATTRIBUTE_UV, "a_uv");
    glBindAttribLocation(program, ATTRIBUTE_COLOR, "a_color");
    glBindAttribLocation(program, ATTRIBUTE_EDGE, "a_edge");
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them now and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    char info[512] = {};
    glGetProgramInfoLog(program, sizeof info, nullptr, info);
    log_line(std::string("[Render] shader program did not link: ") + info);
    glDeleteProgram(program);
    return 0;
}

// Acts on whichever texture is bound, so the caller binds first. The minifying filter has to be
// set even for plain textures: GL's default expects mipmaps, and none are made here.
void set_filter(bool linear) {
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// WebGL 1 draws textures of any size only without mipmaps and with clamped edges.
GLuint new_texture(bool linear) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // The texture is still bound on return, and create() uploads the white pixel relying on that.
    glBindTexture(GL_TEXTURE_2D, texture);
    set_filter(linear);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

// Makes no GL call, so the GPU objects are given back only by destroy(), which has to run
// beforehand.
GlDrawer::~GlDrawer() = default;

bool GlDrawer::create(bool wide_indices) {
    wide_indices_ = wide_indices;
    textured_.id = link_program(FRAGMENT_TEXTURED);
    untextured_.id = link_program(FRAGMENT_UNTEXTURED);
    if (!textured_.id || !untextured_.id) return false;
    for (Program* program : {&textured_, &untextured_}) {
        program->scale_uniform = glGetUniformLocation(program->id, "u_scale");
        program->origin_uniform = glGetUniformLocation(program->id, "u_origin");
    }
    glUseProgram(textured_.id);
    // Sampler uniforms belong to the program in use, hence the glUseProgram just before. Unit 0
    // matches the GL_TEXTURE0 that render() activates.
    glUniform1i(glGetUniformLocation(textured_.id, "u_texture"), 0);
    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &index_buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    glEnableVertexAttribArray(ATTRIBUTE_POS);
    glEnableVertexAttribArray(ATTRIBUTE_UV);
    glEnableVertexAttribArray(ATTRIBUTE_COLOR);
    glEnableVertexAttribArray(ATTRIBUTE_EDGE);

    // Multiplying by white leaves the command's own colour and fade unchanged.
    const uint8_t white[4] = {255, 255, 255, 255};
    white_texture_ = new_texture(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    // Straight alpha: colours are blended by their alpha, and the buffer keeps full alpha.
    glEnable(GL_BLEND);
    // The separate alpha factors keep the buffer opaque: the clear writes alpha 1, and drawing at
    // alpha 0.3 over it gives 0.3 + 1 * 0.7 = 1. Using the colour factors for alpha as well would
    // give 0.79.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    return true;
}

// Ends by zeroing every id, so a second call finds nothing to delete.
void GlDrawer::destroy() {
    for (auto& [id, uploaded] : textures_) glDeleteTextures(1, &uploaded.texture);
    if (white_texture_) glDeleteTextures(1, &white_texture_);
    if (vertex_buffer_) glDeleteBuffers(1, &vertex_buffer_);
    if (index_buffer_) glDeleteBuffers(1, &index_buffer_);
    for (Program* program : {&textured_, &untextured_})
        if (program->id) glDeleteProgram(program->id);
    forget();
}

// With the program ids at 0, render() returns at once until create() has run again. The emptied
// texture map makes each texture upload afresh on its next use.
void GlDrawer::forget() {
    textures_.clear();
    white_texture_ = vertex_buffer_ = index_buffer_ = 0;
    textured_ = untextured_ = {};
}

// Returns the GL texture for a registry id, uploading only when something changed. It may leave
// another texture bound, or bind nothing at all, so the caller has to bind the result.
unsigned GlDrawer::texture_for(TextureId id) {
    if (id == 0) return white_texture_;
    TextureInfo info = texture_info(id);
    if (!info.image || !info.image->valid()) return white_texture_;
    // A new entry starts with texture 0 and size 0 x 0, so the first upload of a non-empty image
    // takes the glTexImage2D branch that allocates storage.
    Uploaded& up = textures_[id];
    if (up.texture && up.version == info.version && up.linear == info.linear_filter) return up.texture;
    if (!up.texture) up.texture = new_texture(info.linear_filter);
    glBindTexture(GL_TEXTURE_2D, up.texture);
    // A texture made just above already has the right filter; this is for one whose filter changed
    // after an earlier upload.
    if (up.linear != info.linear_filter) set_filter(info.linear_filter);
    const uint8_t* pixels = info.image->rgba.data();
    // New pixels of the same size overwrite the existing storage; a different size needs new
    // storage.
    if (up.width != info.width || up.height != info.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, info.width, info.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, info.width, info.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    up.width = info.width;
    up.height = info.height;
    up.version = info.version;
    up.linear = info.linear_filter;
    return up.texture;
}

// Textures removed from the registry give their GPU memory back.
void GlDrawer::forget_destroyed_textures() {
    // erase() returns the following entry, so the iterator is advanced by hand only when an entry
    // is kept.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (texture_info(it->first).image) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = textures_.erase(it);
    }
}

void GlDrawer::set_scissor(const DrawCommand& cmd) {
    // Beside bands every command is kept inside the layout; otherwise only clipped ones.
    const Rect layout{0, 0, placement_.layout_size().x, placement_.layout_size().y};
    if (!cmd.clipped && !placement_.banded()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // An unclipped command gets here only beside bands and is held to the layout; a clipped one
    // uses its own rectangle, cut to the layout when there are bands.
    const Rect clip = !cmd.clipped ? layout : placement_.banded() ? cmd.clip.intersect(layout) : cmd.clip;
    const float scale = placement_.scale();
    const Vec2 origin = placement_.offset();
    // Edges are rounded outwards so that partly covered pixels are kept. With origin 0 and scale
    // 1.5, a clip from 1 to 2 covers 1.5 to 3 and becomes pixels 1 to 3.
    int left = static_cast<int>(std::floor(origin.x + clip.x * scale));
    int top = static_cast<int>(std::floor(origin.y + clip.y * scale));
    int right = static_cast<int>(std::ceil(origin.x + (clip.x + clip.w) * scale));
    // In the buffer, a bottom edge at 200 of 600 rows becomes a GL y of 400. Sizes are held at
    // zero or more, because glScissor rejects a negative one and would keep the previous
    // rectangle.
    int bottom = static_cast<int>(std::ceil(origin.y + (clip.y + clip.h) * scale));
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom of the canvas.
    glScissor(left, buffer_h_ - bottom, std::max(0, right - left), std::max(0, bottom - top));
}

// Draws one command, skipping empty ones before any GL state is touched. render() must have
// uploaded the vertices and bound both buffers already.
void GlDrawer::draw_command(const DrawList& list, size_t index) {
    const DrawCommand& cmd = list.commands[index];
    if (cmd.index_count == 0) return;
    if (cmd.clipped && (cmd.clip.w <= 0 || cmd.clip.h <= 0)) return;
    uint32_t vertex_count = list.vertex_end(index) - cmd.vertex_offset;
    if (!wide_indices_ && vertex_count > SHORT_INDEX_LIMIT) return;
    set_scissor(cmd);
    const Program& program = cmd.texture ? textured_ : untextured_;
    // Switches only when needed; the uniforms of both programs were set at the start of the frame,
    // so a switch needs nothing more.
    if (program.id != current_program_) {
        glUseProgram(program.id);
        current_program_ = program.id;
    }
    if (cmd.texture) glBindTexture(GL_TEXTURE_2D, texture_for(cmd.texture));

    // With a vertex buffer bound, attribute pointers are byte offsets into it. For a command
    // starting at vertex 10, index 0 reads the bytes at 10 * sizeof(DrawVertex).
    const auto first = static_cast<uintptr_t>(cmd.vertex_offset) * sizeof(DrawVertex);
    const GLsizei stride = sizeof(DrawVertex);
    glVertexAttribPointer(ATTRIBUTE_POS, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(first + offsetof(DrawVertex, pos)));
    glVertexAttribPointer(ATTRIBUTE_UV, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(first + offsetof(DrawVertex, uv)));
    glVertexAttribPointer(ATTRIBUTE_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(first + offsetof(DrawVertex, color)));
    glVertexAttribPointer(ATTRIBUTE_EDGE, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(first + offsetof(DrawVertex, edge)));
    if (wide_indices_) {
        draw_elements(cmd.index_offset, cmd.index_count);
        return;
    }
    const uint32_t* indices = list.indices.data() + cmd.index_offset;
    // Narrows each index to 16 bits. No value is lost as long as indices stay below the command's
    // vertex count, which was limited to 65536 above.
    short_indices_.assign(indices, indices + cmd.index_count);
    // Refills the index buffer for this command alone, which is why the draw below starts at 0 and
    // not at index_offset.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(short_indices_.size() * sizeof(uint16_t)),
                 short_indices_.data(), GL_STREAM_DRAW);
    draw_elements(0, cmd.index_count);
}

// The unflushed count carries over between commands and is below FLUSH_INDICES at each pass, so a
// piece is never empty. With 5000 pending, 40000 indices go out as 10000, 15000 and 15000, with a
// flush after each. FLUSH_INDICES is a multiple of 3, so commands made of whole triangles are
// never cut inside one.
void GlDrawer::draw_elements(uint32_t first, uint32_t count) {
    const GLenum type = wide_indices_ ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    const uintptr_t size = wide_indices_ ? sizeof(uint32_t) : sizeof(uint16_t);
    while (count > 0) {
        const uint32_t piece = std::min(count, FLUSH_INDICES - unflushed_indices_);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece), type, reinterpret_cast<const void*>(first * size));
        first += piece, count -= piece, unflushed_indices_ += piece;
        if (unflushed_indices_ >= FLUSH_INDICES) {
            glFlush();
            unflushed_indices_ = 0;
        }
    }
}

// The whole buffer in the frame's clear colour, or in the band colour with the layout's
// area cleared on its own.
void GlDrawer::clear(Color clear_color, int buffer_w, int buffer_h) {
    glViewport(0, 0, buffer_w, buffer_h);
    // glClear obeys the scissor, so a rectangle left on would leave part of the buffer uncleared.
    glDisable(GL_SCISSOR_TEST);
    const Color whole = placement_.banded() ? Viewport::BAND_COLOR : clear_color;
    glClearColor(whole.r, whole.g, whole.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!placement_.banded()) return;
    const Rect area = placement_.area();
    // Both edges are rounded on their own and the width is their difference. An area at 10.5 with
    // width 99.8 covers pixels 11 to 110, whereas a rounded width of 100 would end at 111.
    const int left = static_cast<int>(std::lround(area.x));
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, 0, static_cast<int>(std::lround(area.x + area.w)) - left, buffer_h);
    glClearColor(clear_color.r, clear_color.g, clear_color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// The buffer sizes must not be zero, as the uniforms divide by them. An empty list still leaves a
// cleared frame.
void GlDrawer::render(const DrawList& list, Color clear_color, const Viewport& placement, int buffer_w,
                      int buffer_h) {
    if (!textured_.id) return;
    // Stored first because clear() and set_scissor() read these members.
    placement_ = placement;
    buffer_h_ = buffer_h;
    forget_destroyed_textures();
    clear(clear_color, buffer_w, buffer_h);
    if (list.vertices.empty() || list.indices.empty()) return;

    const float scale = placement.scale();
    const Vec2 origin = placement.offset();
    // Uniforms are kept per program, so each needs its own copy of this frame's placement.
    for (const Program* program : {&untextured_, &textured_}) {
        glUseProgram(program->id);
        glUniform2f(program->scale_uniform, 2.0f * scale / static_cast<float>(buffer_w),
                    2.0f * scale / static_cast<float>(buffer_h));
        glUniform2f(program->origin_uniform, 2.0f * origin.x / static_cast<float>(buffer_w) - 1.0f,
                    1.0f - 2.0f * origin.y / static_cast<float>(buffer_h));
    }
    // True because the loop above ends with the textured program in use; reversing its order would
    // make draw_command() skip a switch it needs.
    current_program_ = textured_.id;
    unflushed_indices_ = 0;
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    if (wide_indices_)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
    // With the depth test off, list order decides what covers what.
    for (size_t i = 0; i < list.commands.size(); ++i) draw_command(list, i);
    glDisable(GL_SCISSOR_TEST);
}

Image GlDrawer::read_pixels(int buffer_w, int buffer_h) const {
    Image img;
    img.width = buffer_w;
    img.height = buffer_h;
    img.rgba.resize(static_cast<size_t>(buffer_w) * buffer_h * 4);
    glReadPixels(0, 0, buffer_w, buffer_h, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // GL counts rows from the bottom; images go top row first.
    const size_t row = static_cast<size_t>(buffer_w) * 4;
    // Swaps rows pairwise from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places,
    // and row 2 stays.
    for (int y = 0; y < buffer_h / 2; ++y)
        std::swap_ranges(img.rgba.begin() + static_cast<long>(y * row), img.rgba.begin() + static_cast<long>((y + 1) * row),
                         img.rgba.begin() + static_cast<long>((buffer_h - 1 - y) * row));
    return img;
}

void GlDrawer::finish() const { glFinish(); }

}  // namespace zf
