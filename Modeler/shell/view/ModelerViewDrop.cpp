// CModelerView: layers and parts dragged onto the view. The element under the cursor, of the kind the pick
// mode chooses, is found by the view's element picker, highlighted while a layer is dragged over it and takes
// the layer when it is dropped there. Parts dragged from the
// catalogue are previewed while they are dragged over the view and put into the model where they are
// dropped, each path of the data in order, the drop point found by the view's point picker as a picked
// point (snapped by the pick filter).
#include "shell/ModelerView.h"

#include "AfxException.h"
#include "Archive.h"
#include "framework/ElementPickCommand.h"
#include "Lib/GLViewport.h"
#include "Lib/Layer.h"
#include "MemFile.h"
#include "shell/ModelerDoc.h"
#include "PartsDragData.h"
#include "shell/SystemSettings.h"
#include "framework/ViewPickCommand.h"

namespace {

// The layer the data carry; FALSE, leaving layer alone, when they do not read as one.
BOOL ReadLayer(COleDataObject* data, CLayer& layer)
{
    std::vector<BYTE> bytes;
    if (!data->GetData(LayerFormat(), bytes) || bytes.empty()) return FALSE;
    try {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        CLayer read;
        read.Serialize(ar);
        layer.Copy(read);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// The part paths the data carry; empty when they do not read as a path list.
std::vector<CString> ReadPartPaths(COleDataObject* data)
{
    std::vector<BYTE> bytes;
    std::vector<CString> paths;
    if (!data->GetData(PartsFileFormat(), bytes) || !ReadPartsDragBlock(bytes.data(), bytes.size(), paths)) return {};
    return paths;
}

}  // namespace

CLIPFORMAT PartsFileFormat()
{
    static const CLIPFORMAT format = RegisterClipboardFormat("Q3D-PARTSFILE-PATH");
    return format;
}

CLIPFORMAT ElementIdFormat()
{
    static const CLIPFORMAT format = RegisterClipboardFormat("Q3D-ELEMENT-ID");
    return format;
}

CLIPFORMAT LayerFormat()
{
    static const CLIPFORMAT format = RegisterClipboardFormat("Q3D-LAYER");
    return format;
}

void CModelerView::TrackPartDrop(unsigned event, CPoint point)
{
    NoteCursorPoint(point);
    m_pPartDropCommand->HandleEvent(this, event, 0, point.x, point.y);
    m_pPartDropCommand->GetLastPoint(m_cursorPoint);
}

void CModelerView::MarkDropTarget(const CId& target)
{
    CModelerDoc* document = GetDocument();
    if (!document || target.IsEqual(m_dropElement)) return;
    if (m_dropElement.kind != 0) document->UnhighlightElement(m_dropElement);
    m_dropElement = target;
    if (m_dropElement.kind != 0) document->HighlightElement(m_dropElement);
    Redraw();
}

DROPEFFECT CModelerView::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (pDataObject->IsDataAvailable(PartsFileFormat())) {
        m_pPartDropCommand->HandleEvent(this, kEventStart, 0, point.x, point.y);
        // The document keeps one preview: of several parts dragged together, the last one's.
        const std::vector<CString> paths = ReadPartPaths(pDataObject);
        if (CModelerDoc* document = GetDocument(); document && !paths.empty()) document->BeginPartDrag(paths.back());
        return TRUE;
    }
    if (!pDataObject->IsDataAvailable(LayerFormat())) return CView::OnDragEnter(pDataObject, dwKeyState, point);
    m_dropElement = CId();
    NoteCursorPoint(point);
    m_pLayerDropCommand->HandleEvent(this, kEventStart, 0, point.x, point.y);
    return TRUE;
}

DROPEFFECT CModelerView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (pDataObject->IsDataAvailable(PartsFileFormat())) {
        TrackPartDrop(kEventMouseMove, point);
        if (CModelerDoc* document = GetDocument()) document->DragPart(this, GetCursorPoint());
        return TRUE;
    }
    if (!pDataObject->IsDataAvailable(LayerFormat())) return CView::OnDragOver(pDataObject, dwKeyState, point);
    NoteCursorPoint(point);
    m_pLayerDropCommand->HandleEvent(this, kEventMouseMove, 0, point.x, point.y);
    MarkDropTarget(m_pLayerDropCommand->GetPickedElement(true));
    return TRUE;
}

void CModelerView::OnDragLeave()
{
    if (CModelerDoc* document = GetDocument()) document->EndPartDrag();
    MarkDropTarget(CId());
    CView::OnDragLeave();
}

BOOL CModelerView::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (pDataObject->IsDataAvailable(PartsFileFormat())) {
        CModelerDoc* document = GetDocument();
        TrackPartDrop(kEventLButtonDown, point);
        const CCoord position = GetCursorPoint();
        for (const CString& path : ReadPartPaths(pDataObject))
            if (document) document->PutParts(path, &position);
        return TRUE;
    }
    if (!pDataObject->IsDataAvailable(LayerFormat())) return CView::OnDrop(pDataObject, dropEffect, point);
    CModelerDoc* document = GetDocument();
    CLayer layer;
    if (!document || !ReadLayer(pDataObject, layer)) {
        MarkDropTarget(CId());
        return TRUE;
    }
    NoteCursorPoint(point);
    MarkDropTarget(CId());
    // A fresh pick at the drop point, whatever the drag left in the picker.
    m_pLayerDropCommand->HandleEvent(this, kEventStart, 0, point.x, point.y);
    m_pLayerDropCommand->HandleEvent(this, kEventLButtonDown, 0, point.x, point.y);
    const CId target = m_pLayerDropCommand->GetPickedElement();
    if (target.kind == 0) return TRUE;
    document->SetElementLayer(target, layer.number);
    document->UnhighlightElement(target);
    return TRUE;
}
