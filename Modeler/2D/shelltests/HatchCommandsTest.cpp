// The hatch commands: by clicked points, the boundary shown while the sheet asks, the hatch drawn inside it in the
// view, a cancelled sheet or a boundary of two points making nothing; by region, the outline around a click
// hatched and a click outside any outline refused; the pieces chained end to end whichever way they run.
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "CommandIds.h"
#include "DraftingFixture.h"
#include "HatchCommands.h"
#include "MessageService.h"
#include "PropertySheet.h"
#include "Wnd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// Writes a number as it would be typed into a size field. Twelve significant digits keep the
// rounding far below the 1e-6 tolerances once the sheet's value is multiplied by the scale again.
std::string SizeText(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

// Gives each test default hatch settings and restores the live ones afterwards, since a sheet
// closed with OK may change the global set that the next command starts from.
class HatchCommandTest : public DraftingFixture {
protected:
    void SetUp() override
    {
        DraftingFixture::SetUp();
        m_hatch = g_cDr2dObj.m_hatch;
        g_cDr2dObj.m_hatch = HatchSettings();
    }
    void TearDown() override
    {
        g_cDr2dObj.m_hatch = m_hatch;
        DraftingFixture::TearDown();
    }

    std::vector<COLORREF> Grab(int& width, int& height)
    {
        // UpdateWindow paints at once instead of waiting for the message loop, so the grabbed
        // pixels show the current drawing.
        m_view2d->Invalidate();
        m_view2d->UpdateWindow();
        return AfxGrabWindowPixels(m_view2d->m_hWnd, &width, &height);
    }
    void ClickSquare()
    {
        // A failed ASSERT here leaves only this helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_HATCH_BY_POINTS));
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}}) Click(x, y);
        // Ends the point input. This opens the sheet, so the answer must have been queued on the
        // responder before ClickSquare() is called.
        Current()->InputId(50002);
    }

    HatchSettings m_hatch;
};

// Pattern 10 at 10 mm on paper: lines at 45° 10 drawing units apart at any drawing scale.
TEST_F(HatchCommandTest, FourClicksAndEnterHatchInsideTheBoundary)
{
    int width = 0, height = 0;
    const std::vector<COLORREF> before = Grab(width, height);
    // The sheet takes a paper size, which the scale turns into drawing units: at scale 50, typing
    // 0.2 gives 10 units.
    const double size = 10.0 / Kernel().GetScale();
    m_responder.Then(ID_2D_HATCH_BY_POINTS, [&](CDialogDriver& d) {
        EXPECT_EQ(m_view2d->GetDisplayList().GetFeedback().GetCount(), 1) << "the closed boundary is shown";
        auto& sheet = dynamic_cast<CPropertySheet&>(d.Dialog());
        // Field 4101 also exists on the page shown first, so the pattern page is activated and
        // driven on its own.
        sheet.SetActivePage(1);
        CDialogDriver page(*sheet.GetActivePage());
        page.Choose(4501, 10);
        page.Type(4101, SizeText(size).c_str());
        d.Click(IDOK);
    });
    ClickSquare();
    // Shows that the sheet really opened; if it had not, the checks inside the answer would never
    // have run.
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(Prompt(), 20604) << "the command starts over";
    EXPECT_EQ(m_view2d->GetDisplayList().GetFeedback().GetCount(), 0) << "the boundary is taken away";
    const std::vector<CDR2D_Line*> lines = All<CDR2D_Line>();
    // Diagonals 10 apart, counted from the one through the origin, reach 70.7 to either side in
    // this square: seven each way and the middle one, 15 in all.
    EXPECT_GE(lines.size(), 15u);
    EXPECT_EQ(TopLevel<CDR2D_Group>().size(), 1u) << "the hatch is one group";
    g_cDr2dObj.CancelCommand();   // the cursor cross goes with the command

    const std::vector<COLORREF> after = Grab(width, height);
    ASSERT_EQ(after.size(), before.size());
    const CDR2D_DisplayList& list = m_view2d->GetDisplayList();
    // Screen y grows downwards, so lowLeft has the larger y, and the tests below compare y the
    // other way round from x.
    const POINT lowLeft = list.WorldToScreen(CDR2D_DisplayPoint(0, 0));
    const POINT upRight = list.WorldToScreen(CDR2D_DisplayPoint(100, 100));
    int inside = 0, outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            if (after[at] == before[at]) continue;
            // A band of two pixels on either side of the boundary counts neither as inside nor as
            // outside, so line ends and rounding at the edge decide nothing.
            const bool in = x > lowLeft.x + 2 && x < upRight.x - 2 && y > upRight.y + 2 && y < lowLeft.y - 2;
            const bool near = x >= lowLeft.x - 2 && x <= upRight.x + 2 && y >= upRight.y - 2 && y <= lowLeft.y + 2;
            if (in) ++inside;
            else if (!near) ++outside;
        }
    const int side = upRight.x - lowLeft.x;
    // The 15 diagonals together span about 7 side lengths in x (100 for the middle one, 14.1 less
    // for each step away), so 5 leaves room for the skipped band while still requiring most of
    // them to be drawn.
    EXPECT_GT(inside, 5 * side) << "diagonals 10 apart drawn across the square";
    EXPECT_EQ(outside, 0) << "nothing drawn outside the boundary";
}

TEST_F(HatchCommandTest, LineHatchTakesTheSheetsSpacingAngleAndKind)
{
    m_responder.Then(ID_2D_HATCH_BY_POINTS, [&](CDialogDriver& d) {
        // Here the sheet's first page is used directly: 4101 is the line spacing, 25 drawing units
        // after scaling, and 4402 picks the vertical direction.
        d.Type(4101, SizeText(25.0 / Kernel().GetScale()).c_str());
        d.Click(4402);
        d.Click(IDOK);
    });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_HATCH_BY_POINTS));
    for (const char* corner : {"10,10", "90,10", "90,90", "10,90"}) Type(corner);
    Current()->InputId(50002);
    const std::vector<CDR2D_Line*> lines = All<CDR2D_Line>();
    ASSERT_FALSE(lines.empty());
    for (const CDR2D_Line* pLine : lines) {
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        EXPECT_NEAR(a.x, b.x, 1e-9) << "vertical lines at 90°";
        // The shift by 1000, a multiple of 25, keeps the value positive for fmod without changing
        // the remainder.
        EXPECT_NEAR(std::fmod(a.x + 1000.0, 25.0), 0.0, 1e-6) << "25 apart from the origin";
    }
    EXPECT_EQ(lines.size(), 3u) << "x = 25, 50, 75 inside the boundary";
}

TEST_F(HatchCommandTest, CancelOrTooFewPointsMakeNothing)
{
    m_responder.Then(ID_2D_HATCH_BY_POINTS, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    ClickSquare();
    EXPECT_TRUE(All<CDR2D_Line>().empty());
    EXPECT_EQ(m_view2d->GetDisplayList().GetFeedback().GetCount(), 0);
    // No new RouteCommand is needed: the command starts over after the cancelled sheet and takes
    // these clicks as a new boundary.
    Click(0, 0);
    Click(50, 50);
    Current()->InputId(50002);
    EXPECT_EQ(m_responder.Pending(), 0) << "two points open no sheet";
    EXPECT_EQ(Prompt(), 20604);
    EXPECT_TRUE(All<CDR2D_Line>().empty());
}

TEST_F(HatchCommandTest, RegionAroundAClickIsHatchedAndEmptySpaceRefused)
{
    CDR2D_DisplayPointArray corners;
    corners.Add(CDR2D_DisplayPoint(10, 10));
    corners.Add(CDR2D_DisplayPoint(90, 90));
    // Draws the rectangle from 10 to 90 whose outline the second click has to find.
    ASSERT_EQ(m_view2d->CreateLineOrRect(37631, corners), 1);
    CMessageRecorder messages;
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_HATCH_BY_REGION));
    EXPECT_EQ(Prompt(), 51120);
    // Outside the rectangle, so no outline surrounds it. The command reports this and keeps
    // asking, which lets the next click serve as the same argument.
    Click(200, 150);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "領域が認識できませんでした！");
    EXPECT_EQ(Prompt(), 51120) << "the argument waits";

    m_responder.Then(ID_2D_HATCH_BY_REGION, [&](CDialogDriver& d) {
        EXPECT_EQ(m_view2d->GetDisplayList().GetFeedback().GetCount(), 1) << "the region's outline is shown";
        d.Type(4101, SizeText(25.0 / Kernel().GetScale()).c_str());
        d.Click(4402);
        d.Click(IDOK);
    });
    Click(50, 50);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(Prompt(), 51120) << "the command starts over";
    std::vector<double> hatched;
    for (const CDR2D_Line* pLine : All<CDR2D_Line>()) {
        // The drawing may also hold lines that are not hatching, so only those owned by a hatch
        // group count. A line without a group gives a null cast and is skipped.
        const auto* pGroup = dynamic_cast<const CDR2D_Group*>(pLine->GetOwnerGroup());
        if (!pGroup || pGroup->GetGroupType() != CDR2D_Group::kHatchGroup) continue;
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        // Every hatch line must cross the whole region, from y = 10 to 90; min and max are used
        // because either end may be stored first.
        EXPECT_NEAR(std::min(a.y, b.y), 10.0, 1e-6);
        EXPECT_NEAR(std::max(a.y, b.y), 90.0, 1e-6);
        hatched.push_back(a.x);
    }
    // The order in which the lines are made is not part of the check, so they are sorted to
    // compare the first and last with x = 25 and 75.
    std::sort(hatched.begin(), hatched.end());
    ASSERT_EQ(hatched.size(), 3u);
    EXPECT_NEAR(hatched[0], 25.0, 1e-6);
    EXPECT_NEAR(hatched[2], 75.0, 1e-6);
}

// An ellipse halved by a line bounds the region too: the hatch lines run from the line or the ellipse to the
// ellipse, on the side of the click.
TEST_F(HatchCommandTest, AnEllipseBoundsARegion)
{
    // Centre (50, 50) with half-axes 40 and 20, so the ellipse covers x = 10 to 90 and y = 30 to
    // 70. The vertical line at x = 50 cuts it in two, and the click at x = 70 picks the right
    // half.
    ASSERT_EQ(m_view2d->CreateEllipse(37619, CDR2D_DisplayPoint(50, 50), 0.0, 40, 20, 0, 0), 1);
    CDR2D_DisplayPointArray ends;
    ends.Add(CDR2D_DisplayPoint(50, 0));
    ends.Add(CDR2D_DisplayPoint(50, 100));
    ASSERT_EQ(m_view2d->CreateLineOrRect(37561, ends), 1);
    // Counted after the dividing line is drawn, so the final check shows that the command added
    // hatch lines and no others.
    const size_t before = All<CDR2D_Line>().size();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_HATCH_BY_REGION));
    m_responder.Then(ID_2D_HATCH_BY_REGION, [&](CDialogDriver& d) {
        d.Type(4101, SizeText(10.0 / Kernel().GetScale()).c_str());
        d.Click(4402);
        d.Click(IDOK);
    });
    Click(70, 50);
    EXPECT_EQ(m_responder.Pending(), 0);
    int hatched = 0;
    for (const CDR2D_Line* pLine : All<CDR2D_Line>()) {
        const auto* pGroup = dynamic_cast<const CDR2D_Group*>(pLine->GetOwnerGroup());
        if (!pGroup || pGroup->GetGroupType() != CDR2D_Group::kHatchGroup) continue;
        ++hatched;
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        for (const Geo2dPoint& p : {a, b}) {
            // Equals 1 on the ellipse. A hatch line at x = 60, for example, should end at y = 50 ±
            // 19.36: 0.25² + 0.968² = 1. Ends at x = 50 pass as lying on the dividing line.
            const double onEllipse = std::pow((p.x - 50) / 40, 2) + std::pow((p.y - 50) / 20, 2);
            EXPECT_TRUE(std::fabs(onEllipse - 1) < 0.01 || std::fabs(p.x - 50) < 1e-6)
                << p.x << "," << p.y << ": on the ellipse or the line";
            EXPECT_GE(p.x, 50 - 1e-6) << "the click's half";
        }
    }
    EXPECT_GT(hatched, 0);
    EXPECT_EQ(All<CDR2D_Line>().size(), before + size_t(hatched));
}

// Pieces as the region finder gives them: entities out of any store, each owning its primitive.
class Pieces {
public:
    void Line(double x1, double y1, double x2, double y2)
    {
        auto* pLine = new CDR2D_Line(nullptr);
        const Geo2dPoint a{x1, y1, 0.0}, b{x2, y2, 0.0};
        pLine->Set(&a, &b, 0, 1);
        pLine->SetDisplayPrim(new CDR2D_DisplayPrim(pLine));
        m_entities.emplace_back(pLine);
        m_list.AddTail(pLine->GetDisplayPrim());
    }
    const CObList& List() const { return m_list; }

private:
    std::vector<std::unique_ptr<CDR2D_Entity>> m_entities;
    CObList m_list;
};

TEST(HatchRegionChain, PiecesJoinWhicheverWayTheyRun)
{
    using P = std::vector<std::pair<double, double>>;
    // A shared corner enters the chain once, so three joined pieces give four points, and a closed
    // outline is not needed. A piece meeting the front is put before the first point, turned round
    // if necessary. Across a gap both ends are kept: (10, 0) and (11, 1) are 1.41 apart. In the
    // last case both ends of the piece are 7.07 from both ends of the chain, so none is nearest
    // and the piece is dropped.
    const struct {
        const char* name;
        std::vector<std::array<double, 4>> pieces;
        P chain;
    } cases[] = {
        {"in order", {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"reversed at the end", {{0, 0, 10, 0}, {10, 10, 10, 0}}, {{0, 0}, {10, 0}, {10, 10}}},
        {"met at the front", {{0, 0, 10, 0}, {0, 0, 0, 10}}, {{0, 10}, {0, 0}, {10, 0}}},
        {"met at the front by its end", {{0, 0, 10, 0}, {0, 10, 0, 0}}, {{0, 10}, {0, 0}, {10, 0}}},
        {"nearest the end, a gap kept", {{0, 0, 10, 0}, {11, 1, 11, 10}}, {{0, 0}, {10, 0}, {11, 1}, {11, 10}}},
        {"no nearest end left out", {{0, 0, 10, 0}, {5, 5, 5, -5}}, {{0, 0}, {10, 0}}},
    };
    for (const auto& c : cases) {
        Pieces pieces;
        for (const auto& l : c.pieces) pieces.Line(l[0], l[1], l[2], l[3]);
        CDR2D_DisplayPointArray polygon;
        ChainPieces(pieces.List(), polygon);
        // Stops the test on a wrong length, as the loop below indexes the expected chain by the
        // polygon's size.
        ASSERT_EQ(polygon.GetSize(), int(c.chain.size())) << c.name;
        for (int i = 0; i < polygon.GetSize(); ++i) {
            EXPECT_NEAR(polygon[i].GetX(), c.chain[std::size_t(i)].first, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(polygon[i].GetY(), c.chain[std::size_t(i)].second, 1e-9) << c.name << " " << i;
        }
    }
}

}   // namespace
