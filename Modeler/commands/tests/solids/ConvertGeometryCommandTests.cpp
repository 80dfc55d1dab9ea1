// The conversions to lines and arcs and to planes and quadrics: the text of a body with the defaults, the marks of
// the lines and arcs while 31038 runs and their plain drawing after Esc, the face form with a geometry code, and
// the panel's enabling.
#include "ConvertGeometryCommand.h"
#include "panels/DlgConvertLineArc.h"
#include "framework/ElementRef.h"
#include "KitCore.h"
#include "SolidFixture.h"

namespace {

struct DrawnEdge {
    int body, edge;
    bool marked;
};
// A plain function pointer carries no state, so the recorder writes to this global; SetUp empties
// it, and a test clears it again before a phase it wants to look at alone.
std::vector<DrawnEdge> g_drawn;

// Stands in for dr_Draw while a test runs. It keeps calls of type 5 and counts an edge as marked
// when an attribute pointer comes with it; other types are dropped, and every call reports 1.
int RecordDraw(int type, int number, int sub, const int* attribute)
{
    if (type == 5) g_drawn.push_back({number, sub, attribute != nullptr});
    return 1;
}

class ConvertGeometryTest : public SolidFixture {
protected:
    ConvertGeometryTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        m_savedDraw = dr_Draw;
        dr_Draw = &RecordDraw;
        g_drawn.clear();
    }
    void TearDown() override
    {
        // The saved pointer goes back before the base class tears down, so drawing done there no
        // longer reaches the recorder.
        dr_Draw = m_savedDraw;
        SolidFixture::TearDown();
    }

    int (*m_savedDraw)(int, int, int, const int*) = nullptr;
};

TEST_F(ConvertGeometryTest, ABodyWithTheDefaultsAddsItsLinesAndArcsMarkedWhileItRuns)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
    Recording<CConvertLineArcCommand> command(31038);
    GetModelerApp()->SetPickModeBits(1);
    // The answer has to be queued before the start event, because that event opens the panel.
    responder.Then(1130, [](CDialogDriver& d) { d.Click(IDOK); });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // The loop below would pass on an empty list, so the list is first required to hold something.
    ASSERT_FALSE(g_drawn.empty());
    for (const DrawnEdge& e : g_drawn) EXPECT_TRUE(e.marked) << "the block's edges are lines: " << e.edge;
    CElementRef pick(CId(kKindBody, rbMCurrent(), rbBCurrent(), 0, 0), m_document);
    pick.m_nPickType = command.GetArgument(0)->GetPickType();
    command.GetArgument(0)->AddPick(pick);
    command.GetArgument(0)->SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
    ASSERT_EQ(command.sent.size(), 1u);
    // For model 1 and body 2 this gives "#B{BID[1,2]} ". The comparison is exact, so the two
    // spaces before $B2E, one from here and one from the next literal, both count.
    const std::string reference = FormatString("#B{BID[%d,%d]} ", rbMCurrent(), rbBCurrent()).c_str();
    EXPECT_EQ(std::string(command.sent[0]), reference + " $B2E $AddLine " + reference + " $B2E $AddArc ");
    EXPECT_EQ(command.HasFailed(), 0) << "the block's lines are passed over by the arcs";
    // Drops the marked draws of the start, leaving the next loop only what the cancel event draws.
    g_drawn.clear();
    command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
    ASSERT_FALSE(g_drawn.empty());
    for (const DrawnEdge& e : g_drawn) EXPECT_FALSE(e.marked) << "drawn plainly after Esc: " << e.edge;
}

TEST_F(ConvertGeometryTest, AFaceIsConvertedWithItsGeometryCodeAndACancelledPanelSendsNothing)
{
    CConvertPlaneQuadCommand command(31039);
    command.m_bSecond = 0;
    command.m_nFirstMode = 0;
    command.m_nFirstGeometry = 7;
    GetModelerApp()->SetPickModeBits(4);
    responder.Then(1131, [](CDialogDriver& d) { d.Click(IDOK); });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(command.m_nFirstGeometry, 7) << "kept unless a radio is clicked";
    PickElements(*command.GetArgument(0), kKindLoop, {1});
    CString reference;
    command.GetArgument(0)->GetCommandText(reference);
    EXPECT_EQ(command.CommandText(), reference + " #K{1} $list #m{7} $ConvPlane ");
    // The second kind was switched off above, so clearing m_bFirst leaves neither on; the text
    // must then be empty although the face is still picked.
    command.m_nFirstMode = 1;
    command.m_bFirst = 0;
    EXPECT_EQ(command.CommandText(), "") << "nothing treated, nothing written";

    Recording<CConvertLineArcCommand> cancelled(31038);
    responder.Then(1130, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(cancelled.HandleEvent(m_view, kEventStart, 0, 0, 0), 0);
    EXPECT_TRUE(cancelled.sent.empty());
}

TEST_F(ConvertGeometryTest, ThePanelEnablesTheGeometryWhileConvertingAndOkWhileAKindIsOn)
{
    for (const bool planes : {false, true}) {
        SCOPED_TRACE(planes);
        // One body of checks serves both panels: the plane panel's radio buttons lie 10 higher, so
        // 5721 becomes 5731, while its two check boxes start at 5743 instead of 5741.
        const int off = planes ? 10 : 0, check = planes ? 5743 : 5741;
        CDlgConvertLineArc lines;
        CDlgConvertPlaneQuad quads;
        CDlgConvertLineArc& panel = planes ? static_cast<CDlgConvertLineArc&>(quads) : lines;
        // Geometry 4 must show as button 5730 checked, or 5740 for planes, even while that button
        // is disabled.
        panel.m_nSecondGeometry = 4;
        bool opened = false, converting = false, second = false, bothOff = true;
        // The clicks build on one another, so each flag is read before the next click. With the
        // first kind off, OK stays enabled through the second; with both off it is disabled, which
        // is why the panel is left by Cancel.
        responder.Then(planes ? 1131 : 1130, [&](CDialogDriver& d) {
            opened = d.Check(check) == 1 && d.Check(check + 1) == 1 && d.Check(5721 + off) == 1 &&
                     !d.IsEnabled(5724 + off) && !d.IsEnabled(5730 + off) && d.Check(5730 + off) == 1;
            d.Click(5722 + off);
            converting = d.IsEnabled(5723 + off) && d.IsEnabled(5726 + off) && d.Check(5724 + off) == 1;
            d.Click(check);
            second = d.IsEnabled(IDOK) && !d.IsEnabled(5723 + off);
            d.Click(check + 1);
            bothOff = !d.IsEnabled(IDOK);
            d.Click(IDCANCEL);
        });
        panel.DoModal();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(converting);
        EXPECT_TRUE(second);
        EXPECT_TRUE(bothOff);
    }
}

}  // namespace
