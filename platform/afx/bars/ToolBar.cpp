#include "ToolBar.h"

#include "AfxRes.h"
#include "BarSite.h"
#include "FrameWnd.h"
#include "Resources.h"
#include "WinMessages.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

// Tells the toolbar which button the mouse is over.
class AfxToolBarFlyBy : public QObject {
public:
    AfxToolBarFlyBy(QObject* parent, CToolBar* toolBar, UINT id) : QObject(parent), m_toolBar(toolBar), m_id(id) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter) m_toolBar->SetFlyByCommand(m_id);
        else if (event->type() == QEvent::Leave) m_toolBar->SetFlyByCommand(0);
        return false;
    }

private:
    CToolBar* m_toolBar;   // owns the button the filter watches
    UINT m_id;
};

namespace {

// One line of a command's string ("prompt\ntool tip").
CString StringLine(UINT id, int line)
{
    CString text;
    if (!AfxLoadString(id, text)) return CString();
    std::size_t start = 0;
    for (int skip = 0; skip < line; ++skip) {
        const std::size_t br = text.find('\n', start);
        if (br == CString::npos) return CString();
        start = br + 1;
    }
    const std::size_t end = text.find('\n', start);
    return CString(text.substr(start, end == CString::npos ? CString::npos : end - start));
}

QIcon StandardIcon(UINT id)
{
    QStyle* style = QApplication::style();
    switch (id) {
    case ID_FILE_NEW: return QIcon::fromTheme(QStringLiteral("document-new"), style->standardIcon(QStyle::SP_FileIcon));
    case ID_FILE_OPEN:
        return QIcon::fromTheme(QStringLiteral("document-open"), style->standardIcon(QStyle::SP_DialogOpenButton));
    case ID_FILE_SAVE:
        return QIcon::fromTheme(QStringLiteral("document-save"), style->standardIcon(QStyle::SP_DialogSaveButton));
    case ID_FILE_PRINT:
        return QIcon::fromTheme(QStringLiteral("document-print"), style->standardIcon(QStyle::SP_FileDialogDetailedView));
    case ID_APP_ABOUT:
        return QIcon::fromTheme(QStringLiteral("help-about"), style->standardIcon(QStyle::SP_MessageBoxInformation));
    default: return QIcon();
    }
}

QToolButton* ButtonOf(const CToolBar& toolBar, UINT id)
{
    if (!toolBar.m_hWnd || id == 0) return nullptr;
    for (QToolButton* button : AfxWidgetOf(toolBar.m_hWnd)->findChildren<QToolButton*>())
        if (button->property("afxCommand").toUInt() == id) return button;
    return nullptr;
}

// Sets a button from the owner's update handlers.
class ButtonCmdUI : public CCmdUI {
public:
    explicit ButtonCmdUI(QToolButton* button) : m_button(button) {}
    void Enable(BOOL bOn) override { m_button->setEnabled(bOn); }
    void SetCheck(int nCheck) override
    {
        m_button->setCheckable(true);
        m_button->setChecked(nCheck != 0);
    }
    void SetText(const char*) override {}

private:
    QToolButton* m_button;
};

}  // namespace

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    return CreateBar(pParentWnd, dwStyle, nID);
}

HWND CToolBar::CreatePlatformWindow(const CREATESTRUCT& cs)
{
    QMainWindow* window = AfxFrameWindow(m_pDockSite);
    QWidget* parent = window ? static_cast<QWidget*>(window)
                      : cs.hwndParent ? AfxClientWidget(AfxWidgetOf(cs.hwndParent))
                                      : nullptr;
    if (!parent) return nullptr;
    auto* toolBar = new AfxWindowWidget<QToolBar>(parent);
    toolBar->translatesInput = false;
    toolBar->setObjectName(QString::number(cs.nID));
    toolBar->hide();
    if (!window) {
        toolBar->setMovable(false);
        return AfxHandleOf(toolBar);
    }
    AfxPlaceFixedBar(*m_pDockSite, toolBar, m_dwBarStyle);
    AfxWatchToolBarDrags(this, toolBar);
    return AfxHandleOf(toolBar);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const AfxToolBarResource* resource = AfxFindToolBarResource(nIDResource);
    auto* toolBar = m_hWnd ? qobject_cast<QToolBar*>(AfxWidgetOf(m_hWnd)) : nullptr;
    if (!resource || !toolBar) return FALSE;
    toolBar->clear();
    m_commands.assign(resource->commands.begin(), resource->commands.end());
    toolBar->setIconSize(QSize(resource->buttonWidth, resource->buttonHeight));
    const bool labelled = !resource->labels.empty();
    std::size_t label = 0;
    for (UINT id : m_commands) {
        if (id == 0) {
            toolBar->addSeparator();
            continue;
        }
        auto* button = new QToolButton;
        button->setProperty("afxCommand", id);
        if (labelled) {
            const char* text = label < resource->labels.size() ? resource->labels[label] : "";
            ++label;
            button->setText(QString::fromUtf8(text));
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setMinimumWidth(resource->buttonWidth);
        } else {
            const QIcon icon = StandardIcon(id);
            if (icon.isNull()) {
                button->setText(QString::fromUtf8(StringLine(id, 1).c_str()));
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            } else {
                button->setIcon(icon);
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
        }
        if (m_dwBarStyle & CBRS_TOOLTIPS) button->setToolTip(QString::fromUtf8(StringLine(id, 1).c_str()));
        CWnd* owner = GetOwner();
        const QPointer<QWidget> target = owner && owner->m_hWnd ? AfxWidgetOf(owner->m_hWnd) : nullptr;
        QObject::connect(button, &QToolButton::clicked, button, [target, id] {
            if (target) ::PostMessage(AfxHandleOf(target), WM_COMMAND, id, 0);
        });
        if (m_dwBarStyle & CBRS_FLYBY) button->installEventFilter(new AfxToolBarFlyBy(button, this, id));
        toolBar->addWidget(button);
    }
    return TRUE;
}

void CToolBar::SetFlyByCommand(UINT nID)
{
    if (nID == m_nFlyBy) return;
    m_nFlyBy = nID;
    if (CWnd* owner = GetOwner()) owner->SendMessage(nID ? WM_SETMESSAGESTRING : WM_POPMESSAGESTRING, nID, 0);
}

LRESULT CToolBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    CWnd* owner = GetOwner();
    if (!owner || !IsWindowVisible()) return 0;
    for (UINT id : m_commands) {
        QToolButton* button = ButtonOf(*this, id);
        if (!button) continue;
        ButtonCmdUI state(button);
        state.m_nID = id;
        state.DoUpdate(owner, TRUE);
    }
    return 0;
}

BOOL CToolBar::IsButtonEnabled(UINT nID) const
{
    const QToolButton* button = ButtonOf(*this, nID);
    return button && button->isEnabled();
}

BOOL CToolBar::IsButtonChecked(UINT nID) const
{
    const QToolButton* button = ButtonOf(*this, nID);
    return button && button->isChecked();
}

CString CToolBar::GetButtonText(UINT nID) const
{
    const QToolButton* button = ButtonOf(*this, nID);
    return button ? CString(button->text().toStdString()) : CString();
}

CString CToolBar::GetButtonToolTip(UINT nID) const
{
    const QToolButton* button = ButtonOf(*this, nID);
    return button ? CString(button->toolTip().toStdString()) : CString();
}

void CToolBar::ClickButton(UINT nID)
{
    if (QToolButton* button = ButtonOf(*this, nID)) button->click();
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    if (!m_hWnd) return CSize(0, 0);
    const QSize hint = AfxWidgetOf(m_hWnd)->sizeHint();
    return bHorz ? CSize(hint.width(), hint.height()) : CSize(hint.height(), hint.width());
}
