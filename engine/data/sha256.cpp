/*
 * Computes SHA-256 digests of byte strings. update hashes whole 64-byte blocks straight from the
 * caller's memory and keeps a remainder of under 64 bytes in block_ for the next call. finish pads
 * that remainder, adds the message length, compresses one or two last blocks and writes state_ out
 * as the digest. It then resets the object, so one hasher can serve several messages in turn.
 */
#include "engine/data/sha256.h"

#include <algorithm>
#include <cstring>

namespace zf {

namespace {

// First 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr uint32_t ROUND_CONSTANTS[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// First 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<uint32_t, 8> INITIAL_STATE = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

// n has to lie within 1 to 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
constexpr uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
constexpr uint32_t big_sigma0(uint32_t x) { return rotr(x, 2) ^ rotr(x, 13) ^ rotr(x, 22); }
constexpr uint32_t big_sigma1(uint32_t x) { return rotr(x, 6) ^ rotr(x, 11) ^ rotr(x, 25); }
constexpr uint32_t small_sigma0(uint32_t x) { return rotr(x, 7) ^ rotr(x, 18) ^ (x >> 3); }
constexpr uint32_t small_sigma1(uint32_t x) { return rotr(x, 17) ^ rotr(x, 19) ^ (x >> 10); }
// Each bit of x picks the bit of y where it is 1 and the bit of z where it is 0.
constexpr uint32_t choose(uint32_t x, uint32_t y, uint32_t z) { return (x & y) ^ (~x & z); }
// Each result bit is the one that at least two of the three inputs share.
constexpr uint32_t majority(uint32_t x, uint32_t y, uint32_t z) { return (x & y) ^ (x & z) ^ (y & z); }

uint32_t load_big_endian(const uint8_t* bytes) {
    // The casts come before the shifts because a uint8_t would otherwise promote to a signed int,
    // which a byte of 0x80 or more overflows when shifted by 24.
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
}

void store_big_endian(uint8_t* bytes, uint32_t word) {
    bytes[0] = uint8_t(word >> 24);
    bytes[1] = uint8_t(word >> 16);
    bytes[2] = uint8_t(word >> 8);
    bytes[3] = uint8_t(word);
}

}  // namespace

Sha256::Sha256() { reset(); }

// block_ keeps its old bytes: those from block_used_ on are overwritten before a block is hashed.
void Sha256::reset() {
    state_ = INITIAL_STATE;
    block_used_ = 0;
    message_bytes_ = 0;
}

// Reads exactly 64 bytes at block and folds them into state_. The sums rely on unsigned arithmetic
// wrapping modulo 2^32.
void Sha256::compress(const uint8_t* block) {
    uint32_t schedule[64];
    for (int t = 0; t < 16; ++t) schedule[t] = load_big_endian(block + 4 * t);
    for (int t = 16; t < 64; ++t) {
        schedule[t] =
            small_sigma1(schedule[t - 2]) + schedule[t - 7] + small_sigma0(schedule[t - 15]) + schedule[t - 16];
    }

    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
    for (int t = 0; t < 64; ++t) {
        uint32_t t1 = h + big_sigma1(e) + choose(e, f, g) + ROUND_CONSTANTS[t] + schedule[t];
        uint32_t t2 = big_sigma0(a) + majority(a, b, c);
        // The values move down from h to a, so each is read before it is overwritten; t1 and t2
        // must be worked out first, from the old values.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding to the previous state instead of replacing it chains the blocks, so the digest
    // depends on all of them and on their order.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
    state_[5] += f;
    state_[6] += g;
    state_[7] += h;
}

void Sha256::update(std::string_view bytes) {
    auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t left = bytes.size();
    // An empty view may hold a null pointer, which must not reach memcpy.
    if (left == 0) return;
    message_bytes_ += left;
    // Top up a partly filled block first, then hash whole blocks straight from the input.
    if (block_used_ > 0) {
        // With 60 bytes held and 10 coming in, take is 4: the block is completed and hashed, and
        // the other 6 bytes are stored at the end.
        size_t take = std::min(left, block_.size() - block_used_);
        std::memcpy(block_.data() + block_used_, data, take);
        block_used_ += take;
        data += take;
        left -= take;
        if (block_used_ < block_.size()) return;
        compress(block_.data());
        block_used_ = 0;
    }
    for (; left >= block_.size(); data += block_.size(), left -= block_.size()) compress(data);
    // Fewer than 64 bytes are left and block_ is empty at this point, so the rest goes to its
    // start. block_used_ therefore stays below 64 between calls.
    if (left > 0) std::memcpy(block_.data(), data, left);
    block_used_ = left;
}

Sha256Digest Sha256::finish() {
    // Padding: a 1 bit, zeros up to 56 bytes into a block, then the bit length, big-endian.
    uint64_t bit_length = message_bytes_ * 8;
    // There is room for this byte because update never leaves a full block behind.
    block_[block_used_++] = 0x80;
    // The length takes the last 8 bytes. A remainder of 55 bytes grows to 56 and still fits one
    // block; 56 grows to 57, so the length moves to a second block.
    if (block_used_ > 56) {
        std::fill(block_.begin() + static_cast<std::ptrdiff_t>(block_used_), block_.end(), 0);
        compress(block_.data());
        block_used_ = 0;
    }
    std::fill(block_.begin() + static_cast<std::ptrdiff_t>(block_used_), block_.begin() + 56, 0);
    store_big_endian(block_.data() + 56, uint32_t(bit_length >> 32));
    store_big_endian(block_.data() + 60, uint32_t(bit_length));
    compress(block_.data());

    Sha256Digest digest;
    for (int i = 0; i < 8; ++i) store_big_endian(digest.data() + 4 * i, state_[i]);
    // The reset has to wait until state_ has been copied into the digest.
    reset();
    return digest;
}

std::string sha256_to_hex(const Sha256Digest& digest) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (uint8_t byte : digest) {
        // The high half of the byte goes first, so 0xAF gives "af".
        hex += HEX[byte >> 4];
        hex += HEX[byte & 0xF];
    }
    return hex;
}

std::string sha256_hex(std::string_view bytes) {
    Sha256 hasher;
    hasher.update(bytes);
    return sha256_to_hex(hasher.finish());
}

}  // namespace zf
