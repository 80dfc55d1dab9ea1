#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "CDr2dViewTransform.h"

#include <gtest/gtest.h>

namespace {

// A view of 800 × 600 pixels on a drawing of A4 across at 1:50.
class ViewTransformTest : public ::testing::Test {
protected:
    ViewTransformTest()
    {
        m_kernel.AssignScale(1, 50);
        m_kernel.SetPaperWidth(297);
        m_kernel.SetPaperHeight(210);
        m_list.SetViewportSize(800, 600);
    }
    void Visible(double* width, double* height, double* cx, double* cy) const
    {
        m_list.GetVisibleSize(width, height);
        m_list.GetCenter(cx, cy);
    }

    CDR2D_Kernel m_kernel;
    CDR2D_DisplayList m_list;
    CDr2dObj m_settings;
    CDr2dViewTransform m_view {m_list, &m_kernel, m_settings};
};

TEST_F(ViewTransformTest, ThePaperWithAMarginOfOnePercent)
{
    ASSERT_TRUE(m_view.ZoomToPaper());
    double width = 0, height = 0, cx = 0, cy = 0;
    Visible(&width, &height, &cx, &cy);
    EXPECT_DOUBLE_EQ(width, 297 * 50 * 1.02);
    EXPECT_DOUBLE_EQ(cx, 297 * 50 / 2.0);
    EXPECT_DOUBLE_EQ(cy, 210 * 50 / 2.0);
    EXPECT_EQ(m_list.GetViewHistoryCount(), 1);
    EXPECT_TRUE(m_view.ZoomPrevious());
    EXPECT_FALSE(m_view.ZoomPrevious()) << "the history is empty";
}

TEST_F(ViewTransformTest, ScrollingByAQuarterOrAWholeWidth)
{
    const struct {
        UINT id;
        double dx, dy;   // in visible widths and heights
    } cases[] = {{37512, 0.25, 0}, {37513, -0.25, 0}, {37514, 0, 0.25}, {37515, 0, -0.25}, {37516, 1, 0}, {37519, 0, -1}};
    for (const auto& c : cases) {
        double width = 0, height = 0, cx = 0, cy = 0;
        Visible(&width, &height, &cx, &cy);
        ASSERT_TRUE(m_view.ScrollView(c.id)) << c.id;
        double w2 = 0, h2 = 0, x2 = 0, y2 = 0;
        Visible(&w2, &h2, &x2, &y2);
        EXPECT_DOUBLE_EQ(x2 - cx, c.dx * width) << c.id;
        EXPECT_DOUBLE_EQ(y2 - cy, c.dy * height) << c.id;
    }
}

TEST_F(ViewTransformTest, ZoomAboutTheCursorKeepsThePointUnderIt)
{
    m_settings.m_display.zoomAboutCursor = 1;
    const CDR2D_DisplayPoint cursor(100, 500);
    const POINT before = m_list.WorldToScreen(cursor);
    ASSERT_TRUE(m_view.ZoomIn(37506, &cursor));
    EXPECT_DOUBLE_EQ(m_list.GetZoom(), 2.0);
    const POINT after = m_list.WorldToScreen(cursor);
    EXPECT_NEAR(after.x, before.x, 1);
    EXPECT_NEAR(after.y, before.y, 1);
    ASSERT_TRUE(m_view.ZoomOut(37507, &cursor));
    EXPECT_DOUBLE_EQ(m_list.GetZoom(), 1.0);

    m_settings.m_display.zoomInTenths = 0;
    EXPECT_FALSE(m_view.ZoomIn(37506, &cursor)) << "a zoom factor of 0 does nothing";
}

TEST_F(ViewTransformTest, TheWheelZoomsAboutTheCursorAndIgnoresAFastSpinBack)
{
    const CDR2D_DisplayPoint cursor(200, 100);
    const struct {
        int delta, step;
        bool changed;
        double zoom;
    } cases[] = {
        {120, 1, true, 1.1},
        {-1200, 1, false, 1.1},   // factor 0: nothing
        {-1200, 2, false, 1.1},   // factor -1: nothing
        {-120, 1, true, 1.1 * 0.9},
    };
    for (const auto& c : cases) {
        const POINT before = m_list.WorldToScreen(cursor);
        EXPECT_EQ(m_view.ZoomByWheel(c.delta, c.step, &cursor, FALSE) != 0, c.changed) << c.delta;
        EXPECT_NEAR(m_list.GetZoom(), c.zoom, 1e-9) << c.delta;
        const POINT after = m_list.WorldToScreen(cursor);
        EXPECT_NEAR(after.x, before.x, 1) << c.delta;
        EXPECT_NEAR(after.y, before.y, 1) << c.delta;
    }
    EXPECT_EQ(m_list.GetViewHistoryCount(), 0);
    m_view.ZoomByWheel(120, 1, nullptr, TRUE);
    EXPECT_EQ(m_list.GetViewHistoryCount(), 1);
}

TEST_F(ViewTransformTest, WindowAndPanIgnoreDegeneratePoints)
{
    EXPECT_FALSE(m_view.ZoomToRect(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(100, 0)));
    EXPECT_TRUE(m_view.ZoomToRect(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(100, 50)));
    EXPECT_FALSE(m_view.PanByPoints(CDR2D_DisplayPoint(3, 3), CDR2D_DisplayPoint(3, 3)));
    double width = 0, height = 0, cx = 0, cy = 0;
    Visible(&width, &height, &cx, &cy);
    EXPECT_TRUE(m_view.PanByPoints(CDR2D_DisplayPoint(10, 0), CDR2D_DisplayPoint(0, 5)));
    double w2 = 0, h2 = 0, x2 = 0, y2 = 0;
    Visible(&w2, &h2, &x2, &y2);
    EXPECT_DOUBLE_EQ(x2, cx + 10);
    EXPECT_DOUBLE_EQ(y2, cy - 5);
}

TEST_F(ViewTransformTest, LayerScalesCountBadWordsAsTheDrawingsScale)
{
    auto* pLayer = new CDR2D_Layer(1, "1", 0);
    m_kernel.AddDrawLayer(pLayer, 1);
    m_kernel.SetCurrentLayer(pLayer);
    const struct {
        int numerator, denominator;
        double to;   // 10 drawing units on the layer
    } cases[] = {{1, 100, 20}, {1, 50, 10}, {0, 100, 10}, {1, -5, 10}};
    for (const auto& c : cases) {
        pLayer->m_nScaleNumerator = c.numerator;
        pLayer->m_nScaleDenominator = c.denominator;
        double value = 10;
        m_view.ScaleToLayer(&value);
        EXPECT_DOUBLE_EQ(value, c.to) << c.numerator << "/" << c.denominator;
        m_view.ScaleFromLayer(&value);
        EXPECT_DOUBLE_EQ(value, 10) << c.numerator << "/" << c.denominator;
    }
}

TEST_F(ViewTransformTest, RulerLabelSteps)
{
    const struct {
        double e, m, step;
    } cases[] = {
        {100000, 100, 20000},
        {10000, 100, 2000},
        {1000, 100, 100},   // the series stops at 500 after sixteen steps: the pitch
        {1e-12, 0, 5e-9},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(CDr2dViewTransform::RulerLabelStep(c.e, c.m), c.step) << c.e;
}

}  // namespace
