/*
 * Lists the labelled steps of the kernel's history as one level of items under a title item, and
 * turns double clicks and ticks into command text for the document. OnUpdate passes the refill to
 * CRepaintFold; if another tab covers the pane by then, the fill waits for OnTabChosen. FillTree
 * compares the steps it reads with those it listed last and remakes items only from the first
 * difference. Each item's data holds its node handle, which GoToStep and RetractText read back.
 * While m_bFilling is set, OnUpdate ignores updates.
 */
#include "shell/HistoryView.h"

#include "Lib/DisplayList.h"
#include "Formcore.h"
#include "KitCore.h"
#include "shell/MainFrame.h"
#include "PaneMenu.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "widgets/tabbars/SizingTabBar.h"

IMPLEMENT_DYNCREATE(CHistoryView, CMultiTreeView)

BEGIN_MESSAGE_MAP(CHistoryView, CMultiTreeView)
    ON_WM_CREATE()
    ON_NOTIFY(NM_DBLCLK, CMultiTreeView::kTreeId, OnDoubleClick)
    ON_NOTIFY(NM_RCLICK, CMultiTreeView::kTreeId, OnRightClick)
    ON_COMMAND(36950, OnTickSelected)
    ON_COMMAND(36951, OnRetractTicked)
    ON_UPDATE_COMMAND_UI_RANGE(36950, 36951, OnUpdateMenu)
    ON_MESSAGE(CSizingTabBar::kChosenMessage, OnTabChosen)
END_MESSAGE_MAP()

namespace {

constexpr UINT kMenuId = 162;
// State image index 0 means no image in a tree control, so the two states start at 1.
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
    // Stage 1, step 12 gives "#N{NID[1,12]}".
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
    // The base class has to create the tree before its style and images can be set.
    if (CMultiTreeView::OnCreate(lpCreateStruct) == -1) return -1;
    GetTreeCtrl().ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_EDITLABELS);
    if (g_pMainFrame) GetTreeCtrl().SetImageList(&g_pMainFrame->GetSmallImages(), TVSIL_STATE);
    return 0;
}

bool CHistoryView::IsTicked(CTreeCtrl& tree, HTREEITEM hItem)
{
    // The state image index sits in bits 12 to 15: a ticked item reads 0x2000, which shifts down
    // to 2.
    return (tree.GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) == kTicked;
}

void CHistoryView::SetTicked(CTreeCtrl& tree, HTREEITEM hItem, bool ticked)
{
    // The mask limits the change to the check box, so selection and focus stay as they were.
    tree.CTreeCtrl::SetItemState(hItem, INDEXTOSTATEIMAGEMASK(ticked ? kTicked : kUnticked), TVIS_STATEIMAGEMASK);
    tree.Invalidate();
}

CHistoryView::~CHistoryView()
{
    // The function queued by OnUpdate captures this pane and must not run after it is gone.
    CRepaintFold::Forget(this);
}

void CHistoryView::OnUpdate(CView*, LPARAM, CObject*)
{
    if (m_bFilling || !GetTreeCtrl().m_hWnd) return;
    CRepaintFold::AtEnd(this, [this] {
        // Checked again because the tree window may have been destroyed since the update was
        // queued.
        if (!GetTreeCtrl().m_hWnd) return;
        // The main line is read from the kernel step by step: not while nobody sees the tree.
        if (IsBehindAnotherTab())
            m_bFillWaiting = true;
        else
            FillTree();
    });
}

bool CHistoryView::IsBehindAnotherTab() const
{
    const auto* bar = dynamic_cast<const CSizingTabBar*>(GetParent());
    // A pane whose parent is not a tab bar counts as seen and is filled at once.
    return bar && bar->GetActiveWnd() != this;
}

LRESULT CHistoryView::OnTabChosen(WPARAM, LPARAM)
{
    if (m_bFillWaiting && GetTreeCtrl().m_hWnd) FillTree();
    return 0;
}

void CHistoryView::FillTree()
{
    CModelerDoc* document = GetDocument();
    CDisplayList* list = document ? document->GetDisplayList() : nullptr;
    CModel* model = list ? list->GetModel() : nullptr;
    CMultiTreeCtrl& tree = GetTreeCtrl();
    m_bFilling = TRUE;
    m_bFillWaiting = false;
    const CString title = document ? document->GetTitle() : CString();
    if (model && model->GetName().empty()) model->SetName(std::string(title));
    // The labelled steps of the history's main line, read from the kernel. The nodes of the line read before are
    // checked in order, each still the first child of the one before it, and the line goes on from the first that
    // is not: their handles are known, so reading one node need not wait for the read of the one before, as a walk
    // from child to child must; a handle goes to the kernel only once it was found a live node's child.
    std::vector<std::pair<void*, const char*>> steps;
    void* root = nullptr;
    void* currentNode = nullptr;
    std::vector<void*>& line = m_mainLine;
    const bool kernelModel = model && trHasTree(model->number);
    // The tr calls up to prPopModel are meant for this model, so the push and the pop must stay
    // paired.
    if (kernelModel) g_pcFormcore->prPushModel(model->number);
    if (kernelModel && (root = trGetRootNode()) != nullptr) {
        currentNode = trGetCurrentNode();
        // Another root means another history: the old handles are dropped before any of them
        // reaches the kernel.
        if (line.empty() || line.front() != root) line.assign(1, root);
        std::size_t kept = 1;
        // With root, A, B, C remembered and root, A, B, D in the kernel, A and B pass, kept ends
        // at 3 and the walk below adds D. The root is never listed as a step.
        for (; kept < line.size() && trGetChildNode(line[kept - 1]) == line[kept]; ++kept)
            if (const char* label = trGetLabel(line[kept])) steps.emplace_back(line[kept], label);
        line.resize(kept);
        for (void* node = trGetChildNode(line.back()); node; node = trGetChildNode(node)) {
            line.push_back(node);
            if (const char* label = trGetLabel(node)) steps.emplace_back(node, label);
        }
    } else {
        // Without a kernel tree no steps are collected, so the items listed before are all deleted
        // below and the title stands alone.
        line.clear();
    }
    if (kernelModel) g_pcFormcore->prPopModel();
    HTREEITEM top = tree.GetRootItem();
    if (!top || top != m_shownTop) {
        // A tree this pane did not fill: made again under a new top item.
        if (top) tree.DeleteAllItems();
        top = tree.InsertItem(title.c_str());
        m_shown.clear();
        m_shownTop = top;
    } else if (tree.GetItemText(top) != title) {
        tree.SetItemText(top, title.c_str());
    }
    // Lets a double click on the title go to the root; a null root makes GoToStep return.
    tree.SetItemData(top, DWORD_PTR(root));
    std::size_t kept = 0;
    // Node and label must both match, so a relabelled step is remade along with those after it.
    // For A, B, C shown and A, B, D read, kept is 2: C is deleted and D inserted.
    while (kept < m_shown.size() && kept < steps.size() && m_shown[kept].node == steps[kept].first &&
           m_shown[kept].label == steps[kept].second)
        ++kept;
    const bool changed = kept != m_shown.size() || kept != steps.size();
    for (std::size_t i = kept; i < m_shown.size(); ++i) tree.DeleteItem(m_shown[i].item);
    m_shown.resize(kept);
    // The title is selected when the current node has no label and so no item.
    HTREEITEM current = top;
    for (ShownStep& step : m_shown) {
        const UINT state = tree.GetItemState(step.item, TVIS_SELECTED | TVIS_STATEIMAGEMASK);
        // Ticks do not survive a fill, even on steps that are kept.
        if (((state & TVIS_STATEIMAGEMASK) >> 12) == kTicked) SetTicked(tree, step.item, false);
        if (step.node == currentNode) current = step.item;
        else if (state & TVIS_SELECTED) tree.SetItemState(step.item, 0, TVIS_SELECTED);
    }
    for (std::size_t i = kept; i < steps.size(); ++i) {
        HTREEITEM item = tree.InsertItem(steps[i].second, top);
        tree.SetItemData(item, DWORD_PTR(steps[i].first));
        SetTicked(tree, item, false);
        m_shown.push_back({steps[i].first, steps[i].second, item});
        if (steps[i].first == currentNode) current = item;
    }
    if (changed) ++m_nFills;
    if (current != top && tree.GetItemState(top, TVIS_SELECTED)) tree.SetItemState(top, 0, TVIS_SELECTED);
    tree.Expand(top, TVE_EXPAND);
    tree.SetItemState(current, TVIS_SELECTED | TVIS_FOCUSED, TVIS_SELECTED | TVIS_FOCUSED);
    // Cleared only after the selection is set, so updates raised by the changes above do not start
    // another fill.
    m_bFilling = FALSE;
    tree.UpdateWindow();
}

void CHistoryView::GoToStep()
{
    CModelerDoc* document = GetDocument();
    HTREEITEM caret = GetTreeCtrl().GetCaretItem();
    void* node = caret ? reinterpret_cast<void*>(GetTreeCtrl().GetItemData(caret)) : nullptr;
    if (!document || !node) return;
    // Updates that arrive while the command runs are ignored, so this jump does not refill the
    // tree.
    m_bFilling = TRUE;
    document->ExecuteCommand(NodeId(node) + " $goto", 1, 0);
    m_bFilling = FALSE;
}

void CHistoryView::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
    // The nonzero result keeps the tree from expanding or collapsing the item itself.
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
    // Pushed only after the early return, so every path from here reaches the pop.
    g_pcFormcore->prPushModel(model->number);
    void* currentNode = trGetCurrentNode();
    CString text;
    void* firstTicked = nullptr;
    int ticked = 0;
    for (HTREEITEM item = tree.GetChildItem(top); item; item = tree.GetNextSiblingItem(item)) {
        if (!IsTicked(tree, item)) continue;
        void* node = reinterpret_cast<void*>(tree.GetItemData(item));
        text += NodeId(node) + " $dup $retract ";
        // Items stand in history order, so this is the earliest ticked step.
        if (!firstTicked) firstTicked = node;
        ++ticked;
    }
    if (ticked > 0 && currentNode) {
        // With steps [1,5] and [1,8] ticked and [1,9] current, the text is "#N{NID[1,5]} $dup
        // $retract #N{NID[1,8]} $dup $retract #N{NID[1,5]} #m{0} $N2N $dup $goto #N{NID[1,9]}
        // #m{0} $reexec2 $expose $expose ;", with one $expose for each tick.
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
    // Unlike GoToStep this leaves m_bFilling clear, so an update raised by the command can refill
    // the tree.
    if (CModelerDoc* document = GetDocument(); document && !text.empty()) document->ExecuteCommand(text, 1, 0);
}

void CHistoryView::OnUpdateMenu(CCmdUI* pCmdUI)
{
    // Both commands can stay enabled: with nothing selected or ticked they change nothing.
    pCmdUI->Enable(TRUE);
}
