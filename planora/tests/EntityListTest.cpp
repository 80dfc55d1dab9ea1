// The entity list of a drawing: insertion, the walk over enabled entities, the bounding
// rectangle, drawing all entities, and the background contrast of the drawing options.
#include "CADDB.h"
#include "CircleData.h"
#include "DimensionData.h"
#include "EntityFixtures.h"
#include "GroupData.h"
#include "LineData.h"
#include "TextData.h"

#include <gtest/gtest.h>

namespace {

// Allocated with new because the tests hand the line to a list or group and do not delete it
// themselves.
CLineData* Line(double x1, double y1, double x2, double y2, LONG layer = 1)
{
    auto* line = new CLineData(CDPoint(x1, y1), CDPoint(x2, y2));
    line->SetLayer(layer);
    return line;
}

// Scale mode 1 is set together with the numerator and denominator, so Layer(5, 0, 2, 1) is a black
// layer at 2:1.
CLayerData Layer(LONG number, COLORREF colour, DWORD numerator = 1, DWORD denominator = 1)
{
    CLayerData layer;
    layer.m_nLayerNo = number;
    layer.m_crColor = colour;
    layer.m_nScaleMode = 1;
    layer.m_nScaleNumerator = LONG(numerator);
    layer.m_nScaleDenominator = LONG(denominator);
    return layer;
}

}  // namespace

TEST(EntityList, InsertionNumbersCountsAndMeasures)
{
    CCADDB db;
    CCADOption options;
    EXPECT_EQ(db.InsertList(options, Line(1, 1, 5, 5)), 1);
    EXPECT_EQ(db.InsertHeadList(options, Line(-2, 0, 0, 0)), 1);
    // The number with its high bit set is negative as a LONG. The entity is counted and numbered
    // like the others, but its corner at (100, 100) does not reach the list's rectangle.
    EXPECT_EQ(db.InsertList(options, Line(0, 0, 100, 100, LONG(0x80000001))), 1);   // a guide line
    auto* empty = new CTextData;   // no rectangle: the list's stays
    EXPECT_EQ(db.InsertAfterList(options, db.GetHeadPosition(), empty), 1);
    EXPECT_EQ(db.GetCount2(), 4);
    EXPECT_EQ(db.GetNextSerial(), 4);
    // Sequence numbers follow the order of insertion from 0, not the place in the list: the text
    // stands second but was inserted fourth.
    EXPECT_EQ(empty->GetSequence(), 3);
    EXPECT_EQ(db.GetMinMax(), CDRect(-2, 0, 5, 5));
    // Both rectangles have corners in reverse order. The first lies within (-2, 0, 5, 5) and
    // changes nothing; the second covers x 6 to 7 and y -1 to 8, which moves the top to -1 and the
    // far corner to (7, 8).
    db.UpdateMinMax(CDRect(5, 5, 1, 1));
    db.UpdateMinMax(CDRect(7, 8, 6, -1));
    EXPECT_EQ(db.GetMinMax(), CDRect(-2, -1, 7, 8));
}

TEST(EntityList, AnnotationsLoseTheirLineTypeAndGroupsRebuildTheirRectangle)
{
    CCADDB db;
    CCADOption options;
    auto* dimension = new CDimensionData;
    // The style is set before insertion, since it is the insertion that puts it back to 0. The
    // plain line below keeps its 3.
    dimension->SetPenStyle(3);
    db.InsertList(options, dimension);
    EXPECT_EQ(dimension->GetPenStyle(), 0);
    auto* line = Line(0, 0, 1, 1);
    line->SetPenStyle(3);
    db.InsertHeadList(options, line);
    EXPECT_EQ(line->GetPenStyle(), 3);
    auto* group = new CGroupData;
    group->ListData().AddTail(Line(2, 2, 9, 9));   // past AddTail: the cache is stale
    db.InsertList(options, group);
    EXPECT_EQ(group->cMinMax(), CDRect(2, 2, 9, 9));
}

TEST(EntityList, TheWalkSkipsDisabledEntities)
{
    CCADDB db;
    CCADOption options;
    CLineData* lines[4];
    for (int i = 0; i < 4; ++i) {
        lines[i] = Line(i, 0, i, 1);
        db.InsertList(options, lines[i]);
    }
    lines[0]->Enable(0);
    lines[2]->Enable(0);
    POSITION position = db.GetHeadPosition();   // on a disabled entity
    EXPECT_EQ(db.GetAt2(position), nullptr);
    // GetNext2 steps over the disabled entity it stands on, returns lines[1] and leaves the
    // position on lines[3], already past the disabled lines[2]. That is why the next call ends the
    // walk with a null position.
    EXPECT_EQ(db.GetNext2(position), lines[1]);
    EXPECT_EQ(db.GetAt2(position), lines[3]);
    EXPECT_EQ(db.GetNext2(position), lines[3]);
    EXPECT_EQ(position, nullptr);
    position = db.GetTailPosition2();
    EXPECT_EQ(db.GetPrev2(position), lines[3]);
    EXPECT_EQ(db.GetPrev2(position), lines[1]);
    EXPECT_EQ(position, nullptr);
    lines[1]->Enable(0);
    lines[3]->Enable(0);
    // The list still holds its four lines; the functions ending in 2 treat it as empty because
    // none is enabled.
    EXPECT_EQ(db.IsEmpty2(), 1);
    EXPECT_EQ(db.GetHeadPosition2(), nullptr);
    EXPECT_EQ(db.GetTailPosition2(), nullptr);
    DrawingCanvas canvas;
    db.AllDraw(canvas.dc, canvas.options);
    EXPECT_TRUE(canvas.dc.GetCallLog().empty());
}

TEST(EntityList, AllDrawLeavesGuideLayersOutAndDrawsWithTheCopyMix)
{
    DrawingCanvas canvas(100, 100);
    CCADDB db;
    db.InsertList(canvas.options, Line(10, 10, 90, 10));
    db.InsertList(canvas.options, Line(10, 50, 90, 50, LONG(0x80000001)));
    // A mix other than copy is set beforehand, so that the check below shows AllDraw changing it.
    canvas.dc.SetROP2(R2_XORPEN);
    db.AllDraw(canvas.dc, canvas.options);
    EXPECT_EQ(canvas.Count(CDrawCall::polyline), 1u);
    EXPECT_EQ(canvas.dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(canvas.dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(canvas.Pixel(50, 10), RGB(0, 0, 0));
    // The walk still gives the guide line.
    POSITION position = db.GetHeadPosition2();
    db.GetNext2(position);
    EXPECT_NE(db.GetNext2(position), nullptr);
}

TEST(EntityList, RecalculatingOnlyWidensTheRectangle)
{
    CCADDB db;
    CCADOption options;
    auto* line = Line(2, 2, 10, 10);
    db.InsertList(options, line);
    db.InsertList(options, new CTextData);   // no rectangle: adds nothing
    // End() gives access to the point itself, so the list does not learn of the change. The
    // recalculation joins the line's new extent to the old rectangle, and the corner stays at (10,
    // 10) instead of shrinking to (4, 4).
    line->End() = CDPoint(4, 4);
    db.ReCalcMinMax();
    EXPECT_EQ(db.GetMinMax(), CDRect(2, 2, 10, 10));
}

TEST(BackgroundContrast, PenAndLayerColoursEqualToABlackOrWhiteBackgroundSwap)
{
    struct Case {
        COLORREF background, pen, layer;
        COLORREF penAfter, layerAfter;
    };
    // White on white turns black and black on black turns white, while the red layer on black
    // stays. Grey on grey stays too: equality alone is not enough, the background must be pure
    // black or white.
    const Case cases[] = {
        {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), 0, 0},
        {0, 0, RGB(255, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0)},
        {RGB(128, 128, 128), RGB(128, 128, 128), RGB(128, 128, 128), RGB(128, 128, 128), RGB(128, 128, 128)},
    };
    for (const Case& c : cases) {
        CCADOption options;
        options.m_crBackground = c.background;
        options.m_LayerDataBase.InsertList(Layer(3, c.layer));
        CGroupData group;
        auto* line = Line(0, 0, 1, 1, 3);
        line->SetPenColor(c.pen);
        group.AddTail(line, options);
        // The call gets the group, yet the line inside it must change, and so must the colour of
        // layer 3 in the options' own layer list.
        options.ChangeElmPenColor(&group);
        EXPECT_EQ(line->GetPenColor(), c.penAfter);
        EXPECT_EQ(options.m_LayerDataBase.GetAt2(3)->m_crColor, c.layerAfter);
    }
}

TEST(BackgroundContrast, AnEntityOnAMissingLayerMovesToTheFirstLayerOfTheDrawingsScale)
{
    CCADOption options;
    options.m_crBackground = RGB(255, 255, 255);
    options.m_DrawInfo.m_nScaleNumerator = 2;
    options.m_DrawInfo.m_nScaleDenominator = 1;
    options.m_LayerDataBase.InsertList(Layer(2, 0, 1, 1));
    options.m_LayerDataBase.InsertList(Layer(5, 0, 2, 1));
    CLineData line(CDPoint(0, 0), CDPoint(1, 1));
    line.SetLayer(9);
    // Layer 9 is not in the list. Layer 2 comes first but has scale 1:1, so the line goes to layer
    // 5, whose 2:1 equals the drawing's scale.
    options.ChangeElmPenColor(&line);
    EXPECT_EQ(line.GetLayer(), 5);
    CCADOption bare;
    line.SetLayer(9);
    bare.ChangeElmPenColor(&line);
    EXPECT_EQ(line.GetLayer(), 9);   // no drawing layer at all
}
