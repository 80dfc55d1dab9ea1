// The model checks through the words: what they draw, and the repairs keeping numbers and the history's shapes.
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

#include "BodyMeasures.h"
#include "DrawRecorder.h"
#include "KitError.h"
#include "WordTextFixture.h"

namespace {

// Exercises the topology and geometry checks and their repairs, reading the results from the
// recorded draw calls. A test builds a sound block, sees that the check draws nothing, spoils one
// shape of the live model in place, and expects the check to point at that edge or vertex by
// number. After the repair the body's numbers must be the same and the check silent, while the
// spoiled shape itself keeps its fault, since the history may still hold it.
class CheckWordTest : public WordTextTest {
protected:
    void SetUp() override
    {
        WordTextTest::SetUp();
        body = bodyOnFrame();
    }
    std::string bodyText() const { return "#B{BID[" + std::to_string(body) + "]} "; }
    // ASSERT leaves only this helper, so after a failure here the calling test still carries on.
    void block() { ASSERT_EQ(run("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block;"), 0) << code; }
    // The live model's shape of an edge or vertex, changed in place by the tests to make faults.
    static const kit::Body& liveOf(int body) { return *kit::liveBody(body); }

    int body = 0;
    DrawRecorder recorder;
};

TEST_F(CheckWordTest, TopologyCheckDrawsTheFreeEdgesOfSheetsAndNothingOnSoundSolids)
{
    block();
    ASSERT_EQ(run(bodyText() + "#C{CTS[3,0,0]} $chktopl;"), 0) << code;
    EXPECT_TRUE(DrawRecorder::calls().empty()) << "a sound block";

    ASSERT_EQ(run("[ #c{Coord[200,0,0]} #c{Coord[300,0,0]} #c{Coord[300,50,0]} #c{Coord[200,50,0]} ] #m{1} $polyln "
                  "$E2S2 #m{1} $laminaX;"),
              0)
        << code;
    ASSERT_EQ(run(bodyText() + "#C{CTS[3,0,0]} $chktopl;"), 0) << code;
    const std::vector<DrawCall> drawn = DrawRecorder::of('c');
    ASSERT_EQ(drawn.size(), 4u) << "the sheet's four free edges";
    double length = 0;
    for (const DrawCall& call : drawn) {
        EXPECT_EQ(call.mode, 1024);
        EXPECT_EQ(call.type, 5);
        EXPECT_EQ(call.number, body);
        EXPECT_EQ(rbEStatus(body, call.sub), 1) << "attached to a live edge";
        EXPECT_EQ(call.attr, (std::array<int, 3>{3, 0, 0}));
        length += call.lengths[0];
    }
    // The sheet is 100 by 50, so its outline is 300 long.
    EXPECT_NEAR(length, 300, 1e-6);
    EXPECT_NE(run("#B{BID[999]} #C{CTS[3,0,0]} $chktopl;"), 0) << "a missing body";
}

TEST_F(CheckWordTest, TopologyRepairMendsACopyKeepingNumbers)
{
    block();
    const BodyNumbers before = numbersOf(body);
    // Copying a TopoDS_Edge copies a handle, not the geometry underneath. Clearing the flag
    // through this copy therefore spoils the live model too, and the copy still refers to the old
    // shape after the repair.
    const TopoDS_Edge faulty = liveOf(body).edges.find(1)->edge;
    BRep_Builder().SameParameter(faulty, Standard_False);

    ASSERT_EQ(run(bodyText() + "#C{CTS[3,0,0]} $chktopl;"), 0) << code;
    ASSERT_FALSE(DrawRecorder::of('c').empty());
    EXPECT_EQ(DrawRecorder::of('c')[0].sub, 1) << "the faulty edge is shown";

    ASSERT_EQ(run(bodyText() + "$rfntopl;"), 0) << code;
    EXPECT_EQ(numbersOf(body), before);
    EXPECT_TRUE(BRep_Tool::SameParameter(liveOf(body).edges.find(1)->edge));
    EXPECT_FALSE(BRep_Tool::SameParameter(faulty)) << "the shape the history holds is left as it was";
    DrawRecorder::calls().clear();
    ASSERT_EQ(run(bodyText() + "#C{CTS[3,0,0]} $chktopl;"), 0) << code;
    EXPECT_TRUE(DrawRecorder::calls().empty());
}

TEST_F(CheckWordTest, GeometryCheckAndRepairAgainstTheTolerance)
{
    block();
    const BodyNumbers before = numbersOf(body);
    ASSERT_EQ(run(bodyText() + "#q{0.000001} #C{CTS[5,0,0]} $chkgeom;"), 0) << code;
    EXPECT_TRUE(DrawRecorder::calls().empty()) << "a block made exactly";

    const TopoDS_Vertex loose = liveOf(body).vertices.find(2)->vertex;
    // The vertex shares its data with the model, so this loosens the model's vertex 2 to 0.001.
    // That is beyond the 0.000001 checked next and within the 0.01 tried after it.
    BRep_Builder().UpdateVertex(loose, 0.001);
    ASSERT_EQ(run(bodyText() + "#q{0.000001} #C{CTS[5,0,0]} $chkgeom;"), 0) << code;
    const std::vector<DrawCall> marks = DrawRecorder::of('m');
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].type, 6);
    EXPECT_EQ(marks[0].sub, 2);
    DrawRecorder::calls().clear();
    ASSERT_EQ(run(bodyText() + "#q{0.01} #C{CTS[5,0,0]} $chkgeom;"), 0) << code;
    EXPECT_TRUE(DrawRecorder::calls().empty()) << "within a coarser tolerance";

    ASSERT_EQ(run(bodyText() + "#q{0.000001} $rfngeom;"), 0) << code;
    EXPECT_EQ(numbersOf(body), before);
    // The live vertex is looked up afresh; loose still names the shape from before the repair.
    EXPECT_LE(BRep_Tool::Tolerance(liveOf(body).vertices.find(2)->vertex), 1e-6);
    EXPECT_NEAR(BRep_Tool::Tolerance(loose), 0.001, 1e-12) << "the history's shape is left as it was";
    ASSERT_EQ(run(bodyText() + "#q{0.000001} #C{CTS[5,0,0]} $chkgeom;"), 0) << code;
    EXPECT_TRUE(DrawRecorder::calls().empty());

    EXPECT_EQ(run(bodyText() + "#q{0} $rfngeom;"), 2) << "a tolerance must be positive";
    EXPECT_EQ((code >> 10) & 0xFFF, kit::kErrOutOfRange);
}

}  // namespace
