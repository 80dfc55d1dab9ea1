// CHandleGuide: the base of the guides whose handles the user drags (the cylinder, sphere and plane
// mappings). A drag ends with a last Drag at the button's place, and a handle is highlighted by drawing the
// guide, which then shows the handle's marker, as a rubber band into every view: drawn twice at the same
// place it is gone again.
#pragma once

#include "Lib/Primitive.h"

class CHandleGuide : public CDragPrimitive {
public:
    int EndDrag(UINT flags, CLine ray, CCoord cursor) override;
    int HighlightHandle(int handle, int on, CModelerDoc* doc, CDisplayTables* displayList, CLine ray,
                        CCoord cursor) override;

protected:
    CHandleGuide() = default;
    CHandleGuide(const CHandleGuide& other) = default;

    // The model point of the cursor for the active handle (where the ray meets the piece it drags, or the
    // cursor itself); may choose the drag mode.
    virtual CCoord DragPoint(const CLine& ray, const CCoord& cursor) = 0;
};
