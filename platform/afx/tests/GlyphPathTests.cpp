// Glyph outlines read back through a path: figures per contour, closed, where the glyph is drawn, following one
// another at the current position.
#include "Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Starts inside out, so the first Add sets all four edges; a box that no point was added to keeps
// left above right. The edges are the extreme coordinates themselves: right is the largest x
// added, not one past it.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void Add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

struct Path {
    std::vector<POINT> points;
    // One type byte per point, at the same index as in points.
    std::vector<BYTE> types;

    int Figures() const { return int(std::count(types.begin(), types.end(), PT_MOVETO)); }
    // Takes in the control points of curves as well as their ends, so the box can be larger than
    // the drawn curve but not smaller.
    Box Bounds() const
    {
        Box box;
        for (const POINT& p : points) box.Add(p.x, p.y);
        return box;
    }
};

// A DC without a picture of its own (as the outline command makes one) with a font of the cell.
struct PathCanvas {
    CDC dc;
    CFont font;
    CFont* old = nullptr;

    PathCanvas(const char* face, int cellHeight, int width, int weight = FW_NORMAL)
    {
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(font.CreateFont(cellHeight, width, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 2, 6, face));
        old = dc.SelectObject(&font);
    }
    // Runs before the members are destroyed, so the font is out of the DC before it goes.
    ~PathCanvas() { dc.SelectObject(old); }

    // The path of the characters, each drawn at the current position.
    Path Outline(const std::vector<CString>& characters)
    {
        dc.MoveTo(0, 0);
        dc.BeginPath();
        // With TA_UPDATECP the coordinates passed to TextOut are ignored: drawing starts at the
        // position set by MoveTo and moves it on by the advance.
        dc.SetTextAlign(TA_UPDATECP);
        for (const CString& character : characters) dc.TextOut(0, 0, character);
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.EndPath();
        Path path;
        // Without buffers the call returns the number of points, or -1 when there is no finished
        // path; -1 becomes an empty Path here.
        const int count = dc.GetPath(nullptr, nullptr, 0);
        path.points.resize(std::size_t(std::max(count, 0)));
        path.types.resize(path.points.size());
        if (count > 0) {
            EXPECT_EQ(dc.GetPath(path.points.data(), path.types.data(), count), count);
        }
        return path;
    }
};

TEST(GlyphPath, EachContourIsOneFigureClosedAtItsLastPoint)
{
    // The contours the Mincho face's glyph table holds for each character.
    const struct {
        const char* text;
        int contours;
    } cases[] = {{"一", 1}, {"口", 2}, {"山", 1}, {"田", 5}, {"A", 2}};
    for (const auto& c : cases) {
        PathCanvas canvas("ＭＳ 明朝", 1000, 500);
        const Path path = canvas.Outline({c.text});
        EXPECT_EQ(path.Figures(), c.contours) << c.text;
        ASSERT_FALSE(path.types.empty()) << c.text;
        EXPECT_EQ(path.types.front(), PT_MOVETO) << c.text;
        for (std::size_t i = 0; i < path.types.size(); ++i) {
            // A figure's last point is the final one of the path or the one before the next
            // PT_MOVETO. With types move, line, line, move, the point at index 2 is last. The size
            // test comes first so that the index stays in range.
            const bool last = i + 1 == path.types.size() || path.types[i + 1] == PT_MOVETO;
            const BYTE kind = BYTE(path.types[i] & ~PT_CLOSEFIGURE);
            EXPECT_TRUE(kind == PT_MOVETO || kind == PT_LINETO || kind == PT_BEZIERTO) << c.text << " " << i;
            // Checked both ways: the last point must carry the closing flag and the points before
            // it must not.
            EXPECT_EQ((path.types[i] & PT_CLOSEFIGURE) != 0, last) << c.text << " " << i;
        }
        const Box box = path.Bounds();
        EXPECT_GE(box.top, 0) << c.text << ": inside the cell below the reference point";
        EXPECT_LE(box.bottom, 1000) << c.text;
        EXPECT_GE(box.left, 0) << c.text;
    }
}

TEST(GlyphPath, TheOutlineCoversWhatTheGlyphDraws)
{
    CDC picture;
    ASSERT_TRUE(picture.CreateMemoryDC(200, 200));
    CFont font;
    ASSERT_TRUE(font.CreateFont(160, 80, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 3, 6, "ＭＳ 明朝"));
    CFont* old = picture.SelectObject(&font);
    picture.SetBkMode(TRANSPARENT);
    picture.TextOut(10, 10, "口");
    picture.SelectObject(old);
    Box ink;
    // Anything not pure white counts as ink, partly covered edge pixels included.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (picture.GetPixel(x, y) != RGB(255, 255, 255)) ink.Add(x, y);

    PathCanvas canvas("ＭＳ 明朝", 160, 80);
    // Outline starts at the origin, so the path is made by hand here from (10, 10), where the
    // picture's character was drawn.
    canvas.dc.MoveTo(10, 10);
    const Path path = [&] {
        canvas.dc.BeginPath();
        canvas.dc.SetTextAlign(TA_UPDATECP);
        canvas.dc.TextOut(0, 0, "口");
        canvas.dc.EndPath();
        Path p;
        const int count = canvas.dc.GetPath(nullptr, nullptr, 0);
        p.points.resize(std::size_t(count));
        p.types.resize(std::size_t(count));
        canvas.dc.GetPath(p.points.data(), p.types.data(), count);
        return p;
    }();
    const Box outline = path.Bounds();
    EXPECT_NEAR(outline.left, ink.left, 2);
    // Ink edges are pixel indices while outline edges lie between pixels: ink in columns 20 to 29
    // has right 29 but its outline ends at 30, hence the added one.
    EXPECT_NEAR(outline.right, ink.right + 1, 2);
    EXPECT_NEAR(outline.top, ink.top, 2);
    EXPECT_NEAR(outline.bottom, ink.bottom + 1, 2);
}

TEST(GlyphPath, CharactersFollowAtTheCurrentPositionAndASpaceOnlyMovesIt)
{
    PathCanvas single("ＭＳ 明朝", 1000, 500);
    const Path one = single.Outline({"一"});
    const int advance = single.dc.GetTextExtent("一").cx;
    const int space = single.dc.GetTextExtent("　").cx;
    EXPECT_GT(advance, 0);

    PathCanvas row("ＭＳ 明朝", 1000, 500);
    const Path two = row.Outline({"一", "　", "一"});
    ASSERT_EQ(two.Figures(), 2) << "the full-width space adds no figure";
    ASSERT_EQ(two.points.size(), 2 * one.points.size());
    for (std::size_t i = 0; i < one.points.size(); ++i) {
        // The second character's points come after the first's in the same order, so point i pairs
        // with point size + i, shifted right by both advances. With 1000 for each, x 40 comes back
        // as 2040.
        const POINT& later = two.points[one.points.size() + i];
        EXPECT_EQ(later.x, one.points[i].x + advance + space) << i;
        EXPECT_EQ(later.y, one.points[i].y) << i;
    }
}

TEST(GlyphPath, AVerticalFaceLaysFullWidthGlyphsOnTheirSide)
{
    PathCanvas flat("ＭＳ 明朝", 1000, 500);
    const Box across = flat.Outline({"一"}).Bounds();
    PathCanvas vertical("@ＭＳ 明朝", 1000, 500);
    const Box along = vertical.Outline({"一"}).Bounds();
    // The character is one long thin stroke, so the proportions of its box tell which way it lies.
    EXPECT_GT(across.right - across.left, 4 * (across.bottom - across.top));
    EXPECT_GT(along.bottom - along.top, 4 * (along.right - along.left)) << "turned a quarter, to stand in a column";
}

TEST(GlyphPath, APathIsReadOnlyOnceEndedAndIntoBuffersThatHoldIt)
{
    PathCanvas canvas("ＭＳ 明朝", 100, 50);
    EXPECT_EQ(canvas.dc.GetPath(nullptr, nullptr, 0), -1) << "no path yet";
    EXPECT_FALSE(canvas.dc.EndPath());
    canvas.dc.BeginPath();
    canvas.dc.TextOut(0, 0, "口");
    EXPECT_EQ(canvas.dc.GetPath(nullptr, nullptr, 0), -1) << "still open";
    canvas.dc.EndPath();
    const int count = canvas.dc.GetPath(nullptr, nullptr, 0);
    ASSERT_GT(count, 0);
    std::vector<POINT> points(static_cast<std::size_t>(count));
    std::vector<BYTE> types(static_cast<std::size_t>(count));
    // A buffer one point short fails outright instead of receiving part of the path.
    EXPECT_EQ(canvas.dc.GetPath(points.data(), types.data(), count - 1), -1);
}

}  // namespace
