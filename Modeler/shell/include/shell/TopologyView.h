// CTopologyView: the model pane of the workspace. It shows the document's model as a tree: the model at the
// root, its work frames and bodies, the shells of each body and, on demand, the loops, edges and vertices of
// each shell and the guide lines and points of each body. Each item's state image shows and switches the
// element's visibility (its left half) and lock (its right half); the current body and work frame are bold red.
// Selecting items makes their element current in the 3D views; picks there are mirrored back while the
// selection sync is on. Its commands and context menus are in TopologyViewCommands.cpp, its drags and what
// is dropped on it in TopologyViewDrop.cpp.
#pragma once

#include "Lib/Id.h"
#include "widgets/multitree/MultiTreeCtrl.h"
#include "OleDropTarget.h"

#include <set>
#include <string>
#include <vector>

class CDisplayList;
class CElement;
class CModel;
class CModelerDoc;
class CIdArray;

// Item images, which tell the element's kind.
enum TopologyImage {
    TOPO_MODEL = 0,
    TOPO_FRAME = 1,
    TOPO_BODY = 2,
    TOPO_SHELL = 3,   // 4 and 5 count as shells too
    TOPO_LOOP = 6,
    TOPO_EDGE = 7,
    TOPO_VERTEX = 8,
    TOPO_GUIDESEAM = 9,
    TOPO_GUIDEPOINT = 10,
};

class CTopologyView : public CMultiTreeView {
    DECLARE_DYNCREATE(CTopologyView)
public:
    CTopologyView();
    ~CTopologyView() override;

    CModelerDoc* GetDocument() const;

    // Empties the tree down to the model's item; RefreshTree then lists the frames and bodies.
    void RebuildTree();
    // Lists what the model holds, rebuilding the tree first when it shows another model.
    void RefreshTree();
    // The sub-frames, shells, and the topology and guide items shown of one body item.
    void AddBodyChildren(HTREEITEM hBody);
    void RefreshStates();
    // The times RefreshStates went over the tree since the pane was made.
    int GetStateRefreshCount() const { return m_nStateRefreshes; }
    // Mirrors the 3D selection into the tree while the sync is on; an empty list refreshes every state.
    void SyncSelection(const CIdArray& ids);

    CId GetItemId(HTREEITEM hItem) const;
    HTREEITEM FindItem(const CId& id) const;
    std::vector<CId> GetSelectedIds() const;
    CElement* FindElement(HTREEITEM hItem) const;
    // 1/2 visible (unlocked/locked), 3/4 hidden, 5/6 visible under a hidden item; parentVisible 1, 0, or -1 to
    // be worked out from the item's ancestors.
    int GetStateIcon(const CElement* element, int parentVisible, HTREEITEM hItem = nullptr) const;
    static int ItemImageOf(int kind);

    // Every selected element (the clicked one alone when it is not selected) gets the visibility or lock.
    void SetSelectedVisible(HTREEITEM hClicked, int visible);
    void SetSelectedLock(HTREEITEM hClicked, int lock);
    void SortChildren(HTREEITEM hParent);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // ---- drags and drops (TopologyViewDrop.cpp)
    // The selected items' elements as a drag of an element list; model, topology and guide items, or items of
    // two kinds, are refused with a message. The effect the drop took.
    DROPEFFECT StartDrag();
    // The body item a drop of the kind lands on at the point: the root for a body, else the body under the
    // point or the body of the item under it; null for none.
    HTREEITEM DropTargetAt(CPoint point, int draggedKind) const;
    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

    // The display options and state the commands change.
    BOOL m_bShowTopology = FALSE;
    BOOL m_bShowGuides = FALSE;
    BOOL m_bWithSubElements = FALSE;
    BOOL m_bSyncSelection;
    int m_nSortOrder = 0;   // 0 none, 1 ascending, 2 descending
    HTREEITEM m_hCurrentItem = nullptr;
    // The program-wide remembered selection sync, which a new pane starts with.
    static BOOL s_bSyncSelection;

    // The tree's left-press on a state image: TRUE when taken.
    BOOL OnStateClick(HTREEITEM hItem, CPoint point);

protected:
    std::unique_ptr<CMultiTreeCtrl> CreateTreeCtrl() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    CDisplayList* DisplayList() const;
    HTREEITEM InsertElement(CElement* element, int image, HTREEITEM hParent, int parentVisible,
                            HTREEITEM hAfter = TVI_LAST);
    void MarkCurrent(HTREEITEM hItem, bool current);
    void RefreshFrames(HTREEITEM hBody, int bodyNumber);
    void RefreshItemStates(HTREEITEM hParent, int parentVisible);
    void SetItemStateIcon(HTREEITEM hItem, int parentVisible);
    // Lets go of the document's selected elements whose items the tree does not hold selected, so the views mark
    // what the tree picked and not what was picked in them before.
    void ReleaseSelectionOutsideTree(CModelerDoc& document);
    void DeleteItemsOfImages(HTREEITEM hParent, int first, int last);
    BOOL IsCurrentFrame(int frame) const;
    BOOL IsCurrentBody(int body) const;
    // What the tree shows of the model: the elements it lists with their numbers, names, visibility, locks,
    // selection and current marks, and the pane's own choices; the tree is refreshed when this changed.
    std::string ShownSignature() const;

    void OnSelChanging(NMHDR* pNotify, LRESULT* pResult);
    void OnSelChanged(NMHDR* pNotify, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNotify, LRESULT* pResult);
    void OnRightClick(NMHDR* pNotify, LRESULT* pResult);
    void OnBeginDrag(NMHDR* pNotify, LRESULT* pResult);

    // ---- commands (TopologyViewCommands.cpp)
    BOOL OnPaneCommand(UINT nID);
    void OnUpdatePaneCommand(CCmdUI* pCmdUI);
    void PrepareMenu(CMenu* pMenu, int image, CElement* element);
    void DeleteSelected();
    // The layer chosen in the layer selection dialog for every selected element not on it yet.
    void ChangeLayerOfSelected(CElement& element);
    void ShowAllBelow(BOOL bShow);
    void ToggleTopology();
    void ToggleGuides();

    BOOL m_bUpdating = FALSE;
    int m_nStateRefreshes = 0;
    std::string m_shownSignature;
    bool m_bTreePending = false;
    // The bodies whose children an update of the pending refresh changed.
    std::set<int> m_relistedBodies;
    BOOL m_bEditCancelled = FALSE;
    DROPEFFECT m_dropEffect = DROPEFFECT_MOVE;   // of a drag without the Control key
    COleDropTarget m_dropTarget;

    DECLARE_MESSAGE_MAP()
};
