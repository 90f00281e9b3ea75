// Files: the two places the game reads and writes, and whole-file helpers over them.
//
// The per-user folder holds the saves (progression, match history, device id). Natively it
// is SDL's preference folder for the studio and game, which follows XDG_DATA_HOME; the
// environment variable ZF_USER_DIR or files_set_user_dir() replaces it (tests, portable
// installs). In the browser build it is the mount point of the persistent store.
// The game root holds the assets and the tools/ folder (automation files); it is set
// from the command line.
//
// Every helper takes a path relative to one of the two places, or a path as given (a
// file named on the command line). Writes go through a temporary file in the same folder
// that is flushed, synced and renamed over the target, so a reader (or the next start
// after a crash) finds either the old or the new content, never a mix, and a failed write
// leaves no part of a file behind. The temporary file is "<target>.tmp-<process id>",
// locked while in use. A device or a pipe at the target is written straight to instead:
// renaming over it would put a file in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

// Which place a relative path starts from; as_given takes the path as it is (absolute,
// or from the current folder).
enum class FileArea { user, game_root, as_given };

// The per-user folder, ending in '/'. Created when missing.
std::string files_user_dir();

// Replaces the per-user folder (ahead of ZF_USER_DIR); an empty path goes back to the default.
void files_set_user_dir(std::string_view path);

// The game root, ending in '/'; the current folder until set.
std::string files_game_root();
void files_set_game_root(std::string_view path);

// The full path of a relative one in the given place.
std::string files_full_path(std::string_view relative, FileArea area = FileArea::user);

bool files_exists(std::string_view relative, FileArea area = FileArea::user);

// Why a whole-file read gave no content.
enum class FileReadError {
    none,
    missing,      // nothing at that path
    not_regular,  // a folder, pipe, device or socket: never opened for reading
    too_large,    // over the caller's limit: not read into memory
    failed,       // there, but it could not be opened or read (permissions, I/O)
};

struct FileRead {
    FileReadError error = FileReadError::none;
    std::string content;  // the whole file when error is none
    std::string reason;   // for the console when it is not: "Permission denied", ...
    bool ok() const { return error == FileReadError::none; }
};

// Reads a regular file of at most max_bytes, whole. Anything else is refused before it is
// read, so a path that leads to a pipe or an endless device neither hangs nor fills memory.
FileRead files_read_file(std::string_view relative, std::size_t max_bytes, FileArea area = FileArea::user);

// The whole regular file, or nothing when it is missing or cannot be read.
std::optional<std::string> files_read_text(std::string_view relative, FileArea area = FileArea::user);
std::optional<std::vector<std::uint8_t>> files_read_bytes(std::string_view relative,
                                                          FileArea area = FileArea::user);

// Replaces the file with the given content in one step, every write checked (a device or a
// pipe is written straight to). On failure logs "[Files] could not write <path>: <reason>",
// leaves any earlier file as it was and returns false.
bool files_write_atomic(std::string_view relative, std::string_view content, FileArea area = FileArea::user);

// Renames a file (or whatever stands at the path) within its place, replacing the target.
// On failure logs "[Files] could not move <from> to <to>: <reason>" and returns false.
bool files_move(std::string_view from_relative, std::string_view to_relative, FileArea area = FileArea::user);

// Deletes a file; true when it existed and is gone.
bool files_remove(std::string_view relative, FileArea area = FileArea::user);

// The lock file that marks a per-user folder as in use by a running copy of the game.
inline constexpr std::string_view USER_DIR_LOCK_FILE = "in-use.lock";

// Locks the per-user folder for as long as this process runs (an flock on USER_DIR_LOCK_FILE
// in it; the system drops it when the process ends, however it ends), so that two copies of
// the game never both write one player's saves. True when this process holds the lock, also
// when it already did; false when another running process holds it. A folder where no lock
// can be taken (no lock file can be opened, or its disk has no locks) counts as held, with
// a console line: its saves report their own failures. Locking another folder releases the
// one held before. The browser build has a single page per store and always holds it.
bool files_lock_user_dir();

// Removes from the per-user folder the temporary files of writes that never finished (the
// game was stopped mid-save). A write in progress, in this or another running copy of the
// game, holds a lock on its temporary file and is left alone. Logs and returns how many
// were removed.
int files_remove_abandoned_temporaries();

}  // namespace zf
