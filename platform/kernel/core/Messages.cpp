// Message and progress callbacks. The kit shows no message of its own: the messages of Open CASCADE's algorithms go
// to the message callback, for the application's trace log, never to the console; progress goes to the installed
// callbacks.
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_ProgressScope.hxx>
#include <TCollection_AsciiString.hxx>

#include "KitCore.h"
#include "KitError.h"
#include "OpenCascadeMessages.h"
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

using MessageCallback = void (*)(...);

MessageCallback& messageCallback()
{
    static MessageCallback callback = nullptr;
    return callback;
}

// Hands each message of Open CASCADE's messenger to the message callback as one NUL-terminated text.
class CallbackPrinter : public Message_Printer {
protected:
    void send(const TCollection_AsciiString& text, const Message_Gravity gravity) const override
    {
        if (gravity < myTraceLevel)
            return;
        if (const MessageCallback callback = messageCallback())
            callback(text.ToCString());
    }
};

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

ProgressReport::ProgressReport()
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

// Without a step callback when the algorithm starts nothing reads the position, and it runs without an indicator
// to update; one installed by the start callback is served.
Message_ProgressRange ProgressReport::range()
{
    if (!progress().step)
        return Message_ProgressRange();
    if (indicator_.IsNull())
        indicator_ = new Indicator;
    return indicator_->Start();
}

void routeOpenCascadeMessages()
{
    static const bool routed = [] {
        const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
        messenger->ChangePrinters().Clear();
        Handle(Message_Printer) printer = new CallbackPrinter();
        printer->SetTraceLevel(Message_Info);
        messenger->AddPrinter(printer);
        return true;
    }();
    (void)routed;
}

}  // namespace kit

extern "C" {

void msFuncSet(void*, void*, void (*message)(...))
try {
    messageCallback() = message;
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
