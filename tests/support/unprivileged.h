// Runs part of a test as an ordinary user, so that file permissions hold even when the
// tests run as root: an unwritable folder is unwritable there, as on a player's machine.
#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace zf::test {

inline constexpr uid_t NOBODY = 65534;

// Runs the body in a child process as the user nobody (when the tests run as root); the
// child's failures fail the test.
template <typename Body>
void run_unprivileged(Body body) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(2);
        }
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its messages are above)";
}

// Takes away or gives back the write permission of a folder its owner runs in: a
// read-only folder, where no save can be written.
inline void set_folder_writable(const std::string& folder, bool writable) {
    ::chmod(folder.c_str(), writable ? 0755 : 0555);
}

}  // namespace zf::test
