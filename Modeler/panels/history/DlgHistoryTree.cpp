/*
 * Shows the model's history tree and lets the user move through it or change it. Picks in the
 * CHistoryWnd child arrive as WM_HISTORY_PICKED, and UpdateButtons works out from the one or two
 * picked nodes and the current node which actions are allowed. The actions build a command text
 * that names nodes by stage and step, and Send passes it to the document. RunModal is the way in:
 * it records the start node that OnCancel returns to and the document that Send needs.
 */
#include "panels/DlgHistoryTree.h"

#include "framework/CommandHost.h"
#include "panels/DlgRename.h"
#include "FontDialog.h"
#include "Helper.h"
#include "KernelText.h"
#include "panels/HistoryWnd.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "ResourceIds.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CDlgHistoryTree, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_MESSAGE(WM_HISTORY_PICKED, OnTreePicked)
    ON_BN_CLICKED(5093, OnGoTo)
    ON_BN_CLICKED(5090, OnPrune)
    ON_BN_CLICKED(5094, OnMerge)
    ON_BN_CLICKED(5375, OnTrim)
    ON_BN_CLICKED(5449, OnDeleteFeature)
    ON_BN_CLICKED(5568, OnReexecute)
    ON_BN_CLICKED(8029, OnChooseFont)
END_MESSAGE_MAP()

namespace {

constexpr UINT kMergePrompt = 20208;
constexpr int kButtons[] = {IDOK, IDCANCEL, 5093, 5090, 5094, 5375, 5449, 5568};

CString NodeText(const char* format, void* node)
{
    return FormatString(format, trGetStage(node), trGetStep(node));
}

bool IsAncestorOrSelf(void* node, void* of)
{
    for (void* at = of; at; at = trGetParentNode(at))
        if (at == node) return true;
    return false;
}

void Enable(CWnd* dialog, int id, bool enable)
{
    if (CWnd* control = dialog->GetDlgItem(id)) control->EnableWindow(enable);
}

SIZE WindowSize(CWnd* control)
{
    // A missing control counts as 0 by 0, so Layout gives it no room.
    RECT rect{0, 0, 0, 0};
    if (control) control->GetWindowRect(&rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

CDlgHistoryTree::CDlgHistoryTree(CWnd* pParent) : CDialog(IDD_HISTORY_TREE, pParent) {}

CDlgHistoryTree::~CDlgHistoryTree() = default;

INT_PTR CDlgHistoryTree::RunModal()
{
    m_pStartNode = trGetCurrentNode();
    if (CModelerAppServices* app = GetModelerAppServices()) m_pView = app->GetActiveModelerView();
    m_pDoc = m_pView ? m_pView->GetDocument() : nullptr;
    return DoModal();
}

BOOL CDlgHistoryTree::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pTree = std::make_unique<CHistoryWnd>(this);
    m_pTree->ShowWindow(SW_SHOW);
    // OnDestroy saves the window's rectangle, so a second run of the same object opens where the
    // first closed; an empty rectangle means there is none yet.
    if (m_rcWindow.right <= m_rcWindow.left || m_rcWindow.bottom <= m_rcWindow.top) PlaceWindowNearCursor(this, -1);
    else MoveWindow(m_rcWindow);
    Layout();
    // Until this is set OnSize skips Layout, so sizing during creation does not arrange half-made
    // controls.
    m_bInitialised = 1;
    UpdateButtons();
    return TRUE;
}

void CDlgHistoryTree::Layout()
{
    if (!m_pTree) return;
    RECT button{0, 0, 50, 14};
    MapDialogRect(&button);
    RECT margin{0, 0, 10, 10};
    MapDialogRect(&margin);
    const SIZE b{button.right, button.bottom};
    const SIZE m{margin.right, margin.bottom};
    RECT client;
    GetClientRect(&client);
    auto* vertical = static_cast<CScrollBar*>(GetDlgItem(5091));
    auto* horizontal = static_cast<CScrollBar*>(GetDlgItem(5092));
    const int v = WindowSize(vertical).cx;
    const int h = WindowSize(horizontal).cy;
    const RECT& extent = m_pTree->GetExtent();
    // The tree first gets the size left with both bars present, and each bar not needed gives its
    // strip back. With 378 by 383 left, bars of 17 and a tree of 300 by 600, the vertical bar
    // stays, the horizontal one goes and the height grows to 400.
    int width = client.right - 2 * m.cx - b.cx - v;
    int height = client.bottom - h;
    const bool needsVertical = height < extent.bottom - extent.top;
    if (!needsVertical) width += v;
    const bool needsHorizontal = width < extent.right - extent.left;
    if (!needsHorizontal) height += h;
    const int x = client.right - b.cx - m.cx;
    int y = m.cy;
    for (int id : kButtons) {
        if (CWnd* control = GetDlgItem(id)) control->MoveWindow(x, y, b.cx, b.cy);
        y += int(1.5 * b.cy);
    }
    // y already stands 1.5 button heights below the last button; this makes it 2, a wider gap
    // before the font button.
    if (CWnd* font = GetDlgItem(8029)) font->MoveWindow(x, y - int(1.5 * b.cy) + 2 * b.cy, b.cx, b.cy);
    m_pTree->MoveWindow(0, 0, width, height);
    m_pTree->ComputeSizes();
    const SIZE node = m_pTree->GetNodeSize();
    if (vertical) {
        vertical->ShowWindow(needsVertical ? SW_SHOW : SW_HIDE);
        // One scroll step is a node plus 10 pixels; the lower bound of 1 keeps the divisions below
        // from dividing by zero.
        m_nUnitV = std::max(1, int(node.cy) + 10);
        if (needsVertical) {
            vertical->MoveWindow(width, 0, v, height);
            const int span = extent.bottom - extent.top;
            SCROLLINFO info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            info.nMin = 0;
            // The range is rounded up and the page down to whole steps. With a step of 50, a span
            // of 230 and a height of 180, nMax is 249 and nPage 150, which leaves 100 as the last
            // position.
            info.nMax = m_nUnitV * ((span + m_nUnitV - 1) / m_nUnitV) - 1;
            info.nPage = UINT(m_nUnitV * (height / m_nUnitV));
            info.nPos = 0;
            vertical->SetScrollInfo(&info);
            m_pTree->SetTopOffset(0);
        }
    }
    if (horizontal) {
        horizontal->ShowWindow(needsHorizontal ? SW_SHOW : SW_HIDE);
        m_nUnitH = std::max(1, int(node.cx) + 10);
        if (needsHorizontal) {
            horizontal->MoveWindow(0, height, width, h);
            const int span = extent.right - extent.left;
            SCROLLINFO info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            info.nMin = 0;
            info.nMax = m_nUnitH * ((span + m_nUnitH - 1) / m_nUnitH) - 1;
            info.nPage = UINT(m_nUnitH * (width / m_nUnitH));
            // Starts in the middle of the positions: nMax 249 and nPage 150 give 50. The tree then
            // takes the position the bar reports back.
            info.nPos = (info.nMax + 1 - int(info.nPage)) / 2;
            horizontal->SetScrollInfo(&info);
            m_pTree->SetLeftOffset(horizontal->GetScrollPos());
        }
    }
}

void CDlgHistoryTree::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_bInitialised) Layout();
}

void CDlgHistoryTree::OnDestroy()
{
    GetWindowRect(&m_rcWindow);
    if (m_pTree) m_pTree->DestroyWindow();
    m_pTree.reset();
    CDialog::OnDestroy();
}

int CDlgHistoryTree::ScrollTo(CScrollBar& bar, UINT code, UINT track, int unit)
{
    SCROLLINFO info;
    bar.GetScrollInfo(&info);
    const int page = int(info.nPage);
    // std::clamp needs its lower bound not above its upper one, so the limit is raised to nMin.
    const int last = std::max(info.nMin, bar.GetScrollLimit());
    int position = info.nPos;
    switch (code) {
    case SB_LINEUP: position -= unit; break;
    case SB_LINEDOWN: position += unit; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = last; break;
    case SB_THUMBTRACK:
    // Dragging snaps down to whole steps: track 130 with a step of 50 gives 100.
    case SB_THUMBPOSITION: position = unit * (int(track) / unit); break;
    default: return info.nPos;
    }
    return std::clamp(position, info.nMin, last);
}

void CDlgHistoryTree::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    auto* bar = dynamic_cast<CScrollBar*>(pScrollBar);
    if (!bar || !m_pTree) return;
    const int before = bar->GetScrollPos();
    const int position = ScrollTo(*bar, nSBCode, nPos, m_nUnitV);
    bar->SetScrollPos(position);
    if (position != before) m_pTree->SetTopOffset(position);
}

void CDlgHistoryTree::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    auto* bar = dynamic_cast<CScrollBar*>(pScrollBar);
    if (!bar || !m_pTree) return;
    const int before = bar->GetScrollPos();
    const int position = ScrollTo(*bar, nSBCode, nPos, m_nUnitH);
    bar->SetScrollPos(position);
    if (position != before) m_pTree->SetLeftOffset(position);
}

LRESULT CDlgHistoryTree::OnTreePicked(WPARAM wParam, LPARAM)
{
    if (wParam == WM_LBUTTONDBLCLK) OnGoTo();
    UpdateButtons();
    return 0;
}

void CDlgHistoryTree::UpdateButtons()
{
    if (!m_pTree) return;
    void* primary = m_pTree->GetPrimaryNode();
    void* second = m_pTree->GetSecondNode();
    void* current = trGetCurrentNode();
    void* root = trGetRootNode();
    // Pruning is barred for the root and for a node on the way to the current one, as the current
    // node would go with it. Deleting a feature below asks for the opposite: a node on that way.
    Enable(this, 5090, primary && primary != root && !IsAncestorOrSelf(primary, current));
    if (second) {
        Enable(this, IDOK, false);
        Enable(this, 5093, false);
        bool merge = false;
        if (primary && primary != root) {
            int count = 0;
            void** path = trGetPath(primary, second, &count);
            if (path) {
                merge = true;
                // Merging needs a path from primary to second that avoids the current node and,
                // apart from primary, has no node of degree above 1. A path of four nodes whose
                // third has degree 2 is refused.
                for (int i = 0; i < count && merge; ++i)
                    merge = path[i] != current && (path[i] == primary || trGetDegree(path[i]) <= 1);
                db_Free(path);
            } else {
                // Finding no path is an ordinary answer here, so the error code is not left
                // standing.
                dbErrCode = 0;
            }
        }
        Enable(this, 5094, merge);
    } else {
        Enable(this, IDOK, true);
        Enable(this, 5093, primary && primary != current);
        Enable(this, 5094, false);
    }
    Enable(this, 5449, !second && primary && primary != root && IsAncestorOrSelf(primary, current));
    ClearedKitFailure();
}

void CDlgHistoryTree::Send(const CString& text)
{
    if (!m_pDoc) return;
    CString command = text;
    // A closing semicolon is added only if missing, so callers may pass either form.
    if (command.empty() || command.back() != ';') command += ";";
    DocumentFace(m_pDoc)->ExecuteCommand(command, 1, 0);
}

void CDlgHistoryTree::AfterChange()
{
    m_pTree->Refresh();
    m_pTree->Invalidate();
    // Cancel only moves back to the start node and cannot bring back what a change to the tree
    // removed, so it is closed from here on.
    Enable(this, IDCANCEL, false);
    m_pTree->ForgetHighlight();
}

void CDlgHistoryTree::OnGoTo()
{
    if (void* primary = m_pTree ? m_pTree->GetPrimaryNode() : nullptr) Send(NodeText("#N{NID[%d,%d]} $goto", primary));
}

void CDlgHistoryTree::OnPrune()
{
    void* primary = m_pTree ? m_pTree->GetPrimaryNode() : nullptr;
    if (!primary) return;
    if (AfxMessageBox("指定したノード以下のすべてのノードが削除されます", MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
    Send(NodeText("#N{NID[%d,%d]} #m{0} $prune", primary));
    AfterChange();
    UpdateButtons();
}

void CDlgHistoryTree::OnMerge()
{
    void* primary = m_pTree ? m_pTree->GetPrimaryNode() : nullptr;
    void* second = m_pTree ? m_pTree->GetSecondNode() : nullptr;
    if (!primary || !second) return;
    CString name;
    CDlgHistoryNode ask(this);
    if (ask.DoModalWith(kMergePrompt, name) != IDOK) return;
    // The name stays one literal whatever it holds.
    const std::optional<std::string> literal = KernelQuote(name.c_str());
    if (!literal) return;
    // The quoted name is appended after formatting, so a percent sign in it is not read as a
    // format.
    Send(FormatString("#N{NID[%d,%d]} #N{NID[%d,%d]} #U{", trGetStage(primary), trGetStep(primary), trGetStage(second),
                      trGetStep(second)) +
         CString(*literal) + "} $trCptNd");
    AfterChange();
    UpdateButtons();
}

void CDlgHistoryTree::OnTrim()
{
    const bool yes = AfxMessageBox("すべての枝ノードが削除されます", MB_YESNO | MB_DEFBUTTON2) == IDYES;
    if (yes) {
        Send("$trimtr");
        m_pTree->Refresh();
        m_pTree->Invalidate();
        Enable(this, IDCANCEL, false);
        UpdateButtons();
    }
    m_pTree->ForgetHighlight();
}

void CDlgHistoryTree::OnDeleteFeature()
{
    void* primary = m_pTree ? m_pTree->GetPrimaryNode() : nullptr;
    if (!primary) return;
    Send(NodeText("#N{NID[%d,%d]} $DELETE_FEATURE;", primary));
    trOffNodeBit(primary, 1);
    AfterChange();
    // Layout picks the scroll bars before its own ComputeSizes, so the new sizes have to be ready
    // when it starts.
    m_pTree->ComputeSizes();
    if (m_bInitialised) Layout();
    UpdateButtons();
}

void CDlgHistoryTree::OnReexecute()
{
    void* primary = m_pTree ? m_pTree->GetPrimaryNode() : nullptr;
    if (!primary) return;
    // The command gets the parent of the first picked node and the last node, which is the second
    // pick or, with one pick, the same node. The root has no parent, so nothing is sent for it.
    void* parent = trGetParentNode(primary);
    void* last = m_pTree->GetSecondNode() ? m_pTree->GetSecondNode() : primary;
    if (!parent) {
        ClearedKitFailure();
        return;
    }
    Send(FormatString("#N{NID[%d,%d]} #N{NID[%d,%d]} #m{1} $reexec2", trGetStage(parent), trGetStep(parent),
                      trGetStage(last), trGetStep(last)));
    AfterChange();
    UpdateButtons();
}

void CDlgHistoryTree::OnChooseFont()
{
    if (!m_pTree) return;
    LOGFONT font = m_pTree->GetFontDescription();
    // The dialog works in pixels of the screen; the tree keeps points.
    font.lfHeight = LONG(font.lfHeight * 96 / 72);
    CFontDialog dialog(&font, CF_SCREENFONTS | CF_EFFECTS, this);
    dialog.m_cf.rgbColors = m_pTree->GetTextColor();
    if (dialog.DoModal() != IDOK) return;
    // The way back at 96 dots per inch: 12 points went into the dialog as 16 pixels and come out
    // as 12 again.
    font.lfHeight = LONG(font.lfHeight * 72 / 96);
    // A height of 0 would ask for the font mapper's default size.
    if (font.lfHeight == 0) font.lfHeight = -1;
    m_pTree->GetFontDescription() = font;
    m_pTree->SetTextColor(dialog.GetColor());
    m_pTree->ComputeSizes();
    m_pTree->Invalidate();
}

void CDlgHistoryTree::OnOK()
{
    void* primary = m_pTree ? m_pTree->GetPrimaryNode() : nullptr;
    // Moving is skipped when nothing is picked or the picked node is already current; the dialog
    // closes either way.
    if (primary && trGetCurrentNode() != primary) Send(NodeText("#N{NID[%d,%d]} $goto", primary));
    EndDialog(IDOK);
}

void CDlgHistoryTree::OnCancel()
{
    if (m_pStartNode && trGetCurrentNode() != m_pStartNode) Send(NodeText("#N{NID[%d,%d]} $goto", m_pStartNode));
    EndDialog(IDCANCEL);
}
