// The surfaces between curves and the glued loops: the ruled and blend surfaces between two lines (their copy
// pieces, the word by the curve kind, the frame list of another body) and the loop of four edges filled.
#include "CurveSurfaceCommand.h"
#include "framework/ElementRef.h"
#include "GlueLoopCommand.h"
#include "SolidFixture.h"

namespace {

// Draws line wires in the current body, picks their edges through the ruled, blend and glue-loop
// commands, and compares the command text with the expected words and the finished surface with
// its known area. Line yields an edge number, PickEdge turns it into a pick with its start vertex,
// and Run carries two such picks through both steps of a command. The wording depends on the chain
// mode and on whether the edges lie in the current body, so the tests vary one of these at a time.
// Messages matter only for the open list, which the command must refuse.
class CurveSurfaceTest : public SolidFixture {
protected:
    CurveSurfaceTest() : SolidFixture(2) {}

    // A line as a 3D wire of the current body; its edge.
    int Line(double x0, double y0, double x1, double y1)
    {
        const int shell = MakeShell(
            FormatString("[ #c{Coord[%g,%g,0]} #c{Coord[%g,%g,0]} ] #m{0} $polyln $pop;", x0, y0, x1, y1).c_str());
        int count = 0;
        int* edges = rbShEdge(rbBCurrent(), shell, &count);
        const int edge = count > 0 ? edges[0] : 0;
        // The array from rbShEdge is the caller's to release, so the edge number is copied out
        // first. A shell without edges gives 0.
        db_Free(edges);
        return edge;
    }

    void PickEdge(CPickArgument& argument, int edge)
    {
        // A pick of an edge also carries a vertex, here the edge's first one. The end vertex is
        // fetched only because the call returns both.
        int start = 0, end = 0;
        rbEVertex(rbBCurrent(), edge, &start, &end);
        PickElements(argument, kKindEdge, {edge}, start);
    }

    template <class Command>
    void Run(Recording<Command>& command, int a, int b, bool chains)
    {
        // The pick modes go in before the start event, and each pick is stored in its argument
        // before NextStep reads it. A failed ASSERT here leaves only this helper, so callers check
        // the number of sent texts themselves.
        GetModelerApp()->SetPickModeBits(8);
        command.SetPickMode(0, chains ? 1 : 0, 0, 0, 0);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        PickEdge(*command.GetArgument(0), a);
        command.NextStep(kEventLButtonUp);
        ASSERT_EQ(command.GetStep(), 1);
        PickEdge(*command.GetArgument(1), b);
        command.NextStep(kEventLButtonUp);
    }

    static size_t Count(const std::string& text, const std::string& piece)
    {
        size_t n = 0;
        // The search resumes one character after each hit, so overlapping pieces count too: "aa"
        // is found twice in "aaa".
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
        return n;
    }
};

TEST_F(CurveSurfaceTest, TwoParallelLinesAreCopiedIntoARuledOrBlendSurface)
{
    // The chain mode changes both the copy piece and the closing word: $cpycv1 with $rulsf1 for
    // single edges, $cpycv2 with $rulsf3 for chains. Ruled and blend share the same copy piece and
    // differ only in the word.
    const struct {
        const char* what;
        bool ruled;
        bool chains;
        const char* copy;
        const char* word;
    } cases[] = {
        {"ruled", true, false, " $dup #v{Coord[0,0,0]} $cpycv1 $exch $J2E $ke ", "$rulsf1"},
        {"blend", false, false, " $dup #v{Coord[0,0,0]} $cpycv1 $exch $J2E $ke ", "$blnsf1"},
        {"ruled chains", true, true, " $dup #v{Coord[0,0,0]} $cpycv2 $exch $es2J { $J2E $ke } $map ", "#m{2} $rulsf3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the body keeps the wires and the surface of one case out of the next one's
        // shell lookup.
        ClearBody();
        const int a = Line(0, 0, 100, 0), b = Line(0, 50, 100, 50);
        Recording<CRuledSurfaceCommand> ruled(32410);
        Recording<CBlendSurfaceCommand> blend(32411);
        // Both commands exist in each pass but only one is run. The pointer refers to the list of
        // that one, which lives until the pass ends.
        std::vector<CString>* sent = nullptr;
        if (c.ruled) {
            Run(ruled, a, b, c.chains);
            sent = &ruled.sent;
        } else {
            Run(blend, a, b, c.chains);
            sent = &blend.sent;
        }
        ASSERT_EQ(sent->size(), 1u);
        const std::string text = (*sent)[0].c_str();
        EXPECT_EQ(Count(text, c.copy), 2u) << "both wires copied: " << text;
        EXPECT_EQ(text.find("$selfrm"), std::string::npos) << "the current body needs no frame list: " << text;
        EXPECT_EQ(text.substr(text.size() - strlen(c.word)), c.word) << text;
        const int surface = LastShellNumber();
        EXPECT_EQ(rbShType(rbBCurrent(), surface), 2) << text;
        int faces = 0;
        const double area = ShellFaceArea(surface, &faces);
        EXPECT_EQ(faces, 1);
        if (c.ruled) {
            // The lines are 100 long and 50 apart, so the ruled surface is a flat 100 x 50 = 5000.
            // Dividing first makes the tolerance relative: 1e-6 allows 0.005 here.
            EXPECT_NEAR(area / 5000.0 - 1.0, 0.0, 1e-6) << text;
        }
        EXPECT_EQ(ruled.GetStep(), 0);
    }
}

TEST_F(CurveSurfaceTest, EdgesOfAnotherBodySelectItsFramesAroundTheText)
{
    const int first = rbBCurrent();
    const int a = Line(0, 0, 100, 0), b = Line(0, 50, 100, 50);
    // The text leaves another body current, while a and b stay edge numbers of the first one. The
    // check after it guards the premise of the whole test.
    ASSERT_TRUE(m_document->ExecuteCommand("$defbd $dup $getfrm2 $bndfrm $selfrm $pop;", 1, 0));
    ASSERT_NE(rbBCurrent(), first);
    Recording<CRuledSurfaceCommand> command(32410);
    GetModelerApp()->SetPickModeBits(8);
    command.SetPickMode(0, 0, 0, 0, 0);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        int start = 0, end = 0;
        const int edge = i == 0 ? a : b;
        rbEVertex(first, edge, &start, &end);
        // The id names the first body explicitly, because the same edge number in the current body
        // would mean something else.
        CElementRef pick(CId(kKindEdge, rbMCurrent(), first, edge, start), m_document);
        pick.m_nPickType = command.GetArgument(i)->GetPickType();
        command.GetArgument(i)->AddPick(pick);
        command.GetArgument(i)->SetInputState(kInputClicked);
        // Only the first pick is followed by a step. The second stays in its argument, so
        // CommandText can be read directly with both picks in place and nothing sent.
        if (i == 0) command.NextStep(kEventLButtonUp);
    }
    const std::string text = command.CommandText().c_str();
    const std::string prefix = FormatString(" #B{BID[%d]} $B2F $unlist #K{-1} $add $list $pop $selfrm ", first).c_str();
    EXPECT_EQ(text.substr(0, prefix.size()), prefix) << text;
    EXPECT_NE(text.find(" $count #K{1} $roll $selfrm $pop $rulsf1"), std::string::npos) << text;
}

TEST_F(CurveSurfaceTest, FourEdgesOfALoopAreFilledAndSentTwice)
{
    // The edges run head to tail, (0,0) to (100,0) to (100,50) to (0,50) and back, so they close.
    // A braced list is evaluated left to right, which fixes the drawing order.
    const int edges[] = {Line(0, 0, 100, 0), Line(100, 0, 100, 50), Line(100, 50, 0, 50), Line(0, 50, 0, 0)};
    Recording<CGlueLoopCommand> command(32413);
    GetModelerApp()->SetPickModeBits(8);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickElements(*command.GetArgument(0), kKindEdge, {edges[0], edges[1], edges[2], edges[3]});
    command.NextStep(kEventEnter);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    CString list;
    EXPECT_EQ(Count(text, "$E2LC"), 1u);
    EXPECT_NE(text.find(" #m{0} $E2LC $intpol2"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 14), " #m{0} $glulp1") << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    int faces = 0;
    const double area = ShellFaceArea(LastShellNumber(), &faces);
    EXPECT_NEAR(area / 5000.0 - 1.0, 0.0, 1e-6) << text;
}

TEST_F(CurveSurfaceTest, AnOpenEdgeListIsToldByTheGlueLoopsMessage)
{
    // The lines share the corner (100,0), but (0,0) and (100,50) stay free, so no loop closes. The
    // text is still sent once, and the message and the dropped picks come with that attempt.
    const int a = Line(0, 0, 100, 0), b = Line(100, 0, 100, 50);
    Recording<CGlueLoopCommand> command(32413);
    GetModelerApp()->SetPickModeBits(8);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    m_messages.Clear();
    PickElements(*command.GetArgument(0), kKindEdge, {a, b});
    command.NextStep(kEventEnter);
    ASSERT_EQ(command.sent.size(), 1u);
    CString expected;
    ASSERT_TRUE(AfxLoadString(22980, expected));
    bool told = false;
    // Any recorded message may match, so others told during the same step do not disturb the
    // check.
    for (const RecordedMessage& m : m_messages.Messages()) told = told || m.text == expected;
    EXPECT_TRUE(told) << command.sent[0].c_str();
    EXPECT_FALSE(command.GetArgument(0)->HasPicks());
}

}  // namespace
