// CSceneItemCommand: the base of the commands that edit the document's lights or trees one at a time
// in a holder's list. One item is current (by its id); the list shows one row an item (see
// ShowItemRow) and the rows are added, deleted and switched on or off here; each command says what
// making an item current means. Items are reached through the display list by SceneItems<Item>.
//
// While the left button drags an item's handle in the view, the item's guide leaves the display
// list's annotations and follows the pointer as the command's feedback; it goes back when the button
// is released.
#pragma once

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "Lib/Frame.h"
#include "Lib/GLViewport.h"
#include "RenderItemRows.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderTreeProperty.h"
#include "commands/StoneCommand.h"

template <class Item>
struct SceneItems;

template <>
struct SceneItems<CRenderLightProperty> {
    static int Count(CDisplayList& list) { return list.GetLightCount(); }
    static CRenderLightProperty* At(CDisplayList& list, int index) { return list.GetLight(index); }
    static CRenderLightProperty* Find(CDisplayList& list, int id) { return list.FindLight(id); }
    static void Add(CDisplayList& list, CRenderLightProperty* item) { list.AddLight(item); }
    static void Remove(CDisplayList& list, int id) { list.RemoveLight(id); }
    static int OfGuide(CDisplayList& list, int guideNumber) { return list.LightNumberOfGuide(guideNumber); }
};

template <>
struct SceneItems<CRenderTreeProperty> {
    static int Count(CDisplayList& list) { return list.GetTreeCount(); }
    static CRenderTreeProperty* At(CDisplayList& list, int index) { return list.GetTree(index); }
    static CRenderTreeProperty* Find(CDisplayList& list, int id) { return list.FindTree(id); }
    static void Add(CDisplayList& list, CRenderTreeProperty* item) { list.AddTree(item); }
    static void Remove(CDisplayList& list, int id) { list.RemoveTree(id); }
    static int OfGuide(CDisplayList& list, int guideNumber) { return list.TreeNumberOfGuide(guideNumber); }
};

template <class Item>
class CSceneItemCommand : public CStoneCommand, public virtual IRenderItemListTarget<Item> {
    using Items = SceneItems<Item>;

public:
    explicit CSceneItemCommand(int id) : CStoneCommand(id) {}

    // The item with the current id, null when there is none.
    Item* GetCurrentItem() override
    {
        CDisplayList* list = GetDisplayList();
        return list && m_nCurrentId >= 0 ? Items::Find(*list, m_nCurrentId) : nullptr;
    }
    // Makes the item of the id current.
    void SelectItem(int id, BOOL fromList) override = 0;

    // A copy of the item joins the document, switched on, with its guide built (and shown while the
    // holder is open), and becomes current; its id, -1 without a document.
    int AddItemCopy(const Item& item) override
    {
        CDisplayList* list = GetDisplayList();
        if (!list) return -1;
        auto* copy = new Item(item);
        copy->enabled = 1;
        copy->selected = 0;
        copy->SetOwner(list);
        Items::Add(*list, copy);
        copy->UpdateGuide();
        if (m_pHolder) copy->ShowGuide();
        SelectItem(copy->id, TRUE);
        return copy->id;
    }

    // One row an item in list order, selected when the item is; then the current item (or the first)
    // is made current.
    void FillItemList(CListCtrl& rows) override
    {
        rows.DeleteAllItems();
        CDisplayList* list = GetDisplayList();
        if (!list) return;
        for (int index = 0; index < Items::Count(*list); ++index)
            if (const Item* item = Items::At(*list, index)) ShowItemRow(rows, rows.GetItemCount(), *item, true);
        const int first = m_nCurrentId >= 0           ? m_nCurrentId
                          : Items::Count(*list) > 0 ? Items::At(*list, 0)->id
                                                    : -1;
        if (first >= 0) SelectItem(first, FALSE);
    }
    // Every row's text, image, state and data written again.
    void RefreshItemList(CListCtrl& rows) override
    {
        for (int row = 0; row < rows.GetItemCount(); ++row)
            if (const Item* item = ItemOfRow(rows, row)) ShowItemRow(rows, row, *item, false);
    }

protected:
    Item* ItemOfRow(CListCtrl& rows, int row)
    {
        CDisplayList* list = GetDisplayList();
        if (!list || row < 0 || row >= rows.GetItemCount()) return nullptr;
        return Items::Find(*list, int(rows.GetItemData(row)));
    }
    // The selected row's item leaves the document with its guide, and its row goes; the row's index,
    // -1 when no row is selected or the item may not go.
    int DeleteSelectedRow(CListCtrl& rows, bool (*deletable)(const Item&) = nullptr)
    {
        const int row = rows.GetNextItem(-1, LVNI_SELECTED);
        Item* item = ItemOfRow(rows, row);
        CDisplayList* list = GetDisplayList();
        if (!item || !list || (deletable && !deletable(*item))) return -1;
        item->HideGuide();
        if (item->id == m_nCurrentId) m_nCurrentId = -1;
        Items::Remove(*list, item->id);
        rows.DeleteItem(row);
        return row;
    }
    // The selected row's item switched on or off, its row's image with it; null without a selection.
    Item* ToggleSelectedRow(CListCtrl& rows)
    {
        const int row = rows.GetNextItem(-1, LVNI_SELECTED);
        Item* item = ItemOfRow(rows, row);
        if (!item) return nullptr;
        item->enabled = !item->enabled;
        ShowItemRow(rows, row, *item, false);
        return item;
    }
    void MarkModified()
    {
        if (m_pDoc) GetCommandDocument()->SetModifiedFlag(TRUE);
        if (m_pView) GetCommandView()->Invalidate();
    }

    // ---- the drag of an item in the view

public:
    // While a drag runs: the pointer moves the dragged point (MoveDraggedPoint); the release puts it
    // there (OnItemDropped); the guide follows as the feedback.
    void OnMouseMove(int flags, int x, int y) override
    {
        CCoord moved;
        if (TrackItemDrag(flags, x, y, moved)) MoveDraggedPoint(moved);
    }
    int OnLButtonUp(int flags, int x, int y) override
    {
        if (!m_bItemDrag) return 0;
        OnMouseMove(flags | MK_LBUTTON, x, y);
        EndItemDrag();
        OnItemDropped();
        return 0;
    }
    void DrawFeedback(CModelerView* view, int) override { DrawItemDrag(view); }

protected:
    // The dragged point of the current item to the place (model coordinates), its guide rebuilt.
    virtual void MoveDraggedPoint(const CCoord& place) = 0;
    // The drag is over: the holder shows the item's new place.
    virtual void OnItemDropped() = 0;

    // The item of the first annotation under the pointer whose group word (the part of the guide hit)
    // Accept takes, or null; group gets that word.
    template <class Accept>
    Item* ItemUnder(int x, int y, Accept accept, int* group = nullptr)
    {
        const int id = ItemNumberUnder(x, y, accept, Items::OfGuide, group);
        CDisplayList* list = GetDisplayList();
        return list && id >= 0 ? Items::Find(*list, id) : nullptr;
    }
    // Starts dragging the current item's point (model coordinates) from the grab point (work frame;
    // the point itself when none): the item's guide becomes the feedback, the view's work plane passes
    // through the grab point.
    void BeginItemDrag(const CCoord& point, const CCoord* grab = nullptr)
    {
        Item* item = GetCurrentItem();
        if (!item || !m_pView) return;
        m_bItemDrag = 1;
        item->HideGuide();
        m_dragStart = ToFrame(point);
        m_dragPoint = grab ? *grab : m_dragStart;
        GetCommandView()->GetViewport()->SetGuidePoint(&m_dragPoint);
        GetCommandView()->Invalidate();
    }
    // The work-plane point under the pointer becomes the command's point (Shift lifts it off the plane);
    // while dragging with the button down, the dragged point moved as far from where it was grabbed;
    // false when there is no drag.
    bool TrackItemDrag(int flags, int x, int y, CCoord& moved)
    {
        if (!m_pView) return false;
        CGLViewport* viewport = GetCommandView()->GetViewport();
        viewport->SetHeightInput((flags & MK_SHIFT) ? 1 : 0);
        m_ptLast = viewport->ScreenToWorkPlane(x, y);
        if (!m_bItemDrag || !(flags & MK_LBUTTON)) return false;
        moved = FromFrame(m_dragStart.Plus(m_ptLast.Minus(m_dragPoint)));
        return true;
    }
    // The guide back among the annotations; the drag is over.
    void EndItemDrag()
    {
        m_bItemDrag = 0;
        if (m_pView) GetCommandView()->GetViewport()->SetHeightInput(0);
        if (Item* item = GetCurrentItem()) {
            item->UpdateGuide();
            item->ShowGuide();
        }
        if (m_pView) GetCommandView()->Invalidate();
    }
    // During a drag the current item's guide, drawn in views of the command's document.
    void DrawItemDrag(CModelerView* view)
    {
        if (!m_bItemDrag || !view || !m_pDoc || ViewFace(view)->GetDocument() != m_pDoc) return;
        if (Item* item = GetCurrentItem()) item->DrawGuide(ViewFace(view)->GetViewport());
    }

    int m_nCurrentId = -1;
    int m_bItemDrag = 0;
    CCoord m_dragStart;   // the dragged point in the work frame when it was grabbed
    CCoord m_dragPoint;   // the pointer then, in the work frame
};
