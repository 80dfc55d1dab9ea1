// A monument as a user shapes it in the running program: the base and the die typed into the block's panel,
// an upright half disc on the die's top front edge extruded from the solid toolbar's button into a curved top,
// the base's front face lifted, and the saved document opened again.
#include "CommandIds.h"
#include "DialogResponder.h"
#include "Lib/GLViewport.h"
#include "Lib/KitScopes.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "ResourceIds.h"
#include "framework/SheetParam.h"
#include "StoneRoad.h"

namespace {

constexpr UINT kSolidBar = 39215;
constexpr UINT kStandardBar = 39200;

using ProfileRoad = StoneRoad;

TEST_F(ProfileRoad, AHalfDiscOnTheDieIsExtrudedIntoACurvedTopAndTheBasesFrontFaceIsLifted)
{
    TypeBlockIntoPanel(CCoord(0, 0, 0), CCoord(1000, 500, 200), [](CDialogDriver& d) { d.Click(IDOK); });
    TypeBlockIntoPanel(CCoord(0, 0, 200), CCoord(500, 250, 700), [](CDialogDriver& d) { d.Click(IDOK); });
    const int body = rbBCurrent();
    ASSERT_EQ(Shells(body).size(), 2u);
    // The half disc drawn in the plan, stood up about the X axis and moved onto the die's top front edge.
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[0,0]]} #t{XY[[250,0]]} #a{180} #m{0} #m{0} $arcX1 $pop $E2S2 $pop;", 1, 0));
    const int arc = Shells(body).back();
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[-250,0]]} #t{XY[[250,0]]} #m{0} $lineX1 $E2S2 $pop;", 1, 0));
    const int chord = Shells(body).back();
    auto loopOf = [body](int shell) {
        int count = 0;
        int* loops = rbShLoop(body, shell, &count);
        const int loop = count > 0 ? loops[0] : 0;
        db_Free(loops);
        return loop;
    };
    const int model = m_document->GetKernelModel();
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("[ #L{LID[%d,%d,%d]} $L2S1 #L{LID[%d,%d,%d]} $L2S1 ] #l{0.1} $wldcvX3D $pop;", model, body,
                     loopOf(arc), model, body, loopOf(chord)), 1, 0));
    const int disc = Shells(body).back();
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#S{SH[%d,%d]} #d{Line[[0,0,0],[1,0,0]]} #a{90} #m{0} $rotshl $pop;", body, disc), 1, 0));
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#S{SH[%d,%d]} #v{Coord[0,-125,900]} $mvshl $pop;", body, disc), 1, 0));
    ASSERT_EQ(Shells(body).size(), 3u);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);

    ClickToolbarButton(kSolidBar, ID_SOLID_EXTRUDE);
    ASSERT_EQ(CCommandManager::GetCurrentId(), int(ID_SOLID_EXTRUDE));
    CDialogResponder responder;
    responder.Then(1506, [](CDialogDriver& d) {
        d.Type(4101, "250");
        d.Click(IDOK);
    });
    ClickOn(CCoord(0, -125, 1150));   // the arc's top
    PressEnter();
    EXPECT_EQ(responder.Pending(), 0) << "the panel ran";
    std::vector<int> shells = Shells(body);
    ASSERT_EQ(shells.size(), 3u) << "the profile became the curved top";
    const int base = shells[0];
    const int die = shells[1];
    const int top = shells[2];
    EXPECT_NEAR(ShellVolume(body, top) / 24543692.606170 - 1, 0, 1e-6);
    const std::array<double, 6> topBox = ShellBox(body, top);
    EXPECT_NEAR(topBox[1], -125, 1e-6);
    EXPECT_NEAR(topBox[4], 125, 1e-6);
    EXPECT_NEAR(topBox[2], 900, 1e-6);
    CCommandManager::DeleteAll();
    Pump();

    // The curved top shows as stone above the die's top.
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    const Picture shaded = Grab(m_view);
    const COLORREF background = shaded.At(shaded.width - 3, 3);
    const CPoint above = m_view->GetViewport()->ModelToScreen(CCoord(0, -125, 1050));
    int stone = 0;
    for (int y = above.y - 3; y <= above.y + 3; ++y)
        for (int x = above.x - 3; x <= above.x + 3; ++x)
            stone += x >= 0 && y >= 0 && x < shaded.width && y < shaded.height && IsStoneGrey(shaded.At(x, y), background);
    EXPECT_GE(stone, 40) << "at " << above.x << "," << above.y;

    // The base's front face lifted by 30 typed on the command's sheet.
    EXPECT_EQ(UpdateOf(m_frame, ID_FACE_MOVE).enabled, 1);
    m_frame->PostMessage(WM_COMMAND, ID_FACE_MOVE, 0);
    Pump();
    ASSERT_EQ(CCommandManager::GetCurrentId(), int(ID_FACE_MOVE));
    EXPECT_EQ(UpdateOf(m_frame, ID_PICK_FACE).enabled, 1);
    m_frame->PostMessage(WM_COMMAND, ID_PICK_FACE, 0);   // faces, not the shells the extrusion picked
    Pump();
    // The faces under the cursor are offered in turn, the nearest first: the user takes it.
    responder.Then(IDD_MAINFRAME_KEYS, [](CDialogDriver& d) { d.End(IDOK); });
    ClickOn(CCoord(-400, -250, 100));
    PressEnter();
    m_frame->PostMessage(WM_COMMAND, ID_CONTEXT_PARAMETERS, 0);
    Pump();
    CSheetParam* sheet = CCommandManager::GetCommand(CCommandManager::GetCurrentMode())->GetSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->IsSheetOpen());
    CDialogDriver(*sheet->GetActivePage()).Type(4101, "30");
    CDialogDriver(*sheet).Click(IDOK);
    Pump();
    EXPECT_NEAR(ShellVolume(body, base) / 106000000.0 - 1, 0, 1e-6);
    EXPECT_NEAR(ShellBox(body, base)[1], -280, 1e-6) << "the front face came forward";
    CCommandManager::DeleteAll();
    Pump();

    // Saved and opened again, the three stones keep their volumes.
    const std::string path = PathOf("monument.wjl");
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    ClickToolbarButton(kStandardBar, ID_FILE_SAVE);
    EXPECT_EQ(responder.Pending(), 0);
    m_messages.Clear();
    m_messages.QueueAnswer(IDNO);
    CModelerDoc* saved = m_document;
    m_view->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_NE(m_app->GetActiveModelerDoc(), saved);
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    ClickToolbarButton(kStandardBar, ID_FILE_OPEN);
    EXPECT_EQ(responder.Pending(), 0);
    m_view = m_app->GetActiveModelerView();
    ASSERT_NE(m_view, nullptr);
    m_document = m_view->GetDocument();
    ASSERT_EQ(m_document->GetPathName(), path);
    const KernelScope opened(m_document->GetKernelModel(), false);
    shells = Shells(body);
    ASSERT_EQ(shells.size(), 3u);
    EXPECT_NEAR(ShellVolume(body, base) / 106000000.0 - 1, 0, 1e-6);
    EXPECT_NEAR(ShellVolume(body, die) / 87500000.0 - 1, 0, 1e-6);
    EXPECT_NEAR(ShellVolume(body, top) / 24543692.606170 - 1, 0, 1e-6);
}

}  // namespace
