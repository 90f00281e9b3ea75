// zf_png_pack [--max-error N] FILE.png...
// Rewrites each PNG in place as small as it goes (see png_packer.h), several files at once.
// N is the largest visible error a palette may bring, 0..255; 0 keeps every image lossless.
// Exits 1 if any file could not be packed (the others are still packed), 2 on bad usage.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "tools/assetgen/png_packer.h"

namespace {

struct FileResult {
    bool ok = false;
    bool indexed = false;
    long bytes_before = 0, bytes_after = 0;
};

bool parse_max_error(const std::string& text, int& value) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return value <= 255;
}

long file_size(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return 0;
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fclose(file);
    return size;
}

FileResult pack_in_place(const std::string& path, const zf::PackOptions& options) {
    FileResult result;
    result.bytes_before = file_size(path);
    zf::Packed packed;
    result.ok = zf::pack_png_file(path, path, options, &packed);
    result.indexed = packed.form == zf::PngForm::Indexed;
    result.bytes_after = static_cast<long>(packed.bytes.size());
    return result;
}

// Each file is packed on its own, so the order the workers take them in changes nothing.
std::vector<FileResult> pack_all(const std::vector<std::string>& files, const zf::PackOptions& options) {
    std::vector<FileResult> results(files.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++) results[i] = pack_in_place(files[i], options);
    };
    size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, files.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < workers; ++i) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    zf::PackOptions options;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--max-error") {
            if (i + 1 >= argc || !parse_max_error(argv[++i], options.max_error)) {
                zf::log_line("[Assets] zf_png_pack: --max-error takes a whole number from 0 to 255");
                return 2;
            }
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        zf::log_line("[Assets] usage: zf_png_pack [--max-error N] FILE.png...");
        return 2;
    }
    long before = 0, after = 0;
    int packed = 0, indexed = 0, failed = 0;
    for (const FileResult& result : pack_all(files, options)) {
        if (!result.ok) {
            ++failed;
            continue;
        }
        ++packed;
        indexed += result.indexed ? 1 : 0;
        before += result.bytes_before;
        after += result.bytes_after;
    }
    zf::log_line("[Assets] packed " + std::to_string(packed) + " PNG(s), " + std::to_string(indexed) +
                 " indexed: " + std::to_string(before) + " -> " + std::to_string(after) + " bytes" +
                 (failed ? ", " + std::to_string(failed) + " failed" : ""));
    return failed ? 1 : 0;
}
