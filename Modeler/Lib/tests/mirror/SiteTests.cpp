// The site frame: the size and outline it reads from frame 1 as the kernel's site words write them,
// the stored attributes it refuses, the nearest site point in current-frame coordinates, what it draws
// and highlights (by the pixels of the memory viewport) and its stored form.
#include "MirrorFixture.h"

#include "CustomCommand.h"
#include "Lib/Site.h"

#include <array>
#include <climits>

namespace {

// Checks a site frame by two routes. One runs kernel words on a body and reads the mirrored frame
// 1; the other writes raw attribute bytes to frame 1 with setBytes and rebuilds a local CSite with
// build. Attributes stay stored between builds, so the order of steps within a test matters. The
// drawing tests first call zoomOut, which fixes the model-to-pixel scale, then grab an image into
// the fixture's buffer and look up colours at model points chosen away from line crossings.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this operator through the namespace of Rgb and prints readable colours when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Must equal the clear colour in grab, because a pixel counts as drawn only when it differs from
// this value.
const Rgb kBlank{255, 255, 255};
// Comparisons are exact, so the attribute set in SetUp is 128 / 255, which an 8-bit channel stores
// as 128.
const Rgb kFrameColour{0, 128, 0};
const Rgb kTargetColour{255, 0, 0};

class SiteTest : public ModelMirrorTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below use its tables. A failed ASSERT in
        // SetUp also keeps GoogleTest from running the test body.
        ModelMirrorTest::SetUp();
        ASSERT_EQ(RegistCustomCommand(), 0);
        // Two different colours let a pixel tell a plain line from a highlighted one.
        tables.Attribute(DA_FRAME).material.color = CColor(0.0f, 128 / 255.0f, 0.0f, 1.0f);
        tables.Attribute(DA_TARGET).material.color = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    }

    // Frame 1 of the mirror after the model's first synchronisation.
    CSite* attachedSite()
    {
        // EXPECT rather than ASSERT: the fatal macros need a function returning void. The cast
        // gives null when frame 1 is not a site, so callers check the result first.
        EXPECT_EQ(attach(), 1);
        return dynamic_cast<CSite*>(model->FindFrame(1));
    }

    // The size is in bytes and may be wrong on purpose. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    static void setBytes(const char* name, const void* data, int size) { ASSERT_EQ(atSet(1, 0, 1, name, size, data), 1); }

    // A site built from the attributes of frame 1 as they are now.
    static void build(CSite& site, CDisplayTables& tables)
    {
        site.Build(&tables, nullptr, 1);
        // The two low error bits must stay clear even when an attribute is missing or refused.
        EXPECT_EQ(dbErrCode & 3, 0);
    }

    // Twenty model units to the pixel: model (x, y) lies at GL window pixel (100 + x / 20, 100 + y / 20).
    void zoomOut()
    {
        // The frame is closed and reopened around the camera change so that drawing uses the new
        // scale. Model (-1500, -1000) then lands on pixel (25, 50).
        view.EndFrame();
        CCamera camera = view.GetCamera();
        camera.viewSize = 2000;
        view.SetCamera(camera);
        ASSERT_TRUE(view.BeginFrame());
        // Lighting would shade the lines, and the exact colour comparisons would no longer hold.
        glDisable(GL_LIGHTING);
    }

    // Draws on a white window and keeps the image.
    void grab(const std::function<void()>& draw)
    {
        glClearColor(1, 1, 1, 1);
        // Depth is cleared too; values left by the previous image could otherwise keep new lines
        // from being drawn.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw();
        glFinish();
        // Rows arrive bottom first. The lookup in at expects them unpadded, which under GL's
        // default pack alignment of 4 holds while 3 * kSize is a multiple of 4.
        glReadPixels(0, 0, kSize, kSize, GL_RGB, GL_UNSIGNED_BYTE, image.data());
    }

    Rgb at(int x, int y) const
    {
        // Three bytes to a pixel, row by row from the bottom. Both coordinates must lie in 0 to
        // kSize - 1.
        const GLubyte* p = image.data() + 3 * (std::size_t(y) * kSize + std::size_t(x));
        return {p[0], p[1], p[2]};
    }

    // The colour drawn at the model point or one pixel beside it; blank when nothing was drawn there.
    Rgb colourNear(double x, double y) const
    {
        // The first pixel that is not blank wins, scanning from the lower left, so near a crossing
        // the answer depends on which line comes first.
        Rgb found = kBlank;
        forNear(x, y, [&](const Rgb& c) {
            if (found == kBlank)
                found = c;
        });
        return found;
    }

    // Looks at the whole neighbourhood, which a marked grid point needs: frame-coloured lines run
    // through it and colourNear might return one of those.
    bool hasColourNear(double x, double y, const Rgb& colour) const
    {
        bool found = false;
        forNear(x, y, [&](const Rgb& c) { found = found || c == colour; });
        return found;
    }

    void forNear(double x, double y, const std::function<void(const Rgb&)>& take) const
    {
        // Visits a block of 3 by 3 pixels to absorb rasterisation rounding. Model (-800, -1000)
        // gives the centre (60, 50), so columns 59 to 61 and rows 49 to 51 are read.
        const int px = int(std::lround(100 + x / 20)), py = int(std::lround(100 + y / 20));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                take(at(px + dx, py + dy));
    }

    int inkedCount() const
    {
        // Zero means that nothing at all was drawn, which no set of sampled points could prove.
        int count = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                count += at(x, y) != kBlank;
        return count;
    }

    std::array<GLubyte, 3 * kSize * kSize> image{};
};

void ExpectPoint(const CCoord& p, double x, double y, double z = 0)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

}  // namespace

TEST_F(SiteTest, TheKernelsSiteWordsReachTheMirroredSite)
{
    newBody();
    run("#F{FID[1]} #l{3000.000000} #l{2000.000000} $SetFSite;");
    CSite* site = attachedSite();
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->width, 3000);
    EXPECT_EQ(site->depth, 2000);
    // Indices run along x first, then y, with the site centred on the origin. Index 5 is row 1,
    // column 2: x = 3000 / 2 = 1500, y = 0.
    const struct {
        int index;
        double x, y;
    } grid[] = {{0, -1500, -1000}, {1, 0, -1000}, {2, 1500, -1000}, {3, -1500, 0}, {4, 0, 0},
                {5, 1500, 0},      {6, -1500, 1000}, {7, 0, 1000},   {8, 1500, 1000}};
    for (const auto& g : grid) {
        SCOPED_TRACE(g.index);
        ExpectPoint(site->gridPoints[g.index], g.x, g.y);
    }
    EXPECT_TRUE(site->Outline().empty());

    run("#F{FID[1]} #K{3} [ #W{0} #W{0} #W{3000} #W{0} #W{3000} #W{2000} ] $SetFSitePoint;");
    update();
    // The frame is looked up again after each update instead of trusting the earlier pointer to
    // survive it.
    site = dynamic_cast<CSite*>(model->FindFrame(1));
    ASSERT_NE(site, nullptr);
    ASSERT_EQ(site->Outline().size(), 3u);
    ExpectPoint(site->Outline()[2], 3000, 2000);

    // The width doubles and the depth stays, so outline x values scale by 2 and y values by 1.
    run("#F{FID[1]} #l{6000.000000} #l{2000.000000} $SetFSite;");
    update();
    site = dynamic_cast<CSite*>(model->FindFrame(1));
    EXPECT_EQ(site->width, 6000);
    ExpectPoint(site->gridPoints[8], 3000, 1000);
    ExpectPoint(site->Outline()[2], 6000, 2000);   // the kernel scaled the outline with the site
}

TEST_F(SiteTest, StoredOutlinesThatDisagreeWithTheirCountLeaveThePreviousOne)
{
    // Pairs of x and y, 16 bytes to a point, so four points take 64 bytes.
    const double square[8] = {0, 0, 10, 0, 10, 10, 0, 10};
    // The rows depend on their order: the first stores four points and the refused ones after it
    // must leave those in place. INT_MAX / 8 is 268435455; times 16 bytes that is 2^32 - 16, which
    // wraps to -16 in 32 bits. The two-byte count comes with 32 bytes of points, so only the
    // count's own size can cause its refusal.
    const struct {
        const char* name;
        Bytes count;                // the stored "F_S_N"
        int pointBytes;             // bytes of the square stored as "F_S_P"
        size_t outlineSize;
    } cases[] = {
        {"four points", Ints({4}), 64, 4},
        {"a list shorter than its count", Ints({5}), 64, 4},
        {"a count so large that its size overflows", Ints({INT_MAX / 8}), 64, 4},
        {"a negative count", Ints({-2}), 64, 4},
        {"a count of the wrong size", Bytes{2, 0}, 32, 4},
        {"a list longer than its count", Ints({2}), 48, 4},
        {"two points", Ints({2}), 32, 2},
        {"a count of none empties the outline", Ints({0}), 0, 0},
    };
    // One site serves every row; a fresh one would have no previous outline to keep.
    CSite site;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setBytes("F_S_N", c.count.data(), int(c.count.size()));
        // The last row writes no list, so the two points of the row before are still stored and
        // the count of 0 alone empties the outline.
        if (c.pointBytes)
            setBytes("F_S_P", square, c.pointBytes);
        build(site, tables);
        // Fatal, because index 1 is read next. Point 1 is (10, 0) for four points as well as for
        // two.
        ASSERT_EQ(site.Outline().size(), c.outlineSize);
        if (c.outlineSize)
            ExpectPoint(site.Outline()[1], 10, 0);
    }

    const double width = 5;
    // Stores only half of the eight-byte double.
    setBytes("F_S_W", &width, 4);
    build(site, tables);
    EXPECT_EQ(site.width, 0) << "a width of the wrong size reads as missing";
}

TEST_F(SiteTest, TheNearestSitePointInCurrentFrameCoordinates)
{
    const double width = 3000, depth = 2000;
    CSite empty;
    build(empty, tables);
    EXPECT_EQ(empty.NearestIndex(CCoord(0, 0, 0)), -1) << "without attributes nothing snaps";
    // Without a nearest point the result is the site's origin, not the point passed in.
    ExpectPoint(empty.SnapPoint(CCoord(10, 10, 0)), 0, 0);

    setBytes("F_S_W", &width, 8);
    setBytes("F_S_D", &depth, 8);
    CSite site;
    build(site, tables);
    // The last row is about 5315 from its closest point, (1500, 1000), beyond the limit of 3000 +
    // 2000.
    const struct {
        double x, y;
        int index;
    } nearest[] = {
        {-1400, -900, 0}, {10, -990, 1},  {1450, -1000, 2}, {0, 0, 4},      {1510, 1010, 8},
        {750, -1000, 1},  // as near to 1 as to 2: the lower index
        {0, 500, 4},      // as near to 4 as to 7
        {5000, 5000, -1}, // farther than width + depth from every point
    };
    for (const auto& n : nearest)
        EXPECT_EQ(site.NearestIndex(CCoord(n.x, n.y, 0)), n.index) << n.x << ", " << n.y;

    // A current frame at (200, 100) whose x axis is the model's y axis.
    run("#h{Plane[[200,100,0],[0,0,1],[0,1,0]]} $deffrm1 $selfrm $pop;");
    // In this frame model (x, y) reads (y - 100, 200 - x). Point 8, model (1500, 1000), therefore
    // becomes (900, -1300).
    const CCoord nearCorner8(890, -1290, 0);   // model (1490, 990)
    ExpectPoint(site.GetNearestSitePoint(nearCorner8), 900, -1300);
    CCoord point = nearCorner8;
    // The argument is overwritten with the site's centre, (-100, 200) in this frame, and the
    // return value leads from there to the nearest point. A copy is passed so that the input stays
    // intact.
    const CCoord vector = site.GetPointVector(point);
    ExpectPoint(vector, 1000, -1500);
    ExpectPoint(point, -100, 200);
    ExpectPoint(point.Plus(vector), 900, -1300);

    // With an outline, snapping goes to its points instead of the grid. Model (350, 0) proves it:
    // the centre is 350 away, the two nearest outline points about 522.
    const double outline[8] = {-500, -500, 500, -500, 500, 500, -500, 500};
    const int count = 4;
    setBytes("F_S_N", &count, 4);
    setBytes("F_S_P", outline, 64);
    build(site, tables);
    // Model (400, 300): the outline point (500, 500).
    ExpectPoint(site.SnapPoint(CCoord(200, -200, 0)), 400, -300);
    // Model (350, 0), as near to (500, 500) as to (500, -500): the lower index, and never the centre.
    ExpectPoint(site.SnapPoint(CCoord(-100, -150, 0)), -600, -300);
}

TEST_F(SiteTest, ARectangleWithCentreLinesOrTheOutlineAlone)
{
    const double width = 3000, depth = 2000;
    zoomOut();
    CSite site;
    build(site, tables);
    grab([&] { site.DrawState(&tables, &view, 0); });
    EXPECT_EQ(inkedCount(), 0) << "no size, no outline: nothing";

    setBytes("F_S_W", &width, 8);
    setBytes("F_S_D", &depth, 8);
    build(site, tables);
    grab([&] { site.DrawState(&tables, &view, 0); });
    // Each place is sampled twice, first for the rectangle and then for the outline that replaces
    // it. At y = 600 the slanted edge has fallen 1600 / 2000 of the way from x = 1500 to 1000,
    // hence 1100.
    const struct {
        const char* name;
        double x, y;
        Rgb rectangle, outline;
    } pixels[] = {
        {"bottom edge", -800, -1000, kFrameColour, kFrameColour},
        {"left edge", -1500, 500, kFrameColour, kBlank},
        {"top edge", 1300, 1000, kFrameColour, kBlank},
        {"centre line across", -800, 0, kFrameColour, kBlank},
        {"centre line upward", 0, 600, kFrameColour, kBlank},
        {"inside", 600, 500, kBlank, kBlank},
        {"outside", 1800, 0, kBlank, kBlank},
        {"outline's slanted edge", 1100, 600, kBlank, kFrameColour},
        {"outline's closing edge", -1100, 600, kBlank, kFrameColour},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(colourNear(p.x, p.y), p.rectangle) << "rectangle: " << p.name;

    const double outline[8] = {-1500, -1000, 1500, -1000, 1000, 1000, -1000, 1000};
    const int count = 4;
    setBytes("F_S_N", &count, 4);
    setBytes("F_S_P", outline, 64);
    build(site, tables);
    grab([&] { site.DrawState(&tables, &view, 0); });
    for (const auto& p : pixels)
        EXPECT_EQ(colourNear(p.x, p.y), p.outline) << "outline: " << p.name;

    // The size and outline are still set, so an empty image can only come from this flag.
    view.m_bImage = 1;
    grab([&] { site.DrawState(&tables, &view, 0); });
    EXPECT_EQ(inkedCount(), 0) << "rendering into an image";
}

TEST_F(SiteTest, TheHighlightShowsThePartNearestThePoint)
{
    const double width = 3000, depth = 2000;
    setBytes("F_S_W", &width, 8);
    setBytes("F_S_D", &depth, 8);
    zoomOut();
    CSite site;
    build(site, tables);
    // The nearest grid index decides: an odd one, the middle of a side, colours that whole edge,
    // while an even one leaves the lines plain. A pick out of reach suppresses the plain rectangle
    // as well.
    const struct {
        const char* name;
        double px, py;              // the picked point
        double x, y;                // a pixel of the site
        Rgb colour;
    } cases[] = {
        {"bottom midpoint: its edge", 100, -950, -800, -1000, kTargetColour},
        {"bottom midpoint: the left edge stays", 100, -950, -1500, 500, kFrameColour},
        {"bottom midpoint: the centre line stays", 100, -950, -800, 0, kFrameColour},
        {"right midpoint: its edge", 1450, 100, 1500, 500, kTargetColour},
        {"right midpoint: the bottom edge stays", 1450, 100, -800, -1000, kFrameColour},
        {"corner: the lines stay", -1450, -950, -800, -1000, kFrameColour},

        {"far away: nothing", 9000, 9000, -800, -1000, kBlank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grab([&] { site.DrawStateAtPoint(&tables, &view, CCoord(c.px, c.py, 0), STATE_OWN); });
        EXPECT_EQ(colourNear(c.x, c.y), c.colour);
    }
    // Even indices 0, 4 and 8: only the point itself takes the target colour.
    const struct {
        double px, py;              // the picked point
        double x, y;                // the grid point marked
    } points[] = {{-1450, -950, -1500, -1000}, {20, 20, 0, 0}, {1450, 990, 1500, 1000}};
    for (const auto& p : points) {
        grab([&] { site.DrawStateAtPoint(&tables, &view, CCoord(p.px, p.py, 0), STATE_OWN); });
        EXPECT_TRUE(hasColourNear(p.x, p.y, kTargetColour)) << p.x << ", " << p.y;
        EXPECT_FALSE(hasColourNear(-800, -1000, kTargetColour)) << "no edge";
    }

    // An odd outline point stands for the edge between its neighbours.
    const double outline[8] = {-1500, -1000, 0, -1000, 1500, -1000, 0, 1000};
    const int count = 4;
    setBytes("F_S_N", &count, 4);
    setBytes("F_S_P", outline, 64);
    build(site, tables);
    grab([&] { site.DrawStateAtPoint(&tables, &view, CCoord(50, -950, 0), STATE_OWN); });
    EXPECT_EQ(colourNear(-800, -1000), kTargetColour);
    EXPECT_EQ(colourNear(800, -1000), kTargetColour);
    EXPECT_EQ(colourNear(750, 0), kFrameColour);
    EXPECT_EQ(colourNear(-750, 0), kFrameColour);
}

TEST_F(SiteTest, TheStoredFormRoundTripsWithoutTheFramePart)
{
    const double outline[6] = {1, 2, 3, 4, 5, 6};
    const double width = 3000, depth = 2000;
    const int count = 3;
    setBytes("F_S_W", &width, 8);
    setBytes("F_S_D", &depth, 8);
    setBytes("F_S_N", &count, 4);
    setBytes("F_S_P", outline, 48);
    CSite stored;
    build(stored, tables);

    const Bytes bytes = Stored([&](CArchive& ar) { stored.Serialize(ar); });
    // Width, depth, a four-byte count, then three doubles per point: 16 + 4 + 72 = 92 bytes. The
    // attribute holds only x and y; the archive adds a zero z.
    EXPECT_EQ(bytes, Doubles({3000, 2000}) + Ints({3}) + Doubles({1, 2, 0, 3, 4, 0, 5, 6, 0}));

    // A negative count loads as an empty outline without failure. The count of 1000000000 is
    // followed by a single point, which is kept before the archive runs out, so the list has to
    // grow as points are read.
    const struct {
        const char* name;
        Bytes input;
        double width;
        size_t points;
        int failure;   // the archive's cause, -1 for none
    } cases[] = {
        {"the stored site", bytes, 3000, 3, -1},
        {"no outline", Doubles({10, 20}) + Ints({0}), 10, 0, -1},
        {"a negative count", Doubles({10, 20}) + Ints({-4}), 10, 0, -1},
        {"a count past the end", Doubles({10, 20}) + Ints({1000000000}) + Doubles({1, 2, 3}), 10, 1,
         CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new site for each row, so no value can be left over from the row before.
        CSite loaded;
        EXPECT_EQ(LoadFailure(c.input, [&](CArchive& ar) { loaded.Serialize(ar); }), c.failure);
        EXPECT_EQ(loaded.width, c.width);
        EXPECT_EQ(loaded.Outline().size(), c.points);
        ExpectPoint(loaded.gridPoints[8], 0, 0);   // reading does not recompute the grid
    }
}
