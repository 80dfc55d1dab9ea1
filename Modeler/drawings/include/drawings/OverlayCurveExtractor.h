// COverlayCurveExtractor: the extraction flavour of the drawing export. It works on the kernel's current body
// alone and makes overlay primitives (lines, arcs, polylines through a free curve's points; a free curve on a line
// or a circle a line or an arc, one that shrinks to a point nothing) on the target layer
// with pen colour 1, pen width 1 and the attribute as pen style, appended to the output list (mode 0) or added to
// it as a 2D database (any other mode). Its caller shows the progress panel the hidden-line pass reports on.
#pragma once

#include "drawings/CurveExtractor.h"

class C2DPrimitive;

class COverlayCurveExtractor : public CCurveExtractor {
public:
    explicit COverlayCurveExtractor(CModelerView* pView);

    // One section of the current body with the cut; a failure shows "断面の抽出に失敗しました。" and ends it.
    int ExtractSection(const dbSurface& cut) override;
    void AddCurve(const dbCurve& curve, int nAttribute) override;

    // The layer number every primitive made is put on.
    int m_nLayer = 0;

protected:
    void RunOutline() override;
    int SharpEdgeOption() const override { return 0x2B; }
    void MakeLine(const double start[3], const double end[3], int nAttribute) override;
    void MakeArc(const dbCvArc& arc, int nAttribute) override;
    CDlgProgress* Progress() const override;

    void AddProjected(const dbCurve& curve, const double plane[9], int nAttribute) override;

private:
    void MakePolyline(const dbCurve& curve, int nAttribute);
    void Emit(C2DPrimitive* pPrimitive, int nAttribute);
};
