// Writing a shape straight into a draw list's buffers: room for the shape is made once, up
// front, and vertices and indices are then stored through raw pointers, so a primitive costs
// no allocation and no per-element bounds checks. The tessellator and the style boxes write
// this way; the font's glyph quads share reserve_more.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace zf {

// Grows a buffer geometrically so that reserving per primitive never reallocates per primitive.
template <typename T>
void reserve_more(std::vector<T>& v, size_t extra) {
    if (v.capacity() < v.size() + extra) v.reserve(std::max(v.size() + extra, v.capacity() * 2));
}

// One shape's vertices and triangles, drawn with one texture. The counts given are an upper
// bound (exact for most shapes); what is left unused is trimmed when the writer goes out of
// scope, and the command's index count settled.
class DrawListWriter {
public:
    DrawListWriter(DrawList& dl, TextureId texture, size_t vertex_count, size_t index_count) : dl_(dl) {
        reserve_more(dl.vertices, vertex_count);
        reserve_more(dl.indices, index_count);
        next_ = dl.reserve(texture, vertex_count, index_count);
        const size_t vertex_start = dl.vertices.size();
        index_start_ = dl.indices.size();
        dl.vertices.resize(vertex_start + vertex_count);
        dl.indices.resize(index_start_ + index_count);
        vertex_at_ = dl.vertices.data() + vertex_start, vertex_end_ = dl.vertices.data() + dl.vertices.size();
        index_at_ = dl.indices.data() + index_start_, index_end_ = dl.indices.data() + dl.indices.size();
    }
    ~DrawListWriter() {
        const size_t indices = size_t(index_at_ - (dl_.indices.data() + index_start_));
        dl_.vertices.resize(size_t(vertex_at_ - dl_.vertices.data()));
        dl_.indices.resize(index_start_ + indices);
        dl_.commands.back().index_count += static_cast<uint32_t>(indices);
    }
    DrawListWriter(const DrawListWriter&) = delete;
    DrawListWriter& operator=(const DrawListWriter&) = delete;

    // The index the next vertex will get.
    uint32_t next_vertex() const { return next_; }

    uint32_t vertex(Vec2 pos, uint32_t color, Vec2 uv = {}, EdgeFade edge = {}) {
        assert(vertex_at_ < vertex_end_);
        *vertex_at_++ = {pos, uv, color, edge};
        return next_++;
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        assert(index_at_ + 3 <= index_end_);
        index_at_[0] = a, index_at_[1] = b, index_at_[2] = c;
        index_at_ += 3;
    }
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

private:
    DrawList& dl_;
    uint32_t next_ = 0;
    size_t index_start_ = 0;
    DrawVertex *vertex_at_ = nullptr, *vertex_end_ = nullptr;
    uint32_t *index_at_ = nullptr, *index_end_ = nullptr;
};

}  // namespace zf
