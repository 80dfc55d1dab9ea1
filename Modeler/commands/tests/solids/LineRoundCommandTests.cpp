// The line round command: one edge rounded or chamfered in one kernel command, the control line before the
// value piece, the panel opening on a constant size of 0 at every start, and its error messages.
#include "FeatureFixture.h"
#include "LineRoundCommand.h"

namespace {

// Runs the line round command on the test stone and checks the text it sends, the volume removed,
// its stored settings and its error messages. Start answers the panel that the start event opens,
// and Pick then queues one edge and sends the button event, after which the command text is
// already there without an Enter. Edges are found by their end points rather than by number, and
// the stone is not restored between the two cutting cases, so they use edges of different blocks.
class LineRoundUnderTest : public QueuedPicks<CLineRoundCommand> {
public:
    // One edge a pick.
    explicit LineRoundUnderTest(int id) : QueuedPicks(id) { SetPickMode(0, 0, 0, 0, 0); }
};

class LineRoundCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        AddStone();
    }

    // Starts the command with the size typed into the panel, checking that it opens on a constant size of 0.
    void Start(LineRoundUnderTest& command, double size)
    {
        // The opening values are read before anything is typed, since typing the size would hide
        // what the panel opened with.
        responder.Then(1069, [=](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), "0.00");
            EXPECT_EQ(d.Check(4401), 1);
            d.Type(4101, FormatString("%g", size).c_str());
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    // The edge of body 1 from a to b (either way), its end vertex.
    static std::pair<int, int> Edge(const double a[3], const double b[3])
    {
        for (int edge = 1; edge <= rbBEdgeNumber(1); ++edge) {
            // Edge numbers start at 1, and an edge whose status is not 1 is skipped before its
            // vertices are read.
            if (rbEStatus(1, edge) != 1) continue;
            int v1 = 0, v2 = 0;
            rbEVertex(1, edge, &v1, &v2);
            double p[3], q[3];
            rbVPosition(1, v1, p);
            rbVPosition(1, v2, q);
            auto same = [](const double* x, const double* y) {
                return std::fabs(x[0] - y[0]) < 1e-6 && std::fabs(x[1] - y[1]) < 1e-6 && std::fabs(x[2] - y[2]) < 1e-6;
            };
            // The vertex returned is the second one in the edge's own direction, whichever way
            // round a and b were given.
            if ((same(p, a) && same(q, b)) || (same(p, b) && same(q, a))) return {edge, v2};
        }
        // Edge 0 stands for none found; the caller has to check it before picking.
        return {0, 0};
    }

    void Pick(LineRoundUnderTest& command, std::pair<int, int> edge)
    {
        command.picks.push_back(CElementRef(CId(4, rbMCurrent(), 1, edge.first, edge.second), m_document));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
};

TEST_F(LineRoundCommandTest, OneEdgeIsRoundedOrChamferedInOneCommand)
{
    // The die's edge is 250 long and the base's 1000. Rounding by 20 removes (1 - pi / 4) * 400 *
    // 250, about 21,460; the chamfer of 10 removes 10 * 10 / 2 * 1000 = 50,000.
    const double dieA[3] = {250, -125, 900}, dieB[3] = {250, 125, 900};
    const double baseA[3] = {-500, -250, 200}, baseB[3] = {500, -250, 200};
    const struct {
        int command;
        const double* a;
        const double* b;
        double size;
        const char* tail;
        double removed;
    } cases[] = {
        {32703, dieA, dieB, 20, " ] #m{2} $J2es#m{2} #r{20.000000} #m{1} $lround1", 87500000 - 87478539.816340},
        {32704, baseA, baseB, 10, " ] #m{2} $J2es#m{2} #r{10.000000} #m{1} $lbevel1", 1e8 - 99950000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto edge = Edge(c.a, c.b);
        ASSERT_NE(edge.first, 0);
        const double before = Volume();
        LineRoundUnderTest command(c.command);
        Start(command, c.size);
        Pick(command, edge);
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_EQ(std::string(command.sent[0]), "[#J{JID[" + std::to_string(rbMCurrent()) + ",1," +
                                                    std::to_string(edge.first) + "," + std::to_string(edge.second) +
                                                    "]}" + c.tail);
        EXPECT_EQ(command.HasFailed(), 0);
        // The error is measured against the removed volume, not the whole stone, so a millionth of
        // 21,460 is about 0.02.
        EXPECT_NEAR((before - Volume()) / c.removed - 1, 0, 1e-6);
    }
}

TEST_F(LineRoundCommandTest, AControlLineStandsBeforeTheValuePiece)
{
    LineRoundUnderTest command(32703);
    // The type is stored as 7 before the start, yet Start still expects the panel to open on the
    // constant size.
    command.m_values.type = 7;
    command.SaveSettings();
    command.m_nLineOptions[0] = 1;
    command.m_nLineOptions[1] = 1;
    command.m_nLineOptions[2] = 2;
    Start(command, 20);
    // The edge is added straight to the argument instead of being clicked, so nothing is sent and
    // RoundText can be read on its own.
    command.GetArgument(0)->AddPick(CElementRef(CId(4, rbMCurrent(), 1, 1, 0), m_document));
    const std::string text = command.RoundText();
    // With the control line the text ends in $lround9 instead of the $lround1 of a plain edge.
    EXPECT_NE(text.find("$J2es#F{FID[1]} #m{2} $F2d #m{2} #r{20.000000} #m{1} $lround9"), std::string::npos) << text;
    LineRoundUnderTest again(32703);
    EXPECT_EQ(again.m_values.type, 0) << "a stored type without a value piece reads as the constant size";
}

TEST_F(LineRoundCommandTest, KernelErrorsAreToldByTheirOwnStrings)
{
    const struct {
        int number;
        // The numbers do not shift by one fixed amount: the first two pairs differ by 19470, the
        // next two by 19435, and 2760 has a message apart from both.
        int message;
    } cases[] = {{2745, 22215}, {2752, 22222}, {2772, 22207}, {2779, 22214}, {2760, 22800}};
    for (const auto& c : cases) EXPECT_EQ(CLineRoundCommand::MessageFor(c.number), c.message) << c.number;
}

}  // namespace
