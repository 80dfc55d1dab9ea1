// CStartupSteps: the steps the application's start-up and shut-down went through, in order, each
// with the moment it began. With KIRAVEL_STARTUP_TIMES set, the program writes them to its error
// output when the first view has been painted and at the end, with each step's share of the time.
#pragma once

#include <chrono>
#include <vector>

class CStartupSteps {
public:
    using Clock = std::chrono::steady_clock;

    void BeginStartup();
    void ReachStartup(int step);
    // Started: the start-up went through; otherwise it ended at the last step reached.
    void EndStartup(bool started);
    void BeginShutdown();
    void ReachShutdown(int step);
    void EndShutdown();
    // The first view of the run has been painted.
    void NoteFirstPaint();

    std::vector<int> StartupSteps() const;
    std::vector<int> ShutdownSteps() const;

private:
    struct Mark {
        int step;
        Clock::time_point at;
    };
    void Report(const char* title, const std::vector<Mark>& marks, Clock::time_point end) const;

    std::vector<Mark> m_startup;
    std::vector<Mark> m_shutdown;
    Clock::time_point m_startupEnd;
    bool m_painted = false;
};
