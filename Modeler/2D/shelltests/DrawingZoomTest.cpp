#include "EditingFixture.h"
#include "Geo2d.h"

#include <cmath>
#include <vector>

namespace {

using namespace editing_test;
using DrawingZoomTest = EditingFixture;

TEST_F(DrawingZoomTest, CopiesAreEnlargedClippedAndPutOnALayerOfTheirOwn)
{
    struct Case {
        double gap;
        double clippedEnd;   // x of the clipped line's outer end
    };
    const Case cases[] = {{0.0, 100 + std::sqrt(400.0 - 16.0)}, {5.0, 100 + std::sqrt(225.0 - 16.0)}};
    m_layer->m_nScaleNumerator = 1;
    m_layer->m_nScaleDenominator = 50;
    for (const Case& c : cases) {
        CObList selection;
        Select(selection, {Line(0, 0, 4, 0), Line(-20, 5, 20, 5), Line(0, -2, 30, -2)});
        auto* pCircle = new CDR2D_Arc(m_layer);
        const Geo2dPoint centre {8, 0, 0}, start {12, 0, 0};
        pCircle->Set(&centre, &start, &start, 0, 1);
        Add(pCircle);
        selection.AddTail(pCircle->GetDisplayPrim());
        const int before = int(m_doc->GetKernel().GetDrawLayers().size());
        const int last = m_doc->GetKernel().GetLastUsedLayerNumber();

        // R1 10 about the origin, R2 20 about (100, 100): twice as large.
        ASSERT_TRUE(m_view->DrawingZoom(37652, selection, D(0, 0), 10, D(50, 50), D(100, 100), 20, c.gap));
        ASSERT_EQ(int(m_doc->GetKernel().GetDrawLayers().size()), before + 1);
        CDR2D_Layer* pDetail = Layer(*m_doc, last + 1);
        ASSERT_NE(pDetail, nullptr);
        EXPECT_EQ(pDetail->GetName(), "部分拡大図");
        EXPECT_EQ(double(pDetail->m_nScaleDenominator) / pDetail->m_nScaleNumerator, 25.0) << "50 over 2";

        std::vector<Ends> lines;
        std::vector<CDR2D_Arc*> arcs;
        for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) {
            if (pEntity->GetLayer() != pDetail) continue;
            if (pEntity->GetType() == DR2D_TYPE_LINE) lines.push_back(EndsOf(pEntity));
            if (pEntity->GetType() == DR2D_TYPE_ARC) arcs.push_back(static_cast<CDR2D_Arc*>(pEntity));
        }
        bool whole = false, clipped = false, crossing = false;
        for (const Ends& e : lines) {
            whole = whole || SameSegment(e, {100, 100, 108, 100});
            clipped = clipped || SameSegment(e, {100, 96, c.clippedEnd, 96});
            crossing = crossing || std::fabs(e.y0 - 110) < 1e-6;
        }
        EXPECT_TRUE(whole) << c.gap;
        EXPECT_TRUE(clipped) << c.gap;
        EXPECT_FALSE(crossing) << "a line with both ends outside is left out";

        // The view circle of radius 20, and the circle of radius 8 about (116, 100) cut to the arc inside.
        int viewCircles = 0, pieces = 0;
        for (CDR2D_Arc* pArc : arcs) {
            if (std::fabs(pArc->GetRadius() - 20) < 1e-6) {
                ++viewCircles;
                continue;
            }
            ASSERT_NEAR(pArc->GetRadius(), 8, 1e-6);
            Geo2dPoint a, b;
            pArc->GetStartPoint(&a);
            pArc->GetEndPoint(&b);
            const Geo2dPoint p3 {100, 100, 0};
            EXPECT_NEAR(Geo2dDistanceXY(&a, &p3), 20 - c.gap, 1e-6);
            EXPECT_NEAR(Geo2dDistanceXY(&b, &p3), 20 - c.gap, 1e-6);
            EXPECT_GT(a.y, b.y) << "counter-clockwise from the top through the part inside, on the left";
            ++pieces;
        }
        EXPECT_EQ(viewCircles, 1);
        EXPECT_EQ(pieces, 1);

        EXPECT_NE(m_doc->Undo(&m_view->GetDisplayList()), -1);
        EXPECT_EQ(int(m_doc->GetKernel().GetDrawLayers().size()), before) << "one step takes the layer too";
        m_doc->GetKernel().SetHistoryMark("next");
        m_doc->GetKernel().CloseHistoryMark();
        for (POSITION position = selection.GetHeadPosition(); position;)
            Drop(static_cast<CDR2D_DisplayPrim*>(selection.GetNext(position))->GetEntity());
    }
}

TEST_F(DrawingZoomTest, EntitiesWithoutADrawLayerDoNotChooseTheReference)
{
    CDR2D_Layer* pTwo = Layer(*m_doc, 2);
    ASSERT_NE(pTwo, nullptr);
    pTwo->m_nScaleNumerator = 1;
    pTwo->m_nScaleDenominator = 10;
    m_doc->GetKernel().SetCurrentLayer(pTwo);
    CObList selection;
    CDR2D_Line* pLoose = Line(0, 0, 1, 0);
    pLoose->SetLayer(nullptr);
    Select(selection, {pLoose});
    ASSERT_TRUE(m_view->DrawingZoom(37652, selection, D(0, 0), 10, D(50, 50), D(100, 100), 10, 0));
    CDR2D_Layer* pDetail = Layer(*m_doc, m_doc->GetKernel().GetLastUsedLayerNumber());
    ASSERT_NE(pDetail, nullptr);
    EXPECT_EQ(double(pDetail->m_nScaleDenominator) / pDetail->m_nScaleNumerator, 10.0) << "the current layer's";
}

}  // namespace
