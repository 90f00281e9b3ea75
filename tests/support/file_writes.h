// Counts the writes that land in a folder, as the kernel reports them: every save renames
// its finished temporary file over the target, one "moved to" event a write. Nothing of the
// game is hooked: what is counted is what reached the disk.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <string>
#include <string_view>

namespace zf::test {

class FolderWrites {
public:
    explicit FolderWrites(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Both halves of each rename: the kernel folds an event into an identical one still
        // unread, so "moved to" alone would count a run of writes of one file as one.
        if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~FolderWrites() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderWrites(const FolderWrites&) = delete;
    FolderWrites& operator=(const FolderWrites&) = delete;

    bool watching() const { return fd_ >= 0; }

    // Writes of the named file since the last call (or since the watch began).
    int take(std::string_view name) {
        drain();
        const auto found = counts_.find(std::string(name));
        if (found == counts_.end()) return 0;
        const int count = found->second;
        counts_.erase(found);
        return count;
    }

private:
    void drain() {
        alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
        while (true) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) return;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0) ++counts_[std::string(event->name)];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int fd_;
    std::map<std::string, int> counts_;
};

}  // namespace zf::test
