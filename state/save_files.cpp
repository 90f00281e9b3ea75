// The two save files in the per-user folder: the signed progression file and the match
// history. Saving is whole and immediate; writes go through the atomic file write, so a
// crash mid-save leaves the previous file intact rather than a truncated one.
#include <string>

#include "build_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "state/global.h"
#include "state/save_format.h"

namespace zf {

void Global::save_progression() {
    // A failed write keeps the old file; memory stays right and the next save writes it all.
    files_write_atomic(PROGRESSION_FILE, write_progression(*this, settings::SAVE_SALT));
}

std::string Global::generate_save_hash(std::string_view text) const {
    return save_signature(text, settings::SAVE_SALT);
}

void Global::load_progression() {
    if (!files_exists(PROGRESSION_FILE)) {
        check_daily_reset();
        return;
    }
    std::optional<std::string> text = files_read_text(PROGRESSION_FILE);
    if (!text) return;  // there but unreadable: leave everything as it is

    ProgressionParse parsed = parse_progression(*text, settings::SAVE_SALT);
    if (parsed.read == ProgressionRead::damaged) {
        log_line("[Global] Corrupted progression.json detected.");
        files_copy(PROGRESSION_FILE, CORRUPTED_PROGRESSION_FILE);
        check_daily_reset();
        return;
    }
    if (parsed.read == ProgressionRead::tampered) {
        log_line("[Global] SECURITY ERROR: Savegame tampering detected! Resetting ad_credits.");
    }
    for (const std::string& line : apply_profile(parsed.profile, *this)) log_line(line);
    check_daily_reset();
}

void Global::save_stats() {
    keep_last_records(match_history, MATCH_HISTORY_LIMIT);
    files_write_atomic(STATS_FILE, json_write(Value(match_history)));
}

void Global::load_stats() {
    if (device_is_web()) {
        // The persistent store of the browser build is only ready a frame later.
        if (Engine* running = engine()) {
            running->wait_frames(this, 1, [this] { read_stats_file(); });
            return;
        }
    }
    read_stats_file();
}

void Global::read_stats_file() {
    std::optional<std::string> text = files_read_text(STATS_FILE);
    if (!text) return;
    std::optional<ValueList> records = parse_stats(*text);
    if (!records) return;
    match_history = std::move(*records);
    keep_last_records(match_history, MATCH_HISTORY_LIMIT);
    recalculate_favorite_team_goals();
}

}  // namespace zf
