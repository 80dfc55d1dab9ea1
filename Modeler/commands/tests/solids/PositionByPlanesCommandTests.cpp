// The position by planes on a stone of 600 x 200 x 900 standing on the origin and a block of 100 x 50 x 30 beside
// it: the planes faces and circular edges give, the text that puts the block's bottom onto the stone's top, the
// turn taken from the cursor unless typed, and the modeless panel going before or with its command.
#include "panels/DlgPositionByPlanes.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "shell/PanelSupport.h"
#include "PositionByPlanesCommand.h"
#include "SolidFixture.h"

#include <array>
#include <cmath>
#include <string>

namespace {

class Probe : public Recording<CPositionByPlanesCommand> {
public:
    Probe() : Recording<CPositionByPlanesCommand>(31017) {}
    void SetCursor(const CCoord& point) { m_ptLast = point; }
};

int LiveFrames()
{
    int frames = 0;
    for (int frame = 1; frame <= rbMFrameNumber(rbMCurrent()); ++frame) frames += rbFInStatus(frame) == 1 ? 1 : 0;
    return frames;
}

class PositionByPlanesTest : public SolidFixture {
protected:
    PositionByPlanesTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
        ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{600} #l{200} #l{900} $Block $pop;", 1, 0));
        m_body = rbBCurrent();
        m_stone = LastShellNumber();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[1000,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_block = LastShellNumber();
    }

    // The face of the shell whose normal is the one given.
    int FaceOf(int shell, const double normal[3]) const
    {
        int count = 0;
        int* loops = rbShLoop(m_body, shell, &count);
        int found = 0;
        for (int i = 0; i < count && !found; ++i) {
            double n[3];
            rbLNormal(m_body, loops[i], n);
            if (std::fabs(n[0] - normal[0]) + std::fabs(n[1] - normal[1]) + std::fabs(n[2] - normal[2]) < 1e-9)
                found = loops[i];
        }
        db_Free(loops);
        return found;
    }
    int Bottom(int shell) const
    {
        static const double kDown[3] = {0, 0, -1};
        return FaceOf(shell, kDown);
    }
    int Top(int shell) const
    {
        static const double kUp[3] = {0, 0, 1};
        return FaceOf(shell, kUp);
    }
    // The edge of the shell that is an arc lying in the plane z = height.
    int ArcAt(int shell, double height) const
    {
        int count = 0;
        int* edges = rbShEdge(m_body, shell, &count);
        int found = 0;
        for (int i = 0; i < count && !found; ++i) {
            dbCurve curve{};
            rbECurve(m_body, edges[i], &curve);
            if (curve.kind == 32 && std::fabs(static_cast<dbCvArc*>(curve.data)->centre[2] - height) < 1e-9)
                found = edges[i];
            cv_FreeCurve(&curve);
        }
        db_Free(edges);
        return found;
    }
    int AnyEdge(int shell) const
    {
        int count = 0;
        int* edges = rbShEdge(m_body, shell, &count);
        const int edge = count > 0 ? edges[0] : 0;
        db_Free(edges);
        return edge;
    }

    void Pick(CModelCommand& command, int index, int kind, int entity)
    {
        CPickArgument& argument = *command.GetArgument(index);
        CElementRef pick(CId(kind, rbMCurrent(), m_body, entity, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
        argument.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
    }
    // Started in shell mode with the shell picked.
    void Start(Probe& command, int shell)
    {
        m_app->SetPickMode(127, 2);
        m_app->SetPickModeBits(2);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        ASSERT_NE(command.GetPanel(), nullptr);
        Pick(command, 0, kKindShell, shell);
        ASSERT_EQ(command.GetStep(), 1);
    }
    // The panel's button, as a click sends it.
    static void Click(CDlgPositionByPlanes* panel, int id, UINT code = BN_CLICKED)
    {
        panel->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(panel->GetDlgItem(id)->m_hWnd));
    }
    // The check box turned over, as a click on it does.
    static void Toggle(CDlgPositionByPlanes* panel, int id)
    {
        auto* check = static_cast<CButton*>(panel->GetDlgItem(id));
        check->SetCheck(check->GetCheck() ? 0 : 1);
        Click(panel, id);
    }
    // The angle and the offset confirmed on the panel, each ending its step.
    void ConfirmOnPanel(Probe& command)
    {
        Click(command.GetPanel(), 4201);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        ASSERT_EQ(command.GetStep(), 4);
        Click(command.GetPanel(), 4202);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    }
    std::array<double, 6> BoxOf(int shell) const
    {
        std::array<double, 6> box{};
        EXPECT_TRUE(m_document->QueryModelGeometry(CId(kKindShell, rbMCurrent(), m_body, shell, 0), box.data(), 1));
        return box;
    }
    static void ExpectBox(const std::array<double, 6>& box, const std::array<double, 6>& expected, const char* what)
    {
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(box[i], expected[i], 1e-6) << what << " " << i;
    }

    // The block's bottom put onto the stone's top through the panel's values.
    void PutsTheBlockOnTheStone();

    CModelerApp* m_app = nullptr;
    int m_body = 0;
    int m_stone = 0;
    int m_block = 0;
};

TEST_F(PositionByPlanesTest, TheBlocksBottomGoesOntoTheStonesTopCentredInOneStep)
{
    // The planes are found in model coordinates and written in the work frame's: a turned and shifted work frame
    // places the block at the same model place.
    const struct {
        const char* what;
        const char* frame;
    } frames[] = {
        {"the base frame", nullptr},
        {"a work frame turned 30 degrees", "#h{Plane[[100,50,0],[0,0,1],[0.8660254037844387,0.5,0]]} $deffrm1 $selfrm $pop;"},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        if (f.frame) ASSERT_TRUE(m_document->ExecuteCommand(f.frame, 1, 0));
        PutsTheBlockOnTheStone();
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    }
}

void PositionByPlanesTest::PutsTheBlockOnTheStone()
{
    const int frames = LiveFrames();
    void* before = trGetCurrentNode();
    Probe command;
    Start(command, m_block);
    CDlgPositionByPlanes* panel = command.GetPanel();
    EXPECT_TRUE(panel->GetDlgItem(4401)->IsWindowEnabled());
    Pick(command, 1, kKindLoop, Bottom(m_block));
    ASSERT_EQ(command.GetStep(), 2);
    EXPECT_FALSE(panel->GetDlgItem(4401)->IsWindowEnabled()) << "the side locks once the source is picked";
    Pick(command, 2, kKindLoop, Top(m_stone));
    ASSERT_EQ(command.GetStep(), 3);
    EXPECT_TRUE(panel->GetDlgItem(4101)->IsWindowEnabled());
    Click(panel, 4201);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.GetStep(), 4);
    EXPECT_FALSE(panel->GetDlgItem(4101)->IsWindowEnabled()) << "the angle locks at the offset step";
    EXPECT_TRUE(panel->GetDlgItem(4102)->IsWindowEnabled());
    Click(panel, 4202);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);

    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    std::size_t planes = 0;
    for (std::size_t at = text.find("$deffrm1"); at != std::string::npos; at = text.find("$deffrm1", at + 1)) ++planes;
    EXPECT_EQ(planes, 2u) << text;
    const std::string ending = "$posshl $pop } $map $delfrm $delfrm";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    EXPECT_EQ(command.GetStep(), 0);
    ExpectBox(BoxOf(m_block), {-50, -25, 900, 50, 25, 930}, "on the stone's top");
    EXPECT_EQ(LiveFrames(), frames);
    EXPECT_EQ(trGetParentNode(trGetCurrentNode()), before) << "one history step";
    command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
}

TEST_F(PositionByPlanesTest, FacesGiveTheirCentreAndAnXAxisAcrossTheNormal)
{
    const double kSide[3] = {1, 0, 0};
    const struct {
        const char* what;
        int shell;
        bool top;
        bool reverse;
        std::array<double, 9> plane;
    } cases[] = {
        {"the top: X from (0, -1, 0)", m_stone, true, false, {0, 0, 900, 0, 0, 1, 1, 0, 0}},
        {"the top reversed", m_stone, true, true, {0, 0, 900, 0, 0, -1, -1, 0, 0}},
        {"a side: X from (0, 0, 1)", m_stone, false, false, {300, 0, 450, 1, 0, 0, 0, -1, 0}},
    };
    for (const auto& c : cases) {
        const int face = c.top ? Top(c.shell) : FaceOf(c.shell, kSide);
        ASSERT_NE(face, 0) << c.what;
        PlacementPlane plane;
        ASSERT_TRUE(CPositionByPlanesCommand::PlaneFromElement(CId(kKindLoop, rbMCurrent(), m_body, face, 0),
                                                               c.reverse, plane))
            << c.what;
        const double* parts[3] = {plane.origin, plane.normal, plane.xAxis};
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(parts[i / 3][i % 3], c.plane[std::size_t(i)], 1e-9) << c.what << " " << i;
    }
}

TEST_F(PositionByPlanesTest, TheReverseCheckChoosesWhichWayTheSourceNormalPoints)
{
    // By default the source is the face's normal reversed; the check gives the normal itself, also when it is
    // switched after the source was picked.
    const struct {
        const char* what;
        bool checkBefore;
        bool checkAfter;
        double z;
    } cases[] = {
        {"default", false, false, 1},
        {"checked first", true, false, -1},
        {"checked after the pick", false, true, -1},
    };
    for (const auto& c : cases) {
        Probe command;
        Start(command, m_block);
        if (c.checkBefore) Toggle(command.GetPanel(), 4301);
        Pick(command, 1, kKindLoop, Bottom(m_block));
        ASSERT_EQ(command.GetStep(), 2) << c.what;
        if (c.checkAfter) Toggle(command.GetPanel(), 4301);
        EXPECT_NEAR(command.GetSourcePlane().normal[2], c.z, 1e-9) << c.what;
        command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
    }
}

TEST_F(PositionByPlanesTest, CircularEdgesGiveThePlanesAndOtherEdgesAreAskedAgain)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[2000,0,0]} #r{50} #l{100} #j{4} $Cylind $pop;", 1, 0));
    const int small = LastShellNumber();
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,500,0]} #r{80} #l{200} #j{4} $Cylind $pop;", 1, 0));
    const int large = LastShellNumber();
    // Both rims run the same way round: the source normal reversed by default turns the small cylinder into the
    // large one; the reverse check stands it on the top.
    const struct {
        const char* what;
        bool reverse;
        std::array<double, 6> box;
    } cases[] = {
        {"default", false, {-50, 450, 100, 50, 550, 200}},
        {"reversed", true, {-50, 450, 200, 50, 550, 300}},
    };
    for (const auto& c : cases) {
        const std::size_t beeps = Beeps();
        Probe command;
        Start(command, small);
        Click(command.GetPanel(), 4402);
        EXPECT_EQ(m_app->GetPickMode(), 8) << "edges are picked";
        if (c.reverse) Toggle(command.GetPanel(), 4301);
        Pick(command, 1, kKindEdge, AnyEdge(m_block));
        EXPECT_EQ(command.GetStep(), 1) << "a straight edge gives no plane";
        EXPECT_EQ(Beeps(), beeps + 1);
        EXPECT_FALSE(command.GetArgument(1)->HasPicks());
        Pick(command, 1, kKindEdge, ArcAt(small, 0));
        ASSERT_EQ(command.GetStep(), 2);
        Pick(command, 2, kKindEdge, ArcAt(large, 200));
        ASSERT_EQ(command.GetStep(), 3);
        ConfirmOnPanel(command);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(command.HasFailed(), 0) << std::string(command.sent[0]);
        ExpectBox(BoxOf(small), c.box, c.what);
        command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    }
}

TEST_F(PositionByPlanesTest, TheCursorTurnsAndLiftsUnlessTheValueIsTyped)
{
    Probe command;
    Start(command, m_block);
    Pick(command, 1, kKindLoop, Bottom(m_block));
    Pick(command, 2, kKindLoop, Top(m_stone));
    ASSERT_EQ(command.GetStep(), 3);
    std::vector<CPolyline> outlines;
    CVectorPrimitive source;
    CVectorPrimitive target;
    // A cursor on the top a quarter turn from its X axis.
    command.SetCursor(CCoord(0, 100, 900));
    command.ComputePreview(outlines, source, target);
    EXPECT_NEAR(command.GetAngle(), 90, 1e-6);
    EXPECT_EQ(outlines.size(), 12u) << "the block's twelve edges";
    EXPECT_NEAR(source.point.z, 900, 1e-9);
    EXPECT_NEAR(source.vector.y, 1, 1e-9) << "the red marker turned with the angle";
    EXPECT_EQ(ReadDoubleOf(command.GetPanel()->GetDlgItem(4101)), 90.0);

    // Typing: the edit has the focus, its value holds whatever the mouse does.
    CDlgPositionByPlanes* panel = command.GetPanel();
    Click(panel, 4101, EN_SETFOCUS);
    panel->GetDlgItem(4101)->SetWindowText("30");
    EXPECT_NEAR(command.GetAngle(), 30, 1e-9);
    command.SetCursor(CCoord(100, 0, 900));
    command.ComputePreview(outlines, source, target);
    EXPECT_NEAR(command.GetAngle(), 30, 1e-9);
    Click(panel, 4201);
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.GetStep(), 4);

    // The offset follows the cursor's height over the top, negative below it.
    const struct {
        double z;
        double offset;
    } heights[] = {{950, 50}, {880, -20}};
    for (const auto& h : heights) {
        command.SetCursor(CCoord(0, 0, h.z));
        command.ComputePreview(outlines, source, target);
        EXPECT_NEAR(command.GetOffset(), h.offset, 1e-9) << h.z;
    }
    command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
}

TEST_F(PositionByPlanesTest, ThePanelClosedFromItsTitleBarLeavesTheCommandWithoutIt)
{
    auto command = std::make_unique<Probe>();
    Start(*command, m_block);
    CDlgPositionByPlanes* panel = command->GetPanel();
    // Esc on the panel does nothing.
    MSG escape{panel->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(panel->PreTranslateMessage(&escape));
    ASSERT_EQ(command->GetPanel(), panel);
    panel->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(command->GetPanel(), nullptr);
    // The command goes on without its panel and ends without touching it.
    Pick(*command, 1, kKindLoop, Bottom(m_block));
    EXPECT_EQ(command->GetStep(), 2);
    command->HandleEvent(m_view, kEventCancel, 0, 0, 0);
    command.reset();
}

}  // namespace
