// The edge round and chamfer command: the data text of each kind of pick, the rounding run and the rounds the
// kernel makes of it, the stored values it normalises, its error messages, and the removal of round data.
#include "CancelRoundCommand.h"
#include "commands/EdgeRoundCommand.h"
#include "FeatureFixture.h"
#include "KitFeatures.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "Registry.h"
#include "shell/ToolbarManagerEx.h"
#include "commands/RoundSupport.h"

namespace {

// Used in place of the plain command so that a test can compare names as well as texts. The queue
// of picks and the list of sent texts come from the base, so labels[i] belongs to sent[i].
class RoundUnderTest : public QueuedPicks<CEdgeRoundCommand> {
public:
    explicit RoundUnderTest(int id) : QueuedPicks(id) {}
    // The history label each text went with.
    int SendCommandText(const CString& text, int update) override
    {
        // The name is read before the text is passed on, since the command changes it from one
        // text to the next: the data step and the run of the same command carry different labels.
        labels.push_back(GetName());
        return QueuedPicks::SendCommandText(text, update);
    }
    std::vector<CString> labels;
};

class EdgeRoundCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        // The tests reach this stone by coordinates: a base whose top lies at z = 200 with its
        // front edge at y = -250, and a die of 500 x 250 whose top lies at z = 900. Other
        // dimensions would make the EdgeAt calls and the expected volumes fail.
        AddStone();
    }

    // Starts the command, one edge a pick, with the size typed into the panel's first tab.
    void Start(RoundUnderTest& command, double size)
    {
        command.SetPickMode(0, 0, 0, 0, 0);
        // The answer to the panel is queued before the start event that opens it. The lambda
        // copies size, because it is kept by the responder and run later.
        responder.Then(1069, [=](CDialogDriver& d) {
            d.Type(4101, FormatString("%g", size).c_str());
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    // Clicks the edge of body 1, picked at its end vertex.
    void PickEdge(RoundUnderTest& command, int edge)
    {
        int v1 = 0, v2 = 0;
        rbEVertex(1, edge, &v1, &v2);
        // The queued reference is what the command gets for this click, so the position 10, 10 has
        // no part in choosing the edge. The vertex is v2, and Joint names the same end; if one of
        // them changed to v1, the compared texts would differ.
        command.picks.push_back(CElementRef(CId(4, rbMCurrent(), 1, edge, v2), m_document));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }

    // Builds the reference text a pick made by PickEdge should give: current model, body 1, edge
    // and its second end vertex, in that order.
    std::string Joint(int edge) const
    {
        int v1 = 0, v2 = 0;
        rbEVertex(1, edge, &v1, &v2);
        return "#J{JID[" + std::to_string(rbMCurrent()) + ",1," + std::to_string(edge) + "," + std::to_string(v2) + "]}";
    }
};

TEST_F(EdgeRoundCommandTest, TheDiesTopEdgesAreRoundedByOneRun)
{
    const int edges[] = {EdgeAt(0, -125, 900), EdgeAt(250, 0, 900), EdgeAt(0, 125, 900), EdgeAt(-250, 0, 900)};
    // A 0 from EdgeAt means that no edge was found there. Stopping here keeps a wrong coordinate
    // from showing up later as a puzzling difference of texts.
    for (const int edge : edges) ASSERT_NE(edge, 0);
    RoundUnderTest command(32700);
    Start(command, 20);
    PickEdge(command, edges[0]);
    // The data of an edge goes out with the pick itself, not with the run. Four picks and one
    // execute event therefore make the five texts checked further down.
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]), Joint(edges[0]) + " #m{2} #r{20.000000} $spedrd6");
    EXPECT_EQ(std::string(command.labels[0]), "丸め値の設定");
    for (int i = 1; i < 4; ++i) PickEdge(command, edges[i]);
    command.HandleEvent(m_view, kEventExecute, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 5u);
    EXPECT_EQ(std::string(command.sent[4]), "$strdrg $getrmdl2 $M2B $enddrg { #m{0} $lFillet2 } $map");
    EXPECT_EQ(std::string(command.labels[4]), "丸め実行");
    // The base's 1e8 is taken off and the die compared relatively. The die has 500 x 250 x 700 =
    // 87,500,000. Where the arc stands s inside the faces, the section loses 1500 s - 4 s², and
    // over the radius of 20 that sums to 128,761 - 3,068 = 125,693, which leaves 87,374,307.
    EXPECT_NEAR((Volume() - 1e8) / 87374306.748914 - 1, 0, 1e-6);
    // The base keeps its 6 faces, and the die has its 6 plus one round face for each of the four
    // top edges.
    EXPECT_EQ(FaceCount(), 6 + 10);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(EdgeRoundCommandTest, EachEdgeWithDataIsMarkedOnceAndMarksOfDataTakenAwayGo)
{
    const auto marks = [&] { return m_document->GetDisplayList()->GetTemporaryPrimitiveCount(); };
    const int top[] = {EdgeAt(0, -125, 900), EdgeAt(250, 0, 900), EdgeAt(0, 125, 900), EdgeAt(-250, 0, 900)};
    RoundUnderTest command(32700);
    Start(command, 20);
    // Counted after the start and used as the zero point, so that temporary primitives already in
    // the list do not matter.
    const int before = marks();
    for (int i = 0; i < 4; ++i) {
        PickEdge(command, top[i]);
        EXPECT_EQ(marks(), before + i + 1) << "pick " << i;
    }
    PickEdge(command, top[1]);
    EXPECT_EQ(marks(), before + 4) << "an edge given data again keeps its one mark";

    // The data of the die's top is taken away outside the command: the next pick's marks are its own only.
    ASSERT_TRUE(Run(FormatString("#L{LID[%d,1,%d]} $canlrd2;", rbMCurrent(), PlaneFaceAt(900, 1))));
    PickEdge(command, EdgeAt(0, -250, 200));
    EXPECT_EQ(marks(), before + 1);
    command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
    EXPECT_EQ(marks(), before);
}

TEST_F(EdgeRoundCommandTest, APicksMarkIsDrawnOverThePictureAsARepaintDrawsIt)
{
    const struct {
        const char* what;
        bool highlighted;   // an element is highlighted before the pick, which the pick's data step clears
        int repaints;
    } cases[] = {{"nothing marked", false, 0}, {"an element highlighted", true, 1}};
    const CCoord from(-250, -125, 900), to(250, -125, 900);   // the die's front top edge
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The view is set again in each case, as the pictures are compared pixel by pixel.
        LookAt(CCoord(0, 0, 550), 40);
        RoundUnderTest command(32700);
        Start(command, 20);
        PickEdge(command, EdgeAt(0, 125, 900));   // a mark in sight, which the next one joins
        if (c.highlighted) m_document->HighlightElement(CId(3, rbMCurrent(), 1, PlaneFaceAt(200, 1), 0));
        int width = 0, height = 0;
        const std::vector<COLORREF> before = Grab(m_view, width, height);
        const int paints = m_view->GetPaintCount();
        PickEdge(command, EdgeAt(0, -125, 900));
        const std::vector<COLORREF> picked = Grab(m_view, width, height);
        // Without a highlight the mark is drawn onto the standing picture and no paint is counted.
        // With one, clearing the highlight costs exactly one paint.
        EXPECT_EQ(m_view->GetPaintCount(), paints + c.repaints);
        CGLViewport* viewport = m_view->GetViewport();
        const CPoint a = viewport->ModelToScreen(from), b = viewport->ModelToScreen(to);
        // More than three quarters of the edge's width in pixels must have changed: an edge 400
        // pixels wide needs over 300. The lower limit of 1 covers an edge seen end on, where 1 * 3
        // / 4 is 0 and one changed pixel is enough.
        EXPECT_GT(ChangedAlong(before, picked, width, height, a, b), std::max(std::abs(b.x - a.x), 1) * 3 / 4)
            << "the mark shows along the edge";
        m_view->RedrawNow();
        const std::vector<COLORREF> repainted = Grab(m_view, width, height);
        EXPECT_EQ(m_view->GetPaintCount(), paints + c.repaints + 1);
        EXPECT_TRUE(picked == repainted) << "a repaint draws the same picture";
        command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
        m_document->UnhighlightElements();
        // The round data outlives the cancelled command, so it is taken away here; otherwise the
        // next case would begin with both edges already carrying data.
        ASSERT_TRUE(Run(FormatString("#L{LID[%d,1,%d]} $canlrd2;", rbMCurrent(), PlaneFaceAt(900, 1))));
    }
}

TEST_F(EdgeRoundCommandTest, AChainIsStoredOnEnterMarkedUntilTheMenuRoundsItAndAnEdgeOffItIsTold)
{
    LookAt(CCoord(0, 0, 550), 40);
    // The die's top edges seen from the south above: the front, the right and the back one, clicked at their
    // middles.
    const auto click = [&](RoundUnderTest& command, const CCoord& middle) {
        // No pick is queued in this test. The click has to find the edge under the projected
        // point, so the view set above decides what is hit.
        const CPoint at = m_view->GetViewport()->ModelToScreen(middle);
        command.HandleEvent(m_view, kEventLButtonDown, 0, at.x, at.y);
    };
    const CCoord front(0, -125, 900), right(250, 0, 900), back(0, 125, 900);
    const auto prompt = [] { return g_pActiveToolbarManager->GetPromptId(); };
    const auto marks = [&] { return m_document->GetDisplayList()->GetTemporaryPrimitiveCount(); };
    // An ASSERT that fails in here leaves the lambda, not the test. It also requires the lambda to
    // return nothing.
    const auto start = [&](RoundUnderTest& command) {
        // The 1 in second place selects the chain kind, checked after the start; Start passes 0
        // there to get one edge a pick.
        command.SetPickMode(0, 1, 0, 0, 0);
        responder.Then(1069, [](CDialogDriver& d) {
            d.Type(4101, "20");
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        ASSERT_EQ(command.GetArgument(0)->GetKind(), kEdgeChainKind);
    };

    RoundUnderTest command(32700);
    start(command);
    click(command, front);
    ASSERT_EQ(command.GetArgument(0)->GetPickCount(), 1);
    EXPECT_EQ(command.GetArgument(0)->GetPickedId(0).entity, EdgeAt(0, -125, 900));
    EXPECT_EQ(prompt(), 20795u) << "the prompt names the menu's execute item";
    // Both edges are refused although the right one shares a corner with the picked front edge. A
    // refusal leaves the chain as it was, changes the prompt and beeps once.
    const struct {
        const char* why;
        CCoord middle;
    } refused[] = {{"meets the chain at a corner", right}, {"does not touch it", back}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.why);
        const std::size_t beeps = Beeps();
        click(command, r.middle);
        EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 1);
        EXPECT_EQ(prompt(), 20799u);
        EXPECT_EQ(Beeps(), beeps + 1);
    }
    // Unlike single edges, a chain sends nothing while it is being picked; its data goes out in
    // one text on Enter.
    EXPECT_TRUE(command.sent.empty());

    const int before = marks();
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_NE(std::string(command.sent[0]).find("$J2es#m{2} #r{20.000000} $spedrd2"), std::string::npos)
        << command.sent[0];
    EXPECT_EQ(marks(), before + 1) << "the stored chain is marked";
    const double volume = Volume();
    command.HandleEvent(m_view, kEventExecute, 0, 0, 0);
    EXPECT_LT(Volume(), volume) << "the execute item rounds";
    // The run uses up the stored data, and the mark goes with it.
    EXPECT_EQ(marks(), before) << "no data is left to mark";
    EXPECT_TRUE(m_messages.Texts().empty());

    // A stored chain cancelled before the run takes its marks along.
    RoundUnderTest again(32700);
    start(again);
    click(again, back);
    again.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    EXPECT_EQ(marks(), before + 1);
    again.HandleEvent(m_view, kEventCancel, 0, 0, 0);
    EXPECT_EQ(marks(), before);
}

TEST_F(EdgeRoundCommandTest, TheBasesFrontEdgeIsChamferedWithOrWithoutTheOverflowSetting)
{
    const struct {
        int overflow;
        const char* run;
    } cases[] = {
        {-1, "$strdrg $getrmdl2 $M2B $enddrg { #m{0} $lChamfer2 } $map"},
        {1, "$strdrg $getrmdl2 $M2B $enddrg {#m{1} $spover #m{1} $lChamfer2 } $map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overflow);
        RoundUnderTest command(32701);
        // These commands are never started: the text of the run depends on the command's id and
        // this setting alone, so it can be asked for directly. A setting of -1 leaves the $spover
        // words out.
        command.m_values.overflow = c.overflow;
        EXPECT_EQ(std::string(command.RoundingRunText()), c.run);
    }
    const int front = EdgeAt(0, -250, 200);
    ASSERT_NE(front, 0);
    RoundUnderTest command(32701);
    Start(command, 10);
    PickEdge(command, front);
    command.HandleEvent(m_view, kEventExecute, 0, 0, 0);
    ASSERT_EQ(command.labels.size(), 2u);
    EXPECT_EQ(std::string(command.labels[0]), "面取り値の設定");
    EXPECT_EQ(std::string(command.labels[1]), "面取り実行");
    // The die's 500 x 250 x 700 is taken off to leave the base. Its front edge is 1000 long, so a
    // chamfer of 10 removes 10 x 10 / 2 x 1000 = 50,000 from 100,000,000.
    EXPECT_NEAR((Volume() - 500.0 * 250 * 700) / 99950000 - 1, 0, 1e-6);
    // The base gains one chamfer face, 6 + 1 = 7, and the die keeps its 6.
    EXPECT_EQ(FaceCount(), 7 + 6);
}

TEST_F(EdgeRoundCommandTest, EachKindOfPickSendsItsOwnDataText)
{
    // The values index the kinds and ids arrays below, so the three must keep the same order.
    enum Pick { kEdge, kFace, kVertex };
    const struct {
        const char* what;
        Pick pick;
        int type;
        // The edge and vertex references end in a space of their own, so their tails start without
        // one; the face tails bring theirs. In the texts themselves, type 1 spreads sizes 10 and
        // 20 over the parameters 0 to 1, and type 3 does so for both sides, with 30 and 40 on the
        // second.
        const char* tail;   // what follows the pick's reference
    } cases[] = {
        {"constant", kEdge, 0, "#m{2} #r{10.000000} $spedrd6"},
        {"start to end", kEdge, 1, "#m{2} [ #W{0} #W{1} ] [ #W{10.000000} #W{20.000000} ] $WW2g $spedrd8"},
        {"left and right", kEdge, 2, "#m{3} #r{10.000000} #r{20.000000} $spedrd7"},
        {"all four", kEdge, 3,
         "#m{3} [ #W{0} #W{1} ] [ #W{10.000000} #W{20.000000} ] $WW2g [ #W{0} #W{1} ] [ #W{30.000000} "
         "#W{40.000000} ] $WW2g $spedrd9"},
        {"face", kFace, 0, " #K{0} $L2Q #m{0} $Q2es #m{2} #r{10.000000} $spedrd2"},
        {"face, left and right", kFace, 2, " #K{0} $L2Q #m{0} $Q2es #m{3} #r{10.000000} #r{20.000000} $spedrd3"},
        {"vertex", kVertex, 0, "#m{0} $spvtrd4"},
    };
    const int front = EdgeAt(0, -250, 200);
    int v1 = 0, v2 = 0;
    rbEVertex(1, front, &v1, &v2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoundUnderTest command(32700);
        command.SetRestarted(1);   // no panel
        command.SetPickMode(0, 0, 0, 0, 0);
        command.m_values.type = c.type;
        const double sizes[] = {10, 20, 30, 40};
        for (int i = 0; i < 4; ++i) command.m_values.size[i] = sizes[i];
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        CPickArgument& argument = *command.GetArgument(0);
        const int kinds[] = {0x10000009, 0x10000005, 0x10000007};
        // The kind is set after the start event, so that the one argument takes an edge, a face or
        // a vertex as the case needs.
        argument.SetKind(kinds[c.pick], 0, 0);
        const CId ids[] = {CId(4, rbMCurrent(), 1, front, v2), CId(3, rbMCurrent(), 1, 6, 0),
                           CId(5, rbMCurrent(), 1, v2, 0)};
        command.picks.push_back(CElementRef(ids[c.pick], m_document));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        ASSERT_EQ(command.sent.size(), 1u);
        CElementRef reference(ids[c.pick], m_document);
        reference.m_nPickType = argument.GetPickType();
        // A separate argument of the same kind and pick type writes the reference, so the test
        // spells out only the words the command adds to it.
        CPickArgument alone;
        alone.SetKind(kinds[c.pick], 0, 0);
        alone.AddPick(reference);
        CString text;
        alone.GetCommandText(text);
        EXPECT_EQ(std::string(command.sent[0]), std::string(text) + c.tail);
        if (c.pick != kVertex) EXPECT_EQ(command.HasFailed(), 0) << "the kernel takes the data";
        EXPECT_EQ(std::string(command.labels[0]), c.pick == kVertex ? "頂点丸め情報の設定" : "丸め値の設定");
    }
}

TEST_F(EdgeRoundCommandTest, StoredValuesOutsideTheirRangesAreReadAsTheDefaults)
{
    // The key ends in the command's id in hexadecimal. The id 0x7fcc is used by no other test
    // here, so the bad values written below disturb none of them.
    const CString key = "Tools\\Command-7fcc";
    CRegistry registry;
    registry.WriteInt(key.c_str(), "Type", 7);
    registry.WriteInt(key.c_str(), "Action", 5);
    {
        // The constructor reads the stored values, so they are written before it runs. The inner
        // block ends the command's life before the registry is read again, so that a value saved
        // at destruction would be seen too.
        RoundUnderTest command(0x7fcc);
        EXPECT_EQ(command.m_values.type, 0) << "a type without a value piece";
        EXPECT_EQ(command.m_nAction, -1);
    }
    int action = 0;
    ASSERT_TRUE(registry.ReadInt(key.c_str(), "Action", &action));
    EXPECT_EQ(action, 5) << "-1 is not written back";
}

TEST_F(EdgeRoundCommandTest, RoundingErrorsAreToldInTheCommandsWording)
{
    // The same kernel number 3547 is worded differently for rounding (32700) and chamfering
    // (32701), and the number 1 gives the general message.
    const struct {
        int number;
        int command;
        const char* part;   // a part of the message
    } cases[] = {
        {3547, 32700, "丸めようとする稜線"},
        {3547, 32701, "面取りしようとする稜線"},
        {3168, 32700, "縮退しています"},
        {1, 32701, "処理を実行できませんでした"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_NE(std::string(RoundingErrorMessage(c.number, c.command)).find(c.part), std::string::npos);
    }
}

}  // namespace

namespace {

class CancelUnderTest : public QueuedPicks<CCancelRoundCommand> {
public:
    CancelUnderTest() : QueuedPicks(32702) {}
};

TEST_F(EdgeRoundCommandTest, TheRoundDataOfAPickedFaceIsRemoved)
{
    const int edge = EdgeAt(0, -125, 900);
    int v1 = 0, v2 = 0;
    rbEVertex(1, edge, &v1, &v2);
    // The data is set by a text of its own, so the removal is tested without depending on the
    // round command. The flag read next proves that there is something to remove.
    ASSERT_TRUE(Run(FormatString("#J{JID[%d,1,%d,%d]} #m{2} #r{20} $spedrd6;", rbMCurrent(), edge, v1)));
    ASSERT_EQ(rbERound(1, edge), 1);
    const int top = PlaneFaceAt(900, 1);
    ASSERT_NE(top, 0);
    CancelUnderTest command;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // The pick is the loop of the die's top face, while the data sits on one of its edges: removal
    // by a face has to reach the edges around it.
    command.picks.push_back(Loop(1, top));
    command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]), "#L{LID[" + std::to_string(rbMCurrent()) + ",1," + std::to_string(top) +
                                                "]} $canlrd2");
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_EQ(rbERound(1, edge), 0);
    EXPECT_EQ(command.GetStep(), 0);
}

}  // namespace
