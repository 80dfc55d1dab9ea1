// Stones measured in their own frames on the real kernel: sizes, volumes, joints, and the model and its
// history left as they were.
#include "StoneFixture.h"

#include "stone/ShellStoneAttributes.h"
#include "Lib/DisplayList.h"
#include "Lib/MirrorModel.h"
#include "stone/StoneFrames.h"

namespace {

class StoneMeasureTest : public StoneFixture {};

// The three stones measure 600 by 300 or 500 by 500 in plan whatever their place, so only the
// angle can change which number comes first. The 30 degree case would give a larger bounding box
// if it were measured along the world axes.
TEST_F(StoneMeasureTest, SizeTextsFollowTheStoneFrame)
{
    struct Case {
        double width, depth, height, degrees;
        const char* size;
    } cases[] = {
        {500, 500, 500, 0, "500.00×500.00×500.00"},
        {600, 300, 200, 30, "600.00×300.00×200.00"},   // along its own axes
        {600, 300, 200, 90, "300.00×600.00×200.00"},   // square to the world: along world axes
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const int body = AddTurnedStone(x, c.width, c.depth, c.height, c.degrees);
        // Stones are built at x = 0, 2000 and 4000, further apart than the widest side of 600, so
        // they never touch.
        x += 2000;
        // AddTurnedStone returns 0 when a kernel command fails; the test stops here rather than
        // measure a body that does not exist.
        ASSERT_NE(body, 0);
        CStoneAttr row;
        ASSERT_EQ(FillStoneDimensions(row, *m_document, body, Shells(body).front(), 1, 1), 1);
        EXPECT_EQ(row.m_strSize, CString(c.size));
    }
}

TEST_F(StoneMeasureTest, AUsersTiltedFrameLeavesTheSizes)
{
    const int square = AddTurnedStone(0, 600, 300, 200);
    const int turned = AddTurnedStone(2000, 600, 300, 200, 30);
    // The user's frame, shifted, turned and tilted, current while the stones are measured.
    ASSERT_TRUE(m_document->ExecuteCommand(
        "#F{FID[1]} $selfrm $pop #h{Plane[[100,50,20],[0,0.6,0.8],[0.6,0.64,-0.48]]} $deffrm1 $selfrm $pop;", 1, 0));
    for (int body : {square, turned}) {
        SCOPED_TRACE(body);
        CStoneAttr row;
        ASSERT_EQ(FillStoneDimensions(row, *m_document, body, Shells(body).front(), 1, 1), 1);
        EXPECT_EQ(row.m_strSize, CString("600.00×300.00×200.00"));
    }
}

TEST_F(StoneMeasureTest, VolumesInCubicMillimetresAndCut)
{
    // 303 × 303 × 303 = 27,818,127, so this cube has a cut volume of exactly 1 while its plain
    // volume is the full count of cubic millimetres.
    const int body = AddTurnedStone(0, 303, 303, 303);
    CStoneAttr row;
    ASSERT_EQ(FillStoneDimensions(row, *m_document, body, Shells(body).front(), 1, 1), 1);
    EXPECT_DOUBLE_EQ(row.m_dCutVolume, 1.0);
    EXPECT_DOUBLE_EQ(row.m_dVolume, 27818127.0);
    EXPECT_EQ(FormatStoneLength(row.m_dCutVolume, 1), CString("1.000"));
}

TEST_F(StoneMeasureTest, AJointOnTheBackFaceTakesItsWidthOffTheDepth)
{
    const int body = AddTurnedStone(0, 600, 300, 200);
    const int shell = Shells(body).front();
    int count = 0;
    int* loops = rbShLoop(body, shell, &count);
    int back = 0;
    // The stone is not turned, so its depth runs along y and the back face is the loop whose
    // normal points to +y. Zero means not found, which also ends the search at the first match.
    for (int i = 0; i < count && !back; ++i) {
        double normal[3];
        rbLNormal(body, loops[i], normal);
        if (normal[1] > 0.99) back = loops[i];
    }
    // The kernel's list belongs to the caller; it is freed before the assertion, which would leave
    // the function early on failure.
    db_Free(loops);
    ASSERT_NE(back, 0);
    ASSERT_TRUE(m_document->ExecuteCommand(FormatString("[ #L{LID[%d,%d]} ] #W{10} $SetLJoint;", body, back), 1, 0));

    double without[3];
    double with[3];
    // The two calls differ only in the fifth argument, 0 to ignore joints and 1 to take them off.
    // A depth of 300 becomes 290 with the joint of 10, and the other two extents stay equal.
    ASSERT_EQ(MeasureShellSize(*m_document, body, shell, without, 0, 1), 1);
    ASSERT_EQ(MeasureShellSize(*m_document, body, shell, with, 1, 1), 1);
    EXPECT_NEAR(without[1] - with[1], 10.0, 1e-6);
    EXPECT_NEAR(without[0], with[0], 1e-9);
    EXPECT_NEAR(without[2], with[2], 1e-9);
}

TEST_F(StoneMeasureTest, MeasuringLeavesTheHistoryTheFramesAndTheModifiedFlag)
{
    const int body = AddTurnedStone(0, 600, 300, 200, 30);
    // Cleared after the stone is built, so that a set flag at the end can only come from the
    // measuring.
    m_document->SetModifiedFlag(FALSE);
    const auto node = CurrentNode();
    const int frame = rbFCurrent();
    int frames = 0;
    db_Free(rbBFrame(body, &frames));
    const int mirrorFrames = m_document->GetDisplayList()->model->frames.GetCount();

    double extents[3];
    std::array<CCoord, 8> corners;
    ASSERT_EQ(MeasureShellSize(*m_document, body, Shells(body).front(), extents, 1, 1), 1);
    ASSERT_EQ(MeasureBodySize(*m_document, body, extents, 1), 1);
    ASSERT_EQ(GetBodyStoneBoxCorners(*m_document, body, corners, 1), 1);

    // The history node, the current frame and the body's frame count are compared only after all
    // three measuring calls, so a trace left by any one of them shows.
    EXPECT_EQ(CurrentNode(), node);
    EXPECT_EQ(rbFCurrent(), frame);
    int after = 0;
    db_Free(rbBFrame(body, &after));
    EXPECT_EQ(after, frames);
    EXPECT_FALSE(m_document->IsModified());
    // The mirror is brought up to date only after the modified flag has been checked, and a frame
    // left behind in the kernel would then raise its count.
    m_document->UpdateMirror(0);
    EXPECT_EQ(m_document->GetDisplayList()->model->frames.GetCount(), mirrorFrames) << "no frame is left to mirror";
}

TEST_F(StoneMeasureTest, AFailedFrameDefinitionLeavesTheUsersLastStep)
{
    const int body = AddTurnedStone(0, 600, 300, 200);
    const int other = AddTurnedStone(2000, 100, 100, 100);
    ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", body), 1, 0));
    // Recorded after the deletion. Measuring that fails before it has added a step of its own must
    // not undo one, or the deletion itself would be taken back and the body would return.
    const auto node = CurrentNode();
    // The surviving body shows that status 1 means present, which gives the last check of the
    // deleted body its meaning.
    ASSERT_EQ(rbBInStatus(other), 1);

    double extents[3];
    std::array<CCoord, 8> corners;
    EXPECT_EQ(MeasureShellSize(*m_document, body, 1, extents, 1, 1), 0);
    EXPECT_EQ(GetShellStoneBoxCorners(*m_document, body, 1, corners, 1), 0);
    EXPECT_EQ(GetBodyStoneBoxCorners(*m_document, body, corners, 1), 0);
    EXPECT_EQ(CurrentNode(), node) << "the deletion is still the last step";
    EXPECT_NE(rbBInStatus(body), 1);
}

TEST_F(StoneMeasureTest, BoxCornersOfATurnedStoneInTheCurrentFrame)
{
    const int body = AddTurnedStone(100, 600, 300, 200, 90);
    // AddTurnedStone leaves the stone's own frame current, and the corners come back in the
    // current frame, so frame 1 is selected to get the expected numbers.
    ASSERT_TRUE(m_document->ExecuteCommand("#F{FID[1]} $selfrm $pop;", 1, 0));
    std::array<CCoord, 8> corners;
    ASSERT_EQ(GetShellStoneBoxCorners(*m_document, body, Shells(body).front(), corners, 1), 1);
    // A block centred on (100, 0) in plan, turned 90 degrees: 300 along x, 600 along y.
    const double expected[8][3] = {{-50, -300, 0}, {250, -300, 0}, {250, 300, 0}, {-50, 300, 0},
                                   {-50, -300, 200}, {250, -300, 200}, {250, 300, 200}, {-50, 300, 200}};
    // Corners 0 to 3 go round the bottom counter-clockwise seen from above, starting at the least
    // x and y, and 4 to 7 repeat them at the top. In x they lie at 100 ± 150, which is -50 and
    // 250.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[i].x, expected[i][0], 1e-6);
        EXPECT_NEAR(corners[i].y, expected[i][1], 1e-6);
        EXPECT_NEAR(corners[i].z, expected[i][2], 1e-6);
    }
}

TEST_F(StoneMeasureTest, PlacementsOfTheWrongLengthReadAsIdentity)
{
    const int body = AddTurnedStone(0, 600, 300, 200, 30);
    const int shell = Shells(body).front();
    double matrix[16];
    GetShellPlacement(body, shell, matrix);
    // The real placement is read first, cos 30° being about 0.866, so the identity found later is
    // known to come from the short matrix and not from a stone without a placement.
    EXPECT_NEAR(matrix[0], std::cos(std::numbers::pi / 6), 1e-9);
    EXPECT_EQ(IsShellPlacementMirrored(body, shell), 0);

    // Written by hand: no word writes a matrix of another length.
    int count = 0;
    int* loops = rbShLoop(body, shell, &count);
    const double shortMatrix[8] = {2, 0, 0, 0, 0, 2, 0, 0};
    // Each loop of the shell gets the 8 numbers in place of 16, so no loop still holds a full
    // matrix. The leading 2 would show up if the short data were partly copied.
    for (int i = 0; i < count; ++i) atSet(body, loops[i], 3, "P_MATRIX", sizeof shortMatrix, shortMatrix);
    db_Free(loops);
    GetShellPlacement(body, shell, matrix);
    // Indices 0, 5, 10 and 15 are the diagonal of a 4 by 4 matrix.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(matrix[i], i % 5 == 0 ? 1.0 : 0.0) << i;
    double scale[3];
    GetBodyPlacementScale(body, scale);
    EXPECT_EQ(scale[0], 1.0);
}

TEST_F(StoneMeasureTest, VolumeTotalsLeaveSoilAndSite)
{
    const int stone = AddTurnedStone(0, 303, 303, 303);
    const int soil = AddTurnedStone(2000, 303, 303, 303);
    // Both cubes have a cut volume of 1, so the totals would be 2 if the body's name did not keep
    // it out.
    NameBody(soil, "土");
    ASSERT_NE(stone, 0);
    double gross = 0;
    double net = 0;
    SumStoneVolumes(*m_document, gross, net, 1);
    EXPECT_DOUBLE_EQ(gross, 1.0);
    EXPECT_DOUBLE_EQ(net, 1.0);
}

}  // namespace
