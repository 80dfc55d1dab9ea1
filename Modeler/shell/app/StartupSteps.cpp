/*
 * Records when numbered start-up and shut-down steps are reached and, if an environment variable
 * is set, prints their durations to stderr. Marks are gathered whether or not reporting is on, so
 * StartupSteps and ShutdownSteps give their lists either way. The start-up table is printed at the
 * first paint, using the end time that EndStartup stored earlier.
 */
#include "shell/StartupSteps.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Only the presence of the variable counts, so an empty value turns reporting on too.
bool Reporting() { return std::getenv("KIRAVEL_STARTUP_TIMES") != nullptr; }

double Milliseconds(CStartupSteps::Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// How long the process has run, from its start time in /proc/self/stat and the system's uptime.
double ProcessAgeMilliseconds()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The process name stands in parentheses and may itself hold spaces or ")", so counting starts
    // after the last ")"; close + 2 skips it and the space that follows.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Fields after the name, starting at field 3 (state); the start time is field 22.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index != 22) continue;
        double uptime = 0.0;
        std::ifstream("/proc/uptime") >> uptime;
        // The start time is in clock ticks since boot: at 100 ticks a second, 5000 ticks are 50 s,
        // and an uptime of 52.5 s gives 2500 ms.
        return (uptime - std::stod(field) / double(sysconf(_SC_CLK_TCK))) * 1000.0;
    }
    return -1.0;
}

}  // namespace

void CStartupSteps::BeginStartup()
{
    m_startup.clear();
    m_shutdown.clear();
    m_painted = false;
    if (Reporting()) std::fprintf(stderr, "start-up began %.0f ms after the process started\n", ProcessAgeMilliseconds());
}

void CStartupSteps::ReachStartup(int step)
{
    m_startup.push_back({step, Clock::now()});
}

void CStartupSteps::EndStartup(bool started)
{
    m_startupEnd = Clock::now();
    if (!started && Reporting() && !m_startup.empty())
        std::fprintf(stderr, "start-up ended at step %d\n", m_startup.back().step);
}

void CStartupSteps::BeginShutdown()
{
    m_shutdown.clear();
}

void CStartupSteps::ReachShutdown(int step)
{
    m_shutdown.push_back({step, Clock::now()});
}

void CStartupSteps::EndShutdown()
{
    if (Reporting()) Report("shut-down", m_shutdown, Clock::now());
}

void CStartupSteps::NoteFirstPaint()
{
    // Later paints return here, so the table is printed once for each BeginStartup.
    if (m_painted || !Reporting()) return;
    m_painted = true;
    std::fprintf(stderr, "first view painted %.0f ms after the process started\n", ProcessAgeMilliseconds());
    Report("start-up", m_startup, m_startupEnd);
}

std::vector<int> CStartupSteps::StartupSteps() const
{
    std::vector<int> steps;
    for (const Mark& mark : m_startup) steps.push_back(mark.step);
    return steps;
}

std::vector<int> CStartupSteps::ShutdownSteps() const
{
    std::vector<int> steps;
    for (const Mark& mark : m_shutdown) steps.push_back(mark.step);
    return steps;
}

void CStartupSteps::Report(const char* title, const std::vector<Mark>& marks, Clock::time_point end) const
{
    if (marks.empty()) return;
    const double total = Milliseconds(end - marks.front().at);
    std::fprintf(stderr, "%s: %.1f ms\n", title, total);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // A step lasts until the next mark, the last one until the end. Marks at 0, 30 and 50 ms
        // with the end at 100 give 30, 20 and 50 ms; time before the first mark is not counted.
        const Clock::time_point next = i + 1 < marks.size() ? marks[i + 1].at : end;
        const double span = Milliseconds(next - marks[i].at);
        std::fprintf(stderr, "  step %2d %8.1f ms %5.1f %%\n", marks[i].step, span, total > 0 ? 100.0 * span / total : 0.0);
    }
}
