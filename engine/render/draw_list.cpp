// Draw list buffers, clipping and replay. The shape tessellation lives in tessellate.cpp.
#include "engine/render/draw_list.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

namespace zf {

void DrawList::clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clip_stack_.clear();
}

void DrawList::push_clip(const Rect& r) {
    Rect clip = clip_stack_.empty() ? r : clip_stack_.back().intersect(r);
    clip_stack_.push_back(clip);
}

void DrawList::pop_clip() {
    if (!clip_stack_.empty()) clip_stack_.pop_back();
}

void DrawList::ensure_command(TextureId texture) {
    bool clipped = !clip_stack_.empty();
    Rect clip = clipped ? clip_stack_.back() : Rect{};
    if (!commands.empty()) {
        DrawCommand& last = commands.back();
        bool same_clip = last.clipped == clipped && (!clipped || last.clip == clip);
        if (same_clip && last.texture == texture) return;
        // Untextured shapes sample (0, 0): a texture with white there serves them too, so
        // text and shapes in between share one command. A run that began untextured stays a
        // command of its own: the drawer fills it without sampling, cheaper per pixel.
        if (same_clip && texture == 0 && texture_has_white_origin(last.texture)) return;
        if (last.index_count == 0) {  // reuse an empty command instead of leaving it behind
            last.texture = texture;
            last.clipped = clipped;
            last.clip = clip;
            last.vertex_offset = static_cast<uint32_t>(vertices.size());
            return;
        }
    }
    commands.push_back(
        {texture, clip, clipped, static_cast<uint32_t>(indices.size()), 0, static_cast<uint32_t>(vertices.size())});
}

uint32_t DrawList::reserve(TextureId texture, size_t vertex_count, size_t index_count) {
    ensure_command(texture);
    // Grow geometrically: exact reserves would reallocate on every shape.
    if (vertices.capacity() < vertices.size() + vertex_count)
        vertices.reserve(std::max(vertices.size() + vertex_count, vertices.capacity() * 2));
    if (indices.capacity() < indices.size() + index_count)
        indices.reserve(std::max(indices.size() + index_count, indices.capacity() * 2));
    return static_cast<uint32_t>(vertices.size()) - commands.back().vertex_offset;
}

static uint32_t modulate_packed(uint32_t packed, const Color& m) {
    uint8_t c[4];
    std::memcpy(c, &packed, 4);
    const float f[4] = {m.r, m.g, m.b, m.a};
    for (int i = 0; i < 4; ++i) {
        float v = c[i] * std::clamp(f[i], 0.0f, 1.0f);
        c[i] = static_cast<uint8_t>(v + 0.5f);
    }
    uint32_t out;
    std::memcpy(&out, c, 4);
    return out;
}

void DrawList::append(const DrawList& src, const Transform2D& xf, Color modulate) {
    if (src.indices.empty()) return;
    const bool tinted = !(modulate == Color{1, 1, 1, 1});
    for (size_t c = 0; c < src.commands.size(); ++c) {
        const DrawCommand& cmd = src.commands[c];
        if (cmd.index_count == 0) continue;
        if (cmd.clipped) push_clip(xf.apply(cmd.clip));
        bool clipped_away = !clip_stack_.empty() && clip_stack_.back().empty();
        if (!clipped_away) {
            const uint32_t first = cmd.vertex_offset, end = src.vertex_end(c);
            const uint32_t base = reserve(cmd.texture, end - first, cmd.index_count);
            for (uint32_t v = first; v < end; ++v) {
                const DrawVertex& sv = src.vertices[v];
                vertices.push_back(
                    {xf.apply(sv.pos), sv.uv, tinted ? modulate_packed(sv.color, modulate) : sv.color, sv.edge});
            }
            const uint32_t* in = src.indices.data() + cmd.index_offset;
            for (uint32_t i = 0; i < cmd.index_count; ++i) indices.push_back(base + in[i]);
            commands.back().index_count += cmd.index_count;
        }
        if (cmd.clipped) pop_clip();
    }
}

}  // namespace zf
