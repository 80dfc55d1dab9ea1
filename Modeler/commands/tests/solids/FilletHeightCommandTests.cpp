// The fillet by height: the faces of a strip checked as they are picked, the side edge of a single face, the two-law
// round data of the edges beside each side edge and the rounding run sent as one list, the height panel's cancel,
// and a failed run leaving no round data behind.
#include "FeatureFixture.h"
#include "FilletHeightCommand.h"
#include "KitCore.h"
#include "KitFeatures.h"

#include <cstdio>
#include <set>

namespace {

// Stands in for the real command: picks come from a queue, and each list of texts is recorded and
// then passed on to the real SendCommandList, so the model really changes.
class FilletHeightUnderTest : public QueuedPicks<CFilletHeightCommand> {
public:
    FilletHeightUnderTest() : QueuedPicks(32728) {}
    int SendCommandList(const std::vector<CString>& texts, int update) override
    {
        // Recorded before the run, so the texts of a run that fails can still be counted.
        sent.insert(sent.end(), texts.begin(), texts.end());
        return CFilletHeightCommand::SendCommandList(texts, update);
    }
};

class FilletHeightCommandTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        // The narrow stone: 100 long, 20 wide, 50 high, its bottom centre at the origin.
        ASSERT_TRUE(Run("#c{Coord[0.000000,0.000000,0.000000]}  #l{100.000000} #l{20.000000} #l{50.000000} $Block $pop;"));
        top = PlaneFaceAt(50, 1);
        ASSERT_NE(top, 0);
        // Started once here, so the tests begin directly with a pick.
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    // The face of body 1 whose centre is the point.
    static int FaceAt(double x, double y, double z)
    {
        // Loops count from 1, which leaves 0 free to mean that no face has its centre there.
        for (int loop = 1; loop <= rbBLoopNumber(1); ++loop) {
            if (rbLStatus(1, loop) != 1 || rbLGCType(1, loop) != 4) continue;
            double c[3];
            raLCenter(1, loop, c);
            if (std::fabs(c[0] - x) < 1e-6 && std::fabs(c[1] - y) < 1e-6 && std::fabs(c[2] - z) < 1e-6) return loop;
        }
        return 0;
    }
    void PickFace(int loop)
    {
        // The pick is queued before the click because the click consumes it; the screen position
        // 10, 10 chooses nothing.
        command.picks.push_back(Loop(1, loop));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
    void PickEdge(int edge)
    {
        int v1 = 0, v2 = 0;
        rbEVertex(1, edge, &v1, &v2);
        command.picks.push_back(CElementRef(CId(4, rbMCurrent(), 1, edge, v1), m_document));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
    void AnswerHeight(const char* typed)
    {
        // Must be called before the event that opens the panel. Where the typed height leaves OK
        // disabled, Cancel is clicked, so the panel still closes.
        responder.Then(1047, [=](CDialogDriver& d) {
            d.Type(4101, typed);
            d.Click(d.IsEnabled(IDOK) ? IDOK : IDCANCEL);
        });
    }
    static int HistoryDepth()
    {
        // Counts the nodes from the current one up to the root; only the difference between two
        // calls matters.
        int depth = 0;
        for (void* node = trGetCurrentNode(); node; node = trGetParentNode(node)) ++depth;
        return depth;
    }
    static int EdgesWithData()
    {
        int count = 0;
        for (int edge = 1; edge <= rbBEdgeNumber(1); ++edge)
            if (rbEStatus(1, edge) == 1 && rbERound(1, edge) != 0) ++count;
        return count;
    }

    FilletHeightUnderTest command;
    int top = 0;
};

TEST_F(FilletHeightCommandTest, ANarrowTopIsRoundedToTheHeightAcrossItsSideEdge)
{
    // The share of a unit square outside its quarter circle. A round of height h and width 10
    // along 100 removes quarter * h * 10 * 100, and there are two: height 10 leaves 95707.96 of
    // 100000, height 15 leaves 93561.94.
    const double quarter = 1 - M_PI / 4;
    // The second stone stands beside the first.
    const struct {
        double x;
        const char* height;
        double volume;
    } cases[] = {{0, "10", 95707.963268}, {1000, "15", 100000 - 2 * quarter * 15 * 10 * 100}};
    // Both cases use the same command without a new start event, so the second also shows that it
    // is ready again after a run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        if (c.x != 0)
            ASSERT_TRUE(Run(FormatString("#c{Coord[%f,0.000000,0.000000]}  #l{100.000000} #l{20.000000} "
                                         "#l{50.000000} $Block $pop;",
                                         c.x)));
        command.sent.clear();
        // Volume, history and edge numbers are taken after the block is made and before the
        // rounding, which changes all three.
        const double before = Volume();
        const int history = HistoryDepth();
        const std::set<int> longEdges{EdgeAt(c.x, -10, 50), EdgeAt(c.x, 10, 50)};
        PickFace(FaceAt(c.x, 0, 50));
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        EXPECT_EQ(command.GetStep(), 1) << "the side edge is asked";
        AnswerHeight(c.height);
        // This pick opens the height panel and runs the rounding, so the answer is already
        // waiting.
        PickEdge(EdgeAt(c.x + 50, 0, 50));
        ASSERT_EQ(command.sent.size(), 3u);
        // The first law holds the typed height from 0 to 1, the second holds 10, half the stone's
        // width of 20, so that the two rounds meet in the middle. The appended zeros need heights
        // typed as whole numbers.
        const std::string law = FormatString(" #m{3} [ #W{0} #W{1} ] [ #W{%s.000000} #W{%s.000000} ] $WW2g "
                                             "[ #W{0} #W{1} ] [ #W{10.000000} #W{10.000000} ] $WW2g $spedrd9",
                                             c.height, c.height);
        // A set, because either long edge may come first.
        std::set<int> rounded;
        for (int i = 0; i < 2; ++i) {
            const std::string text = command.sent[size_t(i)];
            EXPECT_NE(text.find(law), std::string::npos) << text;
            int edge = 0;
            ASSERT_EQ(std::sscanf(text.c_str(), "#J{JID[1,%d,", &edge), 1);
            rounded.insert(edge);
        }
        EXPECT_EQ(rounded, longEdges);
        EXPECT_EQ(std::string(command.sent[2]), "$strdrg $getrmdl2 $M2B $enddrg { #m{0} $lFillet2 } $map");
        // Taking off the volume before and adding the fresh block's 100000 leaves the volume of
        // this case's stone alone, whatever stands beside it.
        EXPECT_NEAR((Volume() - before + 100000) / c.volume, 1, 1e-6);
        EXPECT_EQ(FaceAt(c.x, 0, 50), 0) << "a full round top";
        EXPECT_EQ(EdgesWithData(), 0);
        EXPECT_EQ(HistoryDepth(), history + 1);
        EXPECT_DOUBLE_EQ(command.m_dHeight, std::atof(c.height));
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(FilletHeightCommandTest, AnEdgeOffTheFaceAndACancelledHeightTakeTheEdgeBack)
{
    PickFace(top);
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    // An upright corner edge, which touches the top face only at its end point.
    PickEdge(EdgeAt(50, -10, 25));
    EXPECT_EQ(command.GetStep(), 1);
    EXPECT_FALSE(command.GetArgument(1)->HasPicks());
    EXPECT_EQ(responder.Runs().size(), 0u) << "no height asked";
    responder.Then(1047, [](CDialogDriver& d) {
        d.Type(4101, "0.0000001");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Click(IDCANCEL);
    });
    // A proper side edge this time, so the panel does open and its Cancel is what takes the pick
    // back.
    PickEdge(EdgeAt(50, 0, 50));
    EXPECT_EQ(command.GetStep(), 1);
    EXPECT_FALSE(command.GetArgument(1)->HasPicks());
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 1) << "the face stays";
    EXPECT_TRUE(command.sent.empty());
}

TEST_F(FilletHeightCommandTest, AStripContinuesAcrossOppositeEdgesAndIsRoundedWithoutASideEdge)
{
    // Top, end and bottom follow each other round the stone over the end face's upper and lower
    // edges, which lie opposite each other. The front meets the end face at an upright edge
    // between those two.
    const int end = FaceAt(50, 0, 25), bottom = FaceAt(0, 0, 0), front = FaceAt(0, -10, 25);
    PickFace(top);
    PickFace(end);
    PickFace(front);
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 2) << "the front face does not continue the strip";
    EXPECT_EQ(Beeps(), 1u);
    PickFace(bottom);
    EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 3);
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    EXPECT_EQ(command.GetStep(), 1);
    EXPECT_TRUE(command.GetArgument(1)->IsDecided()) << "no side edge is asked";
    // With no side edge to pick, the panel opens on the finish event instead.
    AnswerHeight("5");
    command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    // Three faces with two texts each, plus the run, make 7.
    ASSERT_EQ(command.sent.size(), 7u) << "two data texts a face and the run";
    for (int i = 0; i < 6; ++i) EXPECT_NE(std::string(command.sent[size_t(i)]).find("$spedrd9"), std::string::npos);
    EXPECT_EQ(command.HasFailed(), 0);
    // Rounding the top alone at height 5 would remove about 2146 and leave 97854; the end and
    // bottom must bring it lower.
    EXPECT_LT(Volume(), 100000 - 2 * (1 - M_PI / 4) * 5 * 10 * 100);
    EXPECT_EQ(EdgesWithData(), 0);
}

TEST_F(FilletHeightCommandTest, ARunThatFailsLeavesNoRoundDataOnTheEdges)
{
    const int history = HistoryDepth();
    PickFace(top);
    command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    AnswerHeight("60");   // higher than the stone
    PickEdge(EdgeAt(50, 0, 50));
    // Sending is not what fails: both data texts and the run go out, and the run is refused by the
    // model.
    ASSERT_EQ(command.sent.size(), 3u);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "丸めを実行出来なかった稜線があります。");
    EXPECT_EQ(EdgesWithData(), 0) << "the next run would round them unasked";
    EXPECT_DOUBLE_EQ(Volume(), 100000);
    // The data texts had already been carried out, so an unchanged depth shows that their step was
    // taken back too.
    EXPECT_EQ(HistoryDepth(), history);
}
}  // namespace
