/*
 * Runs the countdown that makes a planned call fail, and sends each trace line to standard error
 * as well as to the stored list.
 */
#include "core/CallLog.h"

#include <cstdio>

namespace lw {

void CallLog::Reset(bool record)
{
    m_recording = record;
    m_calls.clear();
    m_failures.clear();
    m_traces.clear();
}

bool CallLog::PlannedFailure(const char* function)
{
    if (m_failures.empty())
        return false;
    const auto it = m_failures.find(function);
    // A plan of 3 drops to 2, then 1, then 0: the third call fails and the plan is erased.
    if (it == m_failures.end() || --it->second > 0)
        return false;
    m_failures.erase(it);
    return true;
}

void CallLog::Trace(const std::string& line)
{
    std::fprintf(stderr, "render: %s\n", line.c_str());
    m_traces.push_back(line);
}

}  // namespace lw
