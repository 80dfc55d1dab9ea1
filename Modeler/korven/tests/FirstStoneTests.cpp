// The first stone as a user makes it in the running program: the start-up document, the block command
// started by its toolbar button, its sizes typed into its panel, the block seen in the view's picture as the
// screen shows it, the document saved when its window closes and opened again with the block in it -- by the
// same program and by the program started on the saved file.
#include "CommandIds.h"
#include "StoneRoad.h"

namespace {

using FirstStone = StoneRoad;

// A quick typist's second digit reaches the view before the panel the first one opens is up: it lands in
// the same field, not in a second panel over the first.
TEST_F(FirstStone, DigitsTypedBeforeThePanelIsUpLandInItsField)
{
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_SOLID_BOX);
    CDialogResponder responder;
    responder.Then(1051, [](CDialogDriver& d) {
        d.Pump();
        EXPECT_EQ(d.FocusId(), 4101);
        EXPECT_EQ(d.Text(4101), "60");
        for (const int id : {4104, 4105, 4106}) d.Type(id, "30");
        d.Click(IDOK);
    });
    m_view->SendMessage(WM_CHAR, '6', 1);
    m_view->SendMessage(WM_CHAR, '0', 1);
    Pump();
    EXPECT_EQ(responder.Runs(), (std::vector<UINT>{1051}));
    EXPECT_EQ(ShellCount(1), 1);
}

TEST_F(FirstStone, ABlockTypedIntoThePanelOfItsToolbarButtonIsSeenAndKeptByTheSavedDocument)
{
    const int model = m_document->GetKernelModel();
    ASSERT_EQ(rbMCurrent(), model);
    EXPECT_EQ(ShellCount(1), 0) << "the start-up document is empty";
    const Picture empty = Grab(m_view);
    const COLORREF background = empty.At(empty.width - 3, 3);
    EXPECT_LT(CountInMiddle(empty, 15, [&](int x, int y) { return IsStoneGrey(empty.At(x, y), background); }), 200)
        << "only the grid's lines cross the middle";

    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_SOLID_BOX);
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
    m_frame->PostMessage(WM_COMMAND, ID_CONTEXT_PARAMETERS, 0);
    Pump();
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
    Pump();
    EXPECT_EQ(responder.Runs(), (std::vector<UINT>{1051, 1051}));
    EXPECT_NEAR(OnlyShellVolume(model) / 150000.0 - 1.0, 0.0, 1e-6);
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(CCommandManager::GetCurrentId(), ID_SOLID_BOX) << "ready for the next block";

    // The view shows the small block at once, without a command of the user's.
    const Picture made = Grab(m_view);
    ASSERT_EQ(made.width, waiting.width);
    ASSERT_EQ(made.height, waiting.height);
    EXPECT_GT(CountInMiddle(made, 20, [&](int x, int y) { return made.At(x, y) != waiting.At(x, y); }), 5);

    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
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
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    ExpectShadedStoneInTheMiddle(Grab(m_view), background);

    // The program started on the saved file shows the block in its first picture, shaded as it was saved.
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
    // Shaded, as it was saved: its faces grey, not the background's colour.
    const Colour shownBackground = PixelAt(shown, shown.GetWidth() - 3, 3);
    int face = 0;
    int left = shown.GetWidth();
    int right = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x) {
            const Colour pixel = PixelAt(shown, x, y);
            if (pixel == shownBackground || pixel.r != pixel.g || pixel.g != pixel.b || pixel.r <= 60) continue;
            ++face;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_GT(face, 5000);
    EXPECT_GT(right - left, shown.GetWidth() / 2) << "the block fills the view as it was saved";
}

}  // namespace
