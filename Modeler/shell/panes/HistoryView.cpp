#include "HistoryView.h"

#include "DisplayList.h"
#include "Formcore.h"
#include "KitCore.h"
#include "MainFrame.h"
#include "PaneMenu.h"
#include "MirrorModel.h"
#include "ModelerDoc.h"

IMPLEMENT_DYNCREATE(CHistoryView, CMultiTreeView)

BEGIN_MESSAGE_MAP(CHistoryView, CMultiTreeView)
    ON_WM_CREATE()
    ON_NOTIFY(NM_DBLCLK, CMultiTreeView::kTreeId, OnDoubleClick)
    ON_NOTIFY(NM_RCLICK, CMultiTreeView::kTreeId, OnRightClick)
    ON_COMMAND(36950, OnTickSelected)
    ON_COMMAND(36951, OnRetractTicked)
    ON_UPDATE_COMMAND_UI_RANGE(36950, 36951, OnUpdateMenu)
END_MESSAGE_MAP()

namespace {

constexpr UINT kMenuId = 162;
constexpr UINT kUnticked = 1;
constexpr UINT kTicked = 2;

// The pane's tree: a left press on a step's check box ticks or clears it, leaving the selection.
class CHistoryTreeCtrl : public CMultiTreeCtrl {
public:
    BOOL OnTreeMouse(UINT message, UINT nFlags, CPoint point) override
    {
        if (message == WM_LBUTTONDOWN) {
            UINT hit = 0;
            HTREEITEM item = HitTest(point, &hit);
            if (item && (hit & TVHT_ONITEMSTATEICON)) {
                CHistoryView::SetTicked(*this, item, !CHistoryView::IsTicked(*this, item));
                return TRUE;
            }
        }
        return CMultiTreeCtrl::OnTreeMouse(message, nFlags, point);
    }
};

CString NodeId(void* node)
{
    return FormatString("#N{NID[%d,%d]}", trGetStage(node), trGetStep(node));
}

}  // namespace

CModelerDoc* CHistoryView::GetDocument() const { return dynamic_cast<CModelerDoc*>(CView::GetDocument()); }

std::unique_ptr<CMultiTreeCtrl> CHistoryView::CreateTreeCtrl()
{
    return std::make_unique<CHistoryTreeCtrl>();
}

int CHistoryView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMultiTreeView::OnCreate(lpCreateStruct) == -1) return -1;
    GetTreeCtrl().ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_EDITLABELS);
    if (g_pMainFrame) GetTreeCtrl().SetImageList(&g_pMainFrame->GetSmallImages(), TVSIL_STATE);
    return 0;
}

bool CHistoryView::IsTicked(CTreeCtrl& tree, HTREEITEM hItem)
{
    return (tree.GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) == kTicked;
}

void CHistoryView::SetTicked(CTreeCtrl& tree, HTREEITEM hItem, bool ticked)
{
    tree.CTreeCtrl::SetItemState(hItem, INDEXTOSTATEIMAGEMASK(ticked ? kTicked : kUnticked), TVIS_STATEIMAGEMASK);
    tree.Invalidate();
}

void CHistoryView::OnUpdate(CView*, LPARAM, CObject*)
{
    if (!m_bFilling && GetTreeCtrl().m_hWnd) FillTree();
}

void CHistoryView::FillTree()
{
    CModelerDoc* document = GetDocument();
    CDisplayList* list = document ? document->GetDisplayList() : nullptr;
    CModel* model = list ? list->GetModel() : nullptr;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    m_bFilling = TRUE;
    const CString title = document ? document->GetTitle() : CString();
    if (model && model->GetName().empty()) model->SetName(std::string(title));
    // The items of the nodes listed before are kept while they run in the same order under the same labels, so
    // that a new step adds its one item rather than the whole history again.
    HTREEITEM top = tree.GetRootItem();
    if (!top) top = tree.InsertItem(title.c_str());
    else if (tree.GetItemText(top) != title) tree.SetItemText(top, title.c_str());
    tree.SetItemData(top, 0);
    HTREEITEM current = top;
    HTREEITEM kept = tree.GetChildItem(top);
    const auto dropTheRest = [&] {
        while (kept) {
            HTREEITEM stale = kept;
            kept = tree.GetNextSiblingItem(kept);
            tree.DeleteItem(stale);
        }
    };
    if (model && trHasTree(model->number)) {
        g_pcFormcore->prPushModel(model->number);
        void* root = trGetRootNode();
        void* currentNode = trGetCurrentNode();
        if (root) {
            tree.SetItemData(top, DWORD_PTR(root));
            for (void* node = trGetChildNode(root); node; node = trGetChildNode(node)) {
                const char* label = trGetLabel(node);
                if (!label) continue;
                HTREEITEM item = nullptr;
                if (kept && tree.GetItemData(kept) == DWORD_PTR(node) && tree.GetItemText(kept) == label) {
                    item = kept;
                    kept = tree.GetNextSiblingItem(kept);
                    if (IsTicked(tree, item)) SetTicked(tree, item, false);
                } else {
                    dropTheRest();
                    item = tree.InsertItem(label, top);
                    tree.SetItemData(item, DWORD_PTR(node));
                    SetTicked(tree, item, false);
                }
                if (node == currentNode) current = item;
                else if (tree.GetItemState(item, TVIS_SELECTED)) tree.SetItemState(item, 0, TVIS_SELECTED);
            }
        }
        g_pcFormcore->prPopModel();
    }
    dropTheRest();
    if (current != top && tree.GetItemState(top, TVIS_SELECTED)) tree.SetItemState(top, 0, TVIS_SELECTED);
    tree.Expand(top, TVE_EXPAND);
    tree.SetItemState(current, TVIS_SELECTED | TVIS_FOCUSED, TVIS_SELECTED | TVIS_FOCUSED);
    m_bFilling = FALSE;
    tree.UpdateWindow();
}

void CHistoryView::GoToStep()
{
    CModelerDoc* document = GetDocument();
    HTREEITEM caret = GetTreeCtrl().GetCaretItem();
    void* node = caret ? reinterpret_cast<void*>(GetTreeCtrl().GetItemData(caret)) : nullptr;
    if (!document || !node) return;
    m_bFilling = TRUE;
    document->ExecuteCommand(NodeId(node) + " $goto", 1, 0);
    m_bFilling = FALSE;
}

void CHistoryView::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
    GoToStep();
}

void CHistoryView::OnRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
    TrackPaneMenu(kMenuId, this);
}

void CHistoryView::OnTickSelected()
{
    CMultiTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM first = tree.GetFirstVisibleItem();
    for (HTREEITEM item = first ? tree.GetNextVisibleItem(first) : nullptr; item; item = tree.GetNextVisibleItem(item))
        if (tree.GetItemState(item, TVIS_SELECTED)) SetTicked(tree, item, true);
}

CString CHistoryView::RetractText() const
{
    CModelerDoc* document = GetDocument();
    CDisplayList* list = document ? document->GetDisplayList() : nullptr;
    CModel* model = list ? list->GetModel() : nullptr;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM top = tree.GetRootItem();
    if (!model || !top) return CString();
    g_pcFormcore->prPushModel(model->number);
    void* currentNode = trGetCurrentNode();
    CString text;
    void* firstTicked = nullptr;
    int ticked = 0;
    for (HTREEITEM item = tree.GetChildItem(top); item; item = tree.GetNextSiblingItem(item)) {
        if (!IsTicked(tree, item)) continue;
        void* node = reinterpret_cast<void*>(tree.GetItemData(item));
        text += NodeId(node) + " $dup $retract ";
        if (!firstTicked) firstTicked = node;
        ++ticked;
    }
    if (ticked > 0 && currentNode) {
        text += NodeId(firstTicked) + " #m{0} $N2N $dup $goto " + NodeId(currentNode) + " #m{0} $reexec2 ";
        for (int i = 0; i < ticked; ++i) text += "$expose ";
        text += ";";
    } else {
        text.clear();
    }
    g_pcFormcore->prPopModel();
    return text;
}

void CHistoryView::OnRetractTicked()
{
    const CString text = RetractText();
    if (CModelerDoc* document = GetDocument(); document && !text.empty()) document->ExecuteCommand(text, 1, 0);
}

void CHistoryView::OnUpdateMenu(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
