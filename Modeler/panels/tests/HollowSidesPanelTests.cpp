// The panels of the hollows set by their side roundings and of the one-radius rounds: their OK rules, the lengths in
// the display unit, the flat hollow's two choices with their pictures, and the one radius alone.
#include "panels/DlgHollowRadius.h"
#include "panels/DlgHollowSides.h"
#include "Gdi.h"
#include "PanelFixture.h"

namespace {

TEST_F(PanelTest, SideHollowsEnableOkForRoundingsAndFlatsThatFit)
{
    // Typed into edits 4101 onwards: the roundings, then the flat hollow's height and width.
    const struct {
        int panel;
        std::vector<const char*> typed;
        bool ok;
    } cases[] = {
        {1571, {"4", "6"}, true},
        {1571, {"0", "6"}, false},
        {1571, {"4", "x"}, false},   // no number reads 0
        {1572, {"4", "6"}, true},
        {1572, {"4", "0"}, false},
        {1574, {"10", "8", "3", "2"}, true},
        {1574, {"3", "8", "3", "2"}, false},      // the rounding no wider than the flat beside it
        {1574, {"3.001", "8", "3", "2"}, true},
        {1574, {"10", "2", "3", "2"}, false},
        {1574, {"10", "8", "0", "2"}, false},     // a flat is needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel << " " << c.typed[0] << " " << c.typed[1]);
        CDlgHollow2 twoArcs;
        CDlgHollow3 stepped;
        CDlgHollow4 flat;
        CDlgHollow2& panel = c.panel == 1572 ? stepped : c.panel == 1574 ? flat : twoArcs;
        responder.Then(c.panel, [&](CDialogDriver& d) {
            for (size_t i = 0; i < c.typed.size(); ++i) d.Type(4101 + int(i), c.typed[i]);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(32727);
    }
}

TEST_F(PanelTest, SideHollowsShowTheirLengthsInTheDisplayUnitAndReturnTheirChoices)
{
    g_cSystemSettings.SetUnit(2);
    CDlgHollow3 stepped;
    stepped.m_dRoundL = 40;
    stepped.m_dRoundR = 60;
    stepped.m_nType = 1;
    responder.Then(1572, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "段しゃくり");
        EXPECT_EQ(d.Text(4101), "4.00");
        EXPECT_EQ(d.Check(4402), 1);
        d.Type(4102, "7");
        d.Click(4403);
        d.Click(IDOK);
    });
    ASSERT_EQ(stepped.DoModalWith(32908), IDOK);
    g_cSystemSettings.SetUnit(0);
    EXPECT_DOUBLE_EQ(stepped.m_dRoundL, 40);
    EXPECT_DOUBLE_EQ(stepped.m_dRoundR, 70);
    EXPECT_EQ(stepped.m_nType, 2);
}

// The colour of the picture at the point.
COLORREF PixelOf(UINT picture, int x, int y)
{
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(picture));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    const COLORREF colour = dc.GetPixel(x, y);
    dc.SelectObject(old);
    return colour;
}

TEST_F(PanelTest, FlatHollowShowsThePictureOfTheSideOfItsFlat)
{
    CDlgHollow4 flat;
    flat.m_dRoundL = flat.m_dRoundR = 10;
    flat.m_dFlatH = flat.m_dFlatW = 2;
    flat.m_nType = 1;
    flat.m_nSide = 1;
    responder.Then(1574, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4402), 1);
        EXPECT_EQ(d.Check(4405), 1);
        EXPECT_EQ(flat.PictureId(), 12055u);
        d.Click(4404);
        EXPECT_EQ(flat.PictureId(), 12054u);
        d.Click(4405);
        d.Click(IDOK);
    });
    ASSERT_EQ(flat.DoModalWith(32910), IDOK);
    EXPECT_EQ(flat.m_nType, 1);
    EXPECT_EQ(flat.m_nSide, 1);
    // The flat on the side face cuts the stone at the foot of the side's groove, the flat on the top face under the
    // top's: the two pictures differ there, stone in one and cut away in the other.
    const COLORREF stone = RGB(150, 150, 150), face = RGB(236, 233, 216);
    EXPECT_EQ(PixelOf(12054, 40, 22), face);
    EXPECT_EQ(PixelOf(12055, 40, 22), stone);
    EXPECT_EQ(PixelOf(12054, 27, 12), stone);
    EXPECT_EQ(PixelOf(12055, 27, 12), face);
}

TEST_F(PanelTest, OneRadiusPanelShowsTheRadiusAloneAndHidesTheVertexCheck)
{
    const struct {
        const char* typed;
        bool ok;
    } cases[] = {{"5", true}, {"0", false}, {"-1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CDlgHollowRadius2 panel;
        panel.m_bVertexStop = 1;
        responder.Then(1573, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(5057), "半径:");
            EXPECT_FALSE(d.IsVisible(4301));
            d.Type(4101, c.typed);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(32909, 20040, 3);
    }
    g_cSystemSettings.SetUnit(2);
    CDlgHollowRadius2 panel;
    responder.Then(1573, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "両しゃくり(半径)");
        EXPECT_EQ(d.Text(4101), "4.00");
        d.Type(4101, "2");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32909, 20040, 40), IDOK);
    g_cSystemSettings.SetUnit(0);
    EXPECT_DOUBLE_EQ(panel.m_dRadius, 20);
}

}  // namespace
