// Runs part of a test in a child process: as an ordinary user, so that file permissions hold
// even when the tests run as root (an unwritable folder is unwritable there, as on a player's
// machine), or on a full disk.
#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <string>

namespace zf::test {

inline constexpr uid_t NOBODY = 65534;

// Runs the body in a child process; the child's failures fail the test.
template <typename Body>
void run_in_child(Body body) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's part failed (its messages are above)";
}

// Runs the body in a child process as the user nobody (when the tests run as root). The
// child reads only what nobody may read: not a game root under a private home folder.
template <typename Body>
void run_unprivileged(Body body) {
    run_in_child([&] {
        if (::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(2);
        }
        body();
    });
}

// Makes every write to a regular file fail as on a full disk, for the process it runs in,
// root or not (a file size limit of 0; SIGXFSZ ignored, so the write fails with EFBIG
// instead of ending the process), or lifts that again. Meant for a child process.
inline void set_disk_full(bool full) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Takes away or gives back the write permission of a folder its owner runs in: a
// read-only folder, where no save can be written.
inline void set_folder_writable(const std::string& folder, bool writable) {
    ::chmod(folder.c_str(), writable ? 0755 : 0555);
}

}  // namespace zf::test
