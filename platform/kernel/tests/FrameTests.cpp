// Frames, coordinate modes and the model stack.
#include <cmath>
#include <vector>

#include "KitFixture.h"

namespace {

// Builds one box in a moved and turned frame and checks that positions, curves and matrices agree
// between the two coordinate modes: 0 answers in the current frame, 1 in the model. SetUp places
// the frame anew for each test, and transformPoint does the matrix product here, so the kernel's
// matrices are checked by separate arithmetic. The mode is state that later calls read, so code
// that switches to 1 goes back to 0. The last two tests look at which frame, body and model are
// current and how a model is restored.
constexpr double kTol = 1e-9;

// Row vector times a row-major 4 x 4 matrix: the axes are the first three rows, the translation is
// elements 12-14. The fourth column is not read, so this only fits matrices where it is 0, 0, 0,
// 1.
void transformPoint(const double m[16], const double p[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = p[0] * m[i] + p[1] * m[4 + i] + p[2] * m[8 + i] + m[12 + i];
}

void expectPoint(const double a[3], const double b[3], const char* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], kTol) << what << " [" << i << "]";
}

class FrameTest : public KitTest {
protected:
    int body = 0;
    int frame = 0;

    // A body whose frame is moved to (5, -3, 2) and turned: x along (0, 1, 0), y along (-1, 0, 0) turned again
    // about its own x axis by 30 degrees; a 4 x 6 x 2 box sits on it.
    void SetUp() override
    {
        KitTest::SetUp();
        const double origin[3] = {0, 0, 0}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0};
        body = makeBody(origin, x, y);
        frame = rbFCurrent();
        double move[3] = {5, -3, 2};
        // Mode 1 makes the move mean model coordinates. Read along the frame's own axes, (5, -3,
        // 2) would be the model point (3, 5, 2).
        rbSetMcMode(1);
        gmMoveFrame(frame, move);
        rbSetMcMode(0);
        gmRotFrame(frame, 0, M_PI / 6);
        double centre[3] = {0, 0, 0};
        gmGenBlock(centre, 4, 6, 2);
    }
};

}  // namespace

TEST_F(FrameTest, FrameMatricesAreInversesAndPlaceTheFrame)
{
    double m1[16], m2[16];
    rbFMatrix(frame, m1, m2);
    const double origin[3] = {0, 0, 0};
    double placed[3];
    transformPoint(m1, origin, placed);
    const double expected[3] = {5, -3, 2};
    expectPoint(placed, expected, "frame origin in model coordinates");
    const double p[3] = {1.5, -2, 7};
    double there[3], back[3];
    transformPoint(m1, p, there);
    transformPoint(m2, there, back);
    expectPoint(back, p, "m2 undoes m1");
    EXPECT_EQ(m1[3], 0.0);
    EXPECT_EQ(m1[15], 1.0);
    EXPECT_EQ(rbFAccess(frame), 1);
}

TEST_F(FrameTest, QueriesInModeZeroAndOneAreRelatedByTheFrameMatrix)
{
    double m1[16];
    rbFMatrix(frame, m1, nullptr);
    ASSERT_EQ(rbGetMcMode(), 0);

    // Vertex positions.
    for (int v = 1; v <= rbBVertexNumber(body); ++v) {
        double local[3], world[3], mapped[3];
        rbVPosition(body, v, local);
        const int previous = rbSetMcMode(1);
        rbVPosition(body, v, world);
        rbSetMcMode(previous);
        transformPoint(m1, local, mapped);
        expectPoint(mapped, world, "vertex");
    }
    // In frame coordinates the box is the axis-aligned block it was made as.
    double box[6];
    // Still mode 0, so the box is measured along the turned frame's axes. The block's centre is
    // the middle of its base, which puts 4 x 6 x 2 at -2..2, -3..3 and 0..2.
    raBBoundBox(body, box);
    const double expected[6] = {-2, -3, 0, 2, 3, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expected[i], 1e-7) << i;
    // Edge curves: the end points of the line records map the same way.
    dbCurve local{}, world{};
    ASSERT_EQ(rbECurve(body, 1, &local), 1);
    rbSetMcMode(1);
    ASSERT_EQ(rbECurve(body, 1, &world), 1);
    rbSetMcMode(0);
    // Kind 16 is a line; the casts below hold only for that kind.
    ASSERT_EQ(local.kind, 16);
    const auto* a = static_cast<const dbCvLine*>(local.data);
    const auto* b = static_cast<const dbCvLine*>(world.data);
    double mapped[3];
    transformPoint(m1, a->start, mapped);
    expectPoint(mapped, b->start, "line start");
    transformPoint(m1, a->end, mapped);
    expectPoint(mapped, b->end, "line end");
    cv_FreeCurve(&local);
    cv_FreeCurve(&world);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(FrameTest, NewFramesTakeTheirAxesInTheCurrentMode)
{
    const double origin[3] = {1, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    int inFrame = 0, inModel = 0;
    // Mode 0: the frame's x is the model's y, so (1, 0, 0) lands at (5, -2, 2) in the model. The
    // same numbers given in mode 1 below stay (1, 0, 0).
    prCreFrame(&inFrame, 0, const_cast<double*>(origin), const_cast<double*>(x), const_cast<double*>(y));
    rbSetMcMode(1);
    prCreFrame(&inModel, 0, const_cast<double*>(origin), const_cast<double*>(x), const_cast<double*>(y));
    rbSetMcMode(0);

    double current[16], made[16], world[16];
    rbFMatrix(frame, current, nullptr);
    rbFMatrix(inFrame, made, nullptr);
    rbFMatrix(inModel, world, nullptr);
    double expected[3];
    transformPoint(current, origin, expected);
    expectPoint(made + 12, expected, "origin given in frame coordinates");
    expectPoint(world + 12, origin, "origin given in model coordinates");

    double f2f[16];
    rbF2FMatrix(rbMCurrent(), inFrame, rbMCurrent(), frame, nullptr, f2f);
    const double p[3] = {0, 0, 0};
    double inCurrent[3];
    transformPoint(f2f, p, inCurrent);
    expectPoint(inCurrent, origin, "frame 1 origin in frame 2 coordinates");
    EXPECT_EQ(rbFBody(inFrame), 0);
}

TEST_F(FrameTest, TheCurrentBodyOwnsTheCurrentFrame)
{
    EXPECT_EQ(rbBCurrent(), body);
    EXPECT_EQ(rbBFirstFrame(body), frame);
    // Frame 1 belongs to no body, so selecting it also leaves no current body. gmChgFrame answers
    // the frame that was current before.
    EXPECT_EQ(gmChgFrame(1), frame);
    EXPECT_EQ(rbBCurrent(), 0);
    double centre[3] = {0, 0, 0};
    gmGenBlock(centre, 1, 1, 1);
    EXPECT_EQ(level(), 2) << "no current body to build in";
    dbErrCode = 0;

    // The body loses its only frame here, and rbBFirstFrame then answers 0.
    gmDelFrame(frame);
    EXPECT_EQ(rbFInStatus(frame), 0);
    EXPECT_EQ(rbBFirstFrame(body), 0);
    EXPECT_EQ(rbFAccess(frame), 2);
    gmDelFrame(1);
    EXPECT_EQ(level(), 2) << "the base frame stays";
}

TEST_F(FrameTest, ModelStackRestoresTheCallersModel)
{
    const int first = rbMCurrent();
    int second = 0, previous = 0;
    prCreModel(&second, &previous, nullptr, nullptr);
    EXPECT_EQ(rbMAccess(second), 1);
    EXPECT_EQ(rbMFrameNumber(second), 1);
    EXPECT_EQ(rbMCurrent(), first) << "creating a model does not select it";

    prPushModel(second);
    EXPECT_EQ(rbMCurrent(), second);
    EXPECT_EQ(rbBNumber(), 0);
    prPushModel(999);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(rbMCurrent(), second) << "a failed push pushes the current model again";
    dbErrCode = 0;
    // The failed push still added an entry, so two pops are due: this one goes from second back to
    // second, the next one to first.
    prPopModel();
    EXPECT_EQ(rbMCurrent(), second);
    prPopModel();
    EXPECT_EQ(rbMCurrent(), first);
    EXPECT_EQ(dbErrCode, 0);
    prPopModel();
    EXPECT_EQ(level(), 2) << "a pop without a push";
    dbErrCode = 0;

    prChgModel(&second, &previous);
    EXPECT_EQ(rbMCurrent(), second);
    EXPECT_EQ(previous, first);
}
