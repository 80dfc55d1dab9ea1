// The kit's record of what it was asked and what it noticed: the call log that tests compare with the
// system's call sequences (kept only while recording), failures planned by tests, and trace lines.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lw {

class CallLog {
public:
    bool Recording() const { return m_recording; }
    // Forgets calls, plans and traces; records from now on when asked to.
    void Reset(bool record);
    void Record(std::string call) { m_calls.push_back(std::move(call)); }
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

    // The nth call of the function from now on (1 = the next) fails.
    void PlanFailure(const std::string& function, int nth) { m_failures[function] = nth; }
    // True when this call of the function is the planned one.
    bool PlannedFailure(const char* function);

    // A line for whoever runs the program (standard error) and for tests.
    void Trace(const std::string& line);
    const std::vector<std::string>& Traces() const { return m_traces; }

private:
    bool m_recording = false;
    std::vector<std::string> m_calls;
    std::map<std::string, int> m_failures;
    std::vector<std::string> m_traces;
};

}  // namespace lw
