/*
 * Exercises reading, atomic writing, moving, removing and locking files in the user folder, the
 * game folder and at paths used as given. The tests run against real temporary folders and compare
 * file content, folder listings and exact log lines. Two of them fork child processes, because a
 * lock that ends with its holder and a save that survives a kill cannot be shown within one
 * process. The folder settings and environment variables are process-wide, so scope objects or
 * explicit resets put them back.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/random.h"
#include "platform_test_util.h"

namespace zf {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the scope's lifetime.
class EnvScope {
public:
    // A null value removes the variable for the lifetime of the scope instead of setting it to an
    // empty string.
    EnvScope(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that did not exist before is removed again rather than left empty.
    ~EnvScope() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the scope; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Looks for the .tmp- mark anywhere in a name, so it finds a leftover whatever number follows the
// mark.
bool has_temporary_file(const TempFolder& folder) {
    for (const std::string& name : folder.file_names())
        if (name.find(".tmp-") != std::string::npos) return true;
    return false;
}

TEST(FilesUserDir, OverrideBeatsEnvironmentWhichBeatsTheXdgDefault) {
    TempFolder root;
    EnvScope xdg("XDG_DATA_HOME", (root.path() + "xdg").c_str());
    // Takes the variable away in case the machine running the tests has it set; it would otherwise
    // win over the XDG folder.
    EnvScope no_env("ZF_USER_DIR", nullptr);
    // An empty path means no override, so the choice falls back to the environment and then to the
    // XDG folder.
    files_set_user_dir("");

    std::string from_xdg = files_user_dir();
    EXPECT_EQ(from_xdg, root.path() + "xdg/VelmorStudio/ZorvanFutbol/");
    EXPECT_TRUE(fs::is_directory(from_xdg));

    // Declared after no_env and so destroyed before it: first the variable is unset again, then
    // the value from before the test returns.
    EnvScope env("ZF_USER_DIR", (root.path() + "from-env").c_str());
    EXPECT_EQ(files_user_dir(), root.path() + "from-env/");
    EXPECT_TRUE(fs::is_directory(root.path() + "from-env"));

    files_set_user_dir(root.path() + "override");
    EXPECT_EQ(files_user_dir(), root.path() + "override/");
    files_set_user_dir("");
    EXPECT_EQ(files_user_dir(), root.path() + "from-env/");
}

TEST(FilesReadWrite, RoundTripsTextAndBytesInEachArea) {
    UserFolderScope user;
    TempFolder game;
    files_set_game_root(game.path());
    // Writing does not create missing folders, so the subfolder has to exist first.
    fs::create_directory(game.path() + "tools");

    // No final line break, and text beyond ASCII.
    const std::string text = "{\"payload\":\"{\\\"player_name\\\":\\\"Kaptan Yıldızı\\\"}\"}";
    ASSERT_TRUE(files_write_atomic("progression.json", text));
    EXPECT_EQ(files_read_text("progression.json"), text);

    // Runs through each byte value, so a NUL that ended the content early or a converted line
    // break would show up.
    std::string all_bytes;
    for (int value = 0; value < 256; ++value) all_bytes += static_cast<char>(value);
    ASSERT_TRUE(files_write_atomic("tools/automation_result.json", all_bytes, FileArea::game_root));
    auto bytes = files_read_bytes("tools/automation_result.json", FileArea::game_root);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), all_bytes);

    EXPECT_TRUE(files_exists("progression.json"));
    EXPECT_FALSE(files_exists("progression.json", FileArea::game_root));
    EXPECT_FALSE(files_exists("tools/automation_result.json"));
    EXPECT_EQ(files_full_path("tools/automation_result.json", FileArea::game_root),
              game.path() + "tools/automation_result.json");
    // The game root is a process-wide setting and would otherwise keep pointing at a folder that
    // goes away with this test.
    files_set_game_root("");
}

TEST(FilesReadWrite, MissingFilesAndFoldersReadAsNothing) {
    UserFolderScope user;
    fs::create_directory(user.folder.path() + "a_folder");
    for (const char* name : {"stats.json", "a_folder"}) {
        SCOPED_TRACE(name);
        // A folder exists under its name but has no content to read, so it gives nothing, just
        // like a missing file.
        EXPECT_FALSE(files_read_text(name).has_value());
        EXPECT_FALSE(files_read_bytes(name).has_value());
    }
    EXPECT_FALSE(files_exists("stats.json"));

    ASSERT_TRUE(files_write_atomic("empty.json", ""));
    EXPECT_EQ(files_read_text("empty.json"), std::string());  // empty, yet there
}

TEST(FilesWriteAtomic, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    UserFolderScope user;
    ASSERT_TRUE(files_write_atomic("stats.json", std::string(100000, 'x')));
    // Much shorter than the first content, so writing over the old bytes without cutting the file
    // would leave x characters behind the brackets.
    ASSERT_TRUE(files_write_atomic("stats.json", "[]"));
    EXPECT_EQ(files_read_text("stats.json"), "[]");
    EXPECT_EQ(user.folder.file_names(), std::vector<std::string>{"stats.json"});
}

TEST(FilesWriteAtomic, FailureLogsTheReasonAndKeepsWhatWasThere) {
    struct Case {
        const char* name;
        const char* relative;
        const char* reason;
    };
    const Case cases[] = {
        {"missing folder", "no/such/folder/progression.json", "No such file or directory"},
        {"folder in the way", "taken.json", "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserFolderScope user;
        // Made for both rows, though only the second one writes to it. A file cannot be renamed
        // over a folder, so that write fails at its last step, when a temporary file may already
        // exist and has to be cleaned up.
        fs::create_directory(user.folder.path() + "taken.json");
        LogCapture log;

        EXPECT_FALSE(files_write_atomic(c.relative, "{}"));
        std::string path = user.folder.path() + c.relative;
        EXPECT_EQ(log.lines, std::vector<std::string>{"[Files] could not write " + path + ": " + c.reason});
        EXPECT_TRUE(fs::is_directory(user.folder.path() + "taken.json"));
        EXPECT_FALSE(has_temporary_file(user.folder));
    }
}

// A pipe (or a device such as /dev/null) takes the content as it is: renaming a file over
// it would put a file in its place, and a pipe nobody reads must not hang the caller.
TEST(FilesWriteAtomic, APipeIsWrittenIntoAndStaysAPipe) {
    TempFolder folder;
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    {
        LogCapture log;
        EXPECT_FALSE(files_write_atomic(pipe, "{}", FileArea::as_given));  // nobody reads it
        // This is the system's text for ENXIO, the error that a non-blocking open for writing
        // gives when a pipe has no reader. A blocking open would wait here instead.
        EXPECT_EQ(log.lines, std::vector<std::string>{"[Files] could not write " + pipe + ": No such device or address"});
    }
    // Opened without blocking, since a plain open for reading would wait for a writer, and the
    // writer is the next line of this same thread.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(files_write_atomic(pipe, "{\"coins\":1050}", FileArea::as_given));
    char got[64] = {};
    // The content is 14 bytes long. The buffer starts zeroed, so what was read is already
    // terminated for the string comparison below.
    EXPECT_EQ(::read(reader, got, sizeof got), 14);
    ::close(reader);
    EXPECT_STREQ(got, "{\"coins\":1050}");
    EXPECT_TRUE(fs::is_fifo(pipe));
    // A second name in the folder would mean that the write had gone through a temporary file.
    EXPECT_EQ(folder.file_names(), std::vector<std::string>{"pipe"});
}

TEST(FilesReadFile, ReadsOnlyRegularFilesWithinTheLimit) {
    UserFolderScope user;
    const std::string folder = user.folder.path();
    ASSERT_TRUE(files_write_atomic("small.json", "[1,2]"));
    ASSERT_TRUE(files_write_atomic("big.json", std::string(2000, 'x')));
    fs::create_directory(folder + "a_folder");
    ASSERT_EQ(::mkfifo((folder + "a_pipe").c_str(), 0644), 0);
    // The link itself is harmless to inspect; what matters is that the check follows it to the
    // device behind it.
    fs::create_symlink("/dev/zero", folder + "endless");

    struct Case {
        const char* name;
        FileReadError error;
        const char* reason;
        // Differs from the limited read in one row: big.json with its 2000 bytes is refused at a
        // limit of 1000 but read in full without one.
        bool reads_as_text;  // the plain read has no size limit
    };
    const Case cases[] = {
        {"small.json", FileReadError::none, "", true},
        {"missing.json", FileReadError::missing, "no such file", false},
        {"big.json", FileReadError::too_large, "larger than 1000 bytes", true},
        {"a_folder", FileReadError::not_regular, "not a regular file", false},
        {"a_pipe", FileReadError::not_regular, "not a regular file", false},  // opening it would wait for a writer
        {"endless", FileReadError::not_regular, "not a regular file", false},  // reading it would never end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileRead read = files_read_file(c.name, 1000);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.reason, c.reason);
        // A refused read returns empty content, not the part that would have fitted within the
        // limit.
        EXPECT_EQ(read.content, c.error == FileReadError::none ? "[1,2]" : "");
        EXPECT_EQ(files_read_text(c.name).has_value(), c.reads_as_text);
    }
    EXPECT_EQ(files_read_file("big.json", 2000).content, std::string(2000, 'x'));  // the limit itself is allowed
}

TEST(FilesMove, RenamesOverAnEarlierFileAndLogsAFailure) {
    UserFolderScope user;
    ASSERT_TRUE(files_write_atomic("progression.json", "player's"));
    ASSERT_TRUE(files_write_atomic("progression.json.corrupted", "older"));
    ASSERT_TRUE(files_move("progression.json", "progression.json.corrupted"));
    EXPECT_FALSE(files_exists("progression.json"));
    EXPECT_EQ(files_read_text("progression.json.corrupted"), "player's");

    LogCapture log;
    EXPECT_FALSE(files_move("missing.json", "progression.json.corrupted"));
    EXPECT_EQ(log.lines, std::vector<std::string>{"[Files] could not move " + user.folder.path() + "missing.json to " +
                                                  user.folder.path() +
                                                  "progression.json.corrupted: No such file or directory"});
    // The failed move must leave the file at the destination alone.
    EXPECT_EQ(files_read_text("progression.json.corrupted"), "player's");
}

TEST(FilesTemporaries, CleanUpRemovesAbandonedOnesAndSparesWritesInProgress) {
    UserFolderScope user;
    const std::string folder = user.folder.path();
    for (const char* name : {"progression.json.tmp-4242", "stats.json.tmp-17", "progression.json.corrupted.tmp-9"})
        ASSERT_TRUE(files_write_atomic(name, "half a save"));
    // The first four do not fit the pattern of .tmp- followed by a number: two lack the mark, one
    // has letters after it and one has nothing. The last one does fit and is spared only because
    // of the lock taken below.
    const std::vector<std::string> kept_names = {"progression.json", "stats.json.corrupted", "notes.tmp-abc",
                                                 "backup.tmp-", "being_written.json.tmp-77"};
    for (const std::string& name : kept_names) ASSERT_TRUE(files_write_atomic(name, "{}"));
    // Another running copy of the game holds the lock on the file it is writing.
    int writer = ::open((folder + "being_written.json.tmp-77").c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    // A flock lock belongs to the open file and not to the process, so the clean-up, opening the
    // same file again, is refused even though it runs in this very process.
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    LogCapture log;
    EXPECT_EQ(files_remove_abandoned_temporaries(), 3);
    EXPECT_EQ(log.lines, std::vector<std::string>{"[Files] removed 3 temporary file(s) left by interrupted saves"});
    std::vector<std::string> left = user.folder.file_names();
    // Both lists are sorted so that the order in which the folder is listed does not matter.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept_names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);

    ::close(writer);  // that copy finished (or died): its file is abandoned now
    log.lines.clear();
    EXPECT_EQ(files_remove_abandoned_temporaries(), 1);
    EXPECT_EQ(files_remove_abandoned_temporaries(), 0);
    // Two clean-ups ran but only one removed something, so a run that finds nothing stays silent.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(files_exists("being_written.json.tmp-77"));
}

TEST(FilesRemove, RemovesOnceAndIsQuietAboutMissingFiles) {
    UserFolderScope user;
    ASSERT_TRUE(files_write_atomic("device_id.txt", "x"));
    LogCapture log;
    EXPECT_TRUE(files_remove("device_id.txt"));
    EXPECT_FALSE(files_exists("device_id.txt"));
    // False tells the caller that nothing was removed, but a file that is already gone is no error
    // and is not logged.
    EXPECT_FALSE(files_remove("device_id.txt"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(FilesUserDirLock, OneProcessHoldsAFolderUntilItEndsHoweverItEnds) {
    UserFolderScope user;
    // The child reports through this pipe once it has tried for the lock, so the parent does not
    // ask too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The child sends its result as a byte and leaves the checking to the parent, where a
        // failure counts for the test.
        const char held = files_lock_user_dir() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();  // until killed
        ::_exit(0);
    }
    // Kills the holder when asked, or however the test leaves.
    struct Reaper {
        pid_t pid;
        void reap() {
            // After a reap the pid is -1, so the destructor does nothing the second time. The
            // check matters because kill with -1 would signal each process the user is allowed to
            // signal.
            if (pid <= 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
        ~Reaper() { reap(); }
    } reaper{holder};
    char held = 0;
    // Blocks until the child has written its byte, and by then the lock is either held or refused.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');

    // This process is the second copy on the folder; asking again changes nothing.
    EXPECT_FALSE(files_lock_user_dir());
    EXPECT_FALSE(files_lock_user_dir());
    EXPECT_TRUE(files_exists(USER_DIR_LOCK_FILE));

    // Also waits for the child to end, so the system has released its lock before the next
    // attempt.
    reaper.reap();
    EXPECT_TRUE(files_lock_user_dir()) << "the killed holder's lock went with it";
    EXPECT_TRUE(files_lock_user_dir()) << "held already";
    ::close(ready[0]);
    ::close(ready[1]);

    // Another folder's lock replaces this one, which a second process may then take.
    TempFolder other;
    files_set_user_dir(other.path());
    EXPECT_TRUE(files_lock_user_dir());
    // Back to the first folder, so that the child forked next asks for the lock this process has
    // just given up.
    files_set_user_dir(user.folder.path());
    const pid_t next = ::fork();
    ASSERT_GE(next, 0);
    // The exit status carries the answer. _exit ends the child on the spot, without running the
    // rest of the parent's test or its exit handlers.
    if (next == 0) ::_exit(files_lock_user_dir() ? 0 : 1);
    int status = 0;
    ::waitpid(next, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first folder was let go";
}

// Version n of a save: a size between 64 KiB and 2 MiB and content that differs everywhere,
// so that any mix of two versions or a cut-off version is told apart from a whole one.
std::string save_version(std::int64_t version) {
    // The version number alone seeds the generator, so the parent can rebuild exactly what a
    // killed child was writing without any channel between them.
    Random random(static_cast<std::uint64_t>(version) * 7919 + 1);
    auto size = static_cast<std::size_t>(random.next_int(64 * 1024, 2 * 1024 * 1024));
    std::string content = "{\"version\":" + std::to_string(version) + ",\"data\":\"";
    while (content.size() < size) content += static_cast<char>('a' + random.next_int(0, 25));
    // The closing quote and brace come last, so even a file cut short by one byte differs from the
    // whole version.
    return content + "\"}";
}

// Reads the number behind the fixed prefix; strtoll stops at the comma after it. An empty file or
// one with another beginning gives nullopt.
std::optional<std::int64_t> version_in(const std::string& content) {
    const std::string prefix = "{\"version\":";
    if (!content.starts_with(prefix)) return std::nullopt;
    return std::strtoll(content.c_str() + prefix.size(), nullptr, 10);
}

// Writes versions first, first + 1, ... until killed (or orphaned).
[[noreturn]] void write_versions_forever(std::int64_t first, pid_t parent) {
    log_set_quiet(true);
    // The parent's pid changes when the parent dies, which ends an orphaned writer. The cap of
    // 1000 keeps the rounds apart: round 1 writes 1000 to 1999 and round 2 starts at 2000.
    for (std::int64_t version = first; version < first + 1000 && ::getppid() == parent; ++version)
        files_write_atomic("progression.json", save_version(version));
    ::_exit(0);
}

TEST(FilesWriteAtomic, WriterKilledAtRandomMomentsAlwaysLeavesOneWholeVersion) {
    UserFolderScope user;
    // Gives the file a whole version to fall back on, in case the first writer is killed before it
    // finishes a single save.
    ASSERT_TRUE(files_write_atomic("progression.json", save_version(0)));
    // The seed fixes the waiting times between 0.5 and 60 milliseconds, but where in a write the
    // kill lands still depends on the machine.
    Random kill_moments(2024);
    std::int64_t last_version = 0;
    int rounds_that_moved_on = 0;

    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::int64_t first = round * 1000;
        // Taken before the fork, so the child compares against the real parent even if that parent
        // is gone by the time the child starts.
        pid_t parent = ::getpid();
        pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) write_versions_forever(first, parent);

        ::usleep(static_cast<useconds_t>(kill_moments.next_int(500, 60000)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        std::optional<std::string> content = files_read_text("progression.json");
        ASSERT_TRUE(content.has_value());
        std::optional<std::int64_t> version = version_in(*content);
        ASSERT_TRUE(version.has_value()) << "the file does not start like any version";
        // Either no write finished and the earlier version is still there, or the number comes
        // from this round. In round 3 that means the last version seen or one from 3000 to 3999.
        EXPECT_TRUE(*version == last_version || (*version >= first && *version < first + 1000)) << *version;
        // Rebuilds the full text from the number found in the file, so a correct beginning with a
        // wrong or missing rest is caught.
        ASSERT_EQ(*content, save_version(*version)) << "version " << *version << " is not whole";
        if (*version != last_version) ++rounds_that_moved_on;
        last_version = *version;
    }
    // Without this check the test would also pass if each writer were killed before finishing a
    // save, and would then prove nothing about replacing the file.
    EXPECT_GT(rounds_that_moved_on, 0) << "no write ever finished before the kill";

    // Each killed writer may have left its temporary file; the next start clears them.
    files_remove_abandoned_temporaries();
    EXPECT_FALSE(has_temporary_file(user.folder));
    // Clearing the leftovers must not touch the save itself.
    EXPECT_EQ(files_read_text("progression.json"), save_version(last_version));
}

}  // namespace
}  // namespace zf
