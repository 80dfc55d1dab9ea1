/*
 * Shows the document's model as a tree of frames, bodies, shells with their loops, edges and
 * vertices, and guides. An item holds just an image and a number; GetItemId makes an id from these
 * and the item's ancestors, FindElement leads on to the element and FindItem leads back from an
 * id. OnUpdate folds the document's updates into one RefreshTree or RefreshStates, and skips the
 * first when ShownSignature is unchanged. User actions go the other way, to the elements or the
 * document. m_bUpdating is set during refreshes so that OnSelChanged ignores the changes they
 * make.
 */
#include "shell/TopologyView.h"

#include "Lib/DisplayList.h"
#include "Lib/Edge.h"
#include "Lib/Frame.h"
#include "Lib/GuidePoint.h"
#include "Lib/GuideSeam.h"
#include "Lib/IdArray.h"
#include "ImageList.h"
#include "Lib/Loop.h"
#include "shell/MainFrame.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "Lib/Shell.h"
#include "Lib/Vertex.h"

#include <utility>

IMPLEMENT_DYNCREATE(CTopologyView, CMultiTreeView)

BEGIN_MESSAGE_MAP(CTopologyView, CMultiTreeView)
    ON_WM_CREATE()
    ON_NOTIFY(TVN_SELCHANGING, CMultiTreeView::kTreeId, OnSelChanging)
    ON_NOTIFY(TVN_SELCHANGED, CMultiTreeView::kTreeId, OnSelChanged)
    ON_NOTIFY(TVN_ENDLABELEDIT, CMultiTreeView::kTreeId, OnEndLabelEdit)
    ON_NOTIFY(NM_RCLICK, CMultiTreeView::kTreeId, OnRightClick)
    ON_NOTIFY(TVN_BEGINDRAG, CMultiTreeView::kTreeId, OnBeginDrag)
    ON_COMMAND_EX_RANGE(36300, 36919, OnPaneCommand)
    ON_COMMAND_EX_RANGE(36930, 36947, OnPaneCommand)
    ON_UPDATE_COMMAND_UI_RANGE(36300, 36919, OnUpdatePaneCommand)
    ON_UPDATE_COMMAND_UI_RANGE(36930, 36947, OnUpdatePaneCommand)
END_MESSAGE_MAP()

BOOL CTopologyView::s_bSyncSelection = TRUE;

namespace {

constexpr COLORREF kCurrentColour = RGB(255, 0, 0);

// The tree of the pane: a left press on an item's state image switches the element's visibility or lock
// instead of selecting.
class CTopologyTreeCtrl : public CMultiTreeCtrl {
public:
    explicit CTopologyTreeCtrl(CTopologyView* view) : m_view(view) {}

    BOOL OnTreeMouse(UINT message, UINT nFlags, CPoint point) override
    {
        if (message == WM_LBUTTONDOWN) {
            UINT hit = 0;
            HTREEITEM item = HitTest(point, &hit);
            // When OnStateClick declines, as for a point right of both marks, the press goes on to
            // the base class and selects as usual.
            if (item && (hit & TVHT_ONITEMSTATEICON) && m_view->OnStateClick(item, point)) return TRUE;
        }
        return CMultiTreeCtrl::OnTreeMouse(message, nFlags, point);
    }

private:
    // Not owned: the view creates this control in CreateTreeCtrl and passes itself.
    CTopologyView* m_view;
};

// A shell item may carry any of three images, so shells are recognised by this range and not by
// TOPO_SHELL alone. GetItemId lists the same three numbers.
bool IsShellImage(int image) { return image >= 3 && image <= 5; }

// Picked into the document's selection, or marked as its current element.
bool IsSelected(const CElement& element) { return (element.state & (STATE_TARGET | STATE_REFERENCE)) != 0; }

// Whether a body's mark asks for its children to be listed again (3 renamed it only).
bool RelistsChildren(const CElement& body) { return body.syncMark != 0 && body.syncMark != 3; }

}  // namespace

// Each view starts with the shared setting and then keeps its own copy.
CTopologyView::CTopologyView() : m_bSyncSelection(s_bSyncSelection) {}

CTopologyView::~CTopologyView()
{
    // The function given to the fold in OnUpdate captures this and must not run after the view is
    // destroyed.
    CRepaintFold::Forget(this);
}

CModelerDoc* CTopologyView::GetDocument() const { return dynamic_cast<CModelerDoc*>(CView::GetDocument()); }

std::unique_ptr<CMultiTreeCtrl> CTopologyView::CreateTreeCtrl()
{
    return std::make_unique<CTopologyTreeCtrl>(this);
}

int CTopologyView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMultiTreeView::OnCreate(lpCreateStruct) == -1) return -1;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    // TVS_EDITLABELS lets the user edit names in place, which ends in OnEndLabelEdit.
    tree.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_EDITLABELS);
    if (g_pMainFrame) {
        tree.SetImageList(&g_pMainFrame->GetPaneImages(), TVSIL_NORMAL);
        // The numbers GetStateIcon returns select from this second list, the normal images from
        // the first.
        tree.SetImageList(&g_pMainFrame->GetLargeImages(), TVSIL_STATE);
    }
    m_dropTarget.Register(this);
    return 0;
}

CDisplayList* CTopologyView::DisplayList() const
{
    CModelerDoc* document = GetDocument();
    return document ? document->GetDisplayList() : nullptr;
}

// The image also serves as the item's kind, since GetItemId reads it back. A kind the tree does
// not show gives -1, on which FindItem gives up.
int CTopologyView::ItemImageOf(int kind)
{
    switch (kind) {
    case ELEM_MODEL: return TOPO_MODEL;
    case ELEM_FRAME: return TOPO_FRAME;
    case ELEM_BODY: return TOPO_BODY;
    case ELEM_SHELL: return TOPO_SHELL;
    case ELEM_LOOP: return TOPO_LOOP;
    case ELEM_EDGE: return TOPO_EDGE;
    case ELEM_VERTEX: return TOPO_VERTEX;
    case ELEM_GUIDESEAM: return TOPO_GUIDESEAM;
    case ELEM_GUIDEPOINT: return TOPO_GUIDEPOINT;
    default: return -1;
    }
}

// The image tells the kind and the item data the number; the body comes from an ancestor, the
// parent for shells and guides, the grandparent for loops, edges and vertices. Edge 7 in a shell
// of body 2 thus gives body 2 and entity 7. Frames and bodies carry their own number in id.body.
// The result depends on the item's place in the tree, so the item must already hang under its
// right parent.
CId CTopologyView::GetItemId(HTREEITEM hItem) const
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    CId id;
    if (!hItem) return id;
    int image = -1, selected = -1;
    tree.GetItemImage(hItem, image, selected);
    const int number = int(tree.GetItemData(hItem));
    HTREEITEM root = tree.GetRootItem();
    id.model = root ? int(tree.GetItemData(root)) : 0;
    HTREEITEM parent = tree.GetParentItem(hItem);
    const auto dataOf = [&tree](HTREEITEM item) { return item ? int(tree.GetItemData(item)) : 0; };
    switch (image) {
    case TOPO_MODEL: id.kind = ELEM_MODEL; break;
    case TOPO_FRAME: id.kind = ELEM_FRAME; id.body = number; break;
    case TOPO_BODY: id.kind = ELEM_BODY; id.body = number; break;
    case 3: case 4: case 5: id.kind = ELEM_SHELL; id.body = dataOf(parent); id.entity = number; break;
    case TOPO_LOOP: id.kind = ELEM_LOOP; id.body = dataOf(tree.GetParentItem(parent)); id.entity = number; break;
    case TOPO_EDGE: id.kind = ELEM_EDGE; id.body = dataOf(tree.GetParentItem(parent)); id.entity = number; break;
    case TOPO_VERTEX: id.kind = ELEM_VERTEX; id.body = dataOf(tree.GetParentItem(parent)); id.entity = number; break;
    case TOPO_GUIDESEAM: id.kind = ELEM_GUIDESEAM; id.body = dataOf(parent); id.entity = number; break;
    case TOPO_GUIDEPOINT: id.kind = ELEM_GUIDEPOINT; id.body = dataOf(parent); id.entity = number; break;
    // FindElement answers this kind with null.
    default: id.kind = -1; break;
    }
    return id;
}

// The element is looked up anew on each call and no pointer is kept in the item. An item can
// outlast its element until the next refresh, so callers have to expect null.
CElement* CTopologyView::FindElement(HTREEITEM hItem) const
{
    CDisplayList* list = DisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    if (!model || !hItem) return nullptr;
    const CId id = GetItemId(hItem);
    switch (id.kind) {
    case ELEM_MODEL: return model;
    case ELEM_FRAME: return model->FindFrame(id.body);
    case ELEM_BODY: return model->FindBody(id.body);
    case ELEM_SHELL: return model->FindShell(id.body, id.entity);
    case ELEM_LOOP: return model->FindLoop(id.body, id.entity);
    case ELEM_EDGE: return model->FindEdge(id.body, id.entity);
    case ELEM_VERTEX: return model->FindVertex(id.body, id.entity);
    case ELEM_GUIDESEAM: return model->FindGuideSeam(id.body, id.entity);
    case ELEM_GUIDEPOINT: return model->FindGuidePoint(id.body, id.entity);
    default: return nullptr;
    }
}

// The reverse of GetItemId. The model number is not compared: an id of kind ELEM_MODEL gives the
// root. Null means that the tree has no such item, for example an edge while topology is not
// shown.
HTREEITEM CTopologyView::FindItem(const CId& id) const
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    const int image = ItemImageOf(id.kind);
    HTREEITEM root = tree.GetRootItem();
    if (image < 0 || !root) return nullptr;
    if (image == TOPO_MODEL) return root;
    const auto imageOf = [&tree](HTREEITEM item) {
        int own = -1, selected = -1;
        tree.GetItemImage(item, own, selected);
        return own;
    };
    const auto matches = [&](HTREEITEM item, int wanted, int number) {
        const int own = imageOf(item);
        // The wanted image for a shell is TOPO_SHELL, but an item with any of the shell images
        // matches.
        const bool kind = wanted == TOPO_SHELL ? IsShellImage(own) : own == wanted;
        return kind && int(tree.GetItemData(item)) == number;
    };
    // Depth first for a frame, which may lie below a body or another frame.
    if (image == TOPO_FRAME) {
        std::vector<HTREEITEM> stack{root};
        while (!stack.empty()) {
            HTREEITEM item = stack.back();
            stack.pop_back();
            for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
                if (matches(child, TOPO_FRAME, id.body)) return child;
                const int own = imageOf(child);
                // Only bodies and frames can have frames below them, so shells and guides are not
                // searched.
                if (own == TOPO_BODY || own == TOPO_FRAME) stack.push_back(child);
            }
        }
        return nullptr;
    }
    HTREEITEM body = nullptr;
    // Bodies are looked for directly below the root.
    for (HTREEITEM child = tree.GetChildItem(root); child && !body; child = tree.GetNextSiblingItem(child))
        if (matches(child, TOPO_BODY, id.body)) body = child;
    if (!body || image == TOPO_BODY) return body;
    for (HTREEITEM child = tree.GetChildItem(body); child; child = tree.GetNextSiblingItem(child)) {
        if (matches(child, image, id.entity)) return child;
        // Shells and guides are children of the body; loops, edges and vertices are one level
        // deeper, inside a shell. The range test needs TOPO_EDGE to stay between TOPO_LOOP and
        // TOPO_VERTEX.
        if (image >= TOPO_LOOP && image <= TOPO_VERTEX && IsShellImage(imageOf(child)))
            for (HTREEITEM sub = tree.GetChildItem(child); sub; sub = tree.GetNextSiblingItem(sub))
                if (matches(sub, image, id.entity)) return sub;
    }
    return nullptr;
}

std::vector<CId> CTopologyView::GetSelectedIds() const
{
    std::vector<CId> ids;
    for (HTREEITEM item : GetTreeCtrl().GetSelectedList()) ids.push_back(GetItemId(item));
    return ids;
}

// Icons 1 and 2 mean visible, 3 and 4 hidden itself, 5 and 6 visible but below something hidden;
// the even ones are locked. parentVisible is 1 or 0 when the caller knows it, negative to find it
// from the ancestors. A locked, visible edge below a hidden body gets 2 + 4 = 6.
int CTopologyView::GetStateIcon(const CElement* element, int parentVisible, HTREEITEM hItem) const
{
    if (!element) return 1;
    const int base = element->GetLock() ? 2 : 1;
    if (!element->visible) return base + 2;
    if (parentVisible == 0) return base + 4;
    if (parentVisible == 1) return base;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    // Any ancestor icon from 3 up means that the ancestor is not shown. This reads icons and not
    // elements, so ancestors must have their icons set before their children.
    for (HTREEITEM item = hItem ? tree.GetParentItem(hItem) : nullptr; item; item = tree.GetParentItem(item))
        if (((tree.GetItemState(item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12) >= 3) return base + 4;
    return base;
}

void CTopologyView::SetItemStateIcon(HTREEITEM hItem, int parentVisible)
{
    const int icon = GetStateIcon(FindElement(hItem), parentVisible, hItem);
    // The qualified call goes directly to CTreeCtrl and past CMultiTreeCtrl's handling of item
    // states.
    GetTreeCtrl().CTreeCtrl::SetItemState(hItem, INDEXTOSTATEIMAGEMASK(UINT(icon)), TVIS_STATEIMAGEMASK);
}

// Returns null when the tree refuses the item. A negative parentVisible has the icon worked out
// from the ancestors.
HTREEITEM CTopologyView::InsertElement(CElement* element, int image, HTREEITEM hParent, int parentVisible,
                                       HTREEITEM hAfter)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM item = tree.InsertItem(element->GetName().c_str(), hParent, hAfter);
    if (!item) return nullptr;
    // Image and number must be set before the state icon: SetItemStateIcon finds the element
    // through them.
    tree.SetItemImage(item, image, image);
    tree.SetItemData(item, DWORD_PTR(element->number));
    SetItemStateIcon(item, parentVisible);
    return item;
}

void CTopologyView::MarkCurrent(HTREEITEM hItem, bool current)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    tree.CTreeCtrl::SetItemState(hItem, current ? TVIS_BOLD : 0, TVIS_BOLD);
    // CLR_NONE takes the item's own colour away again.
    tree.SetItemTextColor(hItem, current ? kCurrentColour : CLR_NONE);
}

// FALSE as well when there is no model or no current frame.
BOOL CTopologyView::IsCurrentFrame(int frame) const
{
    CDisplayList* list = DisplayList();
    const CFrame* current = list && list->GetModel() ? list->GetModel()->GetCurrentFrame() : nullptr;
    return current && current->number == frame;
}

BOOL CTopologyView::IsCurrentBody(int body) const
{
    CDisplayList* list = DisplayList();
    const CBody* current = list && list->GetModel() ? list->GetModel()->GetCurrentBody() : nullptr;
    return current && current->number == body;
}

// Makes the root alone; RefreshTree fills in what belongs below it. With no model the tree ends up
// empty.
void CTopologyView::RebuildTree()
{
    CDisplayList* list = DisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    m_bUpdating = TRUE;
    tree.DeleteAllItems();
    // The handle died with the items.
    m_hCurrentItem = nullptr;
    if (model) {
        // A model without a name takes the document's title, and the name is stored in the model,
        // not just shown.
        if (model->GetName().empty()) model->SetName(std::string(GetDocument()->GetTitle()));
        HTREEITEM root = tree.InsertItem(model->GetName().c_str());
        tree.SetItemImage(root, TOPO_MODEL, TOPO_MODEL);
        tree.SetItemData(root, DWORD_PTR(model->number));
        // The root has no parent that could hide it, so parentVisible is 1.
        tree.CTreeCtrl::SetItemState(root, INDEXTOSTATEIMAGEMASK(UINT(GetStateIcon(model, 1))), TVIS_STATEIMAGEMASK);
    }
    m_bUpdating = FALSE;
    tree.Invalidate();
    // Nothing below the root is listed yet: the next update fills the tree.
    m_shownSignature.clear();
}

// Brings the frame items directly below a body in line with the model and leaves the other
// children alone. The display list and its model must exist; the callers have checked them.
void CTopologyView::RefreshFrames(HTREEITEM hBody, int bodyNumber)
{
    CDisplayList* list = DisplayList();
    CModel* model = list->GetModel();
    CMultiTreeCtrl& tree = GetTreeCtrl();
    // Frames deleted, or no longer the body's, go.
    for (HTREEITEM child = tree.GetChildItem(hBody); child;) {
        // The next sibling is fetched first, since the child may be deleted below.
        HTREEITEM next = tree.GetNextSiblingItem(child);
        int image = -1, selected = -1;
        tree.GetItemImage(child, image, selected);
        if (image == TOPO_FRAME) {
            const CFrame* frame = model->FindFrame(int(tree.GetItemData(child)));
            if (!frame || frame->bodyNumber != bodyNumber) {
                if (m_hCurrentItem == child) m_hCurrentItem = nullptr;
                tree.DeleteItem(child);
            }
        }
        child = next;
    }
    HTREEITEM previous = nullptr;
    for (CElement* element : model->frames.Elements()) {
        auto* frame = static_cast<CFrame*>(element);
        if (frame->bodyNumber != bodyNumber) continue;
        HTREEITEM item = nullptr;
        for (HTREEITEM child = tree.GetChildItem(hBody); child && !item; child = tree.GetNextSiblingItem(child)) {
            int image = -1, selected = -1;
            tree.GetItemImage(child, image, selected);
            if (image == TOPO_FRAME && int(tree.GetItemData(child)) == frame->number) item = child;
        }
        // A new frame goes right after the frame before it, the first one to the top, so frames
        // keep the model's order and stand ahead of the shells.
        if (!item) item = InsertElement(frame, TOPO_FRAME, hBody, -1, previous ? previous : TVI_FIRST);
        MarkCurrent(item, IsCurrentFrame(frame->number));
        previous = item;
    }
}

// Appends shells and guides without looking for existing ones, so the body's item must have none
// yet: RefreshTree calls this for a new body or after deleting the children. Frames go through
// RefreshFrames, which tolerates items already there.
void CTopologyView::AddBodyChildren(HTREEITEM hBody)
{
    CDisplayList* list = DisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    CBody* body = model ? model->FindBody(int(tree.GetItemData(hBody))) : nullptr;
    if (!body) return;
    RefreshFrames(hBody, body->number);
    const int bodyVisible = body->visible ? 1 : 0;
    for (CElement* element : body->shells.Elements()) {
        auto* shell = static_cast<CShell*>(element);
        HTREEITEM item = InsertElement(shell, TOPO_SHELL, hBody, bodyVisible);
        if (!item || !m_bShowTopology) continue;
        // What lies in a shell is shown only if shell and body both are, so a visible shell in a
        // hidden body passes 0 on.
        const int shown = shell->visible ? bodyVisible : 0;
        for (int i = 0; i < shell->LoopCount(); ++i) InsertElement(shell->LoopAt(i), TOPO_LOOP, item, shown);
        for (int i = 0; i < shell->EdgeCount(); ++i) InsertElement(shell->EdgeAt(i), TOPO_EDGE, item, shown);
        for (int i = 0; i < shell->VertexCount(); ++i) InsertElement(shell->VertexAt(i), TOPO_VERTEX, item, shown);
    }
    if (m_bShowGuides) {
        for (CElement* element : body->guideSeams.Elements())
            if (!static_cast<CGuide*>(element)->IsHidden()) InsertElement(element, TOPO_GUIDESEAM, hBody, bodyVisible);
        for (CElement* element : body->guidePoints.Elements())
            if (!static_cast<CGuide*>(element)->IsHidden()) InsertElement(element, TOPO_GUIDEPOINT, hBody, bodyVisible);
    }
    if (m_nSortOrder) SortChildren(hBody);
}

// Changes the existing tree in place and starts over from RebuildTree only when the root is
// missing or belongs to another model. Items that stay keep their handles, and with them their
// expanded state. Vanished items go first, then missing frames and bodies are added, and the
// states come last, when each item is in its place.
void CTopologyView::RefreshTree()
{
    CDisplayList* list = DisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM root = tree.GetRootItem();
    if (!model || !root || int(tree.GetItemData(root)) != model->number) {
        RebuildTree();
        root = tree.GetRootItem();
        if (!root) return;
    }
    m_bUpdating = TRUE;
    // 1. The root's name.
    if (model->GetName().empty()) model->SetName(std::string(GetDocument()->GetTitle()));
    tree.SetItemText(root, model->GetName().c_str());
    // 2. and 3. The items below the root: vanished elements go, changed ones follow.
    for (HTREEITEM child = tree.GetChildItem(root); child;) {
        HTREEITEM next = tree.GetNextSiblingItem(child);
        int image = -1, selected = -1;
        tree.GetItemImage(child, image, selected);
        const int number = int(tree.GetItemData(child));
        if (image == TOPO_FRAME) {
            CFrame* frame = model->FindFrame(number);
            // A frame whose body exists belongs below that body and not below the root. The body's
            // own listing adds it there.
            if (!frame || (frame->bodyNumber > 0 && model->FindBody(frame->bodyNumber))) {
                if (m_hCurrentItem == child) m_hCurrentItem = nullptr;
                tree.DeleteItem(child);
            } else {
                if (frame->syncMark) tree.SetItemText(child, frame->GetName().c_str());
                MarkCurrent(child, IsCurrentFrame(number));
            }
        } else if (image == TOPO_BODY) {
            CBody* body = model->FindBody(number);
            if (!body) {
                if (m_hCurrentItem == child) m_hCurrentItem = nullptr;
                tree.DeleteItem(child);
            } else {
                MarkCurrent(child, IsCurrentBody(number));
                tree.SetItemText(child, body->GetName().c_str());
                // A body is listed anew if it is marked now or was marked in an earlier update of
                // the same event, which OnUpdate remembered.
                if (RelistsChildren(*body) || m_relistedBodies.count(number)) {
                    // All children go, because AddBodyChildren appends and would otherwise list
                    // shells and guides twice.
                    for (HTREEITEM sub = tree.GetChildItem(child); sub;) {
                        HTREEITEM after = tree.GetNextSiblingItem(sub);
                        if (m_hCurrentItem == sub) m_hCurrentItem = nullptr;
                        tree.DeleteItem(sub);
                        sub = after;
                    }
                    AddBodyChildren(child);
                } else {
                    // Without a mark the shells and guides stay; just frames, and names that
                    // differ, are brought up to date.
                    RefreshFrames(child, number);
                    for (HTREEITEM sub = tree.GetChildItem(child); sub; sub = tree.GetNextSiblingItem(sub))
                        if (CElement* element = FindElement(sub); element && tree.GetItemText(sub) != element->GetName())
                            tree.SetItemText(sub, element->GetName().c_str());
                }
            }
        }
        child = next;
    }
    for (CElement* element : model->frames.Elements()) {
        auto* frame = static_cast<CFrame*>(element);
        // The counterpart of the removal above. A frame with body number 4 while no body 4 exists
        // stays below the root; if body 4 has just vanished, the frame's item went with it and is
        // made again here.
        if (frame->bodyNumber > 0 && model->FindBody(frame->bodyNumber)) continue;
        if (!FindItem(CId(ELEM_FRAME, model->number, frame->number, 0, 0)))
            MarkCurrent(InsertElement(frame, TOPO_FRAME, root, -1), IsCurrentFrame(frame->number));
    }
    // 4. New bodies at the end.
    for (CElement* element : model->bodies.Elements()) {
        HTREEITEM item = FindItem(CId(ELEM_BODY, model->number, element->number, 0, 0));
        if (item) {
            // The body is already listed and its children were handled above, so its icon is all
            // that is left.
            SetItemStateIcon(item, -1);
            continue;
        }
        item = InsertElement(element, TOPO_BODY, root, -1);
        MarkCurrent(item, IsCurrentBody(element->number));
        AddBodyChildren(item);
    }
    // 5. Order, states and selection.
    if (m_nSortOrder) SortChildren(root);
    tree.Expand(root, TVE_EXPAND);
    // RefreshStates sets and clears the flag itself.
    m_bUpdating = FALSE;
    RefreshStates();
    tree.Invalidate();
    // Taken at the end, because the model may have been given its name above and the name is part
    // of the signature.
    m_shownSignature = ShownSignature();
}

// Renews icons and selection from the elements without adding or removing items, starting at the
// root because children depend on their ancestors' icons.
void CTopologyView::RefreshStates()
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM root = tree.GetRootItem();
    if (!root) return;
    ++m_nStateRefreshes;
    m_bUpdating = TRUE;
    SetItemStateIcon(root, 1);
    RefreshItemStates(root, -1);
    m_bUpdating = FALSE;
    tree.Invalidate();
}

// Works downwards from hParent, whose own icon must already be right. A negative parentVisible is
// worked out from the icons of hParent and its ancestors; deeper levels receive the value found on
// the way.
void CTopologyView::RefreshItemStates(HTREEITEM hParent, int parentVisible)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    if (parentVisible < 0) {
        parentVisible = 1;
        for (HTREEITEM item = hParent; item; item = tree.GetParentItem(item))
            if (((tree.GetItemState(item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12) >= 3) parentVisible = 0;
    }
    for (HTREEITEM child = tree.GetChildItem(hParent); child; child = tree.GetNextSiblingItem(child)) {
        CElement* element = FindElement(child);
        // An item without an element is passed over together with what lies below it.
        if (!element) continue;
        const int shown = element->visible ? parentVisible : 0;
        SetItemStateIcon(child, parentVisible);
        const bool selected = IsSelected(*element);
        // The state is written only where it differs, which spares a large tree needless changes.
        if (selected != bool(tree.GetItemState(child, TVIS_SELECTED))) tree.SetItemState(child, selected ? TVIS_SELECTED : 0, TVIS_SELECTED);
        if (selected) tree.SetItemState(child, TVIS_FOCUSED, TVIS_FOCUSED);
        if (tree.ItemHasChildren(child)) RefreshItemStates(child, shown);
    }
}

// Updates just the items of the given ids; an empty array refreshes the states of the whole tree.
// Does nothing when this view does not follow the selection or has no window.
void CTopologyView::SyncSelection(const CIdArray& ids)
{
    if (!m_bSyncSelection || !GetTreeCtrl().m_hWnd) return;
    if (ids.GetSize() == 0) {
        RefreshStates();
        return;
    }
    CMultiTreeCtrl& tree = GetTreeCtrl();
    m_bUpdating = TRUE;
    for (int i = 0; i < ids.GetSize(); ++i) {
        HTREEITEM item = FindItem(ids.GetAt(i));
        CElement* element = item ? FindElement(item) : nullptr;
        // Elements the tree does not list, such as edges while topology is off, are skipped.
        if (!element) continue;
        SetItemStateIcon(item, -1);
        const bool selected = IsSelected(*element);
        tree.SetItemState(item, selected ? TVIS_SELECTED : 0, TVIS_SELECTED);
        if (selected) tree.SetItemState(item, TVIS_FOCUSED, TVIS_FOCUSED);
    }
    m_bUpdating = FALSE;
    tree.Invalidate();
}

void CTopologyView::OnInitialUpdate()
{
    // The root is made first, because the base class's OnInitialUpdate calls OnUpdate. RebuildTree
    // emptied the signature, so the folded update that follows sees a difference and fills the
    // tree.
    RebuildTree();
    CMultiTreeView::OnInitialUpdate();
}

void CTopologyView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    if (!GetTreeCtrl().m_hWnd) return;
    // The updates of one handled event come to one: the tree's when any asked for it, else the states'.
    const bool states = lHint == 36911 || lHint == 36912;
    // Once set, the flag stays until the fold runs: with the hints 36911, 0 and 36912 in one
    // event, the second sets it and the third leaves it, so the tree is refreshed once.
    m_bTreePending = m_bTreePending || !states;
    // Each synchronisation marks only what it changed and clears the marks of the one before: the bodies whose
    // children changed are kept from every update of the event for its one refresh.
    if (!states)
        if (CModel* model = DisplayList() ? DisplayList()->GetModel() : nullptr)
            for (CElement* body : model->bodies.Elements())
                if (RelistsChildren(*body)) m_relistedBodies.insert(body->number);
    CRepaintFold::AtEnd(this, [this] {
        const bool tree = std::exchange(m_bTreePending, false);
        if (GetTreeCtrl().m_hWnd) {
            // Refreshing the tree includes the states, as RefreshTree ends in RefreshStates and
            // the signature covers visibility, lock and selection.
            if (!tree) RefreshStates();
            else if (!GetTreeCtrl().GetRootItem() || ShownSignature() != m_shownSignature) RefreshTree();
        }
        // The set belongs to one event and is emptied even when no refresh was needed; otherwise
        // the bodies would be listed again later for no reason.
        m_relistedBodies.clear();
    });
}

// Packs what the tree shows into one string that is compared for equality only. Whatever newly
// affects the tree has to be added here, or OnUpdate will skip the refresh when it alone changes.
std::string CTopologyView::ShownSignature() const
{
    CDisplayList* list = DisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    if (!model) return std::string();
    // Made after every handled event that changed the model: the current frame and body are asked of the kernel
    // once, and the names are read in place.
    std::string shown = model->GetName();
    const auto add = [&shown](const CElement& element, int current) {
        const int values[] = {element.kind, element.number, element.visible, element.GetLock(),
                              IsSelected(element) ? 1 : 0, current};
        shown.append(reinterpret_cast<const char*>(values), sizeof values);
        shown += element.name;
        // The terminator keeps a name apart from the bytes that follow it.
        shown += '\0';
    };
    const CFrame* currentFrame = model->GetCurrentFrame();
    const CBody* currentBody = model->GetCurrentBody();
    // Switching topology, guides or the order changes the tree although the model is the same.
    const int options[] = {m_bShowTopology, m_bShowGuides, m_nSortOrder};
    shown.append(reinterpret_cast<const char*>(options), sizeof options);
    for (CElement* element : model->frames.Elements()) {
        add(*element, currentFrame && currentFrame->number == element->number ? 1 : 0);
        // A frame moved to another body needs its item moved, while its name and number stay as
        // they were.
        const int owner = static_cast<CFrame*>(element)->bodyNumber;
        shown.append(reinterpret_cast<const char*>(&owner), sizeof owner);
    }
    for (CElement* element : model->bodies.Elements()) {
        auto* body = static_cast<CBody*>(element);
        add(*body, currentBody && currentBody->number == body->number ? 1 : 0);
        for (CElement* item : body->shells.Elements()) {
            auto* shell = static_cast<CShell*>(item);
            add(*shell, 0);
            if (!m_bShowTopology) continue;
            for (int i = 0; i < shell->LoopCount(); ++i) add(*shell->LoopAt(i), 0);
            for (int i = 0; i < shell->EdgeCount(); ++i) add(*shell->EdgeAt(i), 0);
            for (int i = 0; i < shell->VertexCount(); ++i) add(*shell->VertexAt(i), 0);
        }
        if (!m_bShowGuides) continue;
        // A guide cannot be current here, so that place carries its hidden flag, which decides
        // whether AddBodyChildren lists it.
        for (CElement* guide : body->guideSeams.Elements()) add(*guide, static_cast<CGuide*>(guide)->IsHidden());
        for (CElement* guide : body->guidePoints.Elements()) add(*guide, static_cast<CGuide*>(guide)->IsHidden());
    }
    return shown;
}

// A zero result lets the selection change go ahead.
void CTopologyView::OnSelChanging(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

// Makes the item the user selected the document's current element, then drops from the document's
// selection what the tree does not show as selected.
void CTopologyView::OnSelChanged(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bUpdating) return;
    const auto* record = reinterpret_cast<const NMTREEVIEW*>(pNotify);
    CMultiTreeCtrl& tree = GetTreeCtrl();
    // The item the notification reports as newly selected comes first; the caret item serves when
    // it reports none, as when an item is deselected.
    HTREEITEM item = tree.GetCaretItem();
    if (!item && (record->itemNew.state & TVIS_SELECTED)) item = record->itemNew.hItem;
    if (record->itemNew.hItem && (record->itemNew.state & TVIS_SELECTED)) item = record->itemNew.hItem;
    m_hCurrentItem = item;
    CModelerDoc* document = GetDocument();
    if (!item || !document || !FindElement(item)) return;
    CId id = GetItemId(item);
    id.model = 0;
    document->SetCurrentElement(id);
    ReleaseSelectionOutsideTree(*document);
}

// The tree's selection decides: a selected element whose item is missing or not selected is
// released. The ids are gathered first and released in one call, so the selection does not change
// while it is being walked.
void CTopologyView::ReleaseSelectionOutsideTree(CModelerDoc& document)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    const CIdArray selected = document.GetSelectedElements();
    CIdArray released;
    for (int i = 0; i < selected.GetSize(); ++i) {
        HTREEITEM item = FindItem(selected.GetAt(i));
        if (!item || !(tree.GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED))
            released.ElementAt(released.GetSize()) = selected.GetAt(i);
    }
    if (released.GetSize() > 0) document.DeselectElements(&released);
}

// Returns TRUE when the press was used, which keeps it from selecting the item, and FALSE to let
// the tree handle it.
BOOL CTopologyView::OnStateClick(HTREEITEM hItem, CPoint point)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    CElement* element = FindElement(hItem);
    CRect label;
    if (!element || !tree.GetItemRect(hItem, &label, TRUE)) return FALSE;
    const int icon = int((tree.GetItemState(hItem, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12);
    // Icons 5 and 6 count as visible: the element's own flag is on and just an ancestor hides it.
    int visible = icon == 1 || icon == 2 || icon == 5 || icon == 6;
    int locked = icon == 2 || icon == 4 || icon == 6;
    // The marks are told apart by their distance from the label. With the label at x = 100, up to
    // 66 is visibility, 67 to 84 is the lock, and from 85 on the press is not for the marks.
    const bool onVisibility = point.x <= label.left - 34;
    const bool onLock = !onVisibility && point.x >= label.left - 33 && point.x <= label.left - 16;
    if (!onVisibility && !onLock) return FALSE;
    if (onVisibility) visible = !visible;
    else locked = !locked;
    const bool selected = tree.GetItemState(hItem, TVIS_SELECTED) != 0;
    // A click on a selected item applies to the whole selection, a click on any other item to that
    // item alone.
    std::vector<HTREEITEM> items = selected ? tree.GetSelectedList() : std::vector<HTREEITEM>{hItem};
    for (HTREEITEM item : items) {
        CElement* target = FindElement(item);
        if (!target) continue;
        // Each target gets the clicked item's visibility and lock and is not toggled by itself.
        // Hiding a visible, unlocked item therefore leaves all selected elements hidden and
        // unlocked.
        target->SetVisible(visible, 0);
        target->SetLock(locked);
        target->SaveDisplayAttributes();
        SetItemStateIcon(item, -1);
        // The flags of the children do not change, but their icons depend on this item's, which
        // therefore had to be set first.
        if (tree.ItemHasChildren(item)) RefreshItemStates(item, -1);
    }
    if (CModelerDoc* document = GetDocument()) document->RedrawViews();
    tree.Invalidate();
    return TRUE;
}

// Works on the whole selection if the clicked item is part of it, else on that item alone. The
// states are refreshed once at the end, since hiding one element can change the icons of
// everything below it.
void CTopologyView::SetSelectedVisible(HTREEITEM hClicked, int visible)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    const bool selected = tree.GetItemState(hClicked, TVIS_SELECTED) != 0;
    for (HTREEITEM item : selected ? tree.GetSelectedList() : std::vector<HTREEITEM>{hClicked})
        if (CElement* element = FindElement(item)) {
            element->SetVisible(visible, 0);
            element->SaveDisplayAttributes();
        }
    RefreshStates();
}

// Chooses its items as SetSelectedVisible does. Unlike a click on the lock mark it leaves
// visibility as it is.
void CTopologyView::SetSelectedLock(HTREEITEM hClicked, int lock)
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    const bool selected = tree.GetItemState(hClicked, TVIS_SELECTED) != 0;
    for (HTREEITEM item : selected ? tree.GetSelectedList() : std::vector<HTREEITEM>{hClicked})
        if (CElement* element = FindElement(item)) {
            element->SetLock(lock);
            element->SaveDisplayAttributes();
        }
    RefreshStates();
}

// The zero result keeps the tree from taking the typed text itself. The name goes to the document,
// and the item gets its text from the element when the tree is refreshed.
void CTopologyView::OnEndLabelEdit(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    // Stands before the returns so that a cancelled edit sets it too.
    if (g_pMainFrame) g_pMainFrame->m_bAccelerators = 1;
    const auto* info = reinterpret_cast<const NMTVDISPINFO*>(pNotify);
    // The control reports a cancelled edit with a null text. The view's own flag counts as well
    // and is cleared at once, so that it does not spoil the next edit.
    const bool cancelled = m_bEditCancelled || !info->item.pszText;
    m_bEditCancelled = FALSE;
    if (m_bUpdating || cancelled || !*info->item.pszText) return;
    CModelerDoc* document = GetDocument();
    CElement* element = FindElement(info->item.hItem);
    if (!document || !element) return;
    CId id = GetItemId(info->item.hItem);
    document->RenameElement(id, info->item.pszText);
}

namespace {

struct SortContext {
    CModel* model;
    int body;   // 0: the children of the model
    int order;
};

// Receives the item data of two siblings, which are element numbers, and looks up the names
// through the context: bodies when body is 0, otherwise shells of that body.
int CompareNames(LPARAM left, LPARAM right, LPARAM context)
{
    const auto* sort = reinterpret_cast<const SortContext*>(context);
    const auto find = [sort](LPARAM number) -> CElement* {
        return sort->body ? static_cast<CElement*>(sort->model->FindShell(sort->body, int(number)))
                          : static_cast<CElement*>(sort->model->FindBody(int(number)));
    };
    const CElement* a = find(left);
    const CElement* b = find(right);
    if (!a || !b) return 0;
    const int compared = a->GetName().compare(b->GetName());
    const int sign = compared < 0 ? -1 : compared > 0 ? 1 : 0;
    // Order 2 is descending: "A" against "B" gives -1 in ascending order and 1 here.
    return sort->order == 2 ? -sign : sign;
}

}  // namespace

// Sorts one level by name and does not descend. hParent has to be the root or a body's item, since
// its item data is taken as the body number. Order 0 leaves the items as they were inserted.
void CTopologyView::SortChildren(HTREEITEM hParent)
{
    CDisplayList* list = DisplayList();
    if (!m_nSortOrder || !hParent || !list || !list->GetModel()) return;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    SortContext context{list->GetModel(), 0, m_nSortOrder};
    if (hParent != tree.GetRootItem()) context.body = int(tree.GetItemData(hParent));
    TVSORTCB sort;
    sort.hParent = hParent;
    sort.lpfnCompare = CompareNames;
    // The context lives on this stack frame, which is enough because SortChildrenCB returns after
    // the sorting is done.
    sort.lParam = LPARAM(&context);
    tree.SortChildrenCB(&sort);
}
