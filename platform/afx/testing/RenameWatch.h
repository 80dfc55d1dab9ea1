// Test support: counts the files renamed into a folder under one name while the watch lives, as a
// replacing write does once per write (inotify).
#pragma once

#include <string>
#include <sys/inotify.h>
#include <unistd.h>

class RenameWatch {
public:
    RenameWatch(const std::string& folder, std::string name) : m_name(std::move(name))
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // The moves away from the temporary names keep the kernel from merging repeated arrivals.
        if (m_fd >= 0) inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~RenameWatch()
    {
        if (m_fd >= 0) close(m_fd);
    }
    RenameWatch(const RenameWatch&) = delete;
    RenameWatch& operator=(const RenameWatch&) = delete;

    // The renames seen since the last call; -1 when the folder cannot be watched.
    int Renames()
    {
        if (m_fd < 0) return -1;
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && m_name == event->name) ++count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    std::string m_name;
    int m_fd = -1;
};
