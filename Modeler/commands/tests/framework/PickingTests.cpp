// Picks resolved in a view drawn in a memory context, on stones built by kernel text.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "shell/DlgQueryPanels.h"
#include "Lib/GLViewport.h"
#include "Lib/KitScopes.h"
#include "KitModel.h"
#include "framework/PickArgument.h"
#include "ResourceIds.h"

namespace {

// A main command with one argument record, which the view's pick items change.
class ArgumentCommand : public CModelCommand {
public:
    explicit ArgumentCommand(int id) : CModelCommand(id) { m_pArg = &m_argument; }
    CPickArgument m_argument;
};

class PickingTest : public CommandFixture {
protected:
    // The screen point of a model point in the view.
    CPoint ScreenOf(const CCoord& point) const { return m_view->GetViewport()->ModelToScreen(point); }

    // The stones' box: minimum x, y, z, maximum x, y, z.
    std::array<double, 6> BoxOf(int body) const
    {
        std::array<double, 6> box{};
        raBBoundBox(body, box.data());
        return box;
    }

    void LookFromAbove()
    {
        m_view->SetStandardView(1);
        m_view->FitToModel();
        m_view->Redraw();
    }
};

TEST_F(PickingTest, ViewPickItemsChangeTheMainCommandsFilter)
{
    const CommandCreator previous = RegisterCommandClass(kMainB, &CreateCommandOf<ArgumentCommand>);
    CCommandManager::Execute(kMainB);
    auto* command = dynamic_cast<ArgumentCommand*>(CCommandManager::GetCommand(0));
    ASSERT_NE(command, nullptr);
    command->m_argument.SetFlags(0x1);

    m_view->SendMessage(WM_COMMAND, 39510);
    EXPECT_EQ(CCommandManager::GetPickFilter(), 0x1001);
    m_view->SendMessage(WM_COMMAND, 39510);
    EXPECT_EQ(CCommandManager::GetPickFilter(), 0x1001);
    m_view->SendMessage(WM_COMMAND, 39512);
    EXPECT_EQ(CCommandManager::GetPickFilter(), 0x1041);
    m_view->SendMessage(WM_COMMAND, 39512);
    EXPECT_EQ(CCommandManager::GetPickFilter(), 0x1001);
    m_view->SendMessage(WM_COMMAND, 39521);
    EXPECT_EQ(CCommandManager::GetPickFilter(), (m_app->GetPickFilter(1) & 0x770) | 0x20000);

    // 39305 cancels and ends without starting again.
    m_view->SendMessage(WM_COMMAND, 39305);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    RegisterCommandClass(kMainB, previous);
}

TEST_F(PickingTest, NothingUnderTheCursorGivesTheCursorPointWithoutTheFreePointBit)
{
    ASSERT_TRUE(AddStone(0));
    LookFromAbove();
    CPickArgument argument;
    argument.SetView(m_view);
    argument.SetKind(10, 1, 0);
    argument.SetFlags(0x200000);   // vertices may be snapped to, free points allowed
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    const CCoord cursor = m_view->GetCursorPoint();
    ASSERT_EQ(argument.Pick(CPoint(2, 2), 2, 0), 1);
    const CElementRef pick = argument.GetPick(0);
    EXPECT_EQ(pick.m_nSnapFlags, 1);
    EXPECT_EQ(pick.m_element.kind, 0);
    EXPECT_DOUBLE_EQ(pick.m_position.x, cursor.x);
    EXPECT_DOUBLE_EQ(pick.m_position.y, cursor.y);
    // With the bit nothing is picked.
    argument.SetFlags(0x1 | 0x200000);
    EXPECT_EQ(argument.Pick(CPoint(2, 2), 2, 0), 0);
}

TEST_F(PickingTest, APickOnTheSiteSnapsToItsNearestPointAsTheFrameAndAVector)
{
    // The stone spans x -600..600 and y 0..400; the site's top edge runs along its back edge.
    ASSERT_TRUE(AddStone(-600, 1200, 400, 100));
    ASSERT_TRUE(m_document->ExecuteCommand("#F{FID[1]} #l{1200.000000} #l{800.000000} $SetFSite;", 1, 0));
    LookFromAbove();
    CPickArgument argument;
    argument.SetView(m_view);
    argument.SetKind(10, 1, 0);
    argument.SetFlags(0x1 | 0x10000);   // work frames only, no free point
    const CPoint at = ScreenOf(CCoord(540, 400, 0));
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(argument.Pick(at, 2, 0), 1);
    const CElementRef pick = argument.GetPick(0);
    EXPECT_EQ(pick.m_element.kind, 1);
    EXPECT_EQ(pick.m_element.body, 1);
    ASSERT_NE(pick.m_element.hit, nullptr) << "the site highlights its part nearest the hit";
    // The current frame is the stone's, at (-600, 0, 0): the model's origin lies at (600, 0, 0) in it and
    // the site's corner (600, 400, 0) at (1200, 400, 0).
    const CCoord value = pick.GetValue();
    EXPECT_NEAR(value.x, 1200, 1e-6);
    EXPECT_NEAR(value.y, 400, 1e-6);
    EXPECT_NEAR(value.z, 0, 1e-6);
    CString text;
    pick.GetPointText(text);
    EXPECT_EQ(text, FormatString("#F{FID[%d,1]} $F2c #v{Coord[600.000000,400.000000,0.000000]} $cv2c",
                                 pick.m_element.model));
}

TEST_F(PickingTest, OverlappingEdgesAreOfferedInTurn)
{
    const int first = AddStone(0);
    ASSERT_TRUE(first);
    const std::array<double, 6> box = BoxOf(first);
    const int second = AddStone(box[3] - box[0]);
    ASSERT_TRUE(second);
    LookFromAbove();
    // The edge the two stones share, at its middle.
    const CCoord middle(box[3], (box[1] + box[4]) / 2, box[5]);
    const CPoint at = ScreenOf(middle);

    const CommandCreator previous = RegisterCommandClass(kMainB, &CreateCommandOf<ArgumentCommand>);
    CCommandManager::Execute(kMainB);
    auto* command = dynamic_cast<ArgumentCommand*>(CCommandManager::GetCommand(0));
    ASSERT_NE(command, nullptr);
    command->m_argument.SetKind(0x10000006, 0, 0);
    command->m_argument.SetView(m_view);
    CDialogResponder responder;
    for (int i = 0; i < 4; ++i) responder.Then(IDD_MAINFRAME_KEYS, [](CDialogDriver& d) { d.End(7); });
    EXPECT_EQ(command->AcceptPick(at.x, at.y, 2), 0);
    // Seen from above, the top and the bottom edges of both stones lie under the cursor: each is
    // offered once, and "next" after the last ends the choice without a pick.
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(command->m_argument.GetPickCount(), 0);
    RegisterCommandClass(kMainB, previous);
}

TEST_F(PickingTest, AFaceChainRefusesFacesThatDoNotAdjoinTheLastAndTheSameFaceTwice)
{
    const int first = AddStone(0);
    ASSERT_TRUE(first);
    const std::array<double, 6> box = BoxOf(first);
    const int second = AddStone(2 * (box[3] - box[0]));
    ASSERT_TRUE(second);
    LookFromAbove();
    const std::array<double, 6> other = BoxOf(second);
    const CPoint onFirst = ScreenOf(CCoord((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, box[5]));
    const CPoint onSecond = ScreenOf(CCoord((other[0] + other[3]) / 2, (other[1] + other[4]) / 2, other[5]));

    CPickArgument chain;
    chain.SetView(m_view);
    chain.SetKind(kFaceChainKind, 0, 1);
    chain.SetOptions(0, 0, 0);
    ASSERT_EQ(chain.Pick(onFirst, 2, 1), 1);
    EXPECT_EQ(chain.GetPickCount(), 1);
    EXPECT_EQ(chain.Pick(onSecond, 2, 1), 0);
    EXPECT_EQ(chain.Pick(onFirst, 2, 1), 0);
    EXPECT_EQ(chain.GetPickCount(), 1);
}

}  // namespace

namespace {

// A command whose one point may be typed after it was picked.
class TypedPointCommand : public CModelCommand {
public:
    explicit TypedPointCommand(int id) : CModelCommand(id)
    {
        m_argument.SetKind(10, 3, 0);
        m_argument.SetSubKind(3);
        m_pArg = &m_argument;
    }
    CPickArgument m_argument;
};

TEST_F(PickingTest, APickedPointIsFollowedByTheTypedCoordinateDialog)
{
    TypedPointCommand command(kMainA);
    command.m_argument.SetView(m_view);
    CDialogResponder responder;
    responder.Then(UINT(kMainA), [](CDialogDriver& d) { d.Click(IDOK); });
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(command.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20), 1);
    EXPECT_EQ(command.m_argument.GetPickCount(), 1);
    EXPECT_EQ(command.m_argument.GetInputState(), kInputTypedOffset);

    // A cancelled dialog takes the pick back.
    TypedPointCommand second(kMainA);
    second.m_argument.SetView(m_view);
    responder.Then(UINT(kMainA), [](CDialogDriver& d) { d.Click(IDCANCEL); });
    second.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20);
    EXPECT_EQ(second.m_argument.GetPickCount(), 0);
    EXPECT_EQ(responder.Pending(), 0);
}

}  // namespace

namespace {

// A command whose argument takes a list.
class ListCommand : public CModelCommand {
public:
    ListCommand(int id, int kind) : CModelCommand(id)
    {
        m_argument.SetKind(kind, 0, 1);
        m_argument.SetCountRange(2, 1);
        m_pArg = &m_argument;
    }
    CPickArgument m_argument;
};

TEST_F(PickingTest, TheSelectionQuestionTakesTheFormsPromptOrTheGeneralOne)
{
    m_app->m_bConfirmPick = 1;
    struct Case {
        int kind;
        UINT prompt;
    };
    const Case cases[] = {{0x10000005, 20825}, {0x10000003, 20823}, {0x10000012, IDS_PROMPT_CONFIRM_SELECTION}};
    for (const Case& c : cases) {
        ListCommand command(kMainA, c.kind);
        command.m_argument.AddPick(CElementRef(CId(2, 1, 1, 0, 0), m_document));
        UINT shown = 0;
        CDialogResponder responder;
        responder.Then(IDD_MAINFRAME_PANEL2, [&](CDialogDriver& d) {
            shown = static_cast<CQueryPanel&>(d.Dialog()).m_nMessageID;
            d.End(2);
        });
        EXPECT_EQ(command.ShowPickPrompt(), 0);
        EXPECT_EQ(shown, c.prompt) << c.kind;
    }
    // Without the setting nobody is asked.
    m_app->m_bConfirmPick = 0;
    ListCommand quiet(kMainA, 0x10000005);
    quiet.m_argument.AddPick(CElementRef(CId(2, 1, 1, 0, 0), m_document));
    EXPECT_EQ(quiet.ShowPickPrompt(), 0);
}

}  // namespace

namespace {

// A command that counts its steps.
class SteppingCommand : public CModelCommand {
public:
    explicit SteppingCommand(int id) : CModelCommand(id)
    {
        m_argument.SetKind(0x10000003, 0, 0);
        m_pArg = &m_argument;
    }
    void NextStep(unsigned) override { ++m_nSteps; }
    CPickArgument m_argument;
    int m_nSteps = 0;
};

TEST_F(PickingTest, TreeSelectionAndOptionItems)
{
    const int body = AddStone(0);
    ASSERT_TRUE(body);
    SteppingCommand command(kMainA);
    m_document->SetCurrentElement(CId(2, 0, body, 0, 0));
    EXPECT_EQ(command.PickFromTreeSelection(), 1);
    EXPECT_EQ(command.m_argument.GetPickCount(), 1);
    EXPECT_EQ(command.m_argument.GetPick(0).m_nPickType, 4);
    EXPECT_EQ(command.m_argument.GetPick(0).m_element.model, m_document->GetKernelModel());
    EXPECT_EQ(command.m_argument.GetPick(0).m_nFormOverride, 32897);
    EXPECT_EQ(command.m_argument.GetInputState(), kInputFinished);
    // A kind outside the tree table is not taken.
    m_document->SetCurrentElement(CId(9, 0, body, 1, 0));
    EXPECT_EQ(command.PickFromTreeSelection(), 0);

    // The window-selection items change the option and step again only when it changes.
    const int windowSelection = CModelCommand::GetProgramPickOption();
    command.SetPickOption(0);
    command.OnOptionCommand(39312);
    EXPECT_EQ(command.m_nSteps, 0);
    command.OnOptionCommand(39313);
    EXPECT_EQ(command.GetPickOption(), 1);
    EXPECT_EQ(command.m_nSteps, 1);
    command.OnOptionCommand(39311);
    EXPECT_EQ(command.GetRemovalMode(), 1);
    command.OnOptionCommand(39310);
    EXPECT_EQ(command.GetRemovalMode(), 0);
    command.SetPickOption(windowSelection);
}

}  // namespace

namespace {

// The newest shell of the current body.
int NewestShell()
{
    int count = 0;
    int* shells = rbBShell(rbBCurrent(), &count);
    const int shell = count > 0 ? shells[count - 1] : 0;
    db_Free(shells);
    return shell;
}

TEST_F(PickingTest, ShellsTurnedOrDrawnInAnUprightFrameAreFoundWhereTheyAreDrawn)
{
    constexpr int kShellPickKind = 0x10000004;
    struct Made {
        const char* name;
        int view;       // the standard view the pick is made in
        CCoord point;   // a model point on the drawn shell
        int body = 0;
        int shell = 0;
    };
    std::vector<Made> made;
    auto run = [&](const CString& text) { ASSERT_TRUE(m_document->ExecuteCommand(text, 1, 0)) << text.c_str(); };
    auto keep = [&](const char* name, int view, const CCoord& point) {
        made.push_back({name, view, point, rbBCurrent(), NewestShell()});
    };

    run("[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;");
    keep("a wire in the plan", 1, CCoord(50, 0, 0));
    run("[ #c{Coord[1000,0,0]} #c{Coord[1100,0,0]} #c{Coord[1100,50,0]} #c{Coord[1000,50,0]} ] #m{1} $polyln $pop;");
    run(FormatString("#S{SH[%d,%d]} #d{Line[[1000,0,0],[1001,0,0]]} #a{90} #m{0} $rotshl $pop;", rbBCurrent(),
                     NewestShell()));
    keep("a wire stood up by turning", 3, CCoord(1050, 0, 50));
    run("#c{Coord[3000,0,0]} #l{100} #l{50} #l{30} $Block;");
    run(FormatString("#S{SH[%d,%d]} #d{Line[[3000,0,0],[3001,0,0]]} #a{90} #m{0} $rotshl $pop;", rbBCurrent(),
                     NewestShell()));
    {
        double box[6] = {};
        const ModelCoordinates model;
        int count = 0;
        int* loops = rbShLoop(rbBCurrent(), NewestShell(), &count);
        ASSERT_GT(count, 0);
        raLBoundBox(rbBCurrent(), loops[0], box);
        db_Free(loops);
        keep("a face of a turned solid", 3, CCoord((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2));
    }
    // A body whose frame stands upright: its Y axis is the model's Z.
    run("#h{Plane[[2000,0,0],[0,-1,0],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
    run("#t{XY[[0,0]]} #t{XY[[0,100]]} #m{0} $lineX1 $E2S2 $pop;");
    keep("a line in an upright body frame", 3, CCoord(2000, 0, 50));

    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        m_view->SetStandardView(m.view);
        m_view->FitToModel();
        m_view->Redraw();
        CPickArgument argument;
        argument.SetView(m_view);
        argument.SetKind(kShellPickKind, 0, 0);
        argument.SetOptions(0, 0, 0);
        ASSERT_EQ(argument.Pick(ScreenOf(m.point), 2, 0), 1);
        ASSERT_EQ(argument.GetPickCount(), 1);
        EXPECT_EQ(argument.GetPick(0).m_element.body, m.body);
        EXPECT_EQ(argument.GetPick(0).m_element.entity, m.shell);
    }
}

}  // namespace
