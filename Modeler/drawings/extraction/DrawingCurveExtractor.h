// CDrawingCurveExtractor: the extraction flavour of drawing generation. Lines, arcs and free curves become
// drafting entities on the target layer, appended to the output list: a free curve that lies on a line becomes a
// line, one on a circle an arc, one on an ellipse an ellipse or elliptic arc, one that shrinks to a point
// nothing. The outline and hidden-line passes end by merging duplicates. Its ExtractOutline shows the progress panel for its whole run.
#pragma once

#include "drawings/CurveExtractor.h"

#include <memory>
#include <vector>

class CDR2D_Entity;
class CDR2D_Layer;
struct ProjectedShape;

class CDrawingCurveExtractor : public CCurveExtractor {
public:
    explicit CDrawingCurveExtractor(CModelerView* pView);
    ~CDrawingCurveExtractor() override;

    int ExtractOutline(const tagViewPlane& plane) override;
    // The section of every shown shell's faces with the cut, projected onto the cut's plane.
    int ExtractSection(const dbSurface& cut) override;
    void AddCurve(const dbCurve& curve, int nAttribute) override;

    CDR2D_Layer* m_pLayer = nullptr;

protected:
    void RunOutline() override;
    int SharpEdgeOption() const override { return 0x29; }
    void MakeLine(const double start[3], const double end[3], int nAttribute) override;
    void MakeArc(const dbCvArc& arc, int nAttribute) override;
    CDlgProgress* Progress() const override { return m_pProgress.get(); }
    void AddProjected(const dbCurve& curve, const double plane[9], int nAttribute) override;

private:
    // The bodies the outline and section passes go through, in number order.
    std::vector<int> Bodies() const;
    void OutlineOfShell(int body, int shell, const double box[6]);
    // The entity of the curve's shape (ProjectedShape.h); a free curve only when it has none of the others.
    void MakeFreeCurve(const dbCurve& curve, int nAttribute);
    void MakeEllipse(const ProjectedShape& shape, int nAttribute);
    void Emit(CDR2D_Entity* pEntity);

    std::unique_ptr<CDlgProgress> m_pProgress;
};

// Merges the duplicates among the drafting entities of the list, in list order: of two coinciding curves on one
// layer the one with the nonzero attribute (else the later one) goes; collinear lines of one attribute that
// overlap or touch become one; a hidden line lying wholly within a visible one goes. Removed entities leave their
// group and are deleted.
void MergeDuplicateEntities(CObList& list);
