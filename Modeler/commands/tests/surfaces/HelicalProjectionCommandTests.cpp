// The helical projection command: the text it sends for one edge and for an edge sequence, what the kernel
// makes of it, the silent refusal of a face it cannot wrap onto, and its own error messages.
#include "CommandFixture.h"
#include "CustomCommand.h"
#include "DialogResponder.h"
#include "Lib/GLViewport.h"
#include "HelicalProjectionCommand.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Resources.h"

#include <deque>

namespace {

// Takes its picks from a queue instead of the view, and can send another text in place of its own.
class ProjectionUnderTest : public CHelicalProjectionCommand {
public:
    int SendCommandText(const CString& text, int update) override
    {
        sent.push_back(text);
        return CHelicalProjectionCommand::SendCommandText(replacement.IsEmpty() ? text : replacement, update);
    }
    // The queued pick, or with none queued the view's.
    int AcceptPick(int x, int y, int action) override
    {
        if (picks.empty()) return CHelicalProjectionCommand::AcceptPick(x, y, action);
        if (!m_pArg) return 0;
        m_pArg->AddPick(picks.front());
        picks.pop_front();
        return 1;
    }
    CPickArgument* Current() const { return m_pArg; }

    std::deque<CElementRef> picks;
    std::vector<std::string> sent;
    CString replacement;
};

int g_failureNumber = 0;
int FailWithNumber(int, void*)
{
    dbErrCode = CustomErrorWord(g_failureNumber);
    return 0;
}

class HelicalProjectionCommandTest : public CommandFixture {
protected:
    int NewBody()
    {
        if (!m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;",
                                        1, 0))
            return 0;
        return rbBCurrent();
    }

    static std::vector<int> Shells(int body)
    {
        int count = 0;
        int* listed = rbBShell(body, &count);
        std::vector<int> shells(listed, listed + count);
        db_Free(listed);
        return shells;
    }

    // A cylinder of radius 10 and height 100 on the z axis: its side face and its top.
    void AddCylinder()
    {
        m_cylinder = NewBody();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #r{10} #l{100} #j{1} $Cylind;", 1, 0));
        for (const int shell : Shells(m_cylinder)) {
            int count = 0;
            int* loops = rbShLoop(m_cylinder, shell, &count);
            for (int i = 0; i < count; ++i) {
                const int type = raLType(m_cylinder, loops[i]);
                if (type == dbSurfaceCylinder) m_side = loops[i];
                if (type == dbSurfacePlane) m_planar = loops[i];
            }
            db_Free(loops);
        }
        ASSERT_NE(m_side, 0);
        ASSERT_NE(m_planar, 0);
    }

    // A straight wire on a body of its own; sets the pattern body, edge and first vertex.
    void AddLine(const double from[3], const double to[3])
    {
        m_pattern = NewBody();
        dbCurve curve{};
        cv_MallocCurve(&curve, dbCurveLine);
        auto* line = static_cast<dbCvLine*>(curve.data);
        for (int i = 0; i < 3; ++i) {
            line->start[i] = from[i];
            line->end[i] = to[i];
        }
        curve.bound = 1;
        int v2 = 0, loop = 0;
        prMevvl(m_pattern, &m_edge, &m_vertex, &v2, &loop, &curve);
        cv_FreeCurve(&curve);
        ASSERT_NE(m_edge, 0);
    }

    // The line touching the cylinder at x = 10, half its circumference long, at height 50.
    void AddTangentLine()
    {
        const double from[3] = {10, -15.70796, 50}, to[3] = {10, 15.70796, 50};
        AddLine(from, to);
    }

    CElementRef EdgePick(const CPickArgument& argument) const
    {
        CElementRef pick(CId(4, rbMCurrent(), m_pattern, m_edge, m_vertex), m_document);
        pick.m_nPickType = argument.GetPickType();
        return pick;
    }
    CElementRef FacePick(int loop) const
    {
        CElementRef pick(CId(3, rbMCurrent(), m_cylinder, loop, 0), m_document);
        pick.m_nPickType = 6;
        return pick;
    }

    std::string Joint() const
    {
        return "#J{JID[" + std::to_string(rbMCurrent()) + "," + std::to_string(m_pattern) + "," +
               std::to_string(m_edge) + "," + std::to_string(m_vertex) + "]}";
    }
    std::string Face(int loop) const
    {
        return "#L{LID[" + std::to_string(rbMCurrent()) + "," + std::to_string(m_cylinder) + "," +
               std::to_string(loop) + "]}";
    }

    // Starts the command with the edge-chain option and picks the edge by a click (a sequence is closed with
    // Enter), leaving the command waiting for the face.
    void PickEdge(ProjectionUnderTest& command, int edgeChain)
    {
        command.SetPickMode(0, edgeChain, 0, 0, 0);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        command.picks.push_back(EdgePick(*command.GetArgument(0)));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        if (edgeChain) {
            EXPECT_EQ(command.GetContextMenuRow(), 6) << "a sequence being collected offers Enter";
            command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        }
        ASSERT_EQ(command.GetStep(), 1);
    }

    // Picks the edge and then the face by clicks.
    void Run(ProjectionUnderTest& command, int edgeChain, int face)
    {
        PickEdge(command, edgeChain);
        if (HasFatalFailure()) return;
        command.picks.push_back(FacePick(face));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20);
    }

    int m_cylinder = 0, m_side = 0, m_planar = 0;
    int m_pattern = 0, m_edge = 0, m_vertex = 0;
};

TEST_F(HelicalProjectionCommandTest, OneEdgeOrASequenceIsWrappedRoundTheCylinder)
{
    AddCylinder();
    const struct {
        int edgeChain;
        const char* between;   // the text between the joint literal and the face reference
    } cases[] = {
        {0, "  ] #m{2} $J2es "},
        {1, " ] #m{2} $J2es"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edgeChain);
        AddTangentLine();
        const std::size_t before = Shells(m_pattern).size();
        ProjectionUnderTest command;
        EXPECT_EQ(command.GetContextMenuRow(), 4);
        Run(command, c.edgeChain, m_side);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(command.sent[0], "[ " + Joint() + c.between + Face(m_side) + " $ProjHelical");
        EXPECT_EQ(Shells(m_pattern).size(), before + 1) << "the wrapped wire joins the pattern's body";
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(command.GetStep(), 0);
        EXPECT_FALSE(command.GetArgument(0)->HasPicks()) << "ready for the next edge";
        EXPECT_EQ(command.Current(), command.GetArgument(0));
    }
}

TEST_F(HelicalProjectionCommandTest, AFaceOfAnotherSurfaceIsTakenBackSilentlyAndCanBePickedAgain)
{
    AddCylinder();
    AddTangentLine();
    ProjectionUnderTest command;
    PickEdge(command, 0);
    ASSERT_FALSE(HasFatalFailure());

    command.picks.push_back(FacePick(m_planar));
    EXPECT_EQ(command.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20), 0);
    EXPECT_EQ(command.GetStep(), 1);
    EXPECT_FALSE(command.GetArgument(1)->HasPicks());
    EXPECT_TRUE(command.sent.empty());
    EXPECT_TRUE(m_messages.Messages().empty()) << "no message, no beep";

    command.picks.push_back(FacePick(m_side));
    EXPECT_EQ(command.HandleEvent(m_view, kEventLButtonDown, 0, 20, 20), 1);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(HelicalProjectionCommandTest, ClicksInTheViewRefuseTheTopAndTakeTheSide)
{
    AddCylinder();
    AddTangentLine();
    ProjectionUnderTest command;
    PickEdge(command, 0);
    ASSERT_FALSE(HasFatalFailure());
    // From above the top and the bottom lie under the cursor: the top, offered first, is taken.
    CDialogResponder responder;
    responder.Then(1017, [](CDialogDriver& d) { d.Click(IDOK); });
    const auto click = [&](int standardView, const CCoord& at) {
        m_view->SetStandardView(standardView);
        m_view->FitToModel();
        m_view->Redraw();
        const CPoint point = m_view->GetViewport()->ModelToScreen(at);
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        return command.HandleEvent(m_view, kEventLButtonDown, 0, point.x, point.y);
    };
    EXPECT_EQ(click(1, CCoord(-5, 0, 100)), 0) << "the flat top, from above";
    EXPECT_EQ(command.GetStep(), 1);
    EXPECT_FALSE(command.GetArgument(1)->HasPicks());
    EXPECT_TRUE(m_messages.Messages().empty());
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(click(3, CCoord(-5, -10, 70)), 1) << "the side, from the front";
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.sent[0], "[ " + Joint() + "  ] #m{2} $J2es " + Face(m_side) + " $ProjHelical");
}

TEST_F(HelicalProjectionCommandTest, KernelErrorsShowTheCommandsMessagesAndClearTheInterpreter)
{
    AddCylinder();
    ASSERT_EQ(ioDefineCommand("$helicalFails", FailWithNumber), 0);
    const struct {
        int number;
        bool real;   // the kernel's own projection, with a line it cannot wrap
        UINT message;
    } cases[] = {
        {3903, true, 25004}, {3868, false, 22965}, {3902, false, 25003},
        {3903, false, 25004}, {3904, false, 25005}, {3999, false, 25005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        SCOPED_TRACE(c.real);
        if (c.real) {
            const double bottom[3] = {10, 0, 20}, top[3] = {10, 0, 60};
            AddLine(bottom, top);
        } else {
            AddTangentLine();
        }
        m_messages.Clear();
        g_failureNumber = c.number;
        const std::size_t before = Shells(m_pattern).size();
        ProjectionUnderTest command;
        // A failing word leaves the value below it on the interpreter's stack.
        if (!c.real) command.replacement = "#K{7} $helicalFails";
        Run(command, 0, m_side);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(Shells(m_pattern).size(), before);
        const std::vector<RecordedMessage> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        CString expected;
        ASSERT_TRUE(AfxLoadString(c.message, expected));
        EXPECT_EQ(boxes[0].text, expected);
        EXPECT_EQ(boxes[0].type, UINT(MB_OK));
        EXPECT_EQ(m_messages.Messages().size(), 2u) << "one beep and the box";
        EXPECT_EQ(ioInputObject("$pop;")->status, 3) << "nothing left to pop: the stack was cleared";
        ioInputObject(";!");
        EXPECT_EQ(command.GetStep(), 0);
        EXPECT_FALSE(command.GetArgument(0)->HasPicks());
    }
}

TEST(HelicalProjectionCommandClass, IsTheFactorysClassFor32442)
{
    EXPECT_EQ(FindCommandClass(32442), &CreateCommandOf<CHelicalProjectionCommand>);
}

}  // namespace
