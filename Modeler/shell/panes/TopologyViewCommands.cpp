// CTopologyView: the context menus of the items and the pane's own commands.
#include "shell/TopologyView.h"

#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "shell/DlgSelectLayer.h"
#include "Lib/Edge.h"
#include "shell/ElementProperty.h"
#include "Lib/Frame.h"
#include "Lib/GLViewport.h"
#include "Lib/IdArray.h"
#include "Lib/Loop.h"
#include "shell/MainFrame.h"
#include "PaneMenu.h"
#include "Screens.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"
#include "framework/ModelCommand.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "Lib/Shell.h"
#include "Lib/Vertex.h"

namespace {


// The context menu of each item image.
UINT MenuOfImage(int image)
{
    // Images 3, 4 and 5 share menu 155. The default, 151, also serves -1, which OnRightClick
    // passes when the click hit no item.
    switch (image) {
    case TOPO_MODEL: return 152;
    case TOPO_FRAME: return 153;
    case TOPO_BODY: return 154;
    case 3: case 4: case 5: return 155;
    case TOPO_LOOP: return 156;
    case TOPO_EDGE: return 157;
    case TOPO_VERTEX: return 158;
    case TOPO_GUIDESEAM: return 159;
    case TOPO_GUIDEPOINT: return 160;
    default: return 151;
    }
}

// The pick kind bit of an element kind; 0 for kinds that are not picked from the tree.
int PickBitOf(int kind)
{
    // Each kind has its own power of two, so PrepareMenu can compare a bit with a single pick mode
    // or test it against a mask. With a mask of 12 (4 + 8), loops and edges pass, while a vertex
    // fails because 16 & 12 is 0.
    switch (kind) {
    case ELEM_BODY: return 1;
    case ELEM_SHELL: return 2;
    case ELEM_LOOP: return 4;
    case ELEM_EDGE: return 8;
    case ELEM_VERTEX: return 16;
    case ELEM_GUIDESEAM: return 32;
    case ELEM_GUIDEPOINT: return 64;
    default: return 0;
    }
}

CModelCommand* CurrentCommand()
{
    // A current id of 0 means no command is running and gives null. The command object itself is
    // looked up by the current mode, not by that id.
    return CCommandManager::GetCurrentId() ? CCommandManager::GetCommand(CCommandManager::GetCurrentMode()) : nullptr;
}

CModelerView* ActiveModelerView()
{
    CModelerAppServices* app = GetModelerAppServices();
    return app ? app->GetActiveModelerView() : nullptr;
}

bool FrameSwitchOn()
{
    // Reads switch 1 of the active view's viewport, the same slot command 36931 flips. With no
    // active view or no viewport the answer is false, so the menu entry shows unticked.
    CModelerView* view = ActiveModelerView();
    return view && view->GetViewport() && view->GetViewport()->m_displaySwitches[1];
}

}  // namespace

void CTopologyView::OnRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
    // GetCursorPos gives screen coordinates, while HitTest wants them relative to the tree, hence
    // the conversion of a copy.
    CMultiTreeCtrl& tree = GetTreeCtrl();
    CPoint cursor;
    GetCursorPos(&cursor);
    CPoint point = cursor;
    tree.ScreenToClient(&point);
    UINT hit = 0;
    HTREEITEM item = tree.HitTest(point, &hit);
    // The clicked item becomes the current one before the menu opens, because OnPaneCommand and
    // OnUpdatePaneCommand take their target from m_hCurrentItem. A click on empty space sets it to
    // null, so commands that need an element then do nothing.
    m_hCurrentItem = item;
    int image = -1, selected = -1;
    if (item) tree.GetItemImage(item, image, selected);
    CElement* element = item ? FindElement(item) : nullptr;
    TrackPaneMenu(MenuOfImage(item ? image : -1), this, [&](CMenu& popup) { PrepareMenu(&popup, image, element); });
}

// Ticks and greys the popup's entries just before it is shown. The element may be null, in which
// case the element entries are left as they are and only the pane's own switches are set.
void CTopologyView::PrepareMenu(CMenu* pMenu, int image, CElement* element)
{
    const auto check = [pMenu](UINT id, bool on) { pMenu->CheckMenuItem(id, on ? MF_CHECKED : MF_UNCHECKED); };
    const auto enable = [pMenu](UINT id, bool on) { pMenu->EnableMenuItem(id, on ? MF_ENABLED : MF_GRAYED); };
    if (element) {
        check(36903, element->visible != 0);
        check(36904, element->GetLock() != 0);
        check(36907, element->syncMark == 2);
        const CId id = GetItemId(m_hCurrentItem);
        const int bit = PickBitOf(id.kind);
        // Kinds without a pick bit leave 36910 enabled. For the others the test depends on the
        // running command: with a pick option the bit must equal the one pick mode, otherwise it
        // only has to be in the mask. An edge (8) fails against mode 4 but passes against mask 12.
        bool pickable = true;
        if (bit) {
            CModelerAppServices* app = GetModelerAppServices();
            CModelCommand* command = CurrentCommand();
            if (command && command->GetPickOption()) pickable = app && bit == app->GetPickMode();
            else pickable = app && (bit & app->GetPickModeMask()) != 0;
        }
        enable(36910, pickable);
    }
    check(36935, m_bWithSubElements);
    check(36930, m_bShowTopology);
    check(36932, m_bShowGuides);
    check(36946, m_bSyncSelection);
    check(36931, FrameSwitchOn());
    check(36944, m_nSortOrder == 1);
    check(36945, m_nSortOrder == 2);
    if (image == TOPO_FRAME) {
        // A failed cast gives null, and the underlay entries are then greyed. Frame number 1
        // cannot be chosen through 36900.
        auto* frame = dynamic_cast<CFrame*>(element);
        if (frame && frame->number == 1) enable(36900, false);
        const bool underlay = frame && frame->HasCache();
        enable(36937, underlay);
        enable(36938, underlay);
        check(36938, underlay && frame->IsUnderlayShown());
        enable(36939, underlay);
    }
}

// Runs a command on m_hCurrentItem, or on the tree selection where the command covers several
// items. TRUE means the id belongs to this pane, even if there was no element to act on; FALSE is
// returned for unknown ids or when there is no document.
BOOL CTopologyView::OnPaneCommand(UINT nID)
{
    CModelerDoc* document = GetDocument();
    if (!document) return FALSE;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    CElement* element = FindElement(m_hCurrentItem);
    const CId id = GetItemId(m_hCurrentItem);
    switch (nID) {
    case 36300:
        CCommandManager::Execute(nID, 0);
        return TRUE;
    case 36900:
        if (element) document->SelectFrame(id);
        return TRUE;
    case 36901:
        DeleteSelected();
        return TRUE;
    case 36902:
        if (!m_hCurrentItem) return TRUE;
        if (g_pMainFrame) g_pMainFrame->m_bAccelerators = 0;
        tree.EditLabel(m_hCurrentItem);
        return TRUE;
    case 36903:
        // The new state comes from the clicked element alone and is handed on as one value, so a
        // mixed selection ends up uniform instead of each element flipping on its own. The lock
        // command 36904 works the same way.
        if (element) SetSelectedVisible(m_hCurrentItem, !element->visible);
        document->RedrawViews();
        return TRUE;
    case 36904:
        if (element) SetSelectedLock(m_hCurrentItem, !element->GetLock());
        document->RedrawViews();
        return TRUE;
    case 36907:
        if (element) {
            // The mark toggles between 2 and 1: an element at 2 goes to 1, and one at any other
            // value, such as 4, goes to 2. The clicked element is marked separately after the
            // loop, since it need not be part of the selection.
            const int mark = element->syncMark == 2 ? 1 : 2;
            CModel* model = DisplayList()->GetModel();   // the one the element was found in
            for (HTREEITEM item : tree.GetSelectedList())
                if (CElement* each = FindElement(item)) model->SetMark(*each, mark);
            model->SetMark(*element, mark);
            document->RedrawViews();
        }
        return TRUE;
    case 36905:
        if (element) ChangeLayerOfSelected(*element);
        return TRUE;
    case 36936:
        if (auto* frame = dynamic_cast<CFrame*>(element)) {
            CModelerView* view = ActiveModelerView();
            // The document's offscreen viewport is preferred, and the active view's is used only
            // when there is none. With neither, nothing is loaded but the views are still redrawn.
            CGLViewport* viewport = document->GetOffscreenViewport();
            if (!viewport && view) viewport = view->GetViewport();
            if (viewport) frame->LoadUnderlay(viewport);
            document->RedrawViews();
        }
        return TRUE;
    case 36937:
    case 36938:
    case 36939:
        if (auto* frame = dynamic_cast<CFrame*>(element)) {
            if (nID == 36937) frame->DeleteCache();
            else if (nID == 36938) frame->UpdateCache();
            else frame->EditUnderlay();
            document->RedrawViews();
        }
        return TRUE;
    case 36910:
        if (CModelCommand* command = CurrentCommand())
            command->PickFromTreeSelection();
        return TRUE;
    case 36919:
        if (element) {
            CElementProperty sheet(36919, nullptr, 0);
            // The id is passed on with its model part set to 0, as ChangeLayerOfSelected and
            // DeleteSelected also do before handing ids over.
            CId reference = id;
            reference.model = 0;
            sheet.SetElement(reference, document->GetModelDisplayList(), document);
        }
        return TRUE;
    case 36930:
        ToggleTopology();
        return TRUE;
    case 36931:
        if (CModelerView* view = ActiveModelerView(); view && view->GetViewport()) {
            // A reference, so the flip changes the viewport's own switch. Invalidate(FALSE) asks
            // for a repaint without erasing the background first.
            int& on = view->GetViewport()->m_displaySwitches[1];
            on = !on;
            view->Invalidate(FALSE);
        }
        return TRUE;
    case 36932:
        ToggleGuides();
        return TRUE;
    case 36933:
    case 36934:
        if (element) ShowAllBelow(nID == 36933);
        return TRUE;
    case 36935:
        // Changes nothing on screen by itself; ShowAllBelow reads the flag as the recursive
        // argument for bodies and shells.
        m_bWithSubElements = !m_bWithSubElements;
        return TRUE;
    case 36944:
    case 36945:
        m_nSortOrder = nID == 36944 ? 1 : 2;
        SortChildren(m_hCurrentItem);
        return TRUE;
    case 36946:
        m_bSyncSelection = !m_bSyncSelection;
        // Both copies of the switch must stay equal, so change them together.
        s_bSyncSelection = m_bSyncSelection;
        return TRUE;
    default:
        return FALSE;
    }
}

void CTopologyView::OnUpdatePaneCommand(CCmdUI* pCmdUI)
{
    // Without a current item the command's state is left untouched, including that of the pane's
    // own switches.
    if (!m_hCurrentItem) return;
    CElement* element = FindElement(m_hCurrentItem);
    const UINT id = pCmdUI->m_nID;
    // Marks 1, 2 and 4 tick 36906, 36907 and 36909 in turn. A missing element counts as 0, which
    // ticks none of them.
    const int mark = element ? element->syncMark : 0;
    switch (id) {
    case 36903: pCmdUI->SetCheck(element && element->visible); break;
    case 36906: pCmdUI->SetCheck(mark == 1); break;
    case 36907: pCmdUI->SetCheck(mark == 2); break;
    case 36909: pCmdUI->SetCheck(mark == 4); break;
    case 36930: pCmdUI->SetCheck(m_bShowTopology); break;
    case 36931: pCmdUI->SetCheck(FrameSwitchOn()); break;
    case 36932: pCmdUI->SetCheck(m_bShowGuides); break;
    case 36935: pCmdUI->SetCheck(m_bWithSubElements); break;
    case 36946: pCmdUI->SetCheck(m_bSyncSelection); break;
    case 36944: pCmdUI->SetCheck(m_nSortOrder == 1); break;
    case 36945: pCmdUI->SetCheck(m_nSortOrder == 2); break;
    case 36936: pCmdUI->Enable(TRUE); break;
    case 36937:
    case 36938:
    case 36939: {
        auto* frame = dynamic_cast<CFrame*>(element);
        const bool underlay = frame && frame->HasCache();
        pCmdUI->Enable(underlay);
        if (id == 36938) pCmdUI->SetCheck(underlay && frame->IsUnderlayShown());
        break;
    }
    default: pCmdUI->SetCheck(FALSE); break;
    }
}

void CTopologyView::ChangeLayerOfSelected(CElement& element)
{
    CModelerDoc* document = GetDocument();
    CDisplayList* list = DisplayList();
    if (!document || !list) return;
    CCommandManager::ShowPrompt(20843);
    // The dialog starts from the clicked element's layer and returns its choice in the same
    // variable. Cancelling leaves every element as it was.
    int layer = element.GetLayer();
    if (!CDlgSelectLayer::ChooseLayer(list, layer)) return;
    std::vector<HTREEITEM> items = GetTreeCtrl().GetSelectedList();
    // With nothing selected, the command falls back to the clicked item. Elements already on the
    // chosen layer are skipped below, so they cause no document call.
    if (items.empty()) items.push_back(m_hCurrentItem);
    for (HTREEITEM item : items) {
        CElement* each = FindElement(item);
        if (!each || each->GetLayer() == layer) continue;
        CId id = GetItemId(item);
        id.model = 0;
        document->SetElementLayer(id, layer);
    }
    document->RedrawViews();
}

// Deletes the selected elements and then makes sure some body is current if one is left. The
// successor has to be found before DeleteElements, while the current body's item is still there to
// search from.
void CTopologyView::DeleteSelected()
{
    CModelerDoc* document = GetDocument();
    CMultiTreeCtrl& tree = GetTreeCtrl();
    const std::vector<HTREEITEM> items = tree.GetSelectedList();
    if (items.empty()) return;
    CDisplayList* list = DisplayList();
    // The body item after the current body's, which becomes current when that body goes.
    int nextBody = 0;
    const CBody* current = list && list->GetModel() ? list->GetModel()->GetCurrentBody() : nullptr;
    // With bodies 1, 2 and 3 in tree order and 2 current, nextBody becomes 3. If 3 is current no
    // body follows, nextBody stays 0 and the search from the root below decides.
    if (current)
        if (HTREEITEM item = FindItem(CId(ELEM_BODY, 0, current->number, 0, 0)))
            for (HTREEITEM next = tree.GetNextSiblingItem(item); next && !nextBody; next = tree.GetNextSiblingItem(next)) {
                int image = -1, selected = -1;
                tree.GetItemImage(next, image, selected);
                if (image == TOPO_BODY) nextBody = int(tree.GetItemData(next));
            }
    CIdArray ids;
    for (HTREEITEM item : items) {
        CId id = GetItemId(item);
        id.model = 0;
        // Appends by writing at index GetSize(), which relies on ElementAt to extend the array.
        ids.ElementAt(ids.GetSize()) = id;
    }
    document->DeleteElements(ids);
    CModel* model = list ? list->GetModel() : nullptr;
    // If a body is still current, the deletion did not touch it and the selection is kept.
    if (!model || model->GetCurrentBody()) return;
    CBody* body = nextBody ? model->FindBody(nextBody) : nullptr;
    // Reached when no body followed, or when the one that did was deleted as well. Takes the first
    // body item under the root that the model can still find.
    if (!body) {
        HTREEITEM root = tree.GetRootItem();
        for (HTREEITEM child = root ? tree.GetChildItem(root) : nullptr; child && !body; child = tree.GetNextSiblingItem(child)) {
            int image = -1, selected = -1;
            tree.GetItemImage(child, image, selected);
            if (image == TOPO_BODY) body = model->FindBody(int(tree.GetItemData(child)));
        }
    }
    if (body) document->SelectFrame(CId(ELEM_BODY, 0, body->number, 0, 0));
}

// Shows or hides the children of the current element, not the element itself. Frames, loops, edges
// and vertices are set without recursion, while bodies and shells follow m_bWithSubElements. For
// any other kind of element only the redraw and refresh happen.
void CTopologyView::ShowAllBelow(BOOL bShow)
{
    CDisplayList* list = DisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    CElement* element = FindElement(m_hCurrentItem);
    if (!model || !element) return;
    const auto show = [bShow](CElement* each, int recursive) {
        // The visibility is set first so that the saved attributes include the new value.
        each->SetVisible(bShow, recursive);
        each->SaveDisplayAttributes();
    };
    if (element == model) {
        for (CElement* frame : model->frames.Elements()) show(frame, 0);
        for (CElement* body : model->bodies.Elements()) show(body, m_bWithSubElements);
    } else if (auto* body = dynamic_cast<CBody*>(element)) {
        for (CElement* shell : body->shells.Elements()) show(shell, m_bWithSubElements);
    } else if (auto* shell = dynamic_cast<CShell*>(element)) {
        for (int i = 0; i < shell->LoopCount(); ++i) show(shell->LoopAt(i), 0);
        for (int i = 0; i < shell->EdgeCount(); ++i) show(shell->EdgeAt(i), 0);
        for (int i = 0; i < shell->VertexCount(); ++i) show(shell->VertexAt(i), 0);
    }
    GetDocument()->RedrawViews();
    RefreshStates();
}

// Removes items whose image lies in first..last, both ends included, at any depth. It relies on
// the image numbers of a group being consecutive.
void CTopologyView::DeleteItemsOfImages(HTREEITEM hParent, int first, int last)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    for (HTREEITEM child = tree.GetChildItem(hParent); child;) {
        // The sibling is fetched before the deletion, because a deleted item can no longer be
        // asked for its neighbour.
        HTREEITEM next = tree.GetNextSiblingItem(child);
        int image = -1, selected = -1;
        tree.GetItemImage(child, image, selected);
        if (image >= first && image <= last) {
            if (m_hCurrentItem == child) m_hCurrentItem = nullptr;
            tree.DeleteItem(child);
        } else {
            DeleteItemsOfImages(child, first, last);
        }
        child = next;
    }
}

void CTopologyView::ToggleTopology()
{
    // Switching off only removes the loop-to-vertex items from the tree. Switching on needs a full
    // rebuild, since those items no longer exist. ToggleGuides follows the same pattern for its
    // own image range.
    m_bShowTopology = !m_bShowTopology;
    if (!m_bShowTopology) {
        DeleteItemsOfImages(GetTreeCtrl().GetRootItem(), TOPO_LOOP, TOPO_VERTEX);
        return;
    }
    RebuildTree();
    RefreshTree();
}

void CTopologyView::ToggleGuides()
{
    m_bShowGuides = !m_bShowGuides;
    if (!m_bShowGuides) {
        DeleteItemsOfImages(GetTreeCtrl().GetRootItem(), TOPO_GUIDESEAM, TOPO_GUIDEPOINT);
        return;
    }
    RebuildTree();
    RefreshTree();
}
