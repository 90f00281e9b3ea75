/*
 * Covers the device services on a desktop: vibration, opening web addresses, the stored device id
 * and the quit request. Address checks go through a hook that records what would be opened, while
 * one test lets the real launch run against a script placed first on PATH. The id tests use
 * separate user folders to show when an id is kept and when it is made anew. The hook, PATH and
 * the quit request are process-wide state, so the tests put them back.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/platform/files.h"
#include "platform_test_util.h"

namespace zf {
namespace {

TEST(Device, DesktopVibrationIsALogLine) {
    LogCapture log;
    device_vibrate(40);
    EXPECT_EQ(log.lines, std::vector<std::string>{"[Device] vibrate 40 ms"});
}

TEST(Device, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    // The hook captures a local list by reference, so it must be removed before the test returns,
    // as the last line does.
    device_set_open_url_hook([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/liderlik-tablosu/", true},
        {"HTTP://example.org/a b?x=1;y=$(id)", true},  // handed over as it is, spaces and all
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"/usr/bin/xterm", false},
        {"https://example.org/\nsecond-line", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        // Emptied for each row, so that an address opened for an earlier row cannot count for this
        // one.
        opened.clear();
        EXPECT_EQ(device_open_url(c.url), c.accepted);
        // An accepted address arrives exactly once and unchanged; a refused one does not reach the
        // hook, and the log has to say so.
        EXPECT_EQ(opened, c.accepted ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(log.has_line_starting("[Device] refused to open"), !c.accepted);
    }
    device_set_open_url_hook(nullptr);
}

// Puts a stand-in xdg-open first on PATH that writes its arguments, one a line, to a file.
class FakeOpenerScope {
public:
    FakeOpenerScope() {
        std::ofstream script(folder_.path() + "xdg-open");
        // The arguments go to a .part file that is then renamed, because the waiting side looks
        // only for the final name and must not read a half-written list. Quoting $@ keeps each
        // argument whole, spaces included.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << output() << ".part\"\n"
               << "mv \"" << output() << ".part\" \"" << output() << "\"\n";
        // Closed here so that the complete script is on disk before it can be run.
        script.close();
        std::filesystem::permissions(folder_.path() + "xdg-open", std::filesystem::perms::owner_all);
        if (const char* path = std::getenv("PATH")) old_path_ = path;
        ::setenv("PATH", (folder_.path() + ":" + old_path_).c_str(), 1);
    }
    // Runs before the members are destroyed, so PATH stops naming the folder before the folder's
    // own object goes.
    ~FakeOpenerScope() { ::setenv("PATH", old_path_.c_str(), 1); }

    std::string output() const { return folder_.path() + "arguments.txt"; }

    // The opener is a process of its own and may still be running when the call that launched it
    // returns, so the result is polled for. After ten seconds without a file the answer is
    // nullopt, which equals no expected text and fails the test instead of hanging it.
    std::optional<std::string> wait_for_arguments() const {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < give_up) {
            if (std::filesystem::exists(output())) {
                std::ifstream in(output());
                return std::string(std::istreambuf_iterator<char>(in), {});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

private:
    TempFolder folder_;
    std::string old_path_;
};

TEST(Device, BrowserGetsTheAddressAsOneArgumentWithoutAShell) {
    FakeOpenerScope opener;
    TempFolder marker_folder;
    std::string marker = marker_folder.path() + "shell-ran";
    // Breaks out of no quotes, double quotes and single quotes alike if a shell ever sees it.
    std::string url = "https://example.org/?a=1&b=2;touch " + marker + " $(touch " + marker + ") `touch " + marker +
                      "` ';touch " + marker + ";'";
    ASSERT_TRUE(device_open_url(url));
    // The script prints one line per argument, so an address split at its spaces would come back
    // as several lines.
    EXPECT_EQ(opener.wait_for_arguments(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(Device, IdIsMadeOnceAndKeptInTheUserFolder) {
    std::string first_id;
    {
        // The inner block ends this scope before the next one begins, so the second id is asked
        // for with another user folder in place.
        UserFolderScope user;
        first_id = device_id();
        EXPECT_EQ(first_id.size(), 32u);
        EXPECT_EQ(first_id.find_first_not_of("0123456789abcdef"), std::string::npos) << first_id;
        // The file holds the bare id with no line break after it, and the second call must return
        // the same id rather than make a new one.
        EXPECT_EQ(files_read_text("device_id.txt"), first_id);
        EXPECT_EQ(device_id(), first_id);
    }
    UserFolderScope other_user;
    EXPECT_NE(device_id(), first_id);
}

TEST(Device, StoredIdIsReadBackAndADamagedOneIsReplaced) {
    struct Case {
        const char* stored;
        bool kept;
    };
    const Case cases[] = {
        {"0123456789abcdef0123456789abcdef", true},
        {"0123456789abcdef0123456789abcdef\n", true},  // edited by hand
        {"0123456789ABCDEF0123456789ABCDEF", false},
        {"0123456789abcdef", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        UserFolderScope user;
        ASSERT_TRUE(files_write_atomic("device_id.txt", c.stored));
        LogCapture log;
        std::string id = device_id();
        if (c.kept) {
            EXPECT_EQ(id, "0123456789abcdef0123456789abcdef");
            EXPECT_TRUE(log.lines.empty());
        } else {
            EXPECT_EQ(id.size(), 32u);
            // The replacement is saved as well as returned; otherwise the next call would find the
            // damaged text again.
            EXPECT_EQ(files_read_text("device_id.txt"), id);
            EXPECT_TRUE(log.has_line_starting("[Device] device_id.txt is damaged"));
        }
    }
}

TEST(Device, QuitRequestCarriesTheExitCodeUntilCleared) {
    // The request is process-wide, so the test clears it first in case something before it asked
    // to quit. Clearing also resets the exit code, from 3 to 0 at the end.
    device_clear_quit();
    EXPECT_FALSE(device_quit_requested());
    device_quit(3);
    EXPECT_TRUE(device_quit_requested());
    EXPECT_EQ(device_exit_code(), 3);
    device_clear_quit();
    EXPECT_FALSE(device_quit_requested());
    EXPECT_EQ(device_exit_code(), 0);
}

}  // namespace
}  // namespace zf
