#include "tools/assetgen/png_encoder.h"

#include <zlib.h>

#include <cstdlib>
#include <string>

namespace zf {

namespace {

// Filter types as numbered in a PNG row's leading byte.
enum Filter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };
constexpr int kFilterCount = 5;
constexpr int kAdaptive = -1;  // a plan that picks the filter row by row

uint8_t paeth_predictor(int left, int up, int corner) {
    int estimate = left + up - corner;
    int to_left = std::abs(estimate - left), to_up = std::abs(estimate - up), to_corner = std::abs(estimate - corner);
    if (to_left <= to_up && to_left <= to_corner) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(to_up <= to_corner ? up : corner);
}

// Writes the filtered row (without its type byte) into `out`. `previous` is the unfiltered
// row above, all zeros for the first row; `step` is the bytes per pixel.
void filter_row(Filter filter, const uint8_t* row, const uint8_t* previous, size_t length, int step, uint8_t* out) {
    for (size_t i = 0; i < length; ++i) {
        int left = i >= static_cast<size_t>(step) ? row[i - step] : 0;
        int up = previous[i];
        int corner = i >= static_cast<size_t>(step) ? previous[i - step] : 0;
        uint8_t prediction = 0;
        switch (filter) {
            case kNone: prediction = 0; break;
            case kSub: prediction = static_cast<uint8_t>(left); break;
            case kUp: prediction = static_cast<uint8_t>(up); break;
            case kAverage: prediction = static_cast<uint8_t>((left + up) / 2); break;
            case kPaeth: prediction = paeth_predictor(left, up, corner); break;
        }
        out[i] = static_cast<uint8_t>(row[i] - prediction);
    }
}

// Rows whose bytes sit near zero (read as signed) deflate best: the usual heuristic.
uint64_t row_cost(const uint8_t* filtered, size_t length) {
    uint64_t sum = 0;
    for (size_t i = 0; i < length; ++i) sum += static_cast<uint64_t>(std::abs(static_cast<int8_t>(filtered[i])));
    return sum;
}

// The scanlines with their filter bytes: every row with `plan`, or each row with the filter
// of least cost when `plan` is kAdaptive.
std::vector<uint8_t> filter_rows(const std::vector<uint8_t>& raw, int height, size_t stride, int step, int plan) {
    std::vector<uint8_t> out;
    out.reserve((stride + 1) * height);
    std::vector<uint8_t> zeros(stride, 0), candidate(stride), best(stride);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &raw[y * stride];
        const uint8_t* previous = y > 0 ? &raw[(y - 1) * stride] : zeros.data();
        Filter chosen = plan == kAdaptive ? kNone : static_cast<Filter>(plan);
        filter_row(chosen, row, previous, stride, step, best.data());
        if (plan == kAdaptive) {
            uint64_t best_cost = row_cost(best.data(), stride);
            for (int f = 1; f < kFilterCount; ++f) {
                filter_row(static_cast<Filter>(f), row, previous, stride, step, candidate.data());
                uint64_t cost = row_cost(candidate.data(), stride);
                if (cost < best_cost) best_cost = cost, chosen = static_cast<Filter>(f), best.swap(candidate);
            }
        }
        out.push_back(chosen);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

// Level 9 with the largest window and memory; empty on failure.
std::vector<uint8_t> deflate_bytes(const std::vector<uint8_t>& data, int strategy) {
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, strategy) != Z_OK) return {};
    std::vector<uint8_t> out(deflateBound(&stream, data.size()));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

// The smallest deflated stream over the filter plans and zlib strategies.
std::vector<uint8_t> smallest_stream(const std::vector<uint8_t>& raw, int height, size_t stride, int step,
                                     const std::vector<int>& plans, const std::vector<int>& strategies) {
    std::vector<uint8_t> best;
    for (int plan : plans) {
        std::vector<uint8_t> filtered = filter_rows(raw, height, stride, step, plan);
        for (int strategy : strategies) {
            std::vector<uint8_t> stream = deflate_bytes(filtered, strategy);
            if (!stream.empty() && (best.empty() || stream.size() < best.size())) best.swap(stream);
        }
    }
    return best;
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put_u32(out, static_cast<uint32_t>(data.size()));
    size_t type_at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, &out[type_at], static_cast<uInt>(4 + data.size()));
    put_u32(out, static_cast<uint32_t>(crc));
}

// Signature, header, the chunks before the pixels, the pixels and the end.
std::vector<uint8_t> assemble(int width, int height, uint8_t colour_type,
                              const std::vector<std::pair<const char*, std::vector<uint8_t>>>& extra,
                              const std::vector<uint8_t>& stream) {
    if (stream.empty()) return {};
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> out(signature, signature + 8);
    std::vector<uint8_t> header;
    put_u32(header, static_cast<uint32_t>(width));
    put_u32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, colour_type, 0, 0, 0});  // depth, type, deflate, filters, no interlace
    put_chunk(out, "IHDR", header);
    for (const auto& [type, data] : extra) put_chunk(out, type, data);
    put_chunk(out, "IDAT", stream);
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace

std::vector<uint8_t> encode_truecolour(const RgbaImage& image, bool keep_alpha) {
    const int step = keep_alpha ? 4 : 3;
    const size_t stride = static_cast<size_t>(image.width) * step;
    std::vector<uint8_t> raw;
    raw.reserve(stride * image.height);
    for (const uint8_t* p = image.pixels.data(); p < image.pixels.data() + image.pixels.size(); p += 4)
        raw.insert(raw.end(), p, p + step);
    // On our art these three plans come within a fraction of a percent of trying all five
    // filters with every strategy, at a fraction of the time.
    std::vector<uint8_t> stream = smallest_stream(raw, image.height, stride, step, {kAdaptive, kNone, kUp},
                                                  {Z_DEFAULT_STRATEGY});
    return assemble(image.width, image.height, keep_alpha ? 6 : 2, {}, stream);
}

std::vector<uint8_t> encode_indexed(const IndexedImage& image) {
    std::vector<uint8_t> palette, alpha;
    for (const Colour& c : image.palette) palette.insert(palette.end(), c.begin(), c.begin() + 3);
    // tRNS lists entries from the first; it can stop after the last one that is not opaque.
    size_t translucent = 0;
    for (size_t i = 0; i < image.palette.size(); ++i)
        if (image.palette[i][3] != 255) translucent = i + 1;
    for (size_t i = 0; i < translucent; ++i) alpha.push_back(image.palette[i][3]);
    std::vector<std::pair<const char*, std::vector<uint8_t>>> extra{{"PLTE", palette}};
    if (!alpha.empty()) extra.emplace_back("tRNS", alpha);
    // Palette indices gain nothing from filters; runs of one index sometimes pack best as
    // plain run lengths, which costs little to try.
    std::vector<uint8_t> stream = smallest_stream(image.indices, image.height, static_cast<size_t>(image.width), 1,
                                                  {kNone}, {Z_DEFAULT_STRATEGY, Z_RLE});
    return assemble(image.width, image.height, 3, extra, stream);
}

}  // namespace zf
