// SHA-256 (FIPS 180-4), our own so the product needs no crypto library. Used to sign the
// progression file; fed in pieces or all at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zf {

using Sha256Digest = std::array<uint8_t, 32>;

class Sha256 {
public:
    Sha256();
    // Adds bytes to the message; any split of the message gives the same digest.
    void update(std::string_view bytes);
    // Pads, returns the digest and starts over with an empty message.
    Sha256Digest finish();

private:
    void reset();
    void compress(const uint8_t* block);

    std::array<uint32_t, 8> state_;
    std::array<uint8_t, 64> block_;
    size_t block_used_ = 0;
    uint64_t message_bytes_ = 0;
};

// The digest as 64 lowercase hexadecimal digits.
std::string sha256_to_hex(const Sha256Digest& digest);
std::string sha256_hex(std::string_view bytes);

}  // namespace zf
