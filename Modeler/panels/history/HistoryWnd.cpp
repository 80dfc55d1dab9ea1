#include "panels/HistoryWnd.h"

#include "Gdi.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "WindowDC.h"

#include <algorithm>
#include <cmath>

BEGIN_MESSAGE_MAP(CHistoryWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

constexpr int kGap = 10;
constexpr int kBit = 1;

CString EraseText(const int id[2])
{
    return FormatString("$strdis #N{NID[%d,%d]} $dup $dup $dup $dup $dup $DISP_ERASE $enddis;", id[0], id[1]);
}

}  // namespace

CHistoryWnd::CHistoryWnd(CWnd* parent)
{
    if (CModelerAppServices* app = GetModelerAppServices()) {
        m_pView = app->GetActiveModelerView();
        m_pDoc = m_pView ? m_pView->GetDocument() : nullptr;
    }
    if (m_pDoc) m_strRoot = m_pDoc->GetTitle();
    if (CFont* font = parent ? parent->GetFont() : nullptr) font->GetLogFont(&m_font);
    // The parent's pixel height kept as points.
    m_font.lfHeight = LONG(double(m_font.lfHeight) * 0.75);
    if (m_font.lfHeight == 0) m_font.lfHeight = -9;
    Refresh();
    RECT client{0, 0, 0, 0};
    if (parent) parent->GetClientRect(&client);
    Create(nullptr, "CHistoryView", WS_CHILD, client, parent, 0);
    ComputeSizes();
}

CHistoryWnd::~CHistoryWnd()
{
    FreeGrid();
}

void CHistoryWnd::FreeGrid()
{
    if (m_pGrid) db_Free(m_pGrid);
    m_pGrid = nullptr;
    m_nColumns = m_nRows = 0;
}

void CHistoryWnd::Refresh()
{
    FreeGrid();
    int unused[2] = {0, 0};
    m_pGrid = trTreeLayout(&m_nColumns, &m_nRows, &unused[0], &unused[1], &m_markers[0], &m_markers[1], &m_markers[2],
                           &m_markers[3]);
    if (!m_pGrid) m_nColumns = m_nRows = 0;
    m_pPrimary = trGetCurrentNode();
    if (m_pPrimary) trOnNodeBit(m_pPrimary, kBit);
    m_pSecond = nullptr;
}

CString CHistoryWnd::LabelOf(void* node) const
{
    if (!node) return CString();
    if (node == trGetRootNode()) return m_strRoot;
    const char* label = trGetLabel(node);
    return label ? CString(label) : CString();
}

void* CHistoryWnd::NodeAt(int index) const
{
    void* cell = m_pGrid ? m_pGrid[index] : nullptr;
    if (!cell) return nullptr;
    for (void* marker : m_markers)
        if (cell == marker) return nullptr;
    if (cell != trGetRootNode() && LabelOf(cell).IsEmpty()) return nullptr;
    return cell;
}

RECT CHistoryWnd::CellRect(int column, int row) const
{
    const int x = m_nLeft + column * (m_nodeSize.cx + kGap);
    const int y = m_nTop + row * (m_nodeSize.cy + kGap);
    return RECT{x, y, x + m_nodeSize.cx, y + m_nodeSize.cy};
}

void CHistoryWnd::CreateFontOn(CDC& dc, CFont& font) const
{
    LOGFONT pixels = m_font;
    const double points = std::fabs(double(m_font.lfHeight));
    pixels.lfHeight = -LONG(points * dc.GetDeviceCaps(LOGPIXELSY) / 72.0);
    font.CreateFontIndirect(&pixels);
}

void CHistoryWnd::ComputeSizes()
{
    CClientDC dc(m_hWnd ? this : nullptr);
    CFont font;
    CreateFontOn(dc, font);
    CFont* old = dc.SelectObject(&font);
    SIZE largest{0, 0};
    for (int i = 0; i < m_nColumns * m_nRows; ++i) {
        const CString label = LabelOf(NodeAt(i));
        if (label.IsEmpty()) continue;
        const CSize size = dc.GetTextExtent(label);
        if (size.cx > largest.cx) largest = SIZE{size.cx, size.cy};
    }
    dc.SelectObject(old);
    m_nodeSize = SIZE{largest.cx + 8, largest.cy + 4};
    RECT client{0, 0, 0, 0};
    if (m_hWnd) GetClientRect(&client);
    m_nTop = 10;
    const int width = m_nColumns * (m_nodeSize.cx + kGap) + kGap;
    m_nLeft = (client.right - client.left - width) / 2;
    const int height = m_nRows * (m_nodeSize.cy + kGap) + kGap;
    m_extent = RECT{client.left + m_nLeft, client.top, client.left + m_nLeft + width, client.top + height};
}

void CHistoryWnd::SetTopOffset(int position)
{
    m_nTop = 10 - position;
    if (m_hWnd) Invalidate();
}

void CHistoryWnd::SetLeftOffset(int position)
{
    m_nLeft = 10 - position;
    if (m_hWnd) Invalidate();
}

void* CHistoryWnd::HitTest(int x, int y) const
{
    for (int row = 0; row < m_nRows; ++row)
        for (int column = 0; column < m_nColumns; ++column) {
            void* node = NodeAt(row * m_nColumns + column);
            if (!node) continue;
            const RECT box = CellRect(column, row);
            if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) return node;
        }
    return nullptr;
}

void CHistoryWnd::ClearNodeBits()
{
    m_pSecond = nullptr;
    for (int i = 0; i < m_nColumns * m_nRows; ++i)
        if (void* node = NodeAt(i)) trOffNodeBit(node, kBit);
}

void CHistoryWnd::Paint(CDC& dc)
{
    CFont font;
    CreateFontOn(dc, font);
    CFont* oldFont = dc.SelectObject(&font);
    CPen frame;
    frame.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    const COLORREF text = dc.SetTextColor(m_textColor);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    bool first = true;
    for (int row = 0; row < m_nRows; ++row)
        for (int column = 0; column < m_nColumns; ++column) {
            const int index = row * m_nColumns + column;
            void* cell = m_pGrid[index];
            const RECT box = CellRect(column, row);
            const int middleX = (box.left + box.right) / 2;
            const int middleY = (box.top + box.bottom) / 2;
            if (void* node = NodeAt(index)) {
                if (!first) {
                    dc.MoveTo(middleX, box.top - kGap);
                    dc.LineTo(middleX, box.top);
                }
                first = false;
                CPen* oldPen = dc.SelectObject(&frame);
                dc.SelectStockObject(NULL_BRUSH);
                dc.Rectangle(box);
                dc.SelectObject(oldPen);
                const bool lit = trIsOnNodeBit(node, kBit) == 1;
                const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
                dc.FillSolidRect(inside, GetSysColor(lit ? COLOR_HIGHLIGHT : COLOR_WINDOW));
                dc.SetTextColor(lit ? GetSysColor(COLOR_HIGHLIGHTTEXT) : m_textColor);
                RECT label{box.left + 4, box.top + 2, box.right - 4, box.bottom - 2};
                dc.DrawText(LabelOf(node), label, DT_CENTER | DT_SINGLELINE);
                continue;
            }
            if (cell == m_markers[0]) {
                dc.MoveTo(box.right + kGap, middleY);
                dc.LineTo(middleX, middleY);
                dc.LineTo(middleX, box.bottom);
            } else if (cell == m_markers[1]) {
                dc.MoveTo(box.left - kGap, middleY);
                dc.LineTo(middleX, middleY);
                dc.LineTo(middleX, box.bottom);
            } else if (cell == m_markers[2] || cell == m_markers[3]) {
                dc.MoveTo(box.left - kGap, middleY);
                dc.LineTo(box.right + kGap, middleY);
                if (cell == m_markers[2]) {
                    dc.MoveTo(middleX, middleY);
                    dc.LineTo(middleX, box.bottom);
                }
            }
        }
    dc.SetBkMode(oldMode);
    dc.SetTextColor(text);
    dc.SelectObject(oldFont);
}

void CHistoryWnd::OnPaint()
{
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    Paint(dc);
}

void CHistoryWnd::Send(const CString& text, int update)
{
    if (m_pDoc) m_pDoc->ExecuteCommand(text, update, 0);
}

void CHistoryWnd::Notify(UINT mouseMessage)
{
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_HISTORY_PICKED, mouseMessage, 0);
}

void CHistoryWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    void* hit = HitTest(point.x, point.y);
    if (!hit) return;
    m_pSecond = nullptr;
    if (nFlags & MK_SHIFT) {
        OnRButtonDown(nFlags, point);
        return;
    }
    ClearNodeBits();
    if (m_pPrimary) trOffNodeBit(m_pPrimary, kBit);
    trOnNodeBit(hit, kBit);
    const int stage = trGetStage(hit);
    const int step = trGetStep(hit);
    const bool recorded = m_highlight[0] || m_highlight[1];
    const bool lit = recorded && trGetNode(m_highlight[0], m_highlight[1]) != nullptr;
    ClearedKitFailure();
    if (stage == 0 && step == 0) {
        if (lit) Send(EraseText(m_highlight), 0);
    } else if (lit) {
        Send(FormatString("$strdis #N{NID[%d,%d]} $dup $dup $dup $dup $dup $DISP_ERASE #N{NID[%d,%d]} $dup $dup $dup "
                          "$dup $dup $DISP_ESUB $enddis;",
                          m_highlight[0], m_highlight[1], stage, step),
             0);
    } else {
        Send(FormatString("$strdis #N{NID[%d,%d]} $dup $dup $dup $dup $dup $DISP_ESUB $enddis;", stage, step), 0);
    }
    m_highlight[0] = stage;
    m_highlight[1] = step;
    m_pPrimary = hit;
    Notify(WM_LBUTTONDOWN);
    Invalidate();
}

void CHistoryWnd::OnRButtonDown(UINT, CPoint point)
{
    void* hit = HitTest(point.x, point.y);
    if (!hit) return;
    m_pSecond = nullptr;
    // Only a node down the first-child line from the picked node ends a run.
    void* node = m_pPrimary;
    while (node && node != hit) node = trGetChildNode(node);
    if (!node || !m_pPrimary) return;
    ClearNodeBits();
    for (void* on = m_pPrimary; on; on = trGetChildNode(on)) {
        trOnNodeBit(on, kBit);
        if (on == hit) break;
    }
    m_pSecond = hit;
    Notify(WM_RBUTTONDOWN);
    Invalidate();
}

void CHistoryWnd::OnLButtonDblClk(UINT, CPoint point)
{
    void* hit = HitTest(point.x, point.y);
    if (!hit) return;
    m_pSecond = nullptr;
    ClearNodeBits();
    if (m_pPrimary) trOffNodeBit(m_pPrimary, kBit);
    trOnNodeBit(hit, kBit);
    m_pPrimary = hit;
    Notify(WM_LBUTTONDBLCLK);
    Invalidate();
}

void CHistoryWnd::OnDestroy()
{
    if (m_pGrid) {
        ClearNodeBits();
        FreeGrid();
    }
    if (m_highlight[0] && m_highlight[1]) Send(EraseText(m_highlight), 1);
    CWnd::OnDestroy();
}
