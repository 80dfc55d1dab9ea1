#include "IsolatedTranslation.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopAbs_ShapeEnum.hxx>

#include "ShapeSetBytes.h"

namespace kit {

namespace {

// The child's answer: a 4-byte length and the messages, each a gravity byte, a 4-byte length and its text; then
// the shape set bytes, none when the translation made no compound. Lengths are little-endian.
constexpr std::size_t kLengthBytes = 4;

void appendLength(std::string& out, std::size_t length)
{
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
}

// The length at the front of bytes, which are moved past it; false when they are too short.
bool takeLength(std::string_view& bytes, std::size_t& length)
{
    if (bytes.size() < kLengthBytes)
        return false;
    length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length |= std::size_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    bytes.remove_prefix(kLengthBytes);
    return true;
}

// Keeps every message of the child's messenger for the answer.
class RecordingPrinter : public Message_Printer {
public:
    explicit RecordingPrinter(std::string& out) : out_(out) { SetTraceLevel(Message_Trace); }

protected:
    void send(const TCollection_AsciiString& text, const Message_Gravity gravity) const override
    {
        out_.push_back(static_cast<char>(gravity));
        appendLength(out_, static_cast<std::size_t>(text.Length()));
        out_.append(text.ToCString(), static_cast<std::size_t>(text.Length()));
    }

private:
    std::string& out_;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

constexpr int kChildFailed = 1;

// The child's whole life. A fault here is the input's: the handlers of a sanitizer or fuzzer, which would report
// it as the program's, give way to the default end by the signal, and nothing the child prints reaches the user.
[[noreturn]] void runChild(int answer, const std::function<TopoDS_Shape()>& translate)
{
    for (const int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signalNumber, SIG_DFL);
    if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    std::string messages;
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    messenger->ChangePrinters().Clear();
    messenger->AddPrinter(new RecordingPrinter(messages));
    // A translation that fails without a fault still answers, so that its messages are not lost.
    std::string shapeSet;
    try {
        const TopoDS_Shape shape = translate();
        if (!shape.IsNull() && shape.ShapeType() == TopAbs_COMPOUND)
            shapeSet = writeShapeSet(shape);
    } catch (...) {
        shapeSet.clear();
    }
    std::string bytes;
    appendLength(bytes, messages.size());
    bytes += messages;
    bytes += shapeSet;
    _exit(writeAll(answer, bytes) ? 0 : kChildFailed);
}

// Everything the child writes until it closes its end; false when the time runs out first or reading fails.
bool readAnswer(int fd, std::chrono::steady_clock::time_point deadline, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1 << 30)));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Whether the child ended by itself with success; a child still running is killed first.
bool childSucceeded(pid_t child, bool killFirst)
{
    if (killFirst)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return !killFirst && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Sends the answer's messages to this process's messenger and leaves bytes at the shape set; false when the
// messages do not fit the bytes.
bool sendMessages(std::string_view& bytes)
{
    std::size_t length = 0;
    if (!takeLength(bytes, length) || length > bytes.size())
        return false;
    std::string_view messages = bytes.substr(0, length);
    bytes.remove_prefix(length);
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    while (!messages.empty()) {
        const int gravity = static_cast<unsigned char>(messages.front());
        messages.remove_prefix(1);
        std::size_t textLength = 0;
        if (gravity > Message_Fail || !takeLength(messages, textLength) || textLength > messages.size())
            return false;
        messenger->Send(TCollection_AsciiString(messages.data(), static_cast<int>(textLength)),
                        static_cast<Message_Gravity>(gravity));
        messages.remove_prefix(textLength);
    }
    return true;
}

}  // namespace

TopoDS_Shape translateIsolated(const std::function<TopoDS_Shape()>& translate, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int answer[2];
    if (pipe2(answer, O_CLOEXEC) != 0)
        return TopoDS_Shape();
    const pid_t child = fork();
    if (child < 0) {
        close(answer[0]);
        close(answer[1]);
        return TopoDS_Shape();
    }
    if (child == 0) {
        close(answer[0]);
        runChild(answer[1], translate);
    }
    close(answer[1]);
    std::string bytes;
    const bool complete = readAnswer(answer[0], deadline, bytes);
    close(answer[0]);
    if (!childSucceeded(child, !complete))
        return TopoDS_Shape();
    std::string_view rest = bytes;
    if (!sendMessages(rest))
        return TopoDS_Shape();
    return readShapeSet(rest);
}

}  // namespace kit
