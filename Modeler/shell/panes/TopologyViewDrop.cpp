// CTopologyView: elements dropped on the pane: a body or a work frame is copied into the model or the body
// under the cursor, a shell moved (or copied with the Control key) into the body under the cursor.
#include "TopologyView.h"

#include "Element.h"
#include "ElementDragData.h"
#include "ModelerDoc.h"
#include "ModelerView.h"

namespace {

std::vector<CId> DroppedIds(COleDataObject* data)
{
    std::vector<BYTE> bytes;
    std::vector<CId> ids;
    if (data && data->GetData(ElementIdFormat(), bytes)) ReadElementIds(bytes.data(), bytes.size(), ids);
    return ids;
}

}  // namespace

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
    if (!document || ids.empty()) return FALSE;
    HTREEITEM target = DropTargetAt(point, ids.back().kind);
    if (!target) return FALSE;
    CId targetId = GetItemId(target);
    targetId.model = 0;
    for (CId id : ids) {
        id.model = 0;
        if ((dropEffect & DROPEFFECT_COPY) || id.kind == ELEM_BODY || id.kind == ELEM_FRAME)
            document->CopyElementTo(id, targetId);
        else
            document->MoveShellTo(id, targetId);
    }
    return TRUE;
}
