// zf_sound_measure [--loop] [--max-peak DBFS] FILE.wav...
// Prints each file's length, peak and DC offset; with --loop also the jump from the last
// sample to the first, next to the sizes of ordinary sample-to-sample steps, so a seam
// shows up as a jump far above them. Exits 1 when a peak is above --max-peak (default
// -1 dBFS) or a loop's jump is larger than 99.9 % of its ordinary steps.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/assetgen/sound_buffer.h"

namespace {

struct SeamReport {
    double jump = 0.0;    // largest |last - first| over the channels
    double median = 0.0;  // median |x[i+1] - x[i]|
    double p999 = 0.0;    // 99.9th percentile of |x[i+1] - x[i]|
};

SeamReport measure_seam(const zf::Sound& sound) {
    SeamReport report;
    std::vector<float> steps;
    for (const auto& channel : sound.channels) {
        if (channel.size() < 2) continue;
        report.jump = std::max(report.jump, static_cast<double>(std::fabs(channel.back() - channel.front())));
        for (size_t i = 1; i < channel.size(); ++i) steps.push_back(std::fabs(channel[i] - channel[i - 1]));
    }
    if (steps.empty()) return report;
    auto at = [&](double fraction) {
        size_t k = std::min(steps.size() - 1, static_cast<size_t>(fraction * (steps.size() - 1)));
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
        return static_cast<double>(steps[k]);
    };
    report.median = at(0.5);
    report.p999 = at(0.999);
    return report;
}

double mean_of(const zf::Sound& sound) {
    double sum = 0.0;
    size_t count = 0;
    for (const auto& channel : sound.channels) {
        for (float x : channel) sum += x;
        count += channel.size();
    }
    return count ? sum / count : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    bool loop = false;
    double max_peak = -1.0;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--loop")
            loop = true;
        else if (arg == "--max-peak" && i + 1 < argc)
            max_peak = std::atof(argv[++i]);
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        zf::log_line("[Assets] usage: zf_sound_measure [--loop] [--max-peak DBFS] FILE.wav...");
        return 2;
    }
    int status = 0;
    for (const std::string& file : files) {
        zf::Sound sound;
        if (!zf::read_wav(file, sound)) {
            status = 1;
            continue;
        }
        char line[400];
        double peak = zf::peak_dbfs(sound);
        std::snprintf(line, sizeof line, "[Assets] %s: %.4f s (%zu frames, %zu ch), peak %.2f dBFS, DC %+.6f",
                      file.c_str(), sound.seconds(), sound.frames(), sound.channels.size(), peak, mean_of(sound));
        zf::log_line(line);
        if (peak > max_peak) {
            std::snprintf(line, sizeof line, "[Assets] %s: peak above %.1f dBFS", file.c_str(), max_peak);
            zf::log_line(line);
            status = 1;
        }
        if (!loop) continue;
        SeamReport seam = measure_seam(sound);
        bool seamless = seam.jump <= seam.p999;
        std::snprintf(line, sizeof line,
                      "[Assets] %s: loop jump %.5f (ordinary steps: median %.5f, 99.9%% below %.5f) -> %s",
                      file.c_str(), seam.jump, seam.median, seam.p999, seamless ? "seamless" : "SEAM");
        zf::log_line(line);
        if (!seamless) status = 1;
    }
    return status;
}
