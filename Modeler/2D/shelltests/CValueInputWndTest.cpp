#include "Lib/C2DAngle.h"
#include "shell/CValueInputWnd.h"
#include "CommandFixture.h"
#include "shell/MainFrame.h"
#include "framework/PickArgument.h"
#include "Resources.h"
#include "WinApp.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kValuePrompt = 20613;   // a prompt string the resource library holds
constexpr double kPi = 3.141592653589793;

class ValueInputWndTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_entryMode = g_cSystemSettings.m_nEntryMode;
        m_keyState = g_cSystemSettings.m_nKeyState;
        m_unit = g_cSystemSettings.m_nUnitType;
        g_cSystemSettings.m_nEntryMode = 0;
        g_cSystemSettings.m_nKeyState = 0;
        g_cSystemSettings.SetUnit(0);   // millimetres
    }

    void TearDown() override
    {
        g_wndValueInput.SetPrompt(0);
        if (g_wndValueInput.m_hWnd) g_wndValueInput.DestroyWindow();
        g_cSystemSettings.m_nEntryMode = m_entryMode;
        g_cSystemSettings.m_nKeyState = m_keyState;
        g_cSystemSettings.SetUnit(m_unit);
        CommandFixture::TearDown();
    }

    // A command waiting for a typed value.
    void StartCommandWithPrompt()
    {
        CCommandManager::Execute(kMainA);
        g_wndValueInput.SetPrompt(kValuePrompt);
    }

    // Keystrokes: the view passes a character on while the window is closed, which opens it; then
    // the entry box has the keys.
    void Type(const char* text)
    {
        for (const char* p = text; *p; ++p) {
            const UINT ch = UINT((unsigned char)*p);
            if (CWnd* box = g_wndValueInput.IsOpen() ? g_wndValueInput.GetDlgItem(CValueEntryWnd::kEntryBox) : nullptr)
                box->SendMessage(WM_CHAR, ch, 1);
            else
                g_wndValueInput.OnKeyChar(ch, 1, 0);
        }
    }

    CString EntryBox() const
    {
        CString text;
        if (CWnd* box = g_wndValueInput.GetDlgItem(CValueEntryWnd::kEntryBox)) box->GetWindowText(text);
        return text;
    }
    CString ModeBox() const
    {
        CString text;
        if (CWnd* box = g_wndValueInput.GetDlgItem(CValueEntryWnd::kModeBox)) box->GetWindowText(text);
        return text;
    }
    static CString Text(UINT id)
    {
        CString text;
        AfxLoadString(id, text);
        return text;
    }

    int m_entryMode = 0;
    int m_keyState = 0;
    int m_unit = 0;
};

TEST_F(ValueInputWndTest, CharactersAreTakenOnlyWhileTheCommandHasAnInputPrompt)
{
    EXPECT_EQ(g_wndValueInput.OnKeyChar('1', 1, 0), 2);   // nothing runs
    CCommandManager::Execute(kMainA);
    EXPECT_EQ(g_wndValueInput.OnKeyChar('1', 1, 0), 2);   // no input prompt
    EXPECT_FALSE(g_wndValueInput.IsOpen());

    g_wndValueInput.SetPrompt(kValuePrompt);
    EXPECT_EQ(CCommandManager::GetEntryInputPrompt(0), kValuePrompt);
    for (UINT refused : {UINT('*'), UINT('('), UINT(' '), UINT(0x82)})
        EXPECT_EQ(g_wndValueInput.OnKeyChar(refused, 1, 0), 2) << refused;
    EXPECT_EQ(g_wndValueInput.OnKeyChar('7', 1, 0), 1);
    ASSERT_TRUE(g_wndValueInput.IsOpen());
    CString title;
    g_wndValueInput.GetWindowText(title);
    EXPECT_EQ(title, Text(kValuePrompt));
    EXPECT_EQ(EntryBox(), "7");
    EXPECT_EQ(ModeBox(), Text(20221));

    g_wndValueInput.SetPrompt(0);   // closes the window
    EXPECT_FALSE(g_wndValueInput.IsOpen());
}

TEST_F(ValueInputWndTest, TypedTextIsEvaluatedAsAValueOrAPoint)
{
    StartCommandWithPrompt();
    const struct {
        const char* typed;
        int kind;
        double x, y;   // the point, or the value in x
    } cases[] = {
        {"10,20", 2, 10, 20},
        {"SQRT(16)", 1, 4, 0},
        {"3e1,5", 2, 30, 5},
    };
    for (const auto& c : cases) {
        Type(c.typed);
        ASSERT_TRUE(g_wndValueInput.IsOpen()) << c.typed;
        EXPECT_EQ(EntryBox(), c.typed);
        EXPECT_EQ(g_wndValueInput.GetEntryKind(), c.kind) << c.typed;
        if (c.kind == 2) {
            CCoord point;
            EXPECT_EQ(g_wndValueInput.GetPoint(&point), 2);
            EXPECT_DOUBLE_EQ(point.x, c.x) << c.typed;
            EXPECT_DOUBLE_EQ(point.y, c.y) << c.typed;
        } else {
            double value = 0.0;
            EXPECT_EQ(g_wndValueInput.GetValue(&value, TRUE), 1);
            EXPECT_DOUBLE_EQ(value, c.x) << c.typed;
        }
        EXPECT_FALSE(g_wndValueInput.IsOpen()) << "a reader closes the window";
    }
}

TEST_F(ValueInputWndTest, AnInvalidEntryKeepsThePreviousResults)
{
    StartCommandWithPrompt();
    Type("12");
    double value = 0.0;
    ASSERT_EQ(g_wndValueInput.GetValue(&value, FALSE), 1);
    for (const char* invalid : {"2*", "EXP(1000)", "1e400"}) {
        Type(invalid);
        double again = -1.0;
        EXPECT_EQ(g_wndValueInput.GetValue(&again, FALSE), 0) << invalid;
        EXPECT_EQ(again, 12.0) << invalid;
    }
}

TEST_F(ValueInputWndTest, RelativeEntryAddsTheBase)
{
    StartCommandWithPrompt();
    g_wndValueInput.SetPointText(CCoord(10, 10, 3), TRUE);
    Type("+");   // relative in keyboard-entry mode 0, the box starts empty
    EXPECT_EQ(EntryBox(), "");
    EXPECT_EQ(ModeBox(), Text(20222));
    Type("5,0");
    CCoord point;
    EXPECT_EQ(g_wndValueInput.GetPoint(&point), 2);
    EXPECT_DOUBLE_EQ(point.x, 15.0);
    EXPECT_DOUBLE_EQ(point.y, 10.0);
    EXPECT_DOUBLE_EQ(point.z, 3.0);

    g_wndValueInput.SetValueText(100.0, TRUE);
    Type("-");   // relative, with the minus kept
    EXPECT_EQ(EntryBox(), "-");
    Type("30");
    double value = 0.0;
    EXPECT_EQ(g_wndValueInput.GetValue(&value, TRUE), 1);
    EXPECT_DOUBLE_EQ(value, 70.0);

    g_wndValueInput.SetAngleText(C2DAngle(kPi / 2));
    Type("+90");
    C2DAngle angle;
    EXPECT_EQ(g_wndValueInput.GetAngle(&angle), 1);
    EXPECT_NEAR(angle.GetRadians(), kPi, 1e-12);

    Type("7");   // a digit starts absolute entry
    EXPECT_EQ(ModeBox(), Text(20221));
    EXPECT_EQ(g_wndValueInput.GetValue(&value, TRUE), 1);
    EXPECT_DOUBLE_EQ(value, 7.0);
}

TEST_F(ValueInputWndTest, SpaceToggleAndEqualsMakeAbsolute)
{
    StartCommandWithPrompt();
    Type("-");
    ASSERT_TRUE(g_wndValueInput.IsOpen());
    EXPECT_EQ(ModeBox(), Text(20222));
    CWnd* entry = g_wndValueInput.GetDlgItem(CValueEntryWnd::kEntryBox);
    ASSERT_NE(entry, nullptr);
    entry->SendMessage(WM_CHAR, '=', 1);
    EXPECT_EQ(ModeBox(), Text(20221));
    EXPECT_EQ(g_cSystemSettings.m_nEntryMode, 0);
    entry->SendMessage(WM_CHAR, ' ', 1);
    EXPECT_EQ(ModeBox(), Text(20222));
    EXPECT_EQ(EntryBox(), "-") << "the mode keys are not typed";
    entry->SendMessage(WM_CHAR, ' ', 1);
    EXPECT_EQ(ModeBox(), Text(20221));

    // With keyboard-entry mode 3 "=" leaves the mode as it is.
    g_cSystemSettings.m_nKeyState = 3;
    entry->SendMessage(WM_CHAR, ' ', 1);
    entry->SendMessage(WM_CHAR, '=', 1);
    EXPECT_EQ(ModeBox(), Text(20222));
}

TEST_F(ValueInputWndTest, LengthsAreTypedInTheDisplayUnit)
{
    StartCommandWithPrompt();
    g_cSystemSettings.SetUnit(2);   // centimetres
    g_wndValueInput.SetValueText(25.0, TRUE);
    g_wndValueInput.Show(TRUE);
    EXPECT_EQ(EntryBox(), "2.500");
    double value = 0.0;
    EXPECT_EQ(g_wndValueInput.GetValue(&value, TRUE), 1);
    EXPECT_DOUBLE_EQ(value, 25.0);
    Type("3");
    EXPECT_EQ(g_wndValueInput.GetValue(&value, FALSE), 1);
    EXPECT_DOUBLE_EQ(value, 3.0) << "taken as typed";
    Type("1,2");
    CCoord point;
    EXPECT_EQ(g_wndValueInput.GetPoint(&point), 2);
    EXPECT_DOUBLE_EQ(point.x, 10.0);
    EXPECT_DOUBLE_EQ(point.y, 20.0);
}

TEST_F(ValueInputWndTest, WholeNumbersAreTruncatedWithinInt)
{
    StartCommandWithPrompt();
    const struct {
        const char* typed;
        int kind;
        int n;
    } cases[] = {
        {"-3.9", 1, -3},
        {"6.99", 1, 6},
        {"1e10", 0, 6},    // beyond int: invalid, the previous number stays
        {"-1e10", 0, 6},
    };
    g_wndValueInput.SetIntegerText(0);   // the base of the relative entry a leading minus starts
    int n = 0;
    for (const auto& c : cases) {
        Type(c.typed);
        EXPECT_EQ(g_wndValueInput.GetInteger(&n), c.kind) << c.typed;
        EXPECT_EQ(n, c.n) << c.typed;
    }
}

TEST_F(ValueInputWndTest, EnterPostsTheTypedEntryToTheCommand)
{
    StartCommandWithPrompt();
    Type("42");
    TakeLog();
    g_wndValueInput.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(g_wndValueInput.IsOpen());
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
    const std::vector<std::string> log = TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "30030 event 5121"), log.end());
    EXPECT_EQ(g_wndValueInput.GetEntryKind(), 1);

    // An invalid entry posts nothing.
    Type("1/0");
    g_wndValueInput.SendMessage(WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
    const std::vector<std::string> none = TakeLog();
    EXPECT_EQ(std::find(none.begin(), none.end(), "30030 event 5121"), none.end());
}

TEST_F(ValueInputWndTest, TheWindowReopensWhereItWasClosed)
{
    StartCommandWithPrompt();
    Type("1");
    ASSERT_TRUE(g_wndValueInput.IsOpen());
    g_wndValueInput.SetWindowPos(nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT before;
    g_wndValueInput.GetWindowRect(&before);
    g_wndValueInput.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(g_wndValueInput.IsOpen());
    Type("2");
    RECT after;
    g_wndValueInput.GetWindowRect(&after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
}

// A command waiting for a point, which the typed entry fills.
class PointCommand : public RecordingCommand {
public:
    explicit PointCommand(int id) : RecordingCommand(id) { SetCurrentArgument(&m_point); }
    CPickArgument m_point;
    using CModelCommand::m_dValue;
    using CModelCommand::m_ptLast;
};

TEST_F(ValueInputWndTest, TheMainFrameOffersCharactersToTheWindowFirst)
{
    CMainFrame* frame = dynamic_cast<CMainFrame*>(AfxGetApp()->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    CCommandManager::Execute(kMainA);
    TakeLog();
    const auto events = [this] {
        std::vector<std::string> lines;
        for (const std::string& line : TakeLog())
            if (line.find("event") != std::string::npos) lines.push_back(line);
        return lines;
    };
    frame->SendMessage(WM_CHAR, '5', 1);   // no input prompt: the command has the character
    EXPECT_EQ(events(), (std::vector<std::string>{"30030 event 6145"}));
    EXPECT_FALSE(g_wndValueInput.IsOpen());

    g_wndValueInput.SetPrompt(kValuePrompt);
    frame->SendMessage(WM_CHAR, '5', 1);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(g_wndValueInput.IsOpen());
    EXPECT_EQ(EntryBox(), "5");
    frame->SendMessage(WM_CHAR, '*', 1);   // refused by the window
    EXPECT_EQ(events(), (std::vector<std::string>{"30030 event 6145"}));
}

TEST_F(ValueInputWndTest, AConfirmedEntryReachesTheCommandsArgument)
{
    const CommandCreator previous = RegisterCommandClass(kMainB, &CreateCommandOf<PointCommand>);
    CCommandManager::Execute(kMainB);
    auto* command = dynamic_cast<PointCommand*>(CCommandManager::GetCommand(0));
    ASSERT_NE(command, nullptr);
    g_wndValueInput.SetPrompt(kValuePrompt);
    const struct {
        const char* typed;
        int picks;          // points the argument holds afterwards
        double value;       // m_dValue
        double x, y;        // m_ptLast
    } cases[] = {
        {"30,40", 1, 0, 30, 40},
        {"7", 2, 7, 30, 40},    // a value: the last point is added again
        {"2*", 2, 7, 30, 40},   // invalid: nothing
    };
    for (const auto& c : cases) {
        Type(c.typed);
        g_wndValueInput.SendMessage(WM_COMMAND, IDOK, 0);
        command->OnParamInput(0);   // what the posted 0x1401 leads to
        EXPECT_EQ(command->m_point.GetPickCount(), c.picks) << c.typed;
        EXPECT_EQ(command->m_dValue, c.value) << c.typed;
        EXPECT_EQ(command->m_ptLast.x, c.x) << c.typed;
        EXPECT_EQ(command->m_ptLast.y, c.y) << c.typed;
    }
    EXPECT_EQ(command->m_point.GetInputState() & kInputTyped, kInputTyped);
    CCommandManager::DeleteAll();
    RegisterCommandClass(kMainB, previous);
}

}  // namespace
