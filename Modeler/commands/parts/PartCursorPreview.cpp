/*
 * Holds one captured picture of a part and shows it at the cursor, in the form the simulation
 * value selects: 2 uses drag lists kept by the document's display list, 1 uses eight box corners
 * kept here. IsCaptured tells the caller whether Capture is needed, Show moves the picture and
 * Discard drops both forms.
 */
#include "commands/PartCursorPreview.h"

#include "framework/BoxFeedback.h"
#include "framework/ElementRef.h"
#include "KitModel.h"
#include "Lib/DisplayList.h"
#include "Lib/IdArray.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "stone/StoneFrames.h"

bool CPartCursorPreview::IsCaptured(CModelerDoc& document, int simulation) const
{
    if (simulation != 2) return m_corners.has_value();
    const CDisplayList* list = document.GetDisplayList();
    // Any count but zero passes here, while Discard takes only a positive one as shown.
    return list && list->m_nDragLists != 0;
}

bool CPartCursorPreview::Capture(CModelerView& view, const std::vector<int>& bodies, int simulation)
{
    CModelerDoc* document = view.GetDocument();
    CDisplayList* list = document ? document->GetDisplayList() : nullptr;
    if (!list || bodies.empty()) return false;
    if (simulation == 2) {
        CIdArray ids;
        // Writing at index GetSize() appends, so the array grows by one for each body.
        for (int body : bodies) ids.ElementAt(ids.GetSize()) = CId(kKindBody, rbMCurrent(), body, 0, 0);
        return list->BuildDragLists(ids, view.GetViewport(), 1) != 0;
    }
    if (simulation != 1) return false;
    std::array<CCoord, 8> corners{};
    // The box comes from the first body alone.
    if (GetBodyStoneBoxCorners(*document, bodies.front(), corners, 1)) m_corners = corners;
    return m_corners.has_value();
}

void CPartCursorPreview::Show(CModelerDoc& document, const CCoord& point, int simulation)
{
    CDisplayList* list = document.GetDisplayList();
    if (!list) return;
    if (simulation == 2) {
        const CCoord shown = list->m_ptDragOffset;
        list->m_ptDragOffset = point;
        // Redrawn only when the offset changes, or a still cursor would keep asking for redraws.
        if (point.x != shown.x || point.y != shown.y || point.z != shown.z) document.RedrawViews();
    } else if (simulation == 1 && m_corners) {
        DrawBoxFeedback(*list, *m_corners, point);
    }
}

void CPartCursorPreview::Discard(CModelerDoc* document)
{
    bool shown = m_corners.has_value();
    m_corners.reset();
    if (!document) return;
    if (CDisplayList* list = document->GetDisplayList()) {
        shown = shown || list->m_nDragLists > 0;
        list->DeleteDragLists();
    }
    // Only a preview on the screen needs the views drawn again.
    if (shown) document->RedrawViews();
}
