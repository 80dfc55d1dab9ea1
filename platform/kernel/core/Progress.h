// Progress of a long kit operation, reported through the callbacks of msPgsFuncSet.
#pragma once

#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressRange.hxx>

namespace kit {

// Calls the start callback (total 100) on construction and the end callback on destruction; range() goes to the
// Open CASCADE algorithm, whose progress reaches the step callback as 0 ... 100 (an empty range when no step
// callback is installed).
class ProgressReport {
public:
    ProgressReport();
    ~ProgressReport();
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    Message_ProgressRange range();

private:
    struct Indicator;
    Handle(Message_ProgressIndicator) indicator_;
};

}  // namespace kit
