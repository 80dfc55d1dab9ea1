// The first stone as a user makes it in the running program: the start-up document, the block command
// started by its toolbar button, its sizes typed into its panel, the block seen in the view's picture as the
// screen shows it, the document saved when its window closes and opened again with the block in it -- by the
// same program and by the program started on the saved file.
#include "BCGToolBar.h"
#include "ChildFrame.h"
#include "CommandManager.h"
#include "DialogResponder.h"
#include "DocumentFixture.h"
#include "FileDialog.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MainFrame.h"
#include "ProgramRun.h"
#include "RecordingCmdUI.h"
#include "SystemSettings.h"
#include "ToolbarManager3D.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr UINT kPrimitivesBar = 39217;
constexpr UINT kDisplayBar = 39208;
constexpr UINT kBlockCommand = 32501;
constexpr UINT kFitCommand = 35013;
constexpr UINT kShadedCommand = 35032;
constexpr UINT kSheetItem = 39302;   // the context menu's item that opens the command's panel

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// The picture of the view as the screen shows it, once the waiting messages (paints among them) have run.
Picture Grab(CWnd* view)
{
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
    Picture picture;
    picture.pixels = AfxGrabWindowPixels(view->m_hWnd, &picture.width, &picture.height);
    return picture;
}

bool IsStoneGrey(COLORREF colour, COLORREF background)
{
    return colour != background && GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour) &&
           GetRValue(colour) > 60;
}

// How many pixels of the square of the given half side around the middle satisfy the test.
template <class Test>
int CountInMiddle(const Picture& picture, int half, Test test)
{
    int count = 0;
    for (int y = picture.height / 2 - half; y <= picture.height / 2 + half; ++y)
        for (int x = picture.width / 2 - half; x <= picture.width / 2 + half; ++x) count += test(x, y) ? 1 : 0;
    return count;
}

// A shaded face fills the middle of the view: nearly every pixel there is grey and not the background.
void ExpectShadedStoneInTheMiddle(const Picture& picture, COLORREF background)
{
    ASSERT_GT(picture.width, 100);
    ASSERT_GT(picture.height, 100);
    constexpr int kHalf = 15;
    const int stone = CountInMiddle(picture, kHalf, [&](int x, int y) {
        return IsStoneGrey(picture.At(x, y), background);
    });
    EXPECT_GE(stone, (2 * kHalf + 1) * (2 * kHalf + 1) * 9 / 10);
}

class FirstStone : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        g_cSystemSettings.SetUnit(0);   // the user works in millimetres
        m_frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        CCommandManager::DeleteAll();
        g_cSystemSettings.SetUnit(m_savedUnit);
        DocumentFixture::TearDown();
    }

    // A click on the command's button of the main frame's toolbar: the button is shown and enabled by its
    // owner's route, and the owner gets the command message the button sends.
    void ClickToolbarButton(UINT barId, UINT commandId)
    {
        SCOPED_TRACE(commandId);
        CBCGToolBar* bar = m_frame->GetToolbarManager3D()->GetToolBar(barId);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->IsWindowVisible());
        bool found = false;
        for (int i = 0; i < bar->GetCount(); ++i) found = found || bar->GetButton(i)->m_nID == commandId;
        ASSERT_TRUE(found);
        CWnd* owner = bar->GetOwner();
        ASSERT_EQ(owner, m_frame);
        EXPECT_EQ(UpdateOf(owner, commandId).enabled, 1);
        owner->PostMessage(WM_COMMAND, commandId, 0);
        for (int i = 0; i < 5; ++i) AfxPumpMessage();
    }

    static int ShellCount(int body)
    {
        int count = 0;
        db_Free(rbBShell(body, &count));
        return count;
    }

    // The volume of the model's only shell; 0 unless the model holds exactly one body with one shell.
    static double OnlyShellVolume(int model)
    {
        int bodies = 0;
        rbMBodyNumber(model, &bodies);
        if (bodies != 1) return 0;
        int count = 0;
        int* shells = rbBShell(1, &count);
        std::array<double, 4> volume{};
        if (count == 1) raShVolume(1, shells[0], 5, nullptr, volume.data());
        db_Free(shells);
        return volume[0];
    }

    CMainFrame* m_frame = nullptr;
    int m_savedUnit = 0;
};

TEST_F(FirstStone, ABlockTypedIntoThePanelOfItsToolbarButtonIsSeenAndKeptByTheSavedDocument)
{
    const int model = m_document->GetKernelModel();
    ASSERT_EQ(rbMCurrent(), model);
    EXPECT_EQ(ShellCount(1), 0) << "the start-up document is empty";
    const Picture empty = Grab(m_view);
    const COLORREF background = empty.At(empty.width - 3, 3);
    EXPECT_LT(CountInMiddle(empty, 15, [&](int x, int y) { return IsStoneGrey(empty.At(x, y), background); }), 200)
        << "only the grid's lines cross the middle";

    ClickToolbarButton(kPrimitivesBar, kBlockCommand);
    ASSERT_EQ(CCommandManager::GetCurrentId(), kBlockCommand);
    EXPECT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 20732u) << "the prompt asks for the block's centre";
    const Picture waiting = Grab(m_view);

    // The context menu's item opens the panel, which the user cancels; then a digit typed in the view opens
    // it with the digit in the field of the centre, and the user types on.
    CDialogResponder responder;
    responder.Then(1051, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4104), "0.00");
        d.Type(4104, "100");
        d.Click(IDCANCEL);
    });
    m_frame->PostMessage(WM_COMMAND, kSheetItem, 0);
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
    EXPECT_EQ(ShellCount(1), 0);
    responder.Then(1051, [](CDialogDriver& d) {
        EXPECT_EQ(d.FocusId(), 4101);
        EXPECT_EQ(d.Text(4101), "1");
        d.TypeChars(4101, "0");
        const std::pair<int, const char*> typed[] = {{4102, "20"}, {4103, "0"}, {4104, "100"}, {4105, "50"},
                                                     {4106, "30"}};
        for (const auto& [id, text] : typed) d.Type(id, text);
        EXPECT_EQ(d.Text(4101), "10");
        d.Click(IDOK);
    });
    m_view->SendMessage(WM_CHAR, '1', 1);
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
    EXPECT_EQ(responder.Runs(), (std::vector<UINT>{1051, 1051}));
    EXPECT_NEAR(OnlyShellVolume(model) / 150000.0 - 1.0, 0.0, 1e-6);
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(CCommandManager::GetCurrentId(), kBlockCommand) << "ready for the next block";

    // The view shows the small block at once, without a command of the user's.
    const Picture made = Grab(m_view);
    ASSERT_EQ(made.width, waiting.width);
    ASSERT_EQ(made.height, waiting.height);
    EXPECT_GT(CountInMiddle(made, 20, [&](int x, int y) { return made.At(x, y) != waiting.At(x, y); }), 5);

    ClickToolbarButton(kDisplayBar, kFitCommand);
    ClickToolbarButton(kDisplayBar, kShadedCommand);
    ExpectShadedStoneInTheMiddle(Grab(m_view), background);

    // Closing the window offers to save the document; the user says yes and names the file in the save
    // dialog. Then the document is opened again.
    const std::string path = PathOf("block.wjl");
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    m_messages.Clear();
    m_messages.QueueAnswer(IDYES);
    auto* child = dynamic_cast<CChildFrame*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(child, nullptr);
    child->SendMessage(WM_CLOSE);
    ASSERT_EQ(m_messages.Texts().size(), 1u) << "the question whether to save";
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_EQ(m_app->GetActiveModelerView(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(path));

    auto* reopened = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(path.c_str()));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetPathName(), path);
    EXPECT_EQ(rbMCurrent(), reopened->GetKernelModel());
    EXPECT_NEAR(OnlyShellVolume(reopened->GetKernelModel()) / 150000.0 - 1.0, 0.0, 1e-6);
    m_view = m_app->GetActiveModelerView();
    ASSERT_NE(m_view, nullptr);
    ClickToolbarButton(kDisplayBar, kFitCommand);
    ClickToolbarButton(kDisplayBar, kShadedCommand);
    ExpectShadedStoneInTheMiddle(Grab(m_view), background);

    // The program started on the saved file shows the block's white edges in its first picture.
    const std::string picturePath = (m_root / "program.png").string();
    const ProgramResult run = RunProgram({{"QT_QPA_PLATFORM", "offscreen"},
                                          {"XDG_CONFIG_HOME", (m_root / "program-config").string()},
                                          {"XDG_DATA_HOME", (m_root / "program-data").string()},
                                          {"KIRAVEL_TEST_GRAB", picturePath},
                                          {"KIRAVEL_BATCH", "1"}},
                                         {path});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    CImageBitmap shown;
    ASSERT_TRUE(shown.LoadPng(picturePath.c_str()));
    int edge = 0;
    int left = shown.GetWidth();
    int right = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            if (PixelAt(shown, x, y) == Colour{255, 255, 255}) {
                ++edge;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(edge, 500);
    EXPECT_GT(right - left, shown.GetWidth() / 2) << "the block fills the view as it was saved";
}

}  // namespace
