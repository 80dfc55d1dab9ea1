// CTopologyView: the selected items dragged out as an element list, and elements dropped on the pane: a body
// or a work frame is copied into the model or the body under the cursor, a shell moved (or copied with the
// Control key) into the body under the cursor.
#include "shell/TopologyView.h"

#include "Lib/Element.h"
#include "ElementDragData.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "OleDataSource.h"
#include "shell/ModelerView.h"

#include <algorithm>

namespace {

std::vector<CId> DroppedIds(COleDataObject* data)
{
    // The list stays empty when there is no data object or it lacks the element format, so callers
    // need only test for an empty result.
    std::vector<BYTE> bytes;
    std::vector<CId> ids;
    if (data && data->GetData(ElementIdFormat(), bytes)) ReadElementIds(bytes.data(), bytes.size(), ids);
    return ids;
}

}  // namespace

void CTopologyView::OnBeginDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    StartDrag();
}

// Starts a drag only if the selection holds a single kind that may be dragged; otherwise it
// returns DROPEFFECT_NONE. Refused kinds are reported before mixed ones, so a body selected with
// an edge gets the edge message.
DROPEFFECT CTopologyView::StartDrag()
{
    std::vector<CId> ids = GetSelectedIds();
    if (ids.empty()) return DROPEFFECT_NONE;
    bool kinds[ELEM_SHELL + 1] = {};
    m_dropEffect = DROPEFFECT_NONE;
    for (const CId& id : ids) {
        // The kind is used as an index into kinds, so anything outside 0..ELEM_SHELL must be
        // turned away first. No message is shown for it.
        if (id.kind < 0 || id.kind > ELEM_SHELL) return DROPEFFECT_NONE;
        kinds[id.kind] = true;
        // Kept in a member because OnDragEnter and OnDragOver return it while the drag is over
        // this pane. Frames and bodies offer a copy, shells a move.
        m_dropEffect |= id.kind == ELEM_FRAME || id.kind == ELEM_BODY ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    // Kinds that cannot be dragged, in the order they are told.
    static constexpr struct {
        int kind;
        const char* message;
    } kRefused[] = {
        {ELEM_MODEL, "モデルはドラッグ対象にできません。"},   {ELEM_LOOP, "面はドラッグ対象にできません。"},
        {ELEM_EDGE, "稜線はドラッグ対象にできません。"},      {ELEM_VERTEX, "頂点はドラッグ対象にできません。"},
        {ELEM_GUIDESEAM, "補助線はドラッグ対象にできません。"}, {ELEM_GUIDEPOINT, "補助点はドラッグ対象にできません。"},
    };
    // Each kind in the table indexes kinds, so an entry added there must also lie within
    // 0..ELEM_SHELL.
    for (const auto& refused : kRefused)
        if (kinds[refused.kind]) {
            AfxMessageBox(refused.message, MB_OK);
            return DROPEFFECT_NONE;
        }
    if (std::count(std::begin(kinds), std::end(kinds), true) > 1) {
        AfxMessageBox("異なる種類をドラッグ対象にできません。", MB_OK);
        return DROPEFFECT_NONE;
    }
    COleDataSource source;
    source.CacheData(ElementIdFormat(), WriteElementIds(ids));
    return source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &GetTreeCtrl());
}

// A dragged body goes to the root wherever the cursor is. Other kinds need a body under the cursor
// or an item directly below one: pointing at a shell finds its body, but only one level is
// climbed, so a deeper item gives null.
HTREEITEM CTopologyView::DropTargetAt(CPoint point, int draggedKind) const
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    if (draggedKind == ELEM_BODY) return tree.GetRootItem();
    const auto isBody = [&tree](HTREEITEM item) {
        int image = -1, selected = -1;
        return item && tree.GetItemImage(item, image, selected) && image == TOPO_BODY;
    };
    HTREEITEM item = tree.HitTest(point);
    if (isBody(item)) return item;
    HTREEITEM parent = item ? tree.GetParentItem(item) : nullptr;
    return isBody(parent) ? parent : nullptr;
}

DROPEFFECT CTopologyView::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!pDataObject || !pDataObject->IsDataAvailable(ElementIdFormat()))
        return CMultiTreeView::OnDragEnter(pDataObject, dwKeyState, point);
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : m_dropEffect;
}

DROPEFFECT CTopologyView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    const std::vector<CId> ids = DroppedIds(pDataObject);
    // The last id stands for the whole list, as StartDrag lets only one kind through. Without a
    // target the base class decides the effect.
    HTREEITEM target = ids.empty() ? nullptr : DropTargetAt(point, ids.back().kind);
    if (!target) return CMultiTreeView::OnDragOver(pDataObject, dwKeyState, point);
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : m_dropEffect;
}

BOOL CTopologyView::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (!pDataObject || !pDataObject->IsDataAvailable(ElementIdFormat()))
        return CMultiTreeView::OnDrop(pDataObject, dropEffect, point);
    CModelerDoc* document = GetDocument();
    const std::vector<CId> ids = DroppedIds(pDataObject);
    // FALSE reports that nothing was dropped, here and when no target is found.
    if (!document || ids.empty()) return FALSE;
    HTREEITEM target = DropTargetAt(point, ids.back().kind);
    if (!target) return FALSE;
    CId targetId = GetItemId(target);
    targetId.model = 0;
    for (CId id : ids) {
        id.model = 0;
        // A shell dropped with effect MOVE (2) has no COPY bit (1) and is moved; with Control held
        // the effect is COPY and it is copied. Bodies and frames are copied whatever the effect.
        if ((dropEffect & DROPEFFECT_COPY) || id.kind == ELEM_BODY || id.kind == ELEM_FRAME)
            document->CopyElementTo(id, targetId);
        else
            document->MoveShellTo(id, targetId);
    }
    return TRUE;
}
