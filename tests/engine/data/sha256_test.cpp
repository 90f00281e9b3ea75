/*
 * Checks the one-shot sha256_hex and the incremental Sha256 against two independent sources:
 * published digests and OpenSSL. The incremental path is update() any number of times and then
 * finish(), and cutting a message into pieces must not change its digest. Random messages of
 * growing length cover the block boundaries, and the last test reuses one hasher for a second
 * message.
 */
#include "engine/data/sha256.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <random>
#include <string>
#include <vector>

namespace zf {
namespace {

// SHA256 writes 32 bytes, so the digest type must hold at least that many. The hex step is the
// project's own, so a mistake there would show only against the literal digests below.
std::string openssl_sha256_hex(const std::string& bytes) {
    Sha256Digest digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return sha256_to_hex(digest);
}

std::string random_bytes(std::mt19937& rng, size_t length) {
    // Draws int because the standard does not allow char types for this distribution; the cast
    // then brings 0 to 255 into a char.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(rng));
    return bytes;
}

// The published FIPS 180-4 example messages.
TEST(Sha256, NistVectors) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const std::vector<Case> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
         "nopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(sha256_hex(c.message), c.digest) << "length " << c.message.size();
}

TEST(Sha256, MillionAInPieces) {
    Sha256 hasher;
    const std::string piece(999, 'a');  // not a multiple of the 64-byte block
    // 999 is 15 * 64 + 39, so the pieces keep ending at different places in a block. 1000 * 999 +
    // 1000 makes the full million.
    for (int i = 0; i < 1000; ++i) hasher.update(piece);
    hasher.update(std::string(1000, 'a'));
    EXPECT_EQ(sha256_to_hex(hasher.finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Lengths 0..300 cross every padding case (55, 56, 63, 64 bytes and their multiples).
TEST(Sha256, MatchesOpenSslOneShotAndSplit) {
    // A fixed seed gives the same messages on every run, so a failure can be repeated.
    std::mt19937 rng(20240611);
    for (size_t length = 0; length <= 300; ++length) {
        std::string message = random_bytes(rng, length);
        std::string expected = openssl_sha256_hex(message);
        EXPECT_EQ(sha256_hex(message), expected) << "length " << length;

        Sha256 hasher;
        // Both ends are included, so the first or the second part may be empty.
        size_t split = std::uniform_int_distribution<size_t>(0, length)(rng);
        hasher.update(std::string_view(message).substr(0, split));
        // An empty update between the parts must leave the running hash as it was.
        hasher.update({});
        hasher.update(std::string_view(message).substr(split));
        EXPECT_EQ(sha256_to_hex(hasher.finish()), expected) << "length " << length << " split " << split;
    }
}

TEST(Sha256, FinishStartsANewMessage) {
    Sha256 hasher;
    hasher.update("first message");
    // The digest is dropped; the call matters because it resets the hasher, without which "abc"
    // would be appended to the first message.
    hasher.finish();
    hasher.update("abc");
    EXPECT_EQ(sha256_to_hex(hasher.finish()), sha256_hex("abc"));
}

}  // namespace
}  // namespace zf
