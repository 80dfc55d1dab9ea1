// Skinning: two circles a hundred apart skinned into a tube's surface with the pair form; the end panel opening
// on free ends whatever was stored.
#include "Registry.h"
#include "SkinningCommand.h"
#include "SkinningEdgesCommand.h"
#include "SolidFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Both skinning commands run here against circles that kit texts draw on the current body. A test
// feeds events to the command by hand and queues the panel's answers beforehand. It then looks at
// two things: the text the command sent and the area of the shell the kit made from it.
class SkinningTest : public SolidFixture {
protected:
    SkinningTest() : SolidFixture(2) {}
    // Two circles of radius 50, the second 100 above the first on a frame of the same body.
    void MakeCircles(int& lower, int& upper)
    {
        // Both circles are drawn by the same text. The second lands higher because the frame
        // selected in between has moved, not because its own coordinates differ.
        lower = MakeShell("#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop;");
        // ASSERT_TRUE leaves just this helper, and it needs a void function, which is why the
        // shells come back through references. If the frame fails, upper keeps the caller's value
        // and the test itself carries on.
        ASSERT_TRUE(m_document->ExecuteCommand(
            FormatString("#B{BID[%d]} #h{Plane[[0,0,100],[0,0,1],[1,0,0]]} $deffrm3 $selfrm $pop;", rbBCurrent()), 1,
            0));
        upper = MakeShell("#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop;");
    }

    static std::vector<int> EdgesOf(int shell)
    {
        int count = 0;
        int* edges = rbShEdge(rbBCurrent(), shell, &count);
        // The array belongs to the caller, so it is copied into the vector before db_Free releases
        // it.
        std::vector<int> result(edges, edges + count);
        db_Free(edges);
        return result;
    }

    // The circle's edge as a chain picked from its first vertex.
    void PickChain(CPickArgument& sections, int circle)
    {
        // front() needs the shell to have at least one edge; on an empty vector it is undefined.
        const int edge = EdgesOf(circle).front();
        int start = 0, end = 0;
        // The start vertex is handed on with the pick to tell where the chain begins; the end
        // vertex is not used.
        rbEVertex(rbBCurrent(), edge, &start, &end);
        PickElements(sections, kKindEdge, {edge}, start);
    }

    // The largest face of the newest shell.
    static double LargestFace()
    {
        int loops = 0;
        int* faces = rbShLoop(rbBCurrent(), LastShellNumber(), &loops);
        double largest = 0;
        for (int i = 0; i < loops; ++i) {
            double a = 0;
            // A loop whose geometry type is not 4 keeps the area 0, so a shell with no such loop
            // gives 0. The maximum singles out the tube's wall: 2π × 50 × 100 is about 31416,
            // while a circle's disc is π × 50², about 7854.
            if (rbLGCType(rbBCurrent(), faces[i]) == 4) raLSfarea(rbBCurrent(), faces[i], 5, &a);
            largest = std::max(largest, a);
        }
        db_Free(faces);
        return largest;
    }

    void TearDown() override
    {
        // The modes live in the registry and outlast the test, so they are put back to 0 for the
        // next one. 7e95 is 32405 in hexadecimal, the number these commands are built with.
        CRegistry().WriteInt("Tools\\Command-7e95", "Start Mode", 0);
        CRegistry().WriteInt("Tools\\Command-7e95", "End Mode", 0);
        SolidFixture::TearDown();
    }
};

TEST_F(SkinningTest, TwoCirclesGiveATubesSurface)
{
    const int body = rbBCurrent();
    const int lower = MakeShell("#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop;");
    // The second circle on a frame of the same body 100 above.
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#B{BID[%d]} #h{Plane[[0,0,100],[0,0,1],[1,0,0]]} $deffrm3 $selfrm $pop;", body), 1, 0));
    const int upper = MakeShell("#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop;");
    ASSERT_NE(lower, upper);
    Recording<CSkinningCommand> command(32405);
    // Both modes go in as something other than 0, so that the checks of 4401 and 4404 in the panel
    // show it does not open on them.
    command.m_nStartMode = 2;
    command.m_nEndMode = 2;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // The answers must be queued before NextStep, because the panel is answered inside that call
    // and the text is already sent when it returns.
    responder.Then(1005, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4401), 1);
        EXPECT_EQ(d.Check(4404), 1);
        d.Click(IDOK);
    });
    PickElements(*command.GetArgument(0), kKindShell, {lower, upper});
    command.NextStep(kEventEnter);
    // This has to be an ASSERT: the next check reads sent[0], which does not exist if nothing was
    // sent.
    ASSERT_EQ(command.sent.size(), 1u);
    // Two shell sections use the pair form, $skning1, each named by model, body and shell in the
    // order picked. Three sections go through $skning2 instead, as the next test shows.
    EXPECT_EQ(std::string(command.sent[0]),
              FormatString("#L{LID[%d,%d,%d]} $L2S1 #L{LID[%d,%d,%d]} $L2S1 #m{0} $Bmvl1#m{0} #m{0} #m{2} $skning1",
                           rbMCurrent(), body, lower, rbMCurrent(), body, upper)
                  .c_str());
    EXPECT_EQ(command.HasFailed(), 0);
    const int skin = LastShellNumber();
    int loops = 0;
    int* faces = rbShLoop(rbBCurrent(), skin, &loops);
    double skinArea = 0;
    for (int i = 0; i < loops; ++i) {
        double a = 0;
        if (rbLGCType(rbBCurrent(), faces[i]) == 4) raLSfarea(rbBCurrent(), faces[i], 5, &a);
        skinArea = std::max(skinArea, a);
    }
    db_Free(faces);
    // Dividing by the expected area makes the tolerance relative: 1e-6 of 31416 allows an error of
    // about 0.03.
    EXPECT_NEAR(skinArea / (2 * std::numbers::pi * 50 * 100) - 1.0, 0.0, 1e-6) << "the skin face between the circles";
}

TEST_F(SkinningTest, ThreeCirclesAreSkinnedAsOneListOfSections)
{
    const int body = rbBCurrent();
    // Each circle on a frame 100 above the one before.
    std::vector<int> circles{MakeShell("#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop;")};
    // The same offset of 100 serves both passes because $selfrm makes the new frame the one the
    // next is measured from. The circles end up at heights 0, 100 and 200.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_document->ExecuteCommand(
            FormatString("#B{BID[%d]} #h{Plane[[0,0,100],[0,0,1],[1,0,0]]} $deffrm3 $selfrm $pop;", body), 1, 0));
        circles.push_back(MakeShell("#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop;"));
    }
    Recording<CSkinningCommand> command(32405);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    responder.Then(1005, [](CDialogDriver& d) { d.Click(IDOK); });
    PickElements(*command.GetArgument(0), kKindShell, circles);
    command.NextStep(kEventEnter);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0].c_str();
    EXPECT_NE(text.find(" $Bmvl3 "), std::string::npos) << text;
    // $skning2 is eight characters long. A shorter text would wrap the unsigned position and make
    // substr throw instead of failing the check.
    EXPECT_EQ(text.substr(text.size() - 8), "$skning2") << text;
    EXPECT_EQ(command.HasFailed(), 0) << text;
    const int skin = LastShellNumber();
    int loops = 0;
    int* faces = rbShLoop(rbBCurrent(), skin, &loops);
    // The skin's faces, leaving out the circles' discs the sections' loops measure.
    const double disc = std::numbers::pi * 50 * 50;
    double area = 0;
    for (int i = 0; i < loops; ++i) {
        double a = 0;
        if (rbLGCType(rbBCurrent(), faces[i]) == 4) raLSfarea(rbBCurrent(), faces[i], 5, &a);
        // The wall may come as several faces, so the areas are added up rather than the largest
        // taken. The discs are told apart by their size, 7854 against 31416 for a wall 100 high,
        // and the sum should reach 62832.
        if (std::fabs(a - disc) > 1e-6 * disc) area += a;
    }
    db_Free(faces);
    EXPECT_NEAR(area / (2 * std::numbers::pi * 50 * 200) - 1.0, 0.0, 1e-6) << "the tube through the three circles";
}

TEST_F(SkinningTest, TwoCircleEdgesOrChainsGiveTheSameSurface)
{
    const double tube = 2 * std::numbers::pi * 50 * 100;
    for (const bool chains : {false, true}) {
        SCOPED_TRACE(chains ? "chains" : "single edges");
        // Each pass draws its own circles in a cleared body, so nothing left by the single edges
        // can be picked or measured in the chain pass.
        ClearBody();
        int lower = 0, upper = 0;
        MakeCircles(lower, upper);
        Recording<CSkinningEdgesCommand> command(32405);
        GetModelerApp()->SetPickModeBits(8);
        // The second value switches chain picking on. It is set before the start event, and the
        // ASSERT after that event confirms the command runs in the wanted mode.
        command.SetPickMode(0, chains ? 1 : 0, 0, 0, 0);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        ASSERT_EQ(command.IsChainMode(), chains);
        responder.Then(1005, [](CDialogDriver& d) { d.Click(IDOK); });
        CPickArgument& sections = *command.GetArgument(0);
        if (chains) {
            for (const int circle : {lower, upper}) {
                PickChain(sections, circle);
                // A chain joins the count only at the kEventExecute below. The count is therefore
                // 0 at the first circle and 1 at the second, and row 8 is expected both times.
                EXPECT_EQ(command.GetContextMenuRow(), command.GetChainCount() < 2 ? 8 : 15);
                command.HandleEvent(m_view, kEventExecute, 0, 0, 0);
                EXPECT_FALSE(sections.HasPicks()) << "the chain collected, the next one asked for";
            }
            EXPECT_EQ(command.GetChainCount(), 2);
            // With two chains collected and no pick pending, the menu row changes to 6 and Enter
            // can finish the list.
            EXPECT_EQ(command.GetContextMenuRow(), 6);
            command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        } else {
            std::vector<int> edges = EdgesOf(lower);
            const std::vector<int> top = EdgesOf(upper);
            // The edges go in as one list, the lower circle's first, so the sections follow one
            // another from bottom to top.
            edges.insert(edges.end(), top.begin(), top.end());
            PickElements(sections, kKindEdge, edges);
            command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        }
        ASSERT_EQ(command.sent.size(), 1u);
        const std::string text = command.sent[0].c_str();
        // Chains are turned into sections by $E2S2, single edges by $J2E and $E2S1. Both end in
        // the list form $skning2 even for two sections, unlike the shell command's pair form.
        const std::string tail = chains ? " #K{2} $list  { #v{Coord[0,0,0]} $cpycv2 $E2S2 } $map2 #m{0} #m{0} #m{2} $skning2"
                                        : "#K{2} $list  { #v{Coord[0,0,0]} $cpycv1 $J2E $E2S1 } $map2 #m{0} #m{0} #m{2} $skning2";
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
        EXPECT_EQ(command.HasFailed(), 0) << text;
        EXPECT_NEAR(LargestFace() / tube - 1.0, 0.0, 1e-6) << text;
        // After a successful run the command is ready for the next one: no chains left over and
        // back at step 0.
        EXPECT_EQ(command.GetChainCount(), 0);
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(SkinningTest, StepBackDropsTheLastChainAndACancelledPanelClearsThemAll)
{
    int lower = 0, upper = 0;
    MakeCircles(lower, upper);
    Recording<CSkinningEdgesCommand> command(32405);
    GetModelerApp()->SetPickModeBits(8);
    command.SetPickMode(0, 1, 0, 0, 0);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    CPickArgument& sections = *command.GetArgument(0);
    for (const int circle : {lower, upper}) {
        PickChain(sections, circle);
        command.HandleEvent(m_view, kEventExecute, 0, 0, 0);
    }
    EXPECT_EQ(command.GetEnterCaption(), 39301);
    EXPECT_EQ(command.GetExecuteCaption(), 39300);
    // No pick is pending after the second execute, so stepping back takes away a collected chain,
    // and the count goes from 2 to 1.
    command.HandleEvent(m_view, kEventStepBack, 0, 0, 0);
    EXPECT_EQ(command.GetChainCount(), 1);
    responder.Then(1005, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    EXPECT_TRUE(command.sent.empty());
    // One chain was left before the panel. A count of 0 shows that cancelling throws away the
    // collected chains instead of returning to them.
    EXPECT_EQ(command.GetChainCount(), 0);
}

}  // namespace
