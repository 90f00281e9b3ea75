// Texture registry, image decoding and writing, asset path resolution and the load cache.
#include "engine/render/texture.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace zf {
namespace {

namespace fs = std::filesystem;

// Collects console lines for the lifetime of the object.
class LogCapture {
public:
    // The hook captures this object's address, so a capture has to stay in scope while code under
    // test may log. Lines arrive as views and are copied into strings, so they can still be read
    // after the call that logged them.
    LogCapture() {
        log_set_quiet(true);
        log_set_hook([this](std::string_view line) { lines_.emplace_back(line); });
    }
    // The hook goes first, before lines_ is destroyed, so that no later log call can reach a dead
    // object. Both settings return to fixed values, not to whatever was set earlier, so captures
    // must not be nested.
    ~LogCapture() {
        log_set_hook(nullptr);
        log_set_quiet(false);
    }
    // Matches whole lines, so a test has to spell out the prefix, the message and the full path
    // exactly as logged.
    int count(const std::string& line) const { return int(std::count(lines_.begin(), lines_.end(), line)); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zf_texture_XXXXXX").string();
        // mkdtemp overwrites the X characters in place, which is why it gets a writable buffer and
        // why dir_ is taken from pattern afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write_bytes(const std::string& name, const std::string& bytes) const {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the caller reads it back.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read_bytes(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        // A file that cannot be opened yields an empty string here, not an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

Image make_image(int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    // The cast comes first so that the whole product is computed in size_t. Zero bytes make every
    // pixel transparent black: a 2 x 2 image holds 16 of them.
    image.rgba.assign(size_t(w) * h * 4, 0);
    return image;
}

// A test picture with distinct colours and alphas in every pixel.
Image gradient_image(int w, int h) {
    Image image = make_image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The remainders keep colour channels within 0 to 255 and alpha within 40 to 255, so
            // no pixel is fully transparent. Pixel (3, 2) becomes 51, 58, 35 with alpha 40 + 39 =
            // 79.
            image.set_pixel(x, y, Color::rgba8(x * 17 % 256, y * 29 % 256, (x + y) * 7 % 256, 40 + x * 13 % 216));
        }
    }
    return image;
}

// --- Image pixels ----------------------------------------------------------------------

TEST(ImagePixels, SetAndReadBackWithinBoundsAndIgnoreOutside) {
    Image image = make_image(3, 2);
    image.set_pixel(2, 1, Color::rgba8(10, 20, 30, 40));
    EXPECT_EQ(image.pixel(2, 1), Color::rgba8(10, 20, 30, 40));
    // Pins the memory layout: rows from the top, four bytes a pixel, red first and alpha last.
    // Pixel (2, 1) of a 3-wide image starts at byte (3 + 2) * 4 = 20, so its alpha is byte 23.
    EXPECT_EQ(image.rgba[(1 * 3 + 2) * 4 + 0], 10);
    EXPECT_EQ(image.rgba[(1 * 3 + 2) * 4 + 3], 40);

    // The snapshot catches writes that land on a wrong pixel. Without a bounds check on x, (3, 0)
    // would be pixel index 3, which is really (0, 1).
    const std::vector<uint8_t> before = image.rgba;
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        image.set_pixel(x, y, Color{1, 1, 1, 1});
        EXPECT_EQ(image.pixel(x, y), Color(0, 0, 0, 0)) << x << "," << y;
    }
    EXPECT_EQ(image.rgba, before);
}

TEST(ImagePixels, ChannelsAreClampedAndRounded) {
    Image image = make_image(1, 1);
    image.set_pixel(0, 0, Color{1.5f, -0.2f, 0.5f, 0.999f});
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.999 * 255 = 254.7 gives 255 where truncation would
    // give 254. The values 1.5 and -0.2 are clamped to the ends of the range.
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{255, 0, 128, 255}));
}

// --- Registry --------------------------------------------------------------------------

TEST(TextureRegistry, IdsAreNonZeroAndNeverReused) {
    TextureId a = texture_create(make_image(2, 2));
    TextureId b = texture_create(make_image(2, 2));
    EXPECT_NE(a, 0u);
    EXPECT_GT(b, a);
    texture_destroy(a);
    TextureId c = texture_create(make_image(2, 2));
    // Compared with b and not with a: a registry that handed the freed id out again would return
    // a, which is smaller than b.
    EXPECT_GT(c, b);
    texture_destroy(b);
    texture_destroy(c);
}

TEST(TextureRegistry, InfoReflectsCreateUpdateAndTouch) {
    TextureId id = texture_create(make_image(4, 3), false);
    TextureInfo info = texture_info(id);
    EXPECT_EQ(info.width, 4);
    EXPECT_EQ(info.height, 3);
    EXPECT_FALSE(info.linear_filter);
    ASSERT_NE(info.image, nullptr);
    EXPECT_EQ(info.image, texture_pixels(id));
    // Tests compare versions only by order, so the size of the step between two versions is left
    // open.
    const uint32_t created = info.version;

    texture_update(id, make_image(8, 5));
    // TextureInfo is a snapshot, so it must be fetched again to see the new size and version. The
    // id stays the same across an update.
    info = texture_info(id);
    EXPECT_EQ(info.width, 8);
    EXPECT_EQ(info.height, 5);
    EXPECT_GT(info.version, created);

    // Editing in place is only visible to backends once the texture is touched.
    const uint32_t updated = info.version;
    texture_pixels(id)->set_pixel(0, 0, Color{1, 0, 0, 1});
    EXPECT_EQ(texture_info(id).version, updated);
    texture_touch(id);
    EXPECT_GT(texture_info(id).version, updated);
    EXPECT_EQ(texture_info(id).image->pixel(0, 0), Color(1, 0, 0, 1));
    texture_destroy(id);
}

TEST(TextureRegistry, UnknownAndDestroyedIdsAnswerEmpty) {
    LogCapture log;
    TextureId id = texture_create(make_image(2, 2));
    texture_destroy(id);
    // Three kinds of unknown id: zero, which creation does not hand out, one that was valid until
    // just now, and one far above those issued here.
    for (TextureId unknown : {TextureId(0), id, TextureId(0xFFFFFFF0u)}) {
        TextureInfo info = texture_info(unknown);
        EXPECT_EQ(info.image, nullptr);
        EXPECT_EQ(info.width, 0);
        EXPECT_EQ(texture_pixels(unknown), nullptr);
        // These three calls return nothing, so the test is that they come back and leave the id
        // unknown. For the destroyed id this is also a second destroy.
        texture_touch(unknown);
        texture_update(unknown, make_image(1, 1));
        texture_destroy(unknown);
        EXPECT_EQ(texture_info(unknown).image, nullptr);  // an update does not bring it back
    }
}

// --- Decoding and writing --------------------------------------------------------------

TEST_F(TextureFiles, PngRoundTripKeepsEveryPixelAndAlpha) {
    // Unequal sides expose a swapped width and height. Alpha runs from 40 to 196 here, so losing
    // it or multiplying it into the colours would change the bytes.
    const Image original = gradient_image(13, 7);
    ASSERT_TRUE(image_write_png(original, path("round.png")));
    const Image loaded = image_load_file(path("round.png"));
    ASSERT_TRUE(loaded.valid());
    EXPECT_EQ(loaded.width, 13);
    EXPECT_EQ(loaded.height, 7);
    EXPECT_EQ(loaded.rgba, original.rgba);
}

TEST_F(TextureFiles, GreyPngDecodesToOpaqueRgba) {
    const std::vector<uint8_t> grey = {0, 100, 200, 255};
    ASSERT_TRUE(stbi_write_png(path("grey.png").c_str(), 2, 2, 1, grey.data(), 2));
    const Image loaded = image_load_file(path("grey.png"));
    ASSERT_TRUE(loaded.valid());
    // Walks the pixels row by row: i = 2 is pixel (0, 1) and expects 200 in all three colours. The
    // file has no alpha channel, so the decoder has to supply 255.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(loaded.pixel(i % 2, i / 2), Color::rgba8(grey[i], grey[i], grey[i], 255));
}

TEST_F(TextureFiles, JpgDecodesToRgbaCloseToTheSource) {
    // Two flat halves, so compression leaves the colours near the source away from the seam.
    const int w = 32, h = 16;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
            const bool left = x < w / 2;
            p[0] = left ? 200 : 20;
            p[1] = left ? 40 : 180;
            p[2] = left ? 40 : 90;
        }
    ASSERT_TRUE(stbi_write_jpg(path("flat.jpg").c_str(), w, h, 3, rgb.data(), 95));
    const Image loaded = image_load_file(path("flat.jpg"));
    ASSERT_TRUE(loaded.valid());
    EXPECT_EQ(loaded.width, w);
    EXPECT_EQ(loaded.height, h);
    EXPECT_EQ(loaded.rgba.size(), size_t(w) * h * 4);
    auto near = [](Color c, int r, int g, int b) {
        // Brings the channel back to the 0 to 255 scale and allows a difference of up to 9,
        // because JPEG does not keep exact values. Alpha is compared exactly, since it is not
        // stored in the file.
        auto close = [](float channel, int expected) { return std::abs(int(channel * 255) - expected) < 10; };
        return close(c.r, r) && close(c.g, g) && close(c.b, b) && c.a == 1.0f;
    };
    // The seam lies between x = 15 and x = 16, so columns 3 and 28 are both at least 12 pixels
    // away from it.
    EXPECT_TRUE(near(loaded.pixel(3, 8), 200, 40, 40));
    EXPECT_TRUE(near(loaded.pixel(28, 8), 20, 180, 90));
}

TEST_F(TextureFiles, BadBytesGiveAnInvalidImage) {
    // The length is passed because the bytes include zeros: 8 of signature and 3 more. Built from
    // the literal alone, the string would end at the first zero.
    const std::string png_signature_only("\x89PNG\r\n\x1a\n\0\0\0", 11);
    for (const std::string& bytes : {std::string(), std::string("not an image"), png_signature_only}) {
        EXPECT_FALSE(image_decode(std::vector<uint8_t>(bytes.begin(), bytes.end())).valid());
    }
    // A PNG cut in half.
    ASSERT_TRUE(image_write_png(gradient_image(40, 40), path("whole.png")));
    std::ifstream in(path("whole.png"), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The front half still begins with a valid signature, so the decoder has to notice that the
    // data runs out.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(image_decode(bytes).valid());
}

TEST_F(TextureFiles, LoadingLogsMissingAndDamagedFilesDifferently) {
    LogCapture log;
    write_bytes("broken.png", "garbage, not a png");
    EXPECT_FALSE(image_load_file(path("absent.png")).valid());
    EXPECT_FALSE(image_load_file(path("broken.png")).valid());
    EXPECT_FALSE(image_load_file(dir_.string()).valid());  // a folder is not an image
    EXPECT_EQ(log.count("[Render] image not found: " + path("absent.png")), 1);
    EXPECT_EQ(log.count("[Render] image failed to load: " + path("broken.png")), 1);
    // A folder does exist on disk, yet it is reported with the same message as an absent file, not
    // as a damaged one.
    EXPECT_EQ(log.count("[Render] image not found: " + dir_.string()), 1);
}

TEST_F(TextureFiles, WritingFailsCleanly) {
    LogCapture log;
    // The parent folder is not created beforehand, and the writer is expected to fail instead of
    // making it.
    const std::string unwritable = path("no_such_folder/shot.png");
    EXPECT_FALSE(image_write_png(gradient_image(4, 4), unwritable));
    EXPECT_EQ(log.count("[Render] could not write image: " + unwritable), 1);
    EXPECT_FALSE(image_write_png(Image{}, path("empty.png")));
    EXPECT_FALSE(fs::exists(path("empty.png")));
}

// Pixels that do not compress: their PNG is about as large as the pixels themselves.
Image noise_image(int w, int h) {
    Image image = make_image(w, h);
    // A fixed seed yields the same bytes on every run, so the size of the PNG does not vary.
    uint32_t state = 12345;
    for (uint8_t& byte : image.rgba) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a generator repeat after short periods,
        // and that pattern would compress. The multiplication wraps modulo 2^32, which is well
        // defined for unsigned values.
        byte = static_cast<uint8_t>(state >> 24);
    }
    return image;
}

// A disk that fills part-way through a write (here the file size limit, which fails writes
// with EFBIG once the file reaches it) fails the write and leaves no part of the picture:
// a path that held an earlier picture still holds it whole, a new path holds nothing.
TEST_F(TextureFiles, AWriteCutShortByAFullDiskLeavesNoPartOfThePicture) {
    ASSERT_TRUE(image_write_png(gradient_image(4, 4), path("earlier.png")));
    const std::string earlier = read_bytes("earlier.png");
    const Image shot = noise_image(128, 128);  // a PNG of about 64 KB
    // The limit applies to a whole process, so it is set in a child and the test runner keeps its
    // own. The child leaves through _exit and does not run on into the rest of the test.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills the process at the limit. Once ignored, the write call
        // returns an error that image_write_png can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // 16 KB is about a quarter of the picture, so the failure comes after some data has
        // already been written.
        const rlimit limit{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        log_set_quiet(true);
        const bool over_earlier = image_write_png(shot, path("earlier.png"));
        // The exit status carries one bit for each write that claimed success: 1 for the earlier
        // path, 2 for the new one, 3 for both. Zero means that both reported failure.
        const bool new_file = image_write_png(shot, path("new.png"));
        ::_exit((over_earlier ? 1 : 0) | (new_file ? 2 : 0));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS has meaning only after a normal exit, so a child killed by a signal must fail
    // here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a write cut short was reported as done";
    // Compared inside EXPECT_TRUE so that a failure prints the message and not the binary
    // contents.
    EXPECT_TRUE(read_bytes("earlier.png") == earlier) << "the earlier picture was changed";
    // Listing the folder finds leftovers under any name, including a temporary file, where a check
    // for new.png alone would miss them.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"earlier.png"});
    // Without the limit the same picture is written whole.
    ASSERT_TRUE(image_write_png(shot, path("new.png")));
    EXPECT_TRUE(image_load_file(path("new.png")).rgba == shot.rgba);
}

// --- Asset paths and the cache ---------------------------------------------------------

TEST(ImageResolvePath, OnlySvgNamesMapToTheirBakedPng) {
    // Only a final .svg counts: a folder called icons.svg or the bare name svg changes nothing. A
    // name that is already resolved stays as it is, so pause.svg.png does not gain a second
    // ending.
    const std::pair<const char*, const char*> cases[] = {
        {"icons/pause.svg", "icons/pause.svg.png"},
        {"logo.svg", "logo.svg.png"},
        {"badges/team.png", "badges/team.png"},
        {"photo.jpg", "photo.jpg"},
        {"icons/pause.svg.png", "icons/pause.svg.png"},
        {"svg", "svg"},
        {"icons.svg/ball.png", "icons.svg/ball.png"},
        {"", ""},
    };
    for (auto [name, file] : cases) EXPECT_EQ(image_resolve_path(name), file) << name;
}

TEST_F(TextureFiles, ExistsFollowsTheResolvedFile) {
    // No icon.svg is ever written, so the true answer for that name below can come only from its
    // baked PNG.
    ASSERT_TRUE(image_write_png(gradient_image(2, 2), path("icon.svg.png")));
    ASSERT_TRUE(image_write_png(gradient_image(2, 2), path("plain.png")));
    EXPECT_TRUE(image_exists(path("icon.svg")));
    EXPECT_TRUE(image_exists(path("plain.png")));
    EXPECT_FALSE(image_exists(path("other.svg")));
    EXPECT_FALSE(image_exists(path("missing.png")));
    EXPECT_FALSE(image_exists(dir_.string()));
}

TEST_F(TextureFiles, CachedLoadDecodesOncePerPath) {
    ASSERT_TRUE(image_write_png(gradient_image(5, 5), path("badge.png")));
    const TextureId first = texture_load_cached(path("badge.png"));
    ASSERT_NE(first, 0u);
    EXPECT_EQ(texture_info(first).width, 5);

    // A changed file is not read again: the cache answers by path.
    ASSERT_TRUE(image_write_png(gradient_image(9, 9), path("badge.png")));
    // The id is the same and the width is still 5 although the file now holds a 9 x 9 picture, so
    // neither the file nor its size was taken up again.
    EXPECT_EQ(texture_load_cached(path("badge.png")), first);
    EXPECT_EQ(texture_info(first).width, 5);
}

TEST_F(TextureFiles, CachedLoadOfSvgNameReadsTheBakedPng) {
    ASSERT_TRUE(image_write_png(gradient_image(6, 3), path("pause.svg.png")));
    const TextureId id = texture_load_cached(path("pause.svg"));
    ASSERT_NE(id, 0u);
    EXPECT_EQ(texture_info(id).width, 6);
    // Both names resolve to pause.svg.png, so they must share one texture instead of decoding the
    // file twice.
    EXPECT_EQ(texture_load_cached(path("pause.svg.png")), id);
}

TEST_F(TextureFiles, CachedLoadFailuresAreLoggedOnce) {
    LogCapture log;
    write_bytes("broken.jpg", std::string(64, '\x42'));
    // Six failing calls may log two lines in all, so a failure has to be remembered by path just
    // as a success is.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(texture_load_cached(path("absent.png")), 0u);
        EXPECT_EQ(texture_load_cached(path("broken.jpg")), 0u);
    }
    EXPECT_EQ(log.count("[Render] image not found: " + path("absent.png")), 1);
    EXPECT_EQ(log.count("[Render] image failed to load: " + path("broken.jpg")), 1);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(TextureFiles, DestroyedCachedTextureLoadsAgain) {
    ASSERT_TRUE(image_write_png(gradient_image(3, 3), path("flag.png")));
    const TextureId first = texture_load_cached(path("flag.png"));
    texture_destroy(first);
    const TextureId second = texture_load_cached(path("flag.png"));
    EXPECT_NE(second, 0u);
    // Ids are not reused, so a different id proves a new load. A stale cache entry would return
    // first, which no longer has any pixels.
    EXPECT_NE(second, first);
    EXPECT_EQ(texture_info(second).width, 3);
}

}  // namespace
}  // namespace zf
