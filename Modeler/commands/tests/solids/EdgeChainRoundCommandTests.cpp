// The edge-chain rounds: the picked edges ordered into a chain running end to end, the law edited in its panel,
// the law sent as two lists of numbers and rounded by the kernel, the chain errors and the kernel's refusals.
#include "panels/DlgRoundLaw.h"
#include "EdgeChainRoundCommand.h"
#include "Dialog.h"
#include "FeatureFixture.h"
#include "Resources.h"

namespace {

class ChainRoundUnderTest : public QueuedPicks<CEdgeChainRoundCommand> {
public:
    // edgeSeq 0: one edge a pick; 1: picks collect until Enter.
    ChainRoundUnderTest(int id, int edgeSeq) : QueuedPicks(id) { SetPickMode(0, edgeSeq, 0, 0, 0); }
};

class EdgeChainRoundCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        AddStone();
    }

    // The edge of body 1 between the points, with the vertex at b.
    CElementRef EdgeRef(const double a[3], const double b[3])
    {
        for (int edge = 1; edge <= rbBEdgeNumber(1); ++edge) {
            if (rbEStatus(1, edge) != 1) continue;
            int v[2] = {};
            rbEVertex(1, edge, &v[0], &v[1]);
            double p[2][3];
            rbVPosition(1, v[0], p[0]);
            rbVPosition(1, v[1], p[1]);
            for (int end = 0; end < 2; ++end)
                if (Same(p[end], a) && Same(p[1 - end], b))
                    return CElementRef(CId(4, rbMCurrent(), 1, edge, v[1 - end]), m_document);
        }
        ADD_FAILURE() << "no such edge";
        return CElementRef();
    }
    static bool Same(const double* x, const double* y)
    {
        return std::fabs(x[0] - y[0]) < 1e-6 && std::fabs(x[1] - y[1]) < 1e-6 && std::fabs(x[2] - y[2]) < 1e-6;
    }
    // Whether body 1 has a live vertex at the point.
    static bool VertexAt(double x, double y, double z)
    {
        const double at[3] = {x, y, z};
        for (int vertex = 1; vertex <= rbBVertexNumber(1); ++vertex) {
            if (rbVStatus(1, vertex) != 1) continue;
            double p[3];
            rbVPosition(1, vertex, p);
            if (std::fabs(p[0] - at[0]) < 1e-4 && std::fabs(p[1] - at[1]) < 1e-4 && std::fabs(p[2] - at[2]) < 1e-4)
                return true;
        }
        return false;
    }

    // A click on the law panel's row.
    static void ClickRow(CDialogDriver& d, int row)
    {
        auto* list = dynamic_cast<CListCtrl*>(d.Dialog().GetDlgItem(5802));
        ASSERT_NE(list, nullptr);
        CRect rect;
        ASSERT_TRUE(list->GetItemRect(row, &rect, LVIR_BOUNDS));
        list->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2));
    }

    void Click(ChainRoundUnderTest& command, const CElementRef& edge)
    {
        command.picks.push_back(edge);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }

    // Adds the rows (position, size) in the law panel, then OK.
    void AnswerLaw(std::vector<std::pair<const char*, const char*>> rows, int mode = 0)
    {
        responder.Then(1137, [=](CDialogDriver& d) {
            for (const auto& [position, size] : rows) {
                d.Type(5803, position);
                d.Type(5804, size);
                d.Click(5363);
            }
            if (mode) d.Click(4400 + mode - 1);
            d.Click(IDOK);
        });
    }

    const double dieA[3] = {250, -125, 900}, dieB[3] = {250, 125, 900}, dieC[3] = {-250, 125, 900};
};

TEST_F(EdgeChainRoundCommandTest, ALawAlongOneEdgeRoundsOrChamfersItWithItsSizeAtEachEnd)
{
    // The die's short top edges, at x = 250 and x = -250.
    const struct {
        int command;
        const char* word;
        double x;
    } cases[] = {{32705, "$lround3", 250}, {32706, "$lbevel3", -250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const double before = Volume();
        const int faces = FaceCount();
        ChainRoundUnderTest command(c.command, 0);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // The end rows are changed in place: the edge runs from dieA to dieB, 10 at both ends, 20 in the middle.
        responder.Then(1137, [](CDialogDriver& d) {
            for (int row : {0, 1}) {
                ClickRow(d, row);
                d.Type(5804, "10");
                d.Click(5364);
            }
            d.Type(5803, "0.5");
            d.Type(5804, "20");
            d.Click(5363);
            d.Click(IDOK);
        });
        const double a[3] = {c.x, -125, 900}, b[3] = {c.x, 125, 900};
        const CElementRef edge = EdgeRef(a, b);
        Click(command, edge);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(std::string(command.sent[0]),
                  "[#J{JID[" + std::to_string(rbMCurrent()) + ",1," + std::to_string(edge.m_element.entity) + "," +
                      std::to_string(edge.m_element.sub) +
                      "]} ] #m{2} $J2es#m{2} [ #W{0.000000} #W{0.500000} #W{1.000000} ] [ #W{10.000000} "
                      "#W{20.000000} #W{10.000000} ] $WW2g #m{1} " +
                      c.word);
        EXPECT_EQ(command.HasFailed(), 0);
        ASSERT_EQ(command.m_law.GetSize(), 3);
        // Between the constant sizes of its ends and of its middle.
        const double removed = before - Volume();
        const double corner = c.command == 32705 ? 1 - M_PI / 4 : 0.5;
        EXPECT_GT(removed, corner * 10 * 10 * 250);
        EXPECT_LT(removed, corner * 20 * 20 * 250);
        // 10 at both ends: the round meets the top and the side 10 from the edge.
        const double inside = c.x > 0 ? c.x - 10 : c.x + 10;
        for (double y : {-125.0, 125.0}) {
            EXPECT_TRUE(VertexAt(inside, y, 900)) << y;
            EXPECT_TRUE(VertexAt(c.x, y, 890)) << y;
        }
        EXPECT_EQ(FaceCount(), faces + 1);
    }
}

TEST_F(EdgeChainRoundCommandTest, ThePanelMarksTheLawFromTheEndWhereTheRoundStarts)
{
    // A short top edge of the die picked toward one end: the chain enters it at the other end, where the law's
    // first row goes; the panel marks position 0 there, and the size there is the first row's.
    const struct {
        int command;
        double x;
        double entryY;
    } cases[] = {{32705, 250, -125}, {32706, -250, 125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ChainRoundUnderTest command(c.command, 0);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        double start[3] = {}, end[3] = {};
        responder.Then(1137, [&](CDialogDriver& d) {
            const auto& panel = dynamic_cast<CDlgRoundLaw&>(d.Dialog());
            EXPECT_TRUE(panel.PointAt(0.0, start));
            EXPECT_TRUE(panel.PointAt(1.0, end));
            for (const auto& [row, size] : {std::pair{0, "10"}, std::pair{1, "20"}}) {
                ClickRow(d, row);
                d.Type(5804, size);
                d.Click(5364);
            }
            d.Click(IDOK);
        });
        const double entry[3] = {c.x, c.entryY, 900}, away[3] = {c.x, -c.entryY, 900};
        Click(command, EdgeRef(entry, away));
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(command.HasFailed(), 0);
        EXPECT_TRUE(Same(start, entry));
        EXPECT_TRUE(Same(end, away));
        // 10 at the entry, 20 at the far end: the round meets the top that far in from the edge.
        const double inward = c.x > 0 ? -1 : 1;
        EXPECT_TRUE(VertexAt(c.x + inward * 10, entry[1], 900));
        EXPECT_TRUE(VertexAt(c.x + inward * 20, away[1], 900));
    }
}

TEST_F(EdgeChainRoundCommandTest, CurvesOfAChainAreTurnedToRunEndToEnd)
{
    // Two lines of the chain, each given from its first to its second point; which are turned.
    const struct {
        double first[2][3];
        double second[2][3];
        bool joined;
        bool firstTurned;
        bool secondTurned;
    } cases[] = {
        {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}, true, false, false},
        {{{10, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}, true, true, false},
        {{{0, 0, 0}, {10, 0, 0}}, {{10, 5, 0}, {10, 0, 0}}, true, false, true},
        {{{10, 0, 0}, {0, 0, 0}}, {{10, 5, 0}, {10, 0, 0}}, true, true, true},
        {{{0, 0, 0}, {10, 0, 0}}, {{10, 1, 0}, {10, 5, 0}}, false, false, false},
    };
    for (const auto& c : cases) {
        dbCvLine lines[2];
        std::copy(&c.first[0][0], &c.first[0][0] + 3, lines[0].start);
        std::copy(&c.first[1][0], &c.first[1][0] + 3, lines[0].end);
        std::copy(&c.second[0][0], &c.second[0][0] + 3, lines[1].start);
        std::copy(&c.second[1][0], &c.second[1][0] + 3, lines[1].end);
        dbCurve curves[2] = {{16, &lines[0], 1, {0, 0}}, {16, &lines[1], 1, {0, 0}}};
        CurveSeq chain{2, curves};
        EXPECT_EQ(CEdgeChainRoundCommand::JoinOrder(chain), c.joined);
        if (!c.joined) continue;
        EXPECT_EQ(Same(lines[0].start, c.first[1]), c.firstTurned);
        EXPECT_EQ(Same(lines[1].start, c.second[1]), c.secondTurned);
        EXPECT_TRUE(Same(lines[0].end, lines[1].start));
    }
}

TEST_F(EdgeChainRoundCommandTest, AChainOpensThePanelOnItsJointsAndACancelSendsNothing)
{
    ChainRoundUnderTest command(32705, 1);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    command.m_law.Add(CCoord(1, 7, 0));
    std::vector<double> joints;
    responder.Then(1137, [&](CDialogDriver& d) {
        joints = dynamic_cast<CDlgRoundLaw&>(d.Dialog()).m_joints;
        EXPECT_EQ(d.Text(5057), "丸め位置(&P)");
        d.Click(IDCANCEL);
    });
    // The short edge 250 long, then the long one 500 long, the second picked from its far end.
    Click(command, EdgeRef(dieA, dieB));
    Click(command, EdgeRef(dieC, dieB));
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    ASSERT_EQ(joints.size(), 3u);
    EXPECT_NEAR(joints[1], 1.0 / 3, 1e-9);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(command.m_law.GetSize(), 3) << "a cancelled panel keeps the law";
    EXPECT_FALSE(command.GetArgument(0)->HasPicks());
}

TEST_F(EdgeChainRoundCommandTest, EdgesWithoutACurveAndRefusedSizesAreTold)
{
    {
        ChainRoundUnderTest command(32705, 0);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        Click(command, CElementRef(CId(4, rbMCurrent(), 1, 9999, 1), m_document));
        EXPECT_TRUE(command.sent.empty());
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, "指定した稜線列から曲線列を得ることができませんでした。");
    }
    // The law of sizes 0 that each start gives: the kernel refuses it with its own message.
    ChainRoundUnderTest command(32705, 0);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    AnswerLaw({});
    const double before = Volume();
    Click(command, EdgeRef(dieA, dieB));
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.HasFailed(), 1);
    CString refused;
    AfxLoadString(22214, refused);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, refused);
    EXPECT_DOUBLE_EQ(Volume(), before);
}

}  // namespace
