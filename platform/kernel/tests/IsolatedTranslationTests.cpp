// Translations run in a child process: the compound comes back with the child's messages; whatever ends the child
// otherwise, or keeps it running past its time, comes back as no shape and leaves this process running.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include "IsolatedTranslation.h"

namespace {

using namespace std::chrono_literals;

TopoDS_Shape compoundOfBoxes(int n)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (int i = 1; i <= n; ++i)
        builder.Add(compound, BRepPrimAPI_MakeBox(i, 2, 3).Shape());
    return compound;
}

int faceCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next())
        ++n;
    return n;
}

// Keeps what this process's default messenger is sent while it lives.
class MessageRecorder {
public:
    MessageRecorder() : printer_(new Printer(messages)) { Message::DefaultMessenger()->AddPrinter(printer_); }
    ~MessageRecorder() { Message::DefaultMessenger()->RemovePrinter(printer_); }

    std::vector<std::pair<std::string, Message_Gravity>> messages;

private:
    class Printer : public Message_Printer {
    public:
        explicit Printer(std::vector<std::pair<std::string, Message_Gravity>>& out) : out_(out)
        {
            SetTraceLevel(Message_Trace);
        }

    protected:
        void send(const TCollection_AsciiString& text, const Message_Gravity gravity) const override
        {
            out_.emplace_back(text.ToCString(), gravity);
        }

    private:
        std::vector<std::pair<std::string, Message_Gravity>>& out_;
    };
    Handle(Message_Printer) printer_;
};

TEST(IsolatedTranslationTest, TheCompoundComesBackWithTheChildsMessagesInOrder)
{
    MessageRecorder recorder;
    const TopoDS_Shape shape = kit::translateIsolated(
        [] {
            Message::DefaultMessenger()->Send("first", Message_Info);
            Message::DefaultMessenger()->Send("second", Message_Fail);
            return compoundOfBoxes(2);
        },
        10s);
    ASSERT_FALSE(shape.IsNull());
    EXPECT_EQ(shape.ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ(shape.NbChildren(), 2);
    EXPECT_EQ(faceCount(shape), 12);
    const std::vector<std::pair<std::string, Message_Gravity>> expected = {{"first", Message_Info},
                                                                          {"second", Message_Fail}};
    EXPECT_EQ(recorder.messages, expected);
}

TEST(IsolatedTranslationTest, ATranslationThatMakesNothingStillTellsItsMessages)
{
    MessageRecorder recorder;
    const TopoDS_Shape shape = kit::translateIsolated(
        [] {
            Message::DefaultMessenger()->Send("no entities", Message_Warning);
            return TopoDS_Shape();
        },
        10s);
    EXPECT_TRUE(shape.IsNull());
    const std::vector<std::pair<std::string, Message_Gravity>> expected = {{"no entities", Message_Warning}};
    EXPECT_EQ(recorder.messages, expected);
}

TEST(IsolatedTranslationTest, AChildThatFailsOrOutlivesItsTimeGivesNoShape)
{
    const struct {
        const char* what;
        std::function<TopoDS_Shape()> translate;
    } cases[] = {
        {"no shape", [] { return TopoDS_Shape(); }},
        {"a solid, not a compound", [] { return BRepPrimAPI_MakeBox(1, 2, 3).Shape(); }},
        {"an exception", []() -> TopoDS_Shape { throw std::runtime_error("damaged"); }},
        {"a fault", []() -> TopoDS_Shape {
             std::raise(SIGSEGV);
             return compoundOfBoxes(1);
         }},
        {"an abort", []() -> TopoDS_Shape { std::abort(); }},
        {"an exit", []() -> TopoDS_Shape { std::_Exit(0); }},
        {"a loop", []() -> TopoDS_Shape {
             for (;;)
                 std::this_thread::sleep_for(1s);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(kit::translateIsolated(c.translate, 500ms).IsNull());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
    EXPECT_FALSE(kit::translateIsolated([] { return compoundOfBoxes(1); }, 10s).IsNull())
        << "the process still translates";
}

}  // namespace
