// Test support: a named pipe in place of a file. Whoever opens it and waits for the other end is
// released after a few seconds (the pipe is opened at both ends and read until the test ends), so
// a program that waits on a pipe fails its checks instead of never ending.
#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class CWaitingPipe {
public:
    explicit CWaitingPipe(std::string path) : m_path(std::move(path))
    {
        mkfifo(m_path.c_str(), 0644);
        m_releaser = std::thread([this] { Release(); });
    }
    ~CWaitingPipe()
    {
        m_done = true;
        m_releaser.join();
    }
    CWaitingPipe(const CWaitingPipe&) = delete;
    CWaitingPipe& operator=(const CWaitingPipe&) = delete;

private:
    void Release()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!m_done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (m_done) return;
        const int reader = open(m_path.c_str(), O_RDONLY | O_NONBLOCK);
        const int writer = open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        char buffer[4096];
        while (!m_done) {
            if (reader < 0 || read(reader, buffer, sizeof buffer) <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (reader >= 0) close(reader);
    }

    std::string m_path;
    std::atomic<bool> m_done{false};
    std::thread m_releaser;
};
