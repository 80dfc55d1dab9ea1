// The edits of existing edges: the text each composes from its picks, what the kernel makes of it, the radius
// panel's Cancel, and the markers of the smooth joint at the vertices where curves meet with a corner.
#include "CurveCommands.h"
#include "CurveEditCommands.h"
#include "KitCore.h"
#include "KitErrorMessages.h"
#include "KitModel.h"
#include "ResourceIds.h"
#include "framework/SheetParam.h"
#include "WireFixture.h"

#include <functional>
#include <set>

namespace {

// Drives the curve edit commands through view events with picks taken from a queue, and compares
// the text each one sends with the text its picks should give. Corner makes the edges to work on,
// Pick and the inherited Click feed the command that Run started, and Sent reads the last text
// from its record. Where the result matters too, the tests ask the command or the document for the
// kernel's verdict. The marker test also replaces two global drawing functions and puts them back
// at its end.
class CurveEditTest : public WireFixture {
public:
    // Queues the element first and then sends the button press, during which the command takes it
    // from the queue. The pick type is read from the argument of the current step, so the command
    // must already stand at the step that wants this element.
    void Pick(CModelCommand& command, int kind, int entity, const CCoord& at, int sub = 0)
    {
        CElementRef pick(CId(kind, rbMCurrent(), m_body, entity, sub), m_document);
        pick.m_position = at;
        pick.m_nPickType = command.GetArgument(command.GetStep())->GetPickType();
        Record(command).QueueElement(pick);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
    // Gives an empty string when nothing was sent, so a comparison fails with a readable
    // difference and back() is not called on an empty vector.
    std::string Sent(CModelCommand& command) const
    {
        const auto& sent = dynamic_cast<WireRecord&>(command).sent;
        return sent.empty() ? std::string() : sent.back();
    }
    // The corner (0,0)-(10,0)-(10,10): its edges and the vertex between them.
    void Corner(int& first, int& second, int& corner)
    {
        ASSERT_TRUE(m_document->ExecuteCommand("[ #t{XY[[0,0]]} #t{XY[[10,0]]} #t{XY[[10,10]]} ] #m{0} $polylnX $pop;",
                                               1, 0));
        // The two edges just made carry the highest numbers of the body, so the last is the second
        // leg and the one before it the first.
        second = rbBEdgeNumber(m_body);
        first = second - 1;
        int a = 0, b = 0;
        rbEVertex(m_body, first, &a, &b);
        double p[3];
        rbVPosition(m_body, b, p);
        // An edge may give its vertices in either order. The position of b decides: at (10,0) it
        // is the corner, otherwise the corner is a.
        corner = std::abs(p[0] - 10) < 1e-9 && std::abs(p[1]) < 1e-9 ? b : a;
    }
};

// The text by which a command names an edge, built from model, body and edge number: edge 3 of
// body 1 in model 1 gives #E{EID[1,1,3]}.
std::string E(int body, int edge)
{
    return FormatString("#E{EID[%d,%d,%d]}", rbMCurrent(), body, edge);
}

TEST_F(CurveEditTest, EachEditSendsItsPicksAndWord)
{
    int first = 0, second = 0, corner = 0;
    Corner(first, second, corner);
    // The circle has its centre at (30,0) and radius 5, so the pick at (35,0) lies on it and the
    // click at (37,0) outside it. Being made last, it has the highest edge number.
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[30,0]]} #r{5} #m{0} $circX1 $pop;", 1, 0));
    const int circle = rbBEdgeNumber(m_body);
    using Input = std::function<void(CurveEditTest&, CModelCommand&)>;
    const struct {
        int id;
        Input input;
        std::string text;
    } cases[] = {
        {33101, [=](CurveEditTest& t, CModelCommand& c) { t.Pick(c, 4, first, CCoord(5, 0, 0)); },
         E(m_body, first) + "  $tcv2"},
        {33103,
         [=](CurveEditTest& t, CModelCommand& c) {
             t.Pick(c, 4, circle, CCoord(35, 0, 0));
             t.Click(c, 37, 0);
         },
         E(m_body, circle) + " #t{XY[[37.000000,0.000000]]} $chgarc2"},
        {33105,
         [=](CurveEditTest& t, CModelCommand& c) {
             t.Pick(c, 4, first, CCoord(5, 0, 0));
             t.Pick(c, 4, second, CCoord(10, 5, 0));
         },
         E(m_body, first) + " " + E(m_body, second) + " $chgarc4"},
        {33106, [=](CurveEditTest& t, CModelCommand& c) { t.Pick(c, 16, corner, CCoord(10, 0, 0)); },
         FormatString("#V{VID[%d,%d,%d]} $chgarc5", rbMCurrent(), m_body, corner)},
    };
    // Only the text and the return to step 0 are judged here, not whether the kernel accepted the
    // edit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Run takes the class as a template argument, which the table cannot hold as a value, so
        // the id selects the call.
        CModelCommand& command = c.id == 33101   ? Run<CTcv2Command>(c.id)
                                 : c.id == 33103 ? Run<CChangeArc2Command>(c.id)
                                 : c.id == 33105 ? Run<CChangeArc4Command>(c.id)
                                                 : Run<CChangeArc5Command>(c.id);
        command.SetPickMode(0, 0, 0, 0, 0);
        c.input(*this, command);
        EXPECT_EQ(Sent(command), c.text);
        EXPECT_EQ(command.GetStep(), 0);
        CCommandManager::DeleteAll();
    }
}

TEST_F(CurveEditTest, AnArcTakesTheRadiusOfItsPanelAndACancelledPanelSendsNothing)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[0,0]]} #t{XY[[10,0]]} #a{90} #m{0} #m{0} $arcX1 $pop;", 1, 0));
    const int arc = rbBEdgeNumber(m_body);
    // The cancelled round comes first, so the second round finds the arc as it was made, under the
    // same edge number.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        CModelCommand& command = Run<CChangeArcRadiusCommand>(33102);
        command.SetPickMode(0, 0, 0, 0, 0);
        Pick(command, 4, arc, CCoord(10, 0, 0));
        ASSERT_EQ(command.GetStep(), 1);
        // The answer has to wait in the responder before the click, because the panel opens while
        // the click is being handled.
        responder.Then(IDD_INPUT_RADIUS, [ok](CDialogDriver& d) {
            d.Type(4101, "12");
            d.Click(ok ? IDOK : IDCANCEL);
        });
        Click(command, 8, 8);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(command.GetStep(), 0) << "an edge is asked for again";
        if (!ok) {
            EXPECT_TRUE(Record(command).sent.empty());
            continue;
        }
        EXPECT_EQ(Sent(command), E(m_body, arc) + " #t{XY[[8.000000,8.000000]]} #r{12.000000} #m{0} $chgarc1");
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode());
    }
}

TEST_F(CurveEditTest, TheArcsOfAChainCompleteByEnter)
{
    int first = 0, second = 0, corner = 0;
    Corner(first, second, corner);
    CModelCommand& command = Run<CChangeArc6Command>(33107);
    int a = 0, b = 0;
    rbEVertex(m_body, first, &a, &b);
    // The pick also carries one of the edge's own vertices as its sub-number. The command keeps
    // collecting after it and sends nothing until Enter ends the list.
    Pick(command, 4, first, CCoord(0, 0, 0), a);
    EXPECT_TRUE(Record(command).sent.empty());
    Enter(command);
    const std::string text = Sent(command);
    EXPECT_EQ(text.substr(0, 2), "[ ") << text;
    EXPECT_NE(text.find(" ] #m{2} $J2es $chgarc6"), std::string::npos) << text;
    // The kernel reads the text and judges the straight edge: it would become no arc.
    EXPECT_EQ(KitErrorNumber(m_document->GetErrorCode()), 2492);
}

// Global because the drawing hooks are plain functions without a pointer to the test. The test
// clears both before each stretch of drawing it wants to judge.
std::vector<std::pair<int, int>> g_markers;   // body, vertex count of each marker drawn
std::set<int> g_erased;

int RecordMarker(int, int count, const double (*)[3], const int*, int, int number, int)
{
    g_markers.emplace_back(number, count);
    return 1;
}

// Erasures of other types pass without a record. As the numbers go into a set, erasing the same
// one twice still counts once.
int RecordErase(int, int type, int number, int)
{
    if (type == 3) g_erased.insert(number);
    return 1;
}

TEST_F(CurveEditTest, TheSmoothJointMarksCornersUntilEscAndSendsItsMode)
{
    // A straight run of two edges has no corner to mark.
    ASSERT_TRUE(m_document->ExecuteCommand("[ #t{XY[[0,20]]} #t{XY[[10,20]]} #t{XY[[20,20]]} ] #m{0} $polylnX $pop;",
                                           1, 0));
    // The hooks belong to the whole program, so the old ones are kept and set back at the end;
    // otherwise later tests would go on recording into these globals.
    const auto marker = dr_Marker;
    const auto erase = dr_Erase;
    dr_Marker = RecordMarker;
    dr_Erase = RecordErase;
    g_markers.clear();
    g_erased.clear();
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // A fresh corner: the joint before made the last one smooth.
        int first = 0, second = 0, corner = 0;
        Corner(first, second, corner);
        // Drops whatever was drawn while the corner was made, so the next check sees the command's
        // markers alone.
        g_markers.clear();
        CModelCommand& command = Run<CRefineCurveCommand>(33113);
        // The sheet value is set before the event that announces it, as the command reads the mode
        // from the sheet. Mode 0 ends in $rfncv1 and mode 1 in $rfncv4.
        command.GetSheet()->SetPageValues(17, mode);
        command.HandleEvent(m_view, kEventParamInput, 17, 0, 0);
        // One marker with one vertex: the middle of the straight run at (10,20) and the free ends
        // of the lines add nothing.
        EXPECT_EQ(g_markers, (std::vector<std::pair<int, int>>{{m_body, 1}})) << "the corner only";
        Pick(command, 4, first, CCoord(5, 0, 0));
        // Cleared between the two picks, so the checks below speak only of what the second pick
        // and its joint drew and erased.
        g_markers.clear();
        g_erased.clear();
        Pick(command, 4, second, CCoord(10, 5, 0));
        EXPECT_EQ(Sent(command), E(m_body, first) + " " + E(m_body, second) + (mode ? " $rfncv4" : " $rfncv1"));
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode());
        EXPECT_EQ(g_erased.count(m_body), 1u) << "the markers are drawn anew after the joint";
        EXPECT_TRUE(g_markers.empty()) << "the joint left no corner";
        g_erased.clear();
        command.OnCancel();
        EXPECT_EQ(g_erased.count(m_body), 1u) << "Esc erases the markers";
        CCommandManager::DeleteAll();
    }
    dr_Marker = marker;
    dr_Erase = erase;
}

// Each class has its own creator function, so comparing addresses tells the classes apart. Run
// replaces these entries while a case is running, so the check also depends on TearDown
// registering the previous ones again.
TEST(CurveEditCommandClasses, AreTheFactorysClassesForTheirIds)
{
    EXPECT_EQ(FindCommandClass(33101), &CreateCommandOf<CTcv2Command>);
    EXPECT_EQ(FindCommandClass(33102), &CreateCommandOf<CChangeArcRadiusCommand>);
    EXPECT_EQ(FindCommandClass(33103), &CreateCommandOf<CChangeArc2Command>);
    EXPECT_EQ(FindCommandClass(33105), &CreateCommandOf<CChangeArc4Command>);
    EXPECT_EQ(FindCommandClass(33106), &CreateCommandOf<CChangeArc5Command>);
    EXPECT_EQ(FindCommandClass(33107), &CreateCommandOf<CChangeArc6Command>);
    EXPECT_EQ(FindCommandClass(33113), &CreateCommandOf<CRefineCurveCommand>);
}

}  // namespace
