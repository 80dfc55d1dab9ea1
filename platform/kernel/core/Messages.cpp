// Message and progress callbacks. The kit shows no message of its own; progress goes to the installed callbacks.
#include <Message_ProgressScope.hxx>

#include "KitCore.h"
#include "KitError.h"
#include "Progress.h"

namespace {

struct ProgressCallbacks {
    void (*start)(int total, int first) = nullptr;
    void (*end)(void) = nullptr;
    void (*step)(int value) = nullptr;
    bool open = false;  // a start not yet ended
};

ProgressCallbacks& progress()
{
    static ProgressCallbacks callbacks;
    return callbacks;
}

void closeProgress()
{
    ProgressCallbacks& p = progress();
    if (p.open && p.end)
        p.end();
    p.open = false;
}

}  // namespace

namespace kit {

struct ProgressReport::Indicator : Message_ProgressIndicator {
    int last = 0;

    void Show(const Message_ProgressScope&, const Standard_Boolean) override
    {
        const int value = static_cast<int>(GetPosition() * 100.0);
        if (value != last && progress().step) {
            last = value;
            progress().step(value);
        }
    }
};

ProgressReport::ProgressReport() : indicator_(new Indicator)
{
    ProgressCallbacks& p = progress();
    if (p.start) {
        p.start(100, 0);
        p.open = true;
    }
}

ProgressReport::~ProgressReport()
{
    closeProgress();
}

Message_ProgressRange ProgressReport::range()
{
    return indicator_->Start();
}

}  // namespace kit

extern "C" {

void msFuncSet(void*, void*, void (*)(...))
try {
    // The kit never shows a message of its own, so the message callbacks are never called.
} catch (...) {
    kit::failed();
}

void msPgsFuncSet(void (*start)(int total, int first), void (*end)(void), void (*step)(int value))
try {
    ProgressCallbacks& p = progress();
    p.start = start;
    p.end = end;
    p.step = step;
} catch (...) {
    kit::failed();
}

void msPgsFuncReset(void)
try {
    ProgressCallbacks& p = progress();
    p.start = nullptr;
    p.end = nullptr;
    p.step = nullptr;
    p.open = false;
} catch (...) {
    kit::failed();
}

void msPgsClose(void)
try {
    closeProgress();
} catch (...) {
    kit::failed();
}

}  // extern "C"
