// The copies of a selection that follow the cursor while a move or copy waits for its destination: turned and
// scaled about the base as the command will, drawn over the drawing as live primitives of the view. Each copy
// is brought to the cursor when the view's paint draws it; the copy command's preview gives way to waiting
// input, so a large selection follows the mouse without lag.
#pragma once

#include "2D/CDR2D_DisplayPoint.h"

#include <cstddef>
#include <vector>

class CDR2D_DisplayList;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CObList;

class MovePreview {
public:
    MovePreview() = default;
    ~MovePreview() { Clear(); }
    MovePreview(const MovePreview&) = delete;
    MovePreview& operator=(const MovePreview&) = delete;

    // Copies of the selection's entities (plain groups by their children) turned by the angle and scaled about
    // the base; none below a scale of 1e-6 or without a display list. Shown at once, or from the first Follow
    // or ScaleAbout on.
    void Build(const CObList& selection, double dScale, double dAngle, const CDR2D_DisplayPoint& base,
               CDR2D_DisplayList* pList, bool bShowNow, bool bGiveWay = false);
    // The copies moved on to the drawing point.
    void Follow(const CDR2D_DisplayPoint& to);
    // The copies scaled by the factor about the fixed point.
    void ScaleAbout(const CDR2D_DisplayPoint& fixed, double dFactor);
    void Clear();
    int GetCount() const { return int(m_primitives.size()); }

private:
    void Collect(CDR2D_Entity* pEntity);
    void Show();
    // Primitive i's entity moved to the last point.
    void CatchUp(std::size_t i);

    std::vector<CDR2D_Entity*> m_copies;
    std::vector<CDR2D_DisplayPrim*> m_primitives;
    std::vector<CDR2D_DisplayPoint> m_placed;   // the point each primitive's entity was last moved to
    CDR2D_DisplayList* m_pList = nullptr;
    CDR2D_DisplayPoint m_last;
    bool m_bGiveWay = false;
};
