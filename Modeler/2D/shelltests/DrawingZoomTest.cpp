/*
 * Checks how DrawingZoom enlarges what lies inside a circle into a detail drawn elsewhere.
 * Selected entities are scaled by the ratio of the two radii, moved to the new centre, clipped to
 * the target circle less a gap, and put on a layer created for the purpose. The tests tell the
 * copies from their sources by that layer, whose number is one above the last used. Cases that run
 * in a loop undo the zoom and drop their sources before the next one starts.
 */
#include "2D/CDR2D_Ellipse.h"
#include "EditingFixture.h"
#include "2D/Geo2d.h"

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
    // The third line, at y = -2, lands at y = 96, 4 below the centre. It is cut where the clip
    // circle has that height: with radius 20 at 100 + sqrt(400 - 16), about 119.6, and with a gap
    // of 5, so radius 15, at 100 + sqrt(225 - 16), about 114.5.
    const Case cases[] = {{0.0, 100 + std::sqrt(400.0 - 16.0)}, {5.0, 100 + std::sqrt(225.0 - 16.0)}};
    m_layer->m_nScaleNumerator = 1;
    m_layer->m_nScaleDenominator = 50;
    for (const Case& c : cases) {
        CObList selection;
        // One line lies inside the circle of radius 10, one passes through it with both ends
        // outside, and one leaves it at one end.
        Select(selection, {Line(0, 0, 4, 0), Line(-20, 5, 20, 5), Line(0, -2, 30, -2)});
        auto* pCircle = new CDR2D_Arc(m_layer);
        const Geo2dPoint centre {8, 0, 0}, start {12, 0, 0};
        // Equal start and end points make a full circle. With radius 4 about (8, 0) it reaches
        // from x = 4 to 12 and so crosses the circle of radius 10.
        pCircle->Set(&centre, &start, &start, 0, 1);
        Add(pCircle);
        selection.AddTail(pCircle->GetDisplayPrim());
        const int before = int(m_doc->GetKernel().GetDrawLayers().size());
        // Both values must be read before the zoom, which adds a layer and so changes them.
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
            // The source entities are still in the drawing, so the copies are picked out by their
            // layer.
            if (pEntity->GetLayer() != pDetail) continue;
            if (pEntity->GetType() == DR2D_TYPE_LINE) lines.push_back(EndsOf(pEntity));
            if (pEntity->GetType() == DR2D_TYPE_ARC) arcs.push_back(static_cast<CDR2D_Arc*>(pEntity));
        }
        bool whole = false, clipped = false, crossing = false;
        for (const Ends& e : lines) {
            whole = whole || SameSegment(e, {100, 100, 108, 100});
            clipped = clipped || SameSegment(e, {100, 96, c.clippedEnd, 96});
            // The line at y = 5 would land at y = 110, so any copy at that height means it was not
            // left out.
            crossing = crossing || std::fabs(e.y0 - 110) < 1e-6;
        }
        EXPECT_TRUE(whole) << c.gap;
        EXPECT_TRUE(clipped) << c.gap;
        EXPECT_FALSE(crossing) << "a line with both ends outside is left out";

        // The view circle of radius 20, and the circle of radius 8 about (116, 100) cut to the arc inside.
        int viewCircles = 0, pieces = 0;
        for (CDR2D_Arc* pArc : arcs) {
            // The view circle keeps its radius of 20 whatever the gap. The gap shortens just the
            // clipped copies, whose ends lie at 20 or 15 from the centre.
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
            // Without a gap the circles meet at about (118.5, 107.6) and (118.5, 92.4). The arc
            // must start at the upper point and run through (108, 100). Swapped ends would
            // describe the part outside.
            EXPECT_GT(a.y, b.y) << "counter-clockwise from the top through the part inside, on the left";
            ++pieces;
        }
        EXPECT_EQ(viewCircles, 1);
        EXPECT_EQ(pieces, 1);

        EXPECT_NE(m_doc->Undo(&m_view->GetDisplayList()), -1);
        EXPECT_EQ(int(m_doc->GetKernel().GetDrawLayers().size()), before) << "one step takes the layer too";
        m_doc->GetKernel().SetHistoryMark("next");
        m_doc->GetKernel().CloseHistoryMark();
        // GetNext moves the position on before the entity is dropped, so the loop does not depend
        // on the dropped entity's item.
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
    // Both radii are 10, so the magnification is 1 and the detail takes the reference scale
    // unchanged. The loose line has no layer to give one, which leaves the current layer's 1/10.
    ASSERT_TRUE(m_view->DrawingZoom(37652, selection, D(0, 0), 10, D(50, 50), D(100, 100), 10, 0));
    CDR2D_Layer* pDetail = Layer(*m_doc, m_doc->GetKernel().GetLastUsedLayerNumber());
    ASSERT_NE(pDetail, nullptr);
    EXPECT_EQ(double(pDetail->m_nScaleDenominator) / pDetail->m_nScaleNumerator, 10.0) << "the current layer's";
}

// Ellipses and elliptic arcs are enlarged with the rest and cut where they leave the circle; what is kept is
// the part inside, an elliptic arc between two points of the clip circle.
TEST_F(DrawingZoomTest, EllipsesAreClippedToTheCircle)
{
    struct Case {
        const char* what;
        double cx, cy, rotation, ax, ay;
        bool arc;
        double start, end;   // of an elliptic arc, in the ellipse's own frame
        int pieces;          // what the detail holds of it
        bool whole;          // kept as it is (enlarged)
    };
    // The turned ellipse has its half axis of 14 along y, so it leaves the circle at top and
    // bottom and its two long sides remain as separate pieces. The last one spans x = 11 to 13,
    // beyond the radius of 10, and leaves no piece, yet the zoom still succeeds and makes its
    // layer.
    const Case cases[] = {
        {"a full ellipse inside", 0, 0, 0.3, 3, 2, false, 0, 0, 1, true},
        {"an elliptic arc inside", 0, 0, 0, 5, 3, true, 0, kPi, 1, true},
        {"a full ellipse across the circle", 8, 0, 0, 4, 1, false, 0, 0, 1, false},
        {"a turned ellipse through the circle", 0, 0, kPi / 2, 14, 1, false, 0, 0, 2, false},
        {"an elliptic arc outside", 12, 0, 0, 1, 1, true, 0, kPi, 0, false},
    };
    for (const Case& c : cases) {
        auto* pEllipse = new CDR2D_Ellipse(m_layer);
        const Geo2dPoint centre {c.cx, c.cy, 0};
        ASSERT_TRUE(pEllipse->Set(c.arc, &centre, c.rotation, c.ax, c.ay, c.start, c.end, 0, 1)) << c.what;
        Add(pEllipse);
        CObList selection;
        selection.AddTail(pEllipse->GetDisplayPrim());
        const int last = m_doc->GetKernel().GetLastUsedLayerNumber();
        ASSERT_TRUE(m_view->DrawingZoom(37652, selection, D(0, 0), 10, D(50, 50), D(100, 100), 20, 0)) << c.what;
        CDR2D_Layer* pDetail = Layer(*m_doc, last + 1);
        ASSERT_NE(pDetail, nullptr);
        std::vector<CDR2D_Ellipse*> pieces;
        for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities())
            if (pEntity->GetLayer() == pDetail && pEntity->GetType() == DR2D_TYPE_ELLIPSE)
                pieces.push_back(static_cast<CDR2D_Ellipse*>(pEntity));
        ASSERT_EQ(int(pieces.size()), c.pieces) << c.what;
        const Geo2dPoint p3 {100, 100, 0};
        for (CDR2D_Ellipse* pPiece : pieces) {
            Geo2dPoint at;
            pPiece->GetCenter(&at);
            // A point p lands at 100 + 2p, so a centre at x = 8 moves to 116. Clipping changes
            // neither the centre nor the axes, and a piece still describes the whole enlarged
            // ellipse.
            EXPECT_NEAR(at.x, 100 + 2 * c.cx, 1e-6) << c.what;
            EXPECT_NEAR(at.y, 100 + 2 * c.cy, 1e-6) << c.what;
            EXPECT_NEAR(pPiece->GetAxisX(), 2 * c.ax, 1e-6) << c.what;
            EXPECT_NEAR(pPiece->GetAxisY(), 2 * c.ay, 1e-6) << c.what;
            // A full ellipse that is cut becomes an arc, while one kept whole stays what it was.
            EXPECT_EQ(pPiece->IsArc(), c.whole ? int(c.arc) : 1) << c.what;
            Geo2dPoint a, b;
            pPiece->GetStartPoint(&a);
            pPiece->GetEndPoint(&b);
            if (!c.whole) {
                EXPECT_NEAR(Geo2dDistanceXY(&a, &p3), 20, 1e-6) << c.what << ": starts on the clip circle";
                EXPECT_NEAR(Geo2dDistanceXY(&b, &p3), 20, 1e-6) << c.what << ": ends on it";
            }
            // Every point of what was kept lies within the circle.
            for (int i = 0; i < pPiece->GetPieceCount(); ++i) {
                // Ends on the circle do not show which side was kept, since the part outside has
                // the same ends. The middle of each part does.
                Geo2dPoint middle;
                ASSERT_TRUE(Geo2dCurvePosition(pPiece->GetPartAt(i), 0.5, &middle));
                EXPECT_LT(Geo2dDistanceXY(&middle, &p3), 20 + 1e-6) << c.what;
            }
        }
        EXPECT_NE(m_doc->Undo(&m_view->GetDisplayList()), -1);
        m_doc->GetKernel().SetHistoryMark("next");
        m_doc->GetKernel().CloseHistoryMark();
        Drop(pEllipse);
    }
}

}  // namespace
