// The work plane of a viewport: the grid's layout and drawing, the standard-view planes, screen input
// onto the plane, pick rays and the screen-to-model lengths that keep markers a constant size.
#include "Lib/DisplayAttributes.h"
#include "Lib/GLRender.h"
#include "Lib/Grid.h"
#include "ImageFiles.h"
#include "PrimitiveFixture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Checks a viewport's work plane against coordinates worked out by hand. Grid drawing is examined
// either as the lines and points that GL feedback records or as pixels of the image read back. The
// conversion tests set a camera, give window positions, and compare the points, rays and lengths
// that come out. Their results depend on shared state: the view's current point, which screen
// input itself moves, and the kernel mode set by rbSetMcMode, where 1 means model coordinates and
// 0 the current frame.
constexpr double kPi = 3.14159265358979323846;

// Unless a test moves it, the camera looks down the z axis at one model unit to the pixel with the
// origin at window (100, 100), which is where the bare pixel numbers in the tests come from.
class WorkPlaneTest : public PrimitiveTest {
protected:
    // Moves the camera; the matrices that the conversions read are taken when the frame opens.
    void Look(const CCoord& eye, const CCoord& up, int projection)
    {
        view.EndFrame();
        CCamera camera = view.GetCamera();
        camera.eye = eye;
        camera.target = CCoord(0, 0, 0);
        camera.up = up;
        // 0 is a parallel projection, 1 a perspective one. View size and zoom stay as the camera
        // had them.
        camera.projection = projection;
        camera.fieldOfView = 30.0;
        // The expected values rely on these clip distances: pick rays are 1000 long, and one
        // screen length is derived from both.
        camera.nearClip = 1.0;
        camera.farClip = 1000.0;
        view.SetCamera(camera);
        ASSERT_TRUE(view.BeginFrame());
        glDisable(GL_LIGHTING);
    }

    static void ExpectNear(const CCoord& actual, const CCoord& expected, double tolerance = 1e-4)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    CDisplayAttributes attributes;
};

// ---- the grid

TEST_F(WorkPlaneTest, ThirtyOneLinesOfSpacingTenSpanMinusToPlusOneHundredFifty)
{
    // The default grid is used as it comes: 31 lines have 15 spacings on either side of the
    // centre, and 15 * 10 = 150.
    CGrid grid;
    // A view of 2 model units to the pixel shows the whole grid: window x = 100 + model x / 2.
    view.EndFrame();
    CCamera camera = view.GetCamera();
    camera.viewSize = 200;   // 2 model units to the pixel
    view.SetCamera(camera);
    ASSERT_TRUE(view.BeginFrame());
    const auto all = Lines(Feedback([&] { grid.Draw(&attributes, &view); }));
    std::set<double> constantX;
    std::set<double> constantY;
    double lowest = 1e9;
    double highest = -1e9;
    for (const GLItem& line : all) {
        // Feedback reports window coordinates, so the scale is undone here: window x = 25 is model
        // -150.
        const double x0 = (line.vertices[0].x - 100) * 2;
        const double y0 = (line.vertices[0].y - 100) * 2;
        const double x1 = (line.vertices[1].x - 100) * 2;
        const double y1 = (line.vertices[1].y - 100) * 2;
        // Equal x at both ends marks a line of constant x. Rounding before the insert keeps
        // numeric noise from splitting one line into two set entries.
        if (std::fabs(x0 - x1) < 1e-6)
            constantX.insert(std::round(x0));
        else
            constantY.insert(std::round(y0));
        lowest = std::min({lowest, x0, y0, x1, y1});
        highest = std::max({highest, x0, y0, x1, y1});
    }
    // 62 lines with 31 distinct positions each way also rules out a line drawn twice.
    EXPECT_EQ(all.size(), 62u);
    EXPECT_EQ(constantX.size(), 31u);
    EXPECT_EQ(constantY.size(), 31u);
    EXPECT_NEAR(lowest, -150, 1e-6);
    EXPECT_NEAR(highest, 150, 1e-6);
}

TEST_F(WorkPlaneTest, EveryFifthLineFromTheCentreIsTwiceAsWide)
{
    // Red lattice and blue centre lines can be told apart in the image.
    attributes.Attribute(DA_LATTICE_GRID).material.color = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    attributes.Attribute(DA_FRAME).material.color = CColor(0.0f, 0.0f, 1.0f, 1.0f);
    CGrid grid;
    grid.m_dSpacingX = grid.m_dSpacingY = 10;
    grid.Draw(&attributes, &view);
    std::vector<BYTE> image(std::size_t(view.GetImageSize()));
    view.ReadImage(image.data());
    // Red pixels of the DIB row through model y = 3 (GL row 103), per column.
    const auto redAt = [&](int column) {
        // A DIB stores blue, green, red, with each row padded to a multiple of four bytes, hence
        // the stride. Row 103 lies between the horizontal lines at 100 and 110, so only vertical
        // lines cross it.
        const BYTE* p = image.data() + std::size_t(103) * DibStride(kSize) + std::size_t(column) * 3;
        return p[2] > 200 && p[1] < 50 && p[0] < 50;
    };
    const auto blueAt = [&](int column) {
        const BYTE* p = image.data() + std::size_t(103) * DibStride(kSize) + std::size_t(column) * 3;
        return p[0] > 200 && p[1] < 50 && p[2] < 50;
    };
    // Counts red pixels in seven columns. Lines are 10 columns apart, so a neighbour is never
    // included.
    const auto widthAround = [&](int column) {
        int width = 0;
        for (int c = column - 3; c <= column + 3; ++c)
            width += redAt(c) ? 1 : 0;
        return width;
    };
    const struct {
        int modelX;
        int width;
    } cases[] = {{10, 1}, {20, 1}, {40, 1}, {50, 2}, {-50, 2}, {60, 1}, {-10, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(widthAround(100 + c.modelX), c.width) << "line at x = " << c.modelX;
    // Position 0 is the border between columns 99 and 100, so either may take the pixel.
    EXPECT_TRUE(blueAt(100) || blueAt(99)) << "the centre line takes the frame attribute";
}

TEST_F(WorkPlaneTest, WhereLinesCrossTheLineDrawnFirstKeepsThePixel)
{
    // Lines of one plane meet at equal depths: the lattice across X, the centre line X = 0, the lattice across Y,
    // then the centre line Y = 0.
    attributes.Attribute(DA_LATTICE_GRID).material.color = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    attributes.Attribute(DA_FRAME).material.color = CColor(0.0f, 0.0f, 1.0f, 1.0f);
    CGrid grid;
    grid.Draw(&attributes, &view);
    std::vector<BYTE> image(std::size_t(view.GetImageSize()));
    view.ReadImage(image.data());
    // The colour of a pixel of the DIB (GL rows), 'r', 'b' or '-'.
    const auto colour = [&](int column, int row) {
        const BYTE* p = image.data() + std::size_t(row) * DibStride(kSize) + std::size_t(column) * 3;
        // Tests for red first, then blue; anything else, blends included, is '-'.
        return p[2] > 200 && p[1] < 50 && p[0] < 50 ? 'r' : p[0] > 200 && p[1] < 50 && p[2] < 50 ? 'b' : '-';
    };
    // The column a vertical line of that colour takes in a row away from crossings, and the row a horizontal one
    // takes in such a column.
    const auto columnOf = [&](char c, int from, int row) {
        // Searches two columns to each side, as rasterisation may shift a line by a pixel. A
        // result of -1 means not found.
        for (int column = from - 2; column <= from + 2; ++column)
            if (colour(column, row) == c)
                return column;
        return -1;
    };
    const auto rowOf = [&](char c, int column, int from) {
        for (int row = from - 2; row <= from + 2; ++row)
            if (colour(column, row) == c)
                return row;
        return -1;
    };
    // Row and column 105 lie midway between lines, so only lines of the wanted direction are met
    // there.
    const int centreX = columnOf('b', 100, 105), latticeX = columnOf('r', 110, 105);
    const int centreY = rowOf('b', 105, 100), latticeY = rowOf('r', 105, 110);
    // The smallest of the four is negative if any search failed, and -1 must not be used as a
    // pixel index.
    ASSERT_GE(std::min({centreX, latticeX, centreY, latticeY}), 0);
    // The two checks pull in opposite directions: blue wins here and red below, so neither colour
    // has a general priority and drawing order decides.
    EXPECT_EQ(colour(centreX, latticeY), 'b') << "the centre line X = 0 over the lattice across Y";
    EXPECT_EQ(colour(latticeX, centreY), 'r') << "the lattice across X over the centre line Y = 0";
}

TEST_F(WorkPlaneTest, EvenCountsBecomeOddAndChangeTheGrid)
{
    // An even count grows by one, 4 to 5 and 0 to 1, while an odd one stays. The row 31, 4 also
    // shows that the return value is the Y count.
    const struct {
        int countX, countY;
        int oddX, oddY;
    } cases[] = {{30, 30, 31, 31}, {31, 4, 31, 5}, {1, 0, 1, 1}};
    for (const auto& c : cases) {
        CGrid grid;
        grid.m_nCountX = c.countX;
        grid.m_nCountY = c.countY;
        // Cleared first, so that the 1 read back must come from SetGrid.
        grid.m_bChanged = 0;
        EXPECT_EQ(view.SetGrid(grid), c.oddY);
        EXPECT_EQ(view.GetGrid().m_nCountX, c.oddX);
        EXPECT_EQ(view.GetGrid().m_nCountY, c.oddY);
        EXPECT_EQ(view.GetGrid().m_bChanged, 1);
    }
}

TEST_F(WorkPlaneTest, PointsFollowTheIndexSequenceZeroOneMinusOneTwo)
{
    CGrid grid;
    // Plain assignment drops the default line drawing, leaving points only.
    grid.m_nFlags = CGrid::kShown | CGrid::kPoints;
    // Draw is called on the grid directly, without SetGrid, so the even count stays 4. Indices 0,
    // 1, -1, 2 times the spacing 10 give the expected positions.
    grid.m_nCountX = 4;
    grid.m_nCountY = 1;
    const auto items = Feedback([&] { grid.Draw(&attributes, &view); });
    std::vector<double> xs;
    for (const GLItem& item : items) {
        ASSERT_FALSE(item.isLine);
        xs.push_back(item.vertices[0].x - 100);
        EXPECT_NEAR(item.vertices[0].y, 100, 1e-6);
    }
    const std::vector<double> expected = {0, 10, -10, 20};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], expected[i], 1e-6);
}

TEST_F(WorkPlaneTest, HiddenGridsDrawNothing)
{
    // In the flags, 0x10 is the shown bit and 0x02 asks for something to be drawn; both are
    // needed. Printing suppresses the grid unless printing it is requested too.
    const struct {
        const char* name;
        int flags;
        int white, hide, printing, printGrid;
        bool drawn;
    } cases[] = {
        {"shown", 0x12, 0, 0, 0, 0, true},
        {"not shown", 0x02, 0, 0, 0, 0, false},
        {"white background", 0x12, 1, 0, 0, 0, false},
        {"grid hidden", 0x12, 0, 1, 0, 0, false},
        {"printing without the grid", 0x12, 0, 0, 1, 0, false},
        {"printing with the grid", 0x12, 0, 0, 1, 1, true},
        {"neither lines nor points", 0x10, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        CGrid grid;
        grid.m_nFlags = c.flags;
        // All four switches are set for every row, since the view is shared by the rows.
        view.m_bWhiteBackground = c.white;
        view.m_bHideGrid = c.hide;
        view.m_bPrinting = c.printing;
        view.m_bPrintGrid = c.printGrid;
        EXPECT_EQ(!Feedback([&] { grid.Draw(&attributes, &view); }).empty(), c.drawn) << c.name;
    }
}

TEST_F(WorkPlaneTest, SharedListsCompileOnceUntilThePlaneChanges)
{
    SetGLSetting(kGLShareList, 1);
    // A reference to the view's own grid, so the list number and changed flag seen below are those
    // that SetGridPlane acts on.
    CGrid& grid = view.Grid();
    grid.Draw(&attributes, &view);
    const unsigned list = grid.m_nList;
    EXPECT_TRUE(glIsList(list));
    EXPECT_EQ(grid.m_bChanged, 0);
    grid.Draw(&attributes, &view);
    // The same list number and a clear flag: an unchanged plane is drawn from the existing list.
    EXPECT_EQ(grid.m_nList, list);
    const double raised[9] = {0, 0, 5, 0, 0, 1, 1, 0, 0};
    view.SetGridPlane(raised);
    EXPECT_EQ(grid.m_bChanged, 1);
    // The next drawing renews the list and clears the flag. Feedback also proves that this pass
    // draws and does not merely compile.
    const auto items = Lines(Feedback([&] { grid.Draw(&attributes, &view); }));
    EXPECT_FALSE(items.empty());
    EXPECT_EQ(grid.m_bChanged, 0);
}

// A view sharing the lists of one that stays open leaves no grid behind in the shared lists when it closes.
TEST_F(WorkPlaneTest, AClosedViewDeletesItsGridFromTheSharedLists)
{
    SetGLSetting(kGLShareList, 1);
    // A thread has one current GL context, so the fixture's frame ends before the second viewport
    // begins.
    view.EndFrame();
    unsigned list = 0;
    {
        CGLViewport closing(8, 8, FALSE);
        // Sharing is set up before the second viewport draws and creates its list.
        ASSERT_EQ(closing.ShareLists(&view), 1);
        ASSERT_EQ(closing.BeginGL(), 1);
        closing.Grid().Draw(&attributes, &closing);
        // The number is copied out because the viewport and its grid are gone after the inner
        // scope.
        list = closing.Grid().m_nList;
        closing.EndGL();
    }
    // glIsList needs a current context; the reopened view shares the lists and can answer for the
    // closed one.
    ASSERT_TRUE(view.BeginFrame());
    // Without this the last check would prove nothing, as glIsList(0) is false anyway.
    ASSERT_NE(list, 0u);
    EXPECT_FALSE(glIsList(list));
}

// ---- the plane

TEST_F(WorkPlaneTest, StandardViewsSetTheirPlaneKeepingTheOrigin)
{
    // Normal cross x direction gives the plane's y axis. For codes 2, 3, 5 and 6 that is (0, 0,
    // 1), so z points up in the side views.
    const struct {
        int code;
        CCoord normal;
        CCoord xDirection;
    } cases[] = {
        {1, {0, 0, 1}, {1, 0, 0}}, {2, {1, 0, 0}, {0, 1, 0}},   {3, {0, -1, 0}, {1, 0, 0}},
        {4, {0, 0, -1}, {1, 0, 0}}, {5, {-1, 0, 0}, {0, -1, 0}}, {6, {0, 1, 0}, {-1, 0, 0}},
    };
    // Nine numbers: origin, normal, x direction. The origin (1, 2, 3) is what must survive.
    const double start[9] = {1, 2, 3, 0, 0, 1, 1, 0, 0};
    for (const auto& c : cases) {
        view.SetGridPlane(start);
        CCamera camera = view.GetCamera();
        camera.standardView = c.code;
        view.SetCamera(camera);
        view.AlignGridToView();
        double plane[9];
        view.GetGridPlane(plane);
        ExpectNear(CCoord(plane[0], plane[1], plane[2]), CCoord(1, 2, 3));
        ExpectNear(CCoord(plane[3], plane[4], plane[5]), c.normal);
        ExpectNear(CCoord(plane[6], plane[7], plane[8]), c.xDirection);
    }
}

TEST_F(WorkPlaneTest, ViewCodeZeroLeavesTheGridAloneAndOtherCodesMarkItChanged)
{
    // This plane equals none of the six standard ones, so an unwanted alignment would show.
    const double start[9] = {1, 2, 3, 0, 1, 0, 1, 0, 0};
    for (int code : {0, 7}) {
        view.SetGridPlane(start);
        view.Grid().m_bChanged = 0;
        CCamera camera = view.GetCamera();
        camera.standardView = code;
        view.SetCamera(camera);
        view.AlignGridToView();
        double plane[9];
        view.GetGridPlane(plane);
        // Exact comparison is right here, since the numbers should be untouched and not
        // recomputed.
        EXPECT_TRUE(std::equal(plane, plane + 9, start)) << code;
        EXPECT_EQ(view.GetGrid().m_bChanged, code == 0 ? 0 : 1) << code;
    }
}

TEST_F(WorkPlaneTest, ScreenInputMeetsThePlaneThroughTheCurrentPoint)
{
    rbSetMcMode(1);
    // Window rows count downwards, so row 50 lies 50 above the centre. The conversion also moves
    // the current point to the result, as the next line checks.
    EXPECT_NEAR(view.ScreenToWorkPlane(150, 50).x, 50, 1e-4);
    ExpectNear(view.GetCurrentPoint(), CCoord(50, 50, 0));

    const CCoord raised(0, 0, 5);
    view.SetCurrentPoint(&raised);
    // The plane now passes through z = 5, and the hit takes that height.
    ExpectNear(view.ScreenToWorkPlane(110, 90), CCoord(10, 10, 5));

    // Null puts the current point back at the origin.
    view.SetCurrentPoint(nullptr);
    ExpectNear(view.GetCurrentPoint(), CCoord(0, 0, 0));
}

TEST_F(WorkPlaneTest, AViewAlongThePlaneKeepsTheCurrentPoint)
{
    rbSetMcMode(1);
    // Seen from the x axis the plane z = 0 is edge on: the line of sight never meets it, and the
    // current point comes back without an error.
    Look(CCoord(100, 0, 0), CCoord(0, 0, 1), 0);
    const CCoord current(3, 4, 0);
    view.SetCurrentPoint(&current);
    ExpectNear(view.ScreenToWorkPlane(150, 20), current);
    EXPECT_EQ(dbErrCode & 3, 0);
}

TEST_F(WorkPlaneTest, HeightInputRisesAlongThePlaneNormalThroughTheCurrentPoint)
{
    rbSetMcMode(1);
    Look(CCoord(0, -100, 0), CCoord(0, 0, 1), 0);   // from the front, 1 unit to the pixel
    const CCoord current(10, 0, 0);
    view.SetCurrentPoint(&current);
    // Column 160 has no influence in height input: x stays 10 and only the rise of 100 - 70 = 30
    // counts.
    EXPECT_EQ(view.SetHeightInput(1), 1);
    // Window row 70 lies 30 units above the target.
    ExpectNear(view.ScreenToWorkPlane(160, 70), CCoord(10, 0, 30));
}

TEST_F(WorkPlaneTest, InputAndRaysAreInTheCurrentFrameOutsideModelCoordinates)
{
    MakeBodyOnOriginFrame();
    double origin[3] = {100, 0, 0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
    int frame = 0, previous = 0;
    // The frame is shifted 100 along x with parallel axes, so only positions differ between the
    // two systems and directions stay equal.
    prCreFrame(&frame, 0, origin, ex, ey);
    int body = rbBCurrent();
    prAddFrame(frame, &body);
    prChgFrame(&frame, &previous);
    rbSetMcMode(0);
    // Window (150, 50) is model (50, 50, 0), which reads (-50, 50, 0) in the frame.
    // GetCurrentPoint, however, answers in model coordinates.
    ExpectNear(view.ScreenToWorkPlane(150, 50), CCoord(-50, 50, 0));
    ExpectNear(view.GetCurrentPoint(), CCoord(50, 50, 0));
    const GLRay ray = view.MakePickRay(CCoord(-50, 50, 0));
    EXPECT_NEAR(ray.start.x, -50, 1e-9);
    // A parallel ray starts half the far distance in front of the target plane.
    EXPECT_NEAR(ray.start.z, view.GetCamera().farClip / 2, 1e-4);
    ExpectNear(view.GetViewDirection(), CCoord(0, 0, -1));
    ExpectNear(view.GetViewNormal(), CCoord(0, 0, 1));
    const CCoord inFrame(5, 0, 0);
    // The point is given in the frame and read back in the model: 5 + 100 = 105.
    view.SetCurrentPoint(&inFrame);
    ExpectNear(view.GetCurrentPoint(), CCoord(105, 0, 0));
    // Puts the kernel back into model coordinates, the mode the other conversion tests use.
    rbSetMcMode(1);
}

TEST_F(WorkPlaneTest, PickRaysRunFromTheEyeOrAlongTheViewDirection)
{
    rbSetMcMode(1);
    Look(CCoord(0, 0, 500), CCoord(0, 1, 0), 1);
    GLRay ray = view.MakePickRay(CCoord(30, 40, 500 - 50));
    ExpectNear(ray.start, CCoord(0, 0, 500));
    // The direction (30, 40, -50) has length sqrt(5000), about 70.71, and is stretched to the far
    // distance of 1000. The ray ends near (424.3, 565.7, -207.1).
    ExpectNear(ray.end, CCoord(0, 0, 500).Plus(CCoord(30, 40, -50).Times(1000 / std::sqrt(5000.0))));
    Look(CCoord(0, 0, 500), CCoord(0, 1, 0), 0);
    ray = view.MakePickRay(CCoord(30, 40, 0));
    ExpectNear(ray.start, CCoord(30, 40, 500));
    // In parallel projection the ray reaches 500 to either side of z = 0, 1000 in total as before.
    ExpectNear(ray.end, CCoord(30, 40, -500));
}

TEST_F(WorkPlaneTest, ScreenExtentsBecomeModelLengthsOnTheTargetPlane)
{
    // Extents are in normalised units, where the window spans 2: 0.2 of the half width 100 is 20.
    rbSetMcMode(1);
    // Parallel: view width 100 at zoom 0.5 shows 200 units across a square window.
    EXPECT_NEAR(view.ScreenExtentToModel(0.2, 1), 20, 1e-5);
    Look(CCoord(0, 0, 500), CCoord(0, 1, 0), 1);
    // Perspective: half the view opening at the target's distance, times the extent.
    EXPECT_NEAR(view.ScreenExtentToModel(0.2, 1), 0.2 * 500 * std::tan(15 * kPi / 180), 1e-4);
    // Both functions must agree in perspective, where the value is about 26.8. At the other depth
    // the same extent is only about 0.107.
    EXPECT_NEAR(view.PickRayHit(0.2, 1), view.ScreenExtentToModel(0.2, 1), 1e-12);
    // Without the flag, the length at the depth of normalised z = 0: 2 far near / (far + near) from the eye.
    EXPECT_NEAR(view.ScreenExtentToModel(0.2, 0), 0.2 * (2 * 1000.0 / 1001.0) * std::tan(15 * kPi / 180), 1e-6);
}

TEST_F(WorkPlaneTest, ZoomToARectangleAndPanOnTheTargetPlane)
{
    double zoom = 0;
    CCoord point;
    EXPECT_EQ(view.ZoomToRect(50, 50, 150, 100, zoom, point), 1);
    EXPECT_NEAR(zoom, 1.0, 1e-12);   // min(200 / 100, 200 / 50) × 0.5
    // The middle of the rectangle, window (100, 75), on the target plane.
    ExpectNear(point, CCoord(0, 25, 0));
    // A marker value: a rectangle without width is refused with 0 and must leave the zoom as it
    // was.
    zoom = 7;
    EXPECT_EQ(view.ZoomToRect(50, 50, 50, 100, zoom, point), 0);
    EXPECT_EQ(zoom, 7);
    ExpectNear(view.NDCToTargetPlane(CCoord(0.5, 0, 0)), CCoord(50, 0, 0));
}

TEST_F(WorkPlaneTest, ScreenFramesFaceTheViewer)
{
    CMatrix frame;
    EXPECT_EQ(view.GetScreenFrameMatrix(CCoord(1, 2, 3), frame), 1);
    // The first three rows are the axes and the last is the origin. With the untouched camera the
    // screen axes equal the model axes.
    const double expected[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(frame.m[r][c], expected[r][c], 1e-12) << r << "," << c;
    double plane[9];
    EXPECT_EQ(view.GetScreenPlane(CCoord(1, 2, 3), plane), 1);
    // The same layout as the grid plane: origin, normal towards the viewer, x direction.
    const double expectedPlane[9] = {1, 2, 3, 0, 0, 1, 1, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(plane[i], expectedPlane[i], 1e-12) << i;
}

}  // namespace
