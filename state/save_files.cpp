// The two save files in the per-user folder: the signed progression file and the match
// history. Saving is whole and immediate (one write per file and player action, see
// Global::OneSave); writes go through the atomic file write, so a crash mid-save leaves the
// previous file intact rather than a truncated one.
//
// A save that does not reach its file (a full disk, a read-only folder) leaves memory ahead
// of it: until a save of that file works again, reloads keep memory instead of the file.
//
// A file that a load cannot take is never written over before it is kept: a damaged one
// is copied to "<name>.corrupted" (it stays in place until the next save), one that cannot
// be read at all (permissions, not a regular file, over the size limit) is moved there.
// When neither works, saves leave that file alone, and so memory is ahead of it as above.
#include <string>
#include <utility>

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

// The console's word on a write. True when it reached the file.
bool report_write(std::string_view file, bool written, bool was_unsaved) {
    const std::string name(file);
    if (!written) {
        log_line("[Global] Progress could not be saved: " + name +
                 " was not written. The game keeps the progress and writes it with the next save that works.");
    } else if (was_unsaved) {
        log_line("[Global] Progress saved again: " + name + " holds everything kept since the failed save.");
    }
    return written;
}

void log_reload_skipped(std::string_view file) {
    log_line("[Global] " + std::string(file) +
             " not reloaded: it lacks progress that could not be saved, which the game keeps.");
}

}  // namespace

Global::OneSave::~OneSave() {
    if (--g_.save_batch_depth_ > 0) return;
    if (std::exchange(g_.progression_save_due_, false)) g_.write_progression_file();
    if (std::exchange(g_.stats_save_due_, false)) g_.write_stats_file();
}

void Global::save_progression() {
    if (save_batch_depth_ > 0) {
        progression_save_due_ = true;
        return;
    }
    write_progression_file();
}

bool Global::may_write(std::string_view file, bool held) const {
    if (!saves_enabled_) {
        log_line("[Global] Not saved: " + std::string(file) +
                 " belongs to the other copy of the game that is using this player's folder.");
        return false;
    }
    if (held) log_save_skipped(file);
    return !held;
}

void Global::write_progression_file() {
    if (!may_write(PROGRESSION_FILE, progression_file_held_)) {
        progression_unsaved_ = true;
        return;
    }
    // A failed write keeps the old file; memory stays right and the next save writes it all.
    const bool written = files_write_atomic(PROGRESSION_FILE, write_progression(*this, settings::SAVE_SALT));
    progression_unsaved_ = !report_write(PROGRESSION_FILE, written, progression_unsaved_);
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
    if (progression_unsaved_) {
        // The file is older than memory: loading it would undo what the player was shown.
        log_reload_skipped(PROGRESSION_FILE);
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
    if (save_batch_depth_ > 0) {
        stats_save_due_ = true;
        return;
    }
    write_stats_file();
}

void Global::write_stats_file() {
    if (!may_write(STATS_FILE, stats_file_held_)) {
        stats_unsaved_ = true;
        return;
    }
    const bool written = files_write_atomic(STATS_FILE, json_write(Value(match_history)));
    stats_unsaved_ = !report_write(STATS_FILE, written, stats_unsaved_);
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
    if (stats_unsaved_) return log_reload_skipped(STATS_FILE);
    match_history = std::move(*records);
    keep_last_records(match_history, MATCH_HISTORY_LIMIT);
    recalculate_favorite_team_goals();
}

}  // namespace zf
