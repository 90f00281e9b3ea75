// The two save files in the per-user folder: the signed progression file and the match
// history. Saving is whole and immediate; writes go through the atomic file write, so a
// crash mid-save leaves the previous file intact rather than a truncated one.
//
// A file that a load cannot take is never written over before it is kept: a damaged one
// is copied to "<name>.corrupted" (it stays in place until the next save), one that cannot
// be read at all (permissions, not a regular file, over the size limit) is moved there.
// When neither works, saves leave that file alone until a later load takes it or keeps it.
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

namespace {

// Keeps a save file the load could not take, with its console lines. True when it is kept
// aside, so that saves may write over the original again.
bool set_aside(std::string_view file, std::string_view aside, const FileRead& read) {
    const std::string name(file);
    bool kept = false;
    if (read.ok()) {
        log_line("[Global] Corrupted " + name + " detected.");
        kept = files_write_atomic(aside, read.content);
    } else {
        log_line("[Global] Unreadable " + name + " detected: " + read.reason + ".");
        kept = files_move(file, aside);
        if (kept) log_line("[Global] Moved " + name + " aside as " + std::string(aside) + ".");
    }
    if (!kept) log_line("[Global] Could not set " + name + " aside; saves leave it as it is.");
    return kept;
}

void log_save_skipped(std::string_view file) {
    log_line("[Global] Not saved: " + std::string(file) + " could not be set aside and is left as it is.");
}

}  // namespace

void Global::save_progression() {
    if (progression_file_held_) return log_save_skipped(PROGRESSION_FILE);
    // A failed write keeps the old file; memory stays right and the next save writes it all.
    files_write_atomic(PROGRESSION_FILE, write_progression(*this, settings::SAVE_SALT));
}

std::string Global::generate_save_hash(std::string_view text) const {
    return save_signature(text, settings::SAVE_SALT);
}

void Global::load_progression() {
    FileRead file = files_read_file(PROGRESSION_FILE, SAVE_FILE_MAX_BYTES);
    progression_file_held_ = false;
    if (file.error == FileReadError::missing) {
        check_daily_reset();
        return;
    }
    ProgressionParse parsed;
    if (file.ok()) parsed = parse_progression(file.content, settings::SAVE_SALT);
    if (parsed.read == ProgressionRead::damaged) {
        // The game goes on with the members it holds: the defaults at program start.
        progression_file_held_ = !set_aside(PROGRESSION_FILE, CORRUPTED_PROGRESSION_FILE, file);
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
    if (stats_file_held_) return log_save_skipped(STATS_FILE);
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
    FileRead file = files_read_file(STATS_FILE, SAVE_FILE_MAX_BYTES);
    stats_file_held_ = false;
    if (file.error == FileReadError::missing) return;
    std::optional<ValueList> records;
    if (file.ok()) records = parse_stats(file.content);
    if (!records) {
        // The history in memory stays as it was.
        stats_file_held_ = !set_aside(STATS_FILE, CORRUPTED_STATS_FILE, file);
        return;
    }
    match_history = std::move(*records);
    keep_last_records(match_history, MATCH_HISTORY_LIMIT);
    recalculate_favorite_team_goals();
}

}  // namespace zf
