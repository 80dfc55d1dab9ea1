// The hatch by clicked points: the boundary shown while the sheet asks, the hatch drawn inside it in the view,
// a cancelled sheet or a boundary of two points making nothing.
#include "CDR2D_Group.h"
#include "CDR2D_Line.h"
#include "DraftingFixture.h"
#include "PropertySheet.h"
#include "Wnd.h"

#include <cmath>
#include <utility>

namespace {

constexpr UINT kHatchByPoints = 37583;

std::string SizeText(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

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
        m_view2d->Invalidate();
        m_view2d->UpdateWindow();
        return AfxGrabWindowPixels(m_view2d->m_hWnd, &width, &height);
    }
    void ClickSquare()
    {
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(kHatchByPoints));
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}}) Click(x, y);
        Current()->InputId(50002);
    }

    HatchSettings m_hatch;
};

// Pattern 10 at 10 mm on paper: lines at 45° 10 drawing units apart at any drawing scale.
TEST_F(HatchCommandTest, FourClicksAndEnterHatchInsideTheBoundary)
{
    int width = 0, height = 0;
    const std::vector<COLORREF> before = Grab(width, height);
    const double size = 10.0 / Kernel().GetScale();
    m_responder.Then(kHatchByPoints, [&](CDialogDriver& d) {
        EXPECT_EQ(m_view2d->GetDisplayList().GetFeedback().GetCount(), 1) << "the closed boundary is shown";
        auto& sheet = dynamic_cast<CPropertySheet&>(d.Dialog());
        sheet.SetActivePage(1);
        CDialogDriver page(*sheet.GetActivePage());
        page.Choose(4501, 10);
        page.Type(4101, SizeText(size).c_str());
        d.Click(IDOK);
    });
    ClickSquare();
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(Prompt(), 20604) << "the command starts over";
    EXPECT_EQ(m_view2d->GetDisplayList().GetFeedback().GetCount(), 0) << "the boundary is taken away";
    const std::vector<CDR2D_Line*> lines = All<CDR2D_Line>();
    EXPECT_GE(lines.size(), 15u);
    EXPECT_EQ(TopLevel<CDR2D_Group>().size(), 1u) << "the hatch is one group";
    g_cDr2dObj.CancelCommand();   // the cursor cross goes with the command

    const std::vector<COLORREF> after = Grab(width, height);
    ASSERT_EQ(after.size(), before.size());
    const CDR2D_DisplayList& list = m_view2d->GetDisplayList();
    const POINT lowLeft = list.WorldToScreen(CDR2D_DisplayPoint(0, 0));
    const POINT upRight = list.WorldToScreen(CDR2D_DisplayPoint(100, 100));
    int inside = 0, outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            if (after[at] == before[at]) continue;
            const bool in = x > lowLeft.x + 2 && x < upRight.x - 2 && y > upRight.y + 2 && y < lowLeft.y - 2;
            const bool near = x >= lowLeft.x - 2 && x <= upRight.x + 2 && y >= upRight.y - 2 && y <= lowLeft.y + 2;
            if (in) ++inside;
            else if (!near) ++outside;
        }
    const int side = upRight.x - lowLeft.x;
    EXPECT_GT(inside, 5 * side) << "diagonals 10 apart drawn across the square";
    EXPECT_EQ(outside, 0) << "nothing drawn outside the boundary";
}

TEST_F(HatchCommandTest, LineHatchTakesTheSheetsSpacingAngleAndKind)
{
    m_responder.Then(kHatchByPoints, [&](CDialogDriver& d) {
        d.Type(4101, SizeText(25.0 / Kernel().GetScale()).c_str());
        d.Click(4402);
        d.Click(IDOK);
    });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(kHatchByPoints));
    for (const char* corner : {"10,10", "90,10", "90,90", "10,90"}) Type(corner);
    Current()->InputId(50002);
    const std::vector<CDR2D_Line*> lines = All<CDR2D_Line>();
    ASSERT_FALSE(lines.empty());
    for (const CDR2D_Line* pLine : lines) {
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        EXPECT_NEAR(a.x, b.x, 1e-9) << "vertical lines at 90°";
        EXPECT_NEAR(std::fmod(a.x + 1000.0, 25.0), 0.0, 1e-6) << "25 apart from the origin";
    }
    EXPECT_EQ(lines.size(), 3u) << "x = 25, 50, 75 inside the boundary";
}

TEST_F(HatchCommandTest, CancelOrTooFewPointsMakeNothing)
{
    m_responder.Then(kHatchByPoints, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    ClickSquare();
    EXPECT_TRUE(All<CDR2D_Line>().empty());
    EXPECT_EQ(m_view2d->GetDisplayList().GetFeedback().GetCount(), 0);
    Click(0, 0);
    Click(50, 50);
    Current()->InputId(50002);
    EXPECT_EQ(m_responder.Pending(), 0) << "two points open no sheet";
    EXPECT_EQ(Prompt(), 20604);
    EXPECT_TRUE(All<CDR2D_Line>().empty());
}

}   // namespace
