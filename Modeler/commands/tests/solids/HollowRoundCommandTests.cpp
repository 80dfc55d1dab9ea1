// The hollows: the section from the panel, each edge with the values set when it was picked, the edges of a chain,
// the stop vertices with their distances and markers, and the text the hollow operation runs.
#include "FeatureFixture.h"
#include "HollowCommand.h"
#include "HollowRadiusCommand.h"
#include "HollowRoundCommand.h"
#include "KitCore.h"

#include <functional>
#include <vector>

namespace {

// Drives the hollow commands with scripted panel answers and queued picks, then checks the command
// text they send and the volume left in the stone. A panel's answer is queued with the responder
// before the event that opens it, and a pick is queued before the button event that takes it.
// Enter closes the edge step; the run then ends through the finish event or, where stop vertices
// are asked, a second Enter. The sent texts pile up in the command's sent list, and several tests
// undo the cut and run the expected text directly to get a reference volume.
class HollowRoundUnderTest : public QueuedPicks<CHollowRoundCommand> {
public:
    HollowRoundUnderTest() : QueuedPicks(32708) {}
};

class HollowRadiusUnderTest : public QueuedPicks<CHollowRadiusCommand> {
public:
    explicit HollowRadiusUnderTest(int id = 32709) : QueuedPicks(id) {}
};

class SideHollowUnderTest : public QueuedPicks<CHollowCommand> {
public:
    // An edgeSeq of 0 serves the single edge tests and 1 the chain test; it has to be set before
    // the start event.
    SideHollowUnderTest(int id, int edgeSeq) : QueuedPicks(id) { SetPickMode(0, edgeSeq, 0, 0, 0); }
};

// The stop markers drawn: their points.
std::vector<std::vector<double>> g_marks;
// Takes the place of dr_Marker while the stop vertex test runs. Points are appended and never
// cleared here, so the test empties the list first and reads the last entry as the latest marker
// drawn.
int RecordMark(int mode, int count, const double (*points)[3], const int*, int, int, int)
{
    // Calls in other modes are let through without being recorded, so they cannot become the last
    // entry.
    if (mode == 1024)
        for (int i = 0; i < count; ++i) g_marks.push_back({points[i][0], points[i][1], points[i][2]});
    return 1;
}

class HollowRoundCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        AddStone();
    }

    // Starts the command with the section typed into its panel.
    void Start(HollowRoundUnderTest& command, int type, const char* roundL, const char* roundR, const char* size,
               bool vertexStop = false)
    {
        // The answer runs later, inside the start event, so it captures its values by copy. The
        // type is clicked before the sizes are typed: type 0 is button 4401, type 1 is 4402.
        responder.Then(1511, [=](CDialogDriver& d) {
            d.Click(4401 + type);
            d.Type(4101, roundL);
            d.Type(4102, roundR);
            d.Type(4103, size);
            // Type 0 has a single size, so the fourth field is typed for the other types only.
            if (type != 0) d.Type(4104, size);
            // A click turns the check over, so it is made only when the check is not already on.
            if (vertexStop && d.Check(4301) != 1) d.Click(4301);
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }
    // The id carries the edge's first vertex as its sub number, which EdgeText prints again; an id
    // built with the other vertex would not match the expected text. The body is fixed to 1.
    CElementRef Edge(int edge)
    {
        int v1 = 0, v2 = 0;
        rbEVertex(1, edge, &v1, &v2);
        return CElementRef(CId(4, rbMCurrent(), 1, edge, v1), m_document);
    }
    template <class Command>
    void Click(Command& command, const CElementRef& pick)
    {
        // The mouse position is the same for all clicks; what gets picked is decided by the queue,
        // so the pick goes in before the event.
        command.picks.push_back(pick);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
    // Enter ends the edges; without stop vertices the posted finish event completes the run.
    template <class Command>
    void Finish(Command& command)
    {
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    }
    // The list text of the edges.
    static std::string EdgeText(std::vector<CElementRef> edges)
    {
        // Every edge ends with a blank, so the closing bracket follows it directly and the next
        // list can be appended without a gap: one edge followed by its kind reads "[ #J{...} ][
        // #K{3} ]".
        std::string text = "[ ";
        for (const CElementRef& edge : edges)
            text += FormatString("#J{JID[%d,1,%d,%d]} ", rbMCurrent(), edge.m_element.entity, edge.m_element.sub);
        return text + "]";
    }

    // The die's top front edge, 500 long.
    static int Front() { return EdgeAt(0, -125, 900); }
};

TEST_F(HollowRoundCommandTest, OneEdgeSendsItsSectionAndCutsWhatTheOperationCuts)
{
    HollowRoundUnderTest command;
    // Type 0 goes out as kind 3. The roundings 2 and 3 fill the first two value lists, the single
    // size 1 goes to the fifth and the third and fourth stay 0.0; the last, empty list is for stop
    // distances.
    Start(command, 0, "2", "3", "1");
    const CElementRef edge = Edge(EdgeAt(0, -125, 900));
    const double before = Volume();
    Click(command, edge);
    Finish(command);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string lists =
        "[ #K{3} ] [ #W{2.000000} ] [ #W{3.000000} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{1.000000} ] [ ] $Hollow5";
    EXPECT_EQ(std::string(command.sent[0]), EdgeText({edge}) + lists);
    EXPECT_EQ(command.HasFailed(), 0);
    const double cut = Volume();
    EXPECT_LT(cut, before);
    // The operation run directly with the same lists leaves the same stone.
    ASSERT_TRUE(Run("$undo;"));
    // The reference run must start from the uncut stone, otherwise the two volumes would not be
    // comparable.
    ASSERT_DOUBLE_EQ(Volume(), before);
    // The sent text carries no closing semicolon, so one is added for the direct run.
    ASSERT_TRUE(Run(EdgeText({edge}) + lists + ";"));
    EXPECT_NEAR(Volume(), cut, 1e-6 * cut);
}

TEST_F(HollowRoundCommandTest, EachEdgeKeepsTheSectionSetWhenItWasPicked)
{
    HollowRoundUnderTest command;
    // Type 1 goes out as kind 6, with the size 4 in both the third and the fourth value list and
    // 0.0 in the fifth.
    Start(command, 1, "2", "3", "4");
    const CElementRef first = Edge(EdgeAt(0, -125, 900)), second = Edge(EdgeAt(0, 125, 900));
    Click(command, first);
    // The panel again from the context menu: the second edge takes the new sizes and type.
    responder.Then(1511, [](CDialogDriver& d) {
        // Button 4403 is type 2, sent as kind 8. Field 4102 is left alone, so the second edge
        // still goes out with the 3 typed at the start.
        d.Click(4403);
        d.Type(4101, "5");
        d.Type(4103, "6");
        d.Type(4104, "7");
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
    Click(command, second);
    Finish(command);
    ASSERT_EQ(command.sent.size(), 1u);
    // The lists run in parallel: the first entry of each belongs to the first edge picked, the
    // second entry to the second.
    EXPECT_EQ(std::string(command.sent[0]),
              EdgeText({first, second}) +
                  "[ #K{6} #K{8} ] [ #W{2.000000} #W{5.000000} ] [ #W{3.000000} #W{3.000000} ] [ #W{4.000000} "
                  "#W{6.000000} ] [ #W{4.000000} #W{7.000000} ] [ #W{0.0} #W{0.0} ] [ ] $Hollow5");
}

TEST_F(HollowRoundCommandTest, StopVerticesSendTheirDistancesAndAreMarkedOnTheEdge)
{
    // dr_Marker is a global function pointer, so it has to be put back before the test ends. Up to
    // that point only EXPECT checks are used, because a failing ASSERT would return at once and
    // leave the recorder installed.
    auto* const saved = dr_Marker;
    dr_Marker = &RecordMark;
    g_marks.clear();
    HollowRoundUnderTest command;
    Start(command, 0, "2", "3", "1", true);
    const int edge = EdgeAt(0, -125, 900);
    Click(command, Edge(edge));
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    EXPECT_EQ(command.GetStep(), 1) << "the stop vertices are asked";
    int v1 = 0, v2 = 0;
    rbEVertex(1, edge, &v1, &v2);
    double start[3], end[3];
    rbVPosition(1, v1, start);
    rbVPosition(1, v2, end);
    // 100 from the start vertex; 600 from the end vertex, longer than the edge: no marker, still sent.
    for (const auto& [vertex, distance] : {std::pair{v1, "100"}, std::pair{v2, "600"}}) {
        // The distance panel opens on the vertex pick itself, so one answer is queued ahead of
        // each click.
        responder.Then(1047, [=](CDialogDriver& d) {
            d.Type(4101, distance);
            d.Click(IDOK);
        });
        // A vertex id has kind 5 and a sub number of 0, unlike the edge ids, whose sub number is a
        // vertex.
        Click(command, CElementRef(CId(5, rbMCurrent(), 1, vertex, 0), m_document));
    }
    // A cancelled distance takes its vertex back.
    responder.Then(1047, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    Click(command, CElementRef(CId(5, rbMCurrent(), 1, v2, 0), m_document));
    // The second pick of v2 is dropped with its cancelled panel, while the two accepted picks,
    // v2's first one included, remain.
    EXPECT_EQ(command.GetArgument(1)->GetPickCount(), 2);
    dr_Marker = saved;
    ASSERT_FALSE(g_marks.empty());
    // The 600 gives no marker, so the last one recorded belongs to the 100 from the start vertex.
    const std::vector<double> at = g_marks.back();
    // The marker lies 100 / 500, a fifth of the edge, from the start vertex. With the start at x =
    // -250 and the end at x = 250 that is x = -150.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[size_t(i)], start[i] + (end[i] - start[i]) * 100 / 500, 1e-6) << i;
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    EXPECT_NE(text.find(FormatString("#V{VID[%d,1,%d]}", rbMCurrent(), v1)), std::string::npos) << text;
    // The distances follow the order in which the vertices were picked.
    EXPECT_NE(text.find("[ #W{100.000000} #W{600.000000} ] $Hollow5"), std::string::npos) << text;
    // The cancelled panel leaves the last accepted distance in the field.
    EXPECT_DOUBLE_EQ(command.m_dDist, 600);
}

TEST_F(HollowRoundCommandTest, AnEdgeOfAnotherBodyIsTakenBack)
{
    ASSERT_TRUE(Run("$getfrm2 $defbd $pop;"));
    ASSERT_TRUE(Run("#c{Coord[2000,0,0]}  #l{100} #l{100} #l{100} $Block $pop;"));
    const int other = rbBCurrent();
    // Were the new block to share body 1, the second pick would be a valid one and the test would
    // prove nothing.
    ASSERT_NE(other, 1);
    HollowRoundUnderTest command;
    Start(command, 0, "2", "3", "1");
    Click(command, Edge(EdgeAt(0, -125, 900)));
    // Edge() builds ids on body 1 only, so the foreign edge's id is put together by hand.
    command.picks.push_back(CElementRef(CId(4, rbMCurrent(), other, 1, 0), m_document));
    command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 1);
    // One beep in total also shows that the first pick was accepted silently.
    EXPECT_EQ(Beeps(), 1u);
}

TEST_F(HollowRoundCommandTest, AngledHollowSendsTheRightAngleFirstAndCutsItsSection)
{
    // Upright sides cut a groove of the two roundings' rectangle along the 500 long edge.
    SideHollowUnderTest command(32707, 0);
    responder.Then(1148, [](CDialogDriver& d) {
        d.Type(4101, "4");
        d.Type(4102, "6");
        // With both angles at 0 the sides stand upright and the removed section is simply 4 by 6.
        d.Type(4103, "0");
        d.Type(4104, "0");
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    const CElementRef edge = Edge(EdgeAt(0, -125, 900));
    const double before = Volume();
    Click(command, edge);
    Finish(command);
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(std::string(command.sent[0]),
              EdgeText({edge}) +
                  "[ #K{1} ] [ #W{4.000000} ] [ #W{6.000000} ] [ #W{0.000000} ] [ #W{0.000000} ] [ #W{0.0} ] [ ] "
                  "$Hollow5");
    // 4 * 6 * 500 is 12,000. The tolerance scales with the whole stone: a millionth of
    // 187,500,000, about 188.
    EXPECT_NEAR(before - Volume(), 4 * 6 * 500, 1e-6 * before);
    // Slanted sides: the angles go right before left, the stop vertices are asked, and the wider groove cuts more.
    ASSERT_TRUE(Run("$undo;"));
    responder.Then(1148, [](CDialogDriver& d) {
        // The roundings 4 and 6 are not typed again and stay from the first panel, so only the
        // slant makes the second cut differ from the first.
        d.Type(4103, "10");
        d.Type(4104, "30");
        d.Click(4301);
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
    Click(command, edge);
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    EXPECT_EQ(command.GetStep(), 1) << "the stop vertices are asked";
    // No vertex was picked; a second Enter is enough to send the edges without stops.
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    // The first run's text is still in the list, so the new one is the second entry.
    ASSERT_EQ(command.sent.size(), 2u);
    EXPECT_NE(std::string(command.sent[1]).find("[ #W{30.000000} ] [ #W{10.000000} ] [ #W{0.0} ]"), std::string::npos)
        << command.sent[1];
    EXPECT_EQ(command.HasFailed(), 0);
    // The slanted groove has to remove over 12,120, one percent more than the upright one.
    EXPECT_GT(before - Volume(), 4 * 6 * 500 * 1.01);
}

TEST_F(HollowRoundCommandTest, RadiusHollowCutsAQuarterCircleOrTwoRadiiAndAsksStopsForOneRadiusOnly)
{
    HollowRadiusUnderTest command;
    responder.Then(1567, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(5057), "半径:");
        d.Type(4101, "10");
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    const CElementRef edge = Edge(EdgeAt(0, -125, 900));
    const double before = Volume();
    Click(command, edge);
    Finish(command);
    ASSERT_EQ(command.sent.size(), 1u);
    // One radius goes out as kind 2 with the 10 in the fifth value list; the four before it stay
    // 0.0.
    EXPECT_EQ(std::string(command.sent[0]),
              EdgeText({edge}) +
                  "[ #K{2} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{10.000000} ] [ ] $Hollow5");
    // A quarter circle of radius 10 along the 500 long edge.
    EXPECT_NEAR(before - Volume(), 3.14159265358979 * 100 / 4 * 500, 1e-6 * before);
    // Two radii: sent as the third and fourth values, no stop vertices asked even with the check on.
    ASSERT_TRUE(Run("$undo;"));
    // Set directly on the command rather than through the panel, so the check is on before the two
    // radii are chosen.
    command.m_bVertexStop = 1;
    responder.Then(1567, [](CDialogDriver& d) {
        d.Click(4402);
        d.Type(4101, "10");
        d.Type(4102, "20");
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
    Click(command, edge);
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    EXPECT_EQ(command.GetStep(), 1);
    // The finish event completes this run from step 1, with no second Enter as the stop vertices
    // would need.
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(command.sent.size(), 2u);
    const std::string lists =
        "[ #K{5} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{10.000000} ] [ #W{20.000000} ] [ #W{0.0} ] [ ] $Hollow5";
    EXPECT_EQ(std::string(command.sent[1]), EdgeText({edge}) + lists);
    EXPECT_EQ(command.HasFailed(), 0);
    const double cut = Volume();
    EXPECT_LT(cut, before);
    ASSERT_TRUE(Run("$undo;"));
    ASSERT_TRUE(Run(EdgeText({edge}) + lists + ";"));
    EXPECT_NEAR(Volume(), cut, 1e-6 * cut);
}

TEST_F(HollowRoundCommandTest, SideHollowsSendTheirKindsAndValuesAndCutWhatTheOperationCuts)
{
    // Each panel typed, the die's top front edge picked (500 long); the removed volume where its section is plain.
    const double quarter = 3.14159265358979 / 4;
    const struct {
        int id;
        int panel;
        std::function<void(CDialogDriver&)> type;
        const char* lists;
        double removed;  // 0: only less than before
    } cases[] = {
        {32727, 1571,
         [](CDialogDriver& d) {
             // The two values change places on their way out: the 4 typed here is sent second and
             // the 6 below it first.
             d.Type(4101, "4");
             d.Type(4102, "6");
         },
         "[ #K{11} ] [ #W{6.000000} ] [ #W{4.000000} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ ] $Hollow5", 0},
        {32908, 1572,
         [](CDialogDriver& d) {
             // For this panel the values keep their order, 8 before 6, and the button picks the
             // kind, here 23.
             d.Type(4101, "8");
             d.Type(4102, "6");
             d.Click(4403);
         },
         "[ #K{23} ] [ #W{8.000000} ] [ #W{6.000000} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ ] $Hollow5", 0},
        {32910, 1574,
         [](CDialogDriver& d) {
             d.Type(4101, "10");
             d.Type(4102, "8");
             d.Type(4103, "3");
             d.Type(4104, "2");
             // Two buttons, one from each of two choices, combine into type 4, which goes out as
             // kind 28.
             d.Click(4402);
             d.Click(4405);
         },
         "[ #K{28} ] [ #W{10.000000} ] [ #W{8.000000} ] [ #W{3.000000} ] [ #W{2.000000} ] [ #W{0.0} ] [ ] $Hollow5",
         0},
        // The edge rounded, or chamfered, by the radius.
        {32909, 1573, [](CDialogDriver& d) { d.Type(4101, "10"); },
         "[ #K{33} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{10.000000} ] [ ] $Hollow5",
         (1 - quarter) * 100 * 500},
        {32912, 1573, [](CDialogDriver& d) { d.Type(4101, "10"); },
         "[ #K{34} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{10.000000} ] [ ] $Hollow5", 100.0 / 2 * 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Generic because the two command classes share no type the cases could use. An ASSERT
        // that fails inside leaves only this lambda, so the loop goes on with the next case.
        auto run = [&](auto& command) {
            // Capturing by reference holds here because the panel is answered during the start
            // event, while the case and the lambda are still alive.
            responder.Then(c.panel, [&](CDialogDriver& d) {
                c.type(d);
                d.Click(IDOK);
            });
            command.HandleEvent(m_view, kEventStart, 0, 0, 0);
            const CElementRef edge = Edge(Front());
            const double before = Volume();
            Click(command, edge);
            Finish(command);
            ASSERT_EQ(command.sent.size(), 1u);
            EXPECT_EQ(std::string(command.sent[0]), EdgeText({edge}) + c.lists);
            EXPECT_EQ(command.HasFailed(), 0);
            const double cut = Volume();
            if (c.removed > 0) EXPECT_NEAR(before - cut, c.removed, 1e-6 * before);
            else EXPECT_LT(cut, before);
            ASSERT_TRUE(Run("$undo;"));
            ASSERT_TRUE(Run(EdgeText({edge}) + c.lists + ";"));
            EXPECT_NEAR(Volume(), cut, 1e-6 * cut);
            // Takes back the direct run too, so the next case finds the edge uncut again.
            ASSERT_TRUE(Run("$undo;"));
        };
        // Panel 1573 belongs to the radius command, although its cases send kinds of their own.
        if (c.panel == 1573) {
            HollowRadiusUnderTest command(c.id);
            run(command);
        } else {
            SideHollowUnderTest command(c.id, 0);
            run(command);
        }
    }
}

TEST_F(HollowRoundCommandTest, FlatHollowStoresItsFullnessAndSideAsOneTypeSentWithEveryEdge)
{
    SideHollowUnderTest command(32910, 0);
    // The fields are filled before the start so that the panel opens on them; type 4 must show as
    // buttons 4402 and 4405.
    command.m_nType = 4;
    command.m_dRoundL = command.m_dRoundR = 10;
    command.m_dFlatH = command.m_dFlatW = 2;
    responder.Then(1574, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4402), 1);
        EXPECT_EQ(d.Check(4405), 1);
        // Confirming without a click has to give the same type back, which proves that splitting
        // it into two buttons and joining it again loses nothing.
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(command.m_nType, 4);
    // The type changed between the picks goes out for both edges.
    Click(command, Edge(Front()));
    responder.Then(1574, [](CDialogDriver& d) {
        d.Click(4401);
        d.Click(4404);
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
    EXPECT_EQ(command.m_nType, 0);
    Click(command, Edge(EdgeAt(0, 125, 900)));
    Finish(command);
    ASSERT_EQ(command.sent.size(), 1u);
    // Type 0 goes out as kind 24 and type 4 as 28. The first edge was picked while the type was 4,
    // yet it is sent as 24: the type belongs to the command, unlike the section that the round
    // hollow keeps for each edge.
    EXPECT_NE(std::string(command.sent[0]).find("][ #K{24} #K{24} ] [ "), std::string::npos) << command.sent[0];
}

TEST_F(HollowRoundCommandTest, AChainOfEdgesIsSentAsItsEdgesAndCutAlongAll)
{
    // The die's top front and right edges, picked as a chain.
    SideHollowUnderTest command(32727, 1);
    responder.Then(1571, [](CDialogDriver& d) {
        d.Type(4101, "4");
        d.Type(4102, "4");
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(command.GetArgument(0)->GetKind(), 0x1000000C);
    const double before = Volume();
    Click(command, Edge(Front()));
    Click(command, Edge(EdgeAt(250, 0, 900)));
    Finish(command);
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string text = command.sent[0];
    // The picked edges go through a conversion to an edge set and back before the lists, and the
    // kind is repeated for both edges.
    EXPECT_NE(text.find("$J2es $es2J[ #K{11} #K{11} ] "), std::string::npos) << text;
    EXPECT_EQ(command.HasFailed(), 0);
    const double cut = Volume();
    // A single edge of the two cuts less.
    ASSERT_TRUE(Run("$undo;"));
    // The reference is the front edge alone with the same kind and sizes, cut from the restored
    // stone.
    ASSERT_TRUE(Run(EdgeText({Edge(Front())}) +
                    "[ #K{11} ] [ #W{4.000000} ] [ #W{4.000000} ] [ #W{0.0} ] [ #W{0.0} ] [ #W{0.0} ] [ ] $Hollow5;"));
    // The volumes must fall in strict order: both edges cut leave less than one, and one leaves
    // less than none. A chain cut along its first edge only would fail here.
    EXPECT_LT(cut, Volume());
    EXPECT_LT(Volume(), before);
}

}  // namespace
