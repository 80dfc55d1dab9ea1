/*
 * Feeds interpreter texts to CCommand and checks what the front end makes of the outcome: its
 * return value, the failure flag, the stored error code, the beeps and boxes caught by the message
 * recorder, and what stays on the interpreter's stack. "$FcRaise" plants a chosen word in the
 * global dbErrCode to imitate a kit failure, and "$FcProbe" then takes an integer off the stack to
 * show whether it survived. The error word, the stack and the probe's result are shared by the
 * whole process, so tests reset them where a leftover could pass for a result.
 */
#include "Command.h"
#include "CustomCommand.h"
#include "KitErrorMessages.h"
#include "KitSession.h"
#include "MessageService.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kLevelError = 2;

// Packs the number above bit 10 and the level into the low two bits. KitWord(2066) is 2066 x 1024
// + 4 + 2 = 2115590, and with level 3 it is 2115591. The tests treat level 1 as a caution, 2 as an
// error and 3 as fatal.
int KitWord(int number, int level = kLevelError)
{
    return (number << 10) | (1 << 2) | level;
}

// "$FcRaise <integer>" leaves the integer (when not 0) as the kit error word; "$FcProbe <integer>" keeps what it took.
int g_probed = 0;

// Returns 0 even when it raises, so the failure travels through dbErrCode alone. A 0 argument does
// not clear an error that is already set.
int Raise(int, void* args)
{
    const int word = *static_cast<const int*>(static_cast<ArgRecord*>(args)[0].value);
    if (word != 0) dbErrCode = word;
    return 0;
}

int Probe(int, void* args)
{
    g_probed = *static_cast<const int*>(static_cast<ArgRecord*>(args)[0].value);
    return 0;
}

void StartWithTestWords()
{
    elInitElemNameFuncs();
    // Refused when the interpreter already knows them from an earlier start.
    ioDefineCommand("$FcRaise <integer>", Raise);
    ioDefineCommand("$FcProbe <integer>", Probe);
}

std::string RaiseText(int word)
{
    // The 7 stays on the stack when the word fails.
    return "#K{7} #K{" + std::to_string(word) + "} $FcRaise;";
}

class CommandTest : public KitSession {
protected:
    CommandTest() : KitSession(StartWithTestWords) {}

    // Whether the 7 left by a failed RaiseText is still on the interpreter's stack.
    static bool StackKept()
    {
        // Zeroed first so that a 7 from an earlier probe cannot count. The probe consumes the
        // integer, so asking twice after one failure gives a different answer the second time.
        g_probed = 0;
        const ioCiStat status = Run("$FcProbe;");
        if (status.status == 0) return g_probed == 7;
        EXPECT_EQ(status.status, 3);
        EXPECT_EQ(status.code, -4) << "an empty stack leaves the probe without its argument";
        // Ends the failed probe so that it does not disturb the next text.
        Run(";!");
        return false;
    }

    // Declared before the command, so the recorder is constructed first and destroyed last.
    CMessageRecorder m_recorder;
    CCommand m_command;
};

// A derived front end, to reach the protected string load.
class LoadingCommand : public CCommand {
public:
    using CCommand::LoadStringA;
};

}  // namespace

TEST_F(CommandTest, MessageRules)
{
    const std::string commandError = "ｺﾏﾝﾄﾞ実行ｴﾗｰ";
    const std::string interpreterError = "ｺﾏﾝﾄﾞｲﾝﾀﾌﾟﾘﾀｴﾗｰ : [ 指定したパラメータ解析を正常に行えません ]";
    struct Case {
        const char* name;
        std::string text;
        // With 1, kit errors show nothing and keep the stack, even for an unlisted number that
        // would otherwise empty it. Interpreter errors are shown either way.
        int errorEnable;
        std::vector<std::string> messages;   // each after one beep
        bool stackKept;
        // Interpreter errors such as an unknown word store no code, hence the 0 in those cases.
        int errorCode;   // stored by the front end
    } cases[] = {
        {"listed number", RaiseText(KitWord(2066)), 0,
         {"指定された数値が現在の数値と等しいので変更されません"}, true, KitWord(2066)},
        {"listed number, text of two lines", RaiseText(KitWord(2617)), 0,
         {"指定した面と頂点から面を分割するための平面を計算できないため、面を分割できません。\nまたは、指定した面集合と"
          "頂点から面を分割するための平面を計算できないため、面集合に含まれる面を分割できません。"},
         true, KitWord(2617)},
        {"chamfer error", RaiseText(CustomErrorWord(3906)), 0,
         {commandError + " : [ 頂点に繋がる稜線が２本ではありません。 ]"}, true, CustomErrorWord(3906)},
        {"unlisted number", RaiseText(CustomErrorWord(3849)), 0,
         {commandError + " : [ 指定したパラメータからコマンドを正常に実行することができません ]"}, false,
         CustomErrorWord(3849)},
        {"text missing from every set", RaiseText(KitWord(3312)), 0, {""}, true, KitWord(3312)},
        {"fatal level", RaiseText(KitWord(2066, 3)), 0,
         {"指定された数値が現在の数値と等しいので変更されません"}, true, KitWord(2066, 3)},
        {"silent number", RaiseText(KitWord(2404)), 0, {}, true, KitWord(2404)},
        {"the kit's own number", RaiseText(KitWord(2007)), 0, {"指定した数値が範囲外です"}, true, KitWord(2007)},
        {"undo at the root", "#K{7} $undo;", 0, {"カレントノードはルートノードです"}, true, KitWord(2124)},
        {"redo at the last step", "#K{7} $redo;", 0, {"カレントノードに子ノードがありません"}, true, KitWord(2101)},
        {"errors enabled", RaiseText(KitWord(2066)), 1, {}, true, KitWord(2066)},
        {"errors enabled, unlisted", RaiseText(CustomErrorWord(3849)), 1, {}, true, CustomErrorWord(3849)},
        {"unknown word", "#K{7} $FcNoSuchWord;", 0, {interpreterError}, false, 0},
        {"syntax error", "#K{7} #K{;", 0, {interpreterError}, false, 0},
        {"interpreter error, errors enabled", "#K{7} $FcNoSuchWord;", 1, {interpreterError}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new front end for each case, because the stored code survives later successes and
        // would hide a case that should leave it at 0.
        CCommand command;
        command.SetErrorEnable(c.errorEnable);
        m_recorder.Clear();

        EXPECT_EQ(command.InputCommand(c.text.c_str()), 0);
        // Expected to be 1 for the silent number as well: showing nothing does not mean that the
        // command succeeded.
        EXPECT_EQ(command.ExecuteError(), 1);
        EXPECT_EQ(command.GetErrorCode(), c.errorCode);
        std::vector<RecordedMessage> expected;
        // Each text expands to two records, a beep of type 1 without text and then an MB_OK box. A
        // case with an empty string still expects both, while an empty list expects none.
        for (const std::string& text : c.messages) {
            RecordedMessage beep, box;
            beep.beep = true;
            beep.type = 1;
            box.text = text.c_str();
            box.type = MB_OK;
            expected.insert(expected.end(), {beep, box});
        }
        const std::vector<RecordedMessage>& recorded = m_recorder.Messages();
        ASSERT_EQ(recorded.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(recorded[i].beep, expected[i].beep) << i;
            EXPECT_EQ(recorded[i].text, expected[i].text) << i;
            EXPECT_EQ(recorded[i].type, expected[i].type) << i;
        }
        // Has to run before ";!", which would empty the stack and make the answer false.
        EXPECT_EQ(StackKept(), c.stackKept);
        Run(";!");
        // The front end leaves a fatal error standing, so without this the level 3 case would leak
        // into the next one.
        dbErrCode = 0;
    }
}

TEST_F(CommandTest, EachCommandReportsItsOwnOutcome)
{
    ASSERT_EQ(m_command.InputCommand(RaiseText(KitWord(2066)).c_str()), 0);
    // An empty text counts as a success and also resets the failure flag.
    EXPECT_EQ(m_command.InputCommand(""), 1) << "a text that does nothing does not repeat the failure before it";
    EXPECT_EQ(m_command.ExecuteError(), 0);

    ASSERT_EQ(m_command.InputCommand("#K{0} $FcRaise;"), 1);
    EXPECT_EQ(m_command.InputCommand(RaiseText(KitWord(2404)).c_str()), 0)
        << "a silent error does not repeat the success before it";
    EXPECT_EQ(m_command.ExecuteError(), 1);
    // Texts counts the box but not the beep that came with it, so one shown failure gives one
    // entry.
    EXPECT_EQ(m_recorder.Texts().size(), 1u) << "only the first failure was shown";

    ASSERT_EQ(m_command.InputCommand("#K{0} $FcRaise;"), 1);
    EXPECT_EQ(m_command.GetErrorCode(), KitWord(2404)) << "the code stays until the next command error";
}

TEST_F(CommandTest, AnOpenCommandIsEnded)
{
    // Confirms that a text without a closing semicolon leaves the interpreter waiting, then ends
    // it so that the front end starts from a fresh state.
    ASSERT_EQ(Run("#K{7}").wait, -1);
    Run(";!");
    EXPECT_EQ(m_command.InputCommand("#K{7}"), 1);
    EXPECT_TRUE(m_recorder.Messages().empty());
    EXPECT_FALSE(StackKept()) << "the front end ended the command, which empties the stack";
}

TEST_F(CommandTest, ClearStackEmptiesTheInterpretersStack)
{
    // With errors enabled the failing command leaves its 7 on the stack, which gives ClearStack
    // something to remove.
    m_command.SetErrorEnable(1);
    ASSERT_EQ(m_command.InputCommand(RaiseText(KitWord(2066)).c_str()), 0);
    m_command.ClearStack();
    EXPECT_FALSE(StackKept());
}

TEST_F(CommandTest, ALeftoverErrorIsClearedUnlessFatal)
{
    // The empty text raises nothing itself, so any change to dbErrCode comes from how the front
    // end treats the leftover. Just level 2 is cleared.
    dbErrCode = KitWord(2066);
    EXPECT_EQ(m_command.InputCommand(""), 1);
    EXPECT_EQ(dbErrCode, 0);
    dbErrCode = KitWord(2066, 1);
    m_command.InputCommand("");
    EXPECT_EQ(dbErrCode, KitWord(2066, 1)) << "a caution stays";
    dbErrCode = KitWord(2066, 3);
    m_command.InputCommand("");
    EXPECT_EQ(dbErrCode, KitWord(2066, 3)) << "a fatal error stays";
}

TEST_F(CommandTest, FormcoreTextsComeBeforeTheProgramsAndTheSourceIsRestored)
{
    // Id 20 exists in both string sets and shows which is searched first. Id 22700, the text for
    // kit number 3312, is found in the program's set alone; without that set the same error gives
    // an empty message.
    AfxStringTableRegistration program(kProgramResourceSet, {{20, "program 20"}, {22700, "program 22700"}});
    AfxSetResourceHandle(kProgramResourceSet);

    m_command.InputCommand(RaiseText(CustomErrorWord(3849)).c_str());
    m_command.InputCommand(RaiseText(KitWord(3312)).c_str());
    EXPECT_EQ(m_recorder.Texts(),
              (std::vector<CString>{"ｺﾏﾝﾄﾞ実行ｴﾗｰ : [ 指定したパラメータからコマンドを正常に実行することができません ]",
                                    "program 22700"}));
    // Looking up a text must not leave the process pointing at another resource source.
    EXPECT_EQ(AfxGetResourceHandle(), kProgramResourceSet);

    LoadingCommand loading;
    CString text;
    EXPECT_TRUE(loading.LoadStringA(text, 20));
    EXPECT_EQ(text, "ｺﾏﾝﾄﾞ実行ｴﾗｰ");
    // An id found in neither set returns false and also empties the string, which still held the
    // text loaded before.
    EXPECT_FALSE(loading.LoadStringA(text, 22600));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CommandWithoutKitTest, AFatalFailureIsShownOncePerProcess)
{
    CMessageRecorder recorder;
    CCommand command;
    // A plain TEST without the session fixture, since the kit must not be running here.
    ASSERT_EQ(g_pcFormcore, nullptr);
    EXPECT_EQ(command.InputCommand("#K{1};"), 0) << "no loader";

    CFormcore formcore;   // made but never started
    EXPECT_EQ(command.InputCommand("#K{1};"), 0) << "a kit that is not running";
    // A fatal failure is not recorded as a command error: the flag and the code stay 0, so the
    // return value of InputCommand is the sign that nothing ran.
    EXPECT_EQ(command.ExecuteError(), 0);
    EXPECT_EQ(command.GetErrorCode(), 0);
    // Two calls failed but one box was recorded, and unlike command errors it comes without a
    // beep.
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_FALSE(recorder.Messages()[0].beep);
    EXPECT_EQ(recorder.Messages()[0].text, "致命的障害が発生しました。終了してください。");
    EXPECT_EQ(recorder.Messages()[0].type, MB_OK);
}
