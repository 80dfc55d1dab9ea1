// A drawing file written from a 3D document's 2D overlay by the framed writers opens as a drawing.
#include "2D/DrawingFile.h"
#include "2D/OverlayDrawingFile.h"

#include "Archive.h"
#include "Lib/C2DDataBase.h"
#include "Lib/C2DLayer.h"
#include "Lib/C2DShapes.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "MemFile.h"
#include "RecordStream.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(OverlayDrawingFile, OpensWithItsLinesArcsAndCirclesOnTheirLayers)
{
    CDrawInfo info;
    C2DLayerDataBase layers;
    C2DDataBase elements;
    // The three shapes are added in the order line, arc, circle, and the checks below count on
    // finding them at entity indexes 0, 1 and 2.
    auto* line = new C2DLine;
    line->m_start = C2DPoint(10, 20);
    line->m_end = C2DPoint(110, 20);
    line->SetLayer(2);
    line->SetPenWidth(1);
    elements.Add(line);
    auto* arc = new C2DArc;
    arc->m_centre = C2DPoint(50, 50);
    arc->m_start = C2DPoint(60, 50);
    arc->m_end = C2DPoint(50, 60);
    // The radius agrees with the points: (60, 50) and (50, 60) both lie 10 from the centre (50,
    // 50).
    arc->m_dRadius = 10;
    arc->SetLayer(3);
    elements.Add(arc);
    auto* circle = new C2DCircle;
    circle->m_centre = C2DPoint(200, 100);
    circle->m_dRadius = 25;
    circle->SetLayer(3);
    elements.Add(circle);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteOverlayDrawing(ar, info, layers, elements);
        // The archive buffers its output, so it is closed before the memory file is rewound and
        // read.
        ar.Close();
    }
    EXPECT_EQ(layers.CountLayers(0), 21) << "the default layers are written";
    file.SeekToBegin();

    CDR2D_Kernel kernel;
    CString error;
    ASSERT_TRUE(ReadQdwStream(file, "overlay.qdw", kernel, error)) << error;
    EXPECT_EQ(kernel.GetPaperWidth(), 420);
    // Fatal, because the lookups below index entities 0 to 2 without a further check.
    ASSERT_EQ(kernel.GetEntities().size(), 3u);

    auto* pLine = dynamic_cast<CDR2D_Line*>(kernel.GetEntities()[0]);
    ASSERT_TRUE(pLine);
    EXPECT_EQ(pLine->GetLayer()->GetNumber(), 2);
    // No layer was named here; the name read back carries the layer's number.
    EXPECT_EQ(pLine->GetLayer()->GetName(), "レイヤ_2");
    Geo2dPoint end;
    pLine->GetEndPoint(&end);
    EXPECT_EQ(end.x, 110);

    // An arc and a full circle both come back as CDR2D_Arc; IsArc tells them apart, 1 for the arc
    // and 0 for the circle.
    const struct {
        const char* name;
        std::size_t index;
        double x, y, radius;
        int isArc;
    } arcs[] = {{"arc", 1, 50, 50, 10, 1}, {"circle", 2, 200, 100, 25, 0}};
    for (const auto& c : arcs) {
        auto* pArc = dynamic_cast<CDR2D_Arc*>(kernel.GetEntities()[c.index]);
        ASSERT_TRUE(pArc) << c.name;
        Geo2dPoint centre;
        pArc->GetCenter(&centre);
        EXPECT_EQ(centre.x, c.x) << c.name;
        EXPECT_EQ(centre.y, c.y) << c.name;
        // The tolerance admits rounding in the radius, while the centres must match exactly.
        EXPECT_NEAR(pArc->GetRadius(), c.radius, 1e-9) << c.name;
        EXPECT_EQ(pArc->IsArc(), c.isArc) << c.name;
        EXPECT_EQ(pArc->GetLayer()->GetNumber(), 3) << c.name;
    }
}
