/*
 * Shows a status bar as a row of text labels, one for each indicator id. The window's creation
 * gives it a horizontal layout, SetIndicators fills that layout, and the pane texts are then read
 * and set by index. The labels themselves hold the texts, so SetIndicators must run before any
 * pane can be used.
 */
#include "StatusBar.h"

#include "FrameWnd.h"
#include "Resources.h"
#include "WindowWidget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

QList<QLabel*> PanesOf(const CStatusBar& bar)
{
    if (!bar.m_hWnd) return {};
    // Children come in the order they were made, which is the order of the indicators, so a pane's
    // index is its place in this list.
    return AfxWidgetOf(bar.m_hWnd)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    const QFontMetrics metrics{QFont()};
    // The width is left at 0 because CalcFixedLayout takes it from the parent.
    m_sizeDefault = CSize(0, metrics.height() + 8);
    return CreateBar(pParentWnd, dwStyle, nID);
}

int CStatusBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    auto* layout = new QHBoxLayout(AfxWidgetOf(m_hWnd));
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    return 0;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!m_hWnd || nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
    // Deleting a label also takes it out of the layout and the child list, so the new panes count
    // from 0.
    for (QLabel* pane : PanesOf(*this)) delete pane;
    m_indicators.assign(lpIDArray, lpIDArray + nIDCount);
    QWidget* widget = AfxWidgetOf(m_hWnd);
    for (UINT id : m_indicators) {
        auto* pane = new QLabel(widget);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        CString text;
        if (id == ID_SEPARATOR) AfxLoadString(AFX_IDS_IDLEMESSAGE, text);
        else AfxLoadString(id, text);
        pane->setText(QString::fromUtf8(text.c_str()));
        widget->layout()->addWidget(pane);
        // Separator panes share the spare width; the others keep to their text.
        static_cast<QHBoxLayout*>(widget->layout())->setStretchFactor(pane, id == ID_SEPARATOR ? 1 : 0);
    }
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* text)
{
    const QList<QLabel*> panes = PanesOf(*this);
    // Without a window the list is empty and every index is refused.
    if (nIndex < 0 || nIndex >= panes.size()) return FALSE;
    panes[nIndex]->setText(QString::fromUtf8(text ? text : ""));
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    const QList<QLabel*> panes = PanesOf(*this);
    if (nIndex < 0 || nIndex >= panes.size()) return CString();
    return CString(panes[nIndex]->text().toStdString());
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect frame;
    if (CWnd* parent = GetParent()) parent->GetClientRect(&frame);
    return CSize(frame.Width(), m_sizeDefault.cy);
}

CStatusBar* AfxStatusBarOf(CFrameWnd* frame)
{
    return frame ? dynamic_cast<CStatusBar*>(frame->GetControlBar(AFX_IDW_STATUS_BAR)) : nullptr;
}
