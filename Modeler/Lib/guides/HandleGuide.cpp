/*
 * Supplies the default end of a drag, which is one more Drag, and a highlight step that raises the
 * highlighting flag just for the rubber-band draw.
 */
#include "Lib/HandleGuide.h"

#include "Lib/DisplayTables.h"
#include "Lib/PrimitivePolyline.h"

int CHandleGuide::EndDrag(UINT flags, CLine ray, CCoord cursor) { return Drag(flags, ray, cursor); }

int CHandleGuide::HighlightHandle(int handle, int on, CModelerDoc*, CDisplayTables* displayList, CLine ray,
                                  CCoord cursor)
{
    // Set before DragPoint is called, because a guide may choose its plane by the active handle.
    activeHandle = handle;
    highlighting = 1;
    if (on)
        dragPoint = DragPoint(ray, cursor);
    if (displayList)
        displayList->DrawRubberBand(this, nullptr);
    highlighting = 0;
    return 1;
}
