/*
 * Fills a Qt tool bar with buttons from a toolbar resource and carries messages between them and
 * the bar's owner. The window must exist before LoadToolBar, which records each command both as a
 * property of its button and in m_commands. ButtonOf finds a button again by that property, for
 * the idle update, the queries and ClickButton. Clicks leave as posted WM_COMMAND messages, and
 * the enabled and checked states come back through ButtonCmdUI.
 */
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

namespace {

// The icon theme is asked first and the Qt style's icon is the fallback. A null icon tells
// LoadToolBar to show text instead.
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
    // Id 0 is refused because a tool button without the property, such as Qt's own extension
    // button, also reads as 0.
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
        // Qt ignores setChecked on a button that is not checkable. Any nonzero check, so also 2,
        // shows as checked.
        m_button->setCheckable(true);
        m_button->setChecked(nCheck != 0);
    }
    // Text from an update handler is dropped, so a menu's wording does not replace the button's
    // label.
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
    return AfxMakeToolBarWindow(this, m_pDockSite, m_dwBarStyle, cs);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const AfxToolBarResource* resource = AfxFindToolBarResource(nIDResource);
    auto* toolBar = m_hWnd ? qobject_cast<QToolBar*>(AfxWidgetOf(m_hWnd)) : nullptr;
    // Both are tested before the bar is cleared, so a failed load leaves the earlier buttons in
    // place.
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
            // Labels count buttons, not separators: with commands 5, 0, 7 the button of 7 takes
            // labels[1]. A button beyond the last label gets an empty text.
            const char* text = label < resource->labels.size() ? resource->labels[label] : "";
            ++label;
            button->setText(QString::fromUtf8(text));
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setMinimumWidth(resource->buttonWidth);
        } else {
            const QIcon icon = StandardIcon(id);
            if (icon.isNull()) {
                button->setText(QString::fromUtf8(AfxLoadStringLine(id, 1).c_str()));
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            } else {
                button->setIcon(icon);
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
        }
        if (m_dwBarStyle & CBRS_TOOLTIPS) button->setToolTip(QString::fromUtf8(AfxLoadStringLine(id, 1).c_str()));
        CWnd* owner = GetOwner();
        // Turns null when the owner's widget is destroyed, so a later click posts nothing.
        const QPointer<QWidget> target = owner && owner->m_hWnd ? AfxWidgetOf(owner->m_hWnd) : nullptr;
        QObject::connect(button, &QToolButton::clicked, button, [target, id] {
            // Posted rather than sent, so the command runs after the click signal has returned.
            if (target) ::PostMessage(AfxHandleOf(target), WM_COMMAND, id, 0);
        });
        if (m_dwBarStyle & CBRS_FLYBY) button->installEventFilter(new AfxFlyByWatch(button, id, [this](UINT command) { SetFlyByCommand(command); }));
        toolBar->addWidget(button);
    }
    return TRUE;
}

void CToolBar::SetFlyByCommand(UINT nID)
{
    if (nID == m_nFlyBy) return;
    // Stored before sending, so a nested call with the same command ends at the test above. Moving
    // from button 5 to 7 sends WM_SETMESSAGESTRING with 7; leaving it sends WM_POPMESSAGESTRING
    // with 0.
    m_nFlyBy = nID;
    if (CWnd* owner = GetOwner()) owner->SendMessage(nID ? WM_SETMESSAGESTRING : WM_POPMESSAGESTRING, nID, 0);
}

LRESULT CToolBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    CWnd* owner = GetOwner();
    if (!owner || !IsWindowVisible()) return 0;
    for (UINT id : m_commands) {
        QToolButton* button = ButtonOf(*this, id);
        // The 0 of a separator has no button and is passed over here.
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
    // Takes the same path as a mouse click: a disabled button does nothing, and the command
    // arrives only when the posted message is dispatched.
    if (QToolButton* button = ButtonOf(*this, nID)) button->click();
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    if (!m_hWnd) return CSize(0, 0);
    const QSize hint = AfxWidgetOf(m_hWnd)->sizeHint();
    // For a vertical bar the two lengths change places: a hint of 200 by 30 becomes 30 by 200.
    return bHorz ? CSize(hint.width(), hint.height()) : CSize(hint.height(), hint.width());
}
