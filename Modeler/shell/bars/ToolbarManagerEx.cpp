/*
 * Creates a set of toolbars from row tables, docks and floats them, and passes command names,
 * prompts and coordinates to the status bar. CreateToolBars fixes the sequence, and derived
 * classes fill in its hooks PrepareRows, MakeRowBar and ApplyDefaultLayout. The slots of
 * m_toolBars follow the row indexes, so a row and its bar share one index. The message methods
 * remember the ids or coordinates they are given even when no status bar is attached.
 */
#include "shell/ToolbarManagerEx.h"

#include "framework/CommandManager.h"
#include "shell/DlgStatusBar.h"
#include "FrameWnd.h"
#include "Helper.h"
#include "Resources.h"
#include "shell/SystemSettings.h"
#include "ToolBarDockContext.h"

// A plain pointer that owns nothing: MakeActive sets it, and the destructor clears it if it still
// points to the dying manager.
CToolbarManagerEx* g_pActiveToolbarManager = nullptr;

IMPLEMENT_DYNAMIC(CToolbarManagerEx, CToolbarManager)

namespace {

// The image id a button record holds: the command's bitmap.
DWORD_PTR CommandBitmap(int command)
{
    return DWORD_PTR(CCommandManager::GetCommandInfo(UINT(command)).nBitmapID);
}

// The line of the string with the index (0 the first), or its last line when it has fewer.
CString StringLine(UINT id, int index)
{
    CString text;
    AfxLoadString(id, text);
    std::size_t start = 0;
    for (int line = 0; line < index; ++line) {
        // With fewer lines than asked for, start stays at the last one: index 2 of "a\nb" gives
        // "b".
        const std::size_t br = text.find('\n', start);
        if (br == CString::npos) break;
        start = br + 1;
    }
    // When no line break follows, find gives npos; npos minus start is at least the length left,
    // so substr takes the text to its end.
    return CString(text.substr(start, text.find('\n', start) - start));
}

}  // namespace

CToolbarManagerEx::CToolbarManagerEx(std::span<const ToolbarRowSpec> rows, int kind)
    : m_nKind(kind), m_rows(rows, CommandBitmap), m_nPrecision(g_cSystemSettings.m_nDisplayPrecision)
{
}

// The windows are destroyed here, while the bar objects still exist; the unique_ptrs delete the
// objects afterwards.
CToolbarManagerEx::~CToolbarManagerEx()
{
    if (g_pActiveToolbarManager == this) g_pActiveToolbarManager = nullptr;
    for (auto& toolBar : m_toolBars)
        if (toolBar) toolBar->DestroyWindow();
}

// A second call for the same manager does nothing. The global is set before Activate, so code run
// from there already sees this manager as the active one.
void CToolbarManagerEx::MakeActive()
{
    if (g_pActiveToolbarManager == this) return;
    g_pActiveToolbarManager = this;
    Activate();
}

int CToolbarManagerEx::PrepareToolBar(UINT uiID)
{
    return GetToolBar(uiID) ? 1 : 0;
}

// Null for an index out of range, and also for a row whose MakeRowBar gave no bar.
CBCGToolBar* CToolbarManagerEx::GetToolBarAt(int index) const
{
    if (index < 0 || index >= GetToolBarCount()) return nullptr;
    return m_toolBars[std::size_t(index)].get();
}

// Returns the id that was set before, so a caller can put it back later.
UINT CToolbarManagerEx::SetCommandName(UINT uiID)
{
    if (m_pStatusBar) m_pStatusBar->SetCommandName(CommandName(uiID).c_str());
    const UINT previous = m_nCommandNameId;
    m_nCommandNameId = uiID;
    return previous;
}

// Command strings hold several lines: for "A\nB\nC" the name is B, and ShowFlyBy shows C. Id 0
// gives an empty name.
CString CToolbarManagerEx::CommandName(UINT uiID)
{
    return uiID ? StringLine(uiID, 1) : CString();
}

void CToolbarManagerEx::ShowMessage(const char* text)
{
    if (m_pStatusBar) m_pStatusBar->SetPrompt(text);
}

void CToolbarManagerEx::ShowFlyBy(UINT commandId)
{
    ShowMessage(StringLine(commandId, 2).c_str());
}

// Brings back the prompt set through SetPromptId after a fly-by text has covered it; with prompt
// id 0 the line is emptied.
void CToolbarManagerEx::EndFlyBy()
{
    CString text;
    if (m_nPromptId) AfxLoadString(m_nPromptId, text);
    ShowMessage(text.c_str());
}

UINT CToolbarManagerEx::SetPromptId(UINT uiID)
{
    if (m_pStatusBar) {
        CString text;
        if (uiID) AfxLoadString(uiID, text);
        m_pStatusBar->SetPrompt(text.c_str());
    }
    const int mode = CCommandManager::GetCurrentMode();
    // A negative mode means no mode to file the prompt under, so entries 0 and 1 both get it.
    if (mode < 0) {
        CCommandManager::SetEntryPrompt(0, int(uiID));
        CCommandManager::SetEntryPrompt(1, int(uiID));
    } else {
        CCommandManager::SetEntryPrompt(mode, int(uiID));
    }
    const UINT previous = m_nPromptId;
    m_nPromptId = uiID;
    return previous;
}

// The point is stored before the status bar is looked for, so it is kept for readers other than
// that bar.
void CToolbarManagerEx::SetCursorCoord(const CCoord& coord)
{
    m_cursorCoord = coord;
    if (!m_pStatusBar) return;
    m_pStatusBar->SetPrecision(m_nPrecision);
    m_pStatusBar->SetCoordinates(coord.x, coord.y, coord.z);
}

// Gives the new bar the neighbour's alignment and returns the dock bar of that side, with the new
// bar's size and the neighbour's screen rectangle. The layout is recalculated first; otherwise the
// rectangle could predate the docking done just before.
UINT CToolbarManagerEx::PrepareDocking(CControlBar* pBar, CControlBar* pOther, CSize& size, CRect& rect)
{
    m_pFrame->RecalcLayout();
    pOther->GetWindowRect(&rect);
    const DWORD otherStyle = pOther->GetBarStyle();
    DWORD side = 0;
    for (DWORD each : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
        if (otherStyle & each) {
            side = each;
            break;
        }
    pBar->SetBarStyle((pBar->GetBarStyle() & ~CBRS_ALIGN_ANY) | side);
    CRect own;
    pBar->GetWindowRect(&own);
    size = own.Size();
    return AfxDockBarIdOfAlignment(side);
}

// The target starts halfway along the neighbour and shares its top, which puts it in the same row.
// A neighbour at left 100 and 300 wide gives a left edge of 250.
void CToolbarManagerEx::DockBeside(CControlBar* pBar, CControlBar* pOther)
{
    if (!pBar || !pOther) return;
    CSize size;
    CRect other;
    const UINT dockBar = PrepareDocking(pBar, pOther, size, other);
    const int left = int(other.left) + int(other.Width()) / 2;
    const CRect rect(left, other.top, left + size.cx, other.top + size.cy);
    m_pFrame->DockControlBar(pBar, dockBar, &rect);
}

// Like DockBeside, but shifted by half the neighbour's height and aligned with its left edge: top
// 40 and height 30 give 55.
void CToolbarManagerEx::DockBelow(CControlBar* pBar, CControlBar* pOther)
{
    if (!pBar || !pOther) return;
    CSize size;
    CRect other;
    const UINT dockBar = PrepareDocking(pBar, pOther, size, other);
    const int top = int(other.top) + int(other.Height()) / 2;
    const CRect rect(other.left, top, other.left + size.cx, top + size.cy);
    m_pFrame->DockControlBar(pBar, dockBar, &rect);
}

// The caller takes ownership of the new bar. An override may return null, and CreateToolBars then
// leaves that slot empty.
CBCGToolBar* CToolbarManagerEx::MakeRowBar(int)
{
    return new CBCGToolBar;
}

int CToolbarManagerEx::CreateToolBars(CFrameWnd* pFrame, CWnd* pOwner)
{
    // 1, 2. The frame, docking on every side, and the rows' default buttons.
    m_pFrame = pFrame;
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    EnableUserToolbars(pFrame, pOwner);
    PrepareRows();
    m_rows.ClearRowsWithoutDefaults();

    // 3. A bar for every row.
    m_toolBars.clear();
    m_toolBars.resize(std::size_t(m_rows.GetCount()));
    for (int index = 0; index < m_rows.GetCount(); ++index) {
        const tagToolbarData& row = m_rows.Row(index);
        std::unique_ptr<CBCGToolBar> toolBar(MakeRowBar(index));
        if (!toolBar) continue;
        toolBar->SetOwner(pOwner);
        // The bar receives the address of the row itself, so the row data has to be final by now.
        toolBar->ConnectToolbarData(&row);
        const int created = toolBar->Create(pFrame, row.dwStyle, row.nID);
        // The bar that failed is deleted on return; those made before it stay in m_toolBars until
        // the destructor. The remaining slots are null.
        if (created == 0) return -1;
        // Only the result 1 leads to the default buttons; another non-zero result leaves the bar
        // with what Create gave it.
        if (created == 1) {
            AddToolbar(toolBar.get());
            toolBar->SetButtons(row.pButtons, row.nButtons);
        }
        // Set before EnableDocking, which in MFC makes a standard context only when the bar has
        // none.
        if (UsesToolBarDockContext()) toolBar->m_pDockContext = new CToolBarDockContext(toolBar.get());
        toolBar->EnableDocking(row.dwDockStyle);
        toolBar->SetBarStyle(toolBar->GetBarStyle() | CBRS_GRIPPER | CBRS_TOOLTIPS);
        toolBar->SetWindowText(row.szTitle);
        m_toolBars[std::size_t(index)] = std::move(toolBar);
    }

    // 4. The set's own layout.
    ApplyDefaultLayout();

    // 5. The bars not shown float at the frame's client corner, one below the other.
    CPoint corner(0, 0);
    // The corner moves down by each floated bar's height: from y 100, a bar 50 high puts the next
    // one at 150.
    pFrame->ClientToScreen(&corner);
    for (const auto& toolBar : m_toolBars) {
        if (!toolBar || IsShowBar(UINT(toolBar->GetDlgCtrlID()))) continue;
        pFrame->FloatControlBar(toolBar.get(), corner, CBRS_ALIGN_TOP);
        CRect rect;
        toolBar->GetWindowRect(&rect);
        corner.y += rect.Height();
    }

    // 6. Each bar remembers whether it shows, then hides until the frame shows the active set.
    StoreVisible();
    for (const auto& toolBar : m_toolBars)
        if (toolBar) pFrame->ShowControlBar(toolBar.get(), FALSE, FALSE);
    return 1;
}
