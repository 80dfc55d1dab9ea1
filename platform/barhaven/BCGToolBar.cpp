/*
 * Keeps a toolbar as a list of button records and builds Qt widgets from it. Edits to the list
 * show once AdjustLayout has thrown the widgets away and made new ones; SetButtons, OnReset and
 * SetButtonList call it themselves, while inserting, removing and replacing leave it to the
 * caller. Widgets mirror an action shared by everything that shows the same command: the idle
 * update sets that action, and a click on a plain button posts WM_COMMAND to the owner. Display
 * options and library images are static, so the bars share them.
 */
#include "BCGToolBar.h"

#include "BCGFrame.h"
#include "BarSite.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "ImageHash.h"
#include "ImageListImages.h"
#include "IniFile.h"
#include "MenuBar.h"
#include "Resources.h"
#include "ToolbarManager.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QIcon>
#include <QToolButton>

#include <array>
#include <charconv>
#include <optional>
#include <set>

IMPLEMENT_DYNAMIC(CBCGToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CBCGToolBar, CControlBar)
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CBCGToolBar::s_bShowTooltips = TRUE;
BOOL CBCGToolBar::s_bShowShortcutKeys = FALSE;
BOOL CBCGToolBar::s_bLargeIcons = FALSE;
CBCGToolBarImages* CBCGToolBar::s_pUserImages = nullptr;

namespace {

// Built on first use, so images can be added whatever the order of static initialisation.
CBCGToolBarImages& LibraryImages()
{
    static CBCGToolBarImages s_images;
    return s_images;
}

// The constructor enters a bar and the destructor removes it. As the set is built inside the first
// bar's constructor, it also outlives toolbars that are static objects.
std::set<CBCGToolBar*>& LiveToolBars()
{
    static std::set<CBCGToolBar*> s_toolBars;
    return s_toolBars;
}

// Updates a command's shared action from the owner's route.
class ActionCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        AfxCommandAction(m_nID)->setEnabled(bOn != FALSE);
        // Records that a handler has decided the state, so that DoUpdate does not settle it by
        // whether the command has a handler.
        m_bEnableChanged = TRUE;
    }
    // Only a checked command shows a check mark or a pressed button; an unchecked one shows neither
    // box nor toggle, so a click on it leaves its button up.
    void SetCheck(int nCheck) override
    {
        // Checkable is set first because a check has no effect on an action that is not checkable.
        // The indeterminate value 2 shows as checked.
        QAction* action = AfxCommandAction(m_nID);
        action->setCheckable(nCheck != 0);
        action->setChecked(nCheck != 0);
    }
    // Text from an update handler is dropped; buttons keep the text held in their records.
    void SetText(const char*) override {}
};

// Fly-by help: tells the toolbar which command's button the mouse is over, and when it has left it.
// The widget that shows the toolbar's button of the index; null when none does.
QWidget* ButtonWidgetAt(const CBCGToolBar& toolBar, int index)
{
    const CBCGToolbarButton* button = toolBar.GetButton(index);
    if (!toolBar.m_hWnd || !button || button->IsSeparator()) return nullptr;
    int nth = 0;   // buttons of the same command before it
    for (int i = 0; i < index; ++i) nth += toolBar.GetButton(i)->m_nID == button->m_nID ? 1 : 0;
    // Relies on the widgets being in the same order as the buttons. For commands 10, 12, 10 and
    // index 2, nth is 1: the first widget of 10 uses it up and the second is returned. The count
    // drops only on a matching command, because the comparison is made first.
    for (QWidget* widget : AfxWidgetOf(toolBar.m_hWnd)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->property("afxCommand").toUInt() == button->m_nID && nth-- == 0) return widget;
    return nullptr;
}

// A null icon, as when no user images are set, makes AdjustLayout fall back to text.
QIcon IconOf(const CBCGToolbarButton& button)
{
    CBCGToolBarImages* images = button.m_bUserButton ? CBCGToolBar::GetUserImages() : &LibraryImages();
    return images ? AfxIconOfList(images->GetImageList(), button.m_iImage) : QIcon();
}

// Accepts exactly "0" or "1"; an empty value, "01" or "yes" gives nullopt, which lets callers tell
// a bad value from a zero.
std::optional<int> ReadFlag(const CString& text)
{
    if (text == "0") return 0;
    if (text == "1") return 1;
    return std::nullopt;
}

struct Parameter {
    const char* key;
    BOOL* value;
};
// The one table behind loading and saving options, both in the application's profile and in the
// customisation profile. A new entry also makes LoadCustomizeProfile refuse files that lack its
// key.
std::array<Parameter, 3> Parameters()
{
    return {{{"ShowTooltips", &CBCGToolBar::s_bShowTooltips},
             {"ShowShortcutKeys", &CBCGToolBar::s_bShowShortcutKeys},
             {"LargeIcons", &CBCGToolBar::s_bLargeIcons}}};
}

// Bars without a window are passed over by AdjustLayout. Nothing called from here may create or
// destroy a toolbar, since that would change the set during the loop.
void RefreshAllToolBars()
{
    for (CBCGToolBar* toolBar : LiveToolBars()) toolBar->AdjustLayout();
}

}  // namespace

CBCGToolbarButton::CBCGToolbarButton(UINT uiID, int iImage, const char* lpszText, BOOL bUserButton)
    : m_nID(uiID), m_iImage(iImage), m_bUserButton(bUserButton), m_strText(lpszText ? lpszText : "")
{
}

CBCGToolbarComboBoxButton::CBCGToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CBCGToolbarButton(uiID, iImage), m_dwStyle(dwStyle), m_iWidth(iWidth)
{
}

// The window is left out of the copy: each button makes and deletes its own, and sharing one would
// delete it twice.
CBCGToolbarComboBoxButton::CBCGToolbarComboBoxButton(const CBCGToolbarComboBoxButton& other)
    : CBCGToolbarButton(other), m_dwStyle(other.m_dwStyle), m_iWidth(other.m_iWidth), m_iSelIndex(other.m_iSelIndex)
{
}

CBCGToolbarComboBoxButton::~CBCGToolbarComboBoxButton()
{
    DestroyCombo();
}

void CBCGToolbarComboBoxButton::DestroyCombo()
{
    delete m_pWndCombo;   // its window with it
    m_pWndCombo = nullptr;
}

// The caller owns the combo box returned. If the window cannot be made, the unique_ptr frees the
// object and null is returned.
CComboBox* CBCGToolbarComboBoxButton::CreateComboWindow(CWnd* pWndParent, const CRect& rect)
{
    auto combo = std::make_unique<CComboBox>();
    if (!combo->Create(m_dwStyle | WS_CHILD | WS_VISIBLE, rect, pWndParent, m_nID)) return nullptr;
    return combo.release();
}

// Runs at each layout and replaces the window of the one before, so pointers to the old combo box
// are invalid afterwards.
CWnd* CBCGToolbarComboBoxButton::CreateButtonWindow(CBCGToolBar* pParent)
{
    DestroyCombo();
    const int height = pParent->GetRowHeight();
    // The rectangle reaches down over the dropped list.
    m_pWndCombo = CreateComboWindow(pParent, CRect(0, 0, m_iWidth, height + 200));
    if (!m_pWndCombo) return nullptr;
    AfxWidgetOf(m_pWndCombo->m_hWnd)->setFixedWidth(m_iWidth);
    // The new window does not know the old one's selection, so the remembered index is put back; a
    // negative index means there is none.
    if (m_iSelIndex >= 0) m_pWndCombo->SetCurSel(m_iSelIndex);
    return m_pWndCombo;
}

// Remembers the selection for the next rebuild. Codes other than the two selection codes are not
// handled and return FALSE.
BOOL CBCGToolbarComboBoxButton::NotifyCommand(int iNotifyCode)
{
    if (!m_pWndCombo || (iNotifyCode != int(CBN_SELENDOK) && iNotifyCode != int(CBN_SELCHANGE))) return FALSE;
    m_iSelIndex = m_pWndCombo->GetCurSel();
    return TRUE;
}

CBCGToolbarStaticButton::CBCGToolbarStaticButton(UINT uiID, int iWidth, const char* lpszText)
    : CBCGToolbarButton(uiID, -1, lpszText), m_iWidth(iWidth)
{
    m_bImage = FALSE;
    m_bText = TRUE;
}

// Copies the record but not the static control, which the copy makes for itself when it is laid
// out.
CBCGToolbarStaticButton::CBCGToolbarStaticButton(const CBCGToolbarStaticButton& other)
    : CBCGToolbarButton(other), m_iWidth(other.m_iWidth)
{
}

CBCGToolbarStaticButton::~CBCGToolbarStaticButton()
{
    delete m_pWndStatic;
}

CWnd* CBCGToolbarStaticButton::CreateButtonWindow(CBCGToolBar* pParent)
{
    delete m_pWndStatic;
    m_pWndStatic = new CStatic;
    // With the row heights of GetRowHeight this gives 20 for small icons (26 - 6) and 35 for large
    // ones (41 - 6); 16 is the floor.
    const CRect place(0, 0, m_iWidth, std::max(pParent->GetRowHeight() - 6, 16));
    if (!AfxCreateControl(*m_pWndStatic, "STATIC", m_strText.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, place, pParent,
                          m_nID)) {
        delete m_pWndStatic;
        // Cleared so that neither the destructor nor the next layout deletes the object again.
        m_pWndStatic = nullptr;
        return nullptr;
    }
    AfxWidgetOf(m_pWndStatic->m_hWnd)->setFixedWidth(m_iWidth);
    return m_pWndStatic;
}

// The text is kept in the record as well, so it can be set before the window exists and survives a
// new layout.
void CBCGToolbarStaticButton::SetText(const char* lpszText)
{
    m_strText = lpszText ? lpszText : "";
    if (m_pWndStatic && m_pWndStatic->m_hWnd) m_pWndStatic->SetWindowText(m_strText.c_str());
}

CBCGToolBar::CBCGToolBar()
{
    LiveToolBars().insert(this);
}

CBCGToolBar::~CBCGToolBar()
{
    // Removed from the set before the window goes, so a refresh cannot reach a bar that is being
    // taken down.
    LiveToolBars().erase(this);
    DestroyWindow();
}

int CBCGToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    const char* title = m_pData ? m_pData->szTitle : nullptr;
    return CreateBar(pParentWnd, dwStyle, nID, title) ? 1 : 0;
}

HWND CBCGToolBar::CreatePlatformWindow(const CREATESTRUCT& cs)
{
    return AfxMakeToolBarWindow(this, m_pDockSite, m_dwBarStyle, cs);
}

// Replaces the buttons and also what OnReset goes back to. A null array gives an empty bar. For a
// separator the record's command is ignored.
BOOL CBCGToolBar::SetButtons(const TBBUTTON* pButtons, int nCount)
{
    m_buttons.clear();
    for (int i = 0; pButtons && i < nCount; ++i) {
        const TBBUTTON& record = pButtons[i];
        auto button = std::make_unique<CBCGToolbarButton>();
        if (record.fsStyle & TBSTYLE_SEP) {
            button->m_nStyle = TBBS_SEPARATOR;
        } else {
            button->m_nID = UINT(record.idCommand);
            button->m_iImage = g_ImageHash.GetImageOfCommand(button->m_nID);
            GetCommandButtonText(button->m_nID, button->m_strText);
        }
        m_buttons.push_back(std::move(button));
    }
    // A deep copy, so later edits to the live buttons do not alter the defaults.
    m_defaultButtons = CopyOf(m_buttons);
    AdjustLayout();
    return TRUE;
}

void CBCGToolBar::OnReset()
{
    // Copied rather than moved, so that the defaults are still there for the next reset.
    m_buttons = CopyOf(m_defaultButtons);
    AdjustLayout();
}

// The objects CreateCopy returns belong to the new list, which deletes them.
CBCGToolBar::ButtonList CBCGToolBar::CopyOf(const ButtonList& buttons)
{
    ButtonList copy;
    for (const auto& button : buttons) copy.emplace_back(button->CreateCopy());
    return copy;
}

CBCGToolbarButton* CBCGToolBar::GetButton(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetCount()) return nullptr;
    return m_buttons[std::size_t(iIndex)].get();
}

// Finds the first button of the command, or returns -1. Separators are skipped because their id
// stands for no command.
int CBCGToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (!m_buttons[std::size_t(i)]->IsSeparator() && m_buttons[std::size_t(i)]->m_nID == nIDFind) return i;
    return -1;
}

// Puts a separate copy in place of each button of the command and returns how many were replaced,
// 0 if none. The bar needs AdjustLayout afterwards to show them.
int CBCGToolBar::ReplaceButton(UINT uiCmd, const CBCGToolbarButton& button)
{
    int replaced = 0;
    for (auto& each : m_buttons)
        if (!each->IsSeparator() && each->m_nID == uiCmd) {
            each.reset(button.CreateCopy());
            ++replaced;
        }
    return replaced;
}

BOOL CBCGToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A nonzero lParam marks a notification from a control, with the id in the low word and the
    // code in the high word. The first button with that id receives it and the message ends here,
    // whatever NotifyCommand returns. Other commands go on to the base class.
    if (lParam)
        for (auto& button : m_buttons)
            if (!button->IsSeparator() && button->m_nID == UINT(LOWORD(wParam))) {
                button->NotifyCommand(int(HIWORD(wParam)));
                return TRUE;
            }
    return CControlBar::OnCommand(wParam, lParam);
}

// Leaves the widgets as they are, so several edits can share one AdjustLayout. An index out of
// range changes nothing.
BOOL CBCGToolBar::RemoveButton(int iIndex)
{
    if (iIndex < 0 || iIndex >= GetCount()) return FALSE;
    m_buttons.erase(m_buttons.begin() + iIndex);
    return TRUE;
}

// Stores a copy and returns its index. With three buttons, 0 to 3 are valid places and -1 appends,
// giving 3; 4 or -2 returns -1 and inserts nothing.
int CBCGToolBar::InsertButton(const CBCGToolbarButton& button, int iInsertAt)
{
    if (iInsertAt < -1 || iInsertAt > GetCount()) return -1;
    const int at = iInsertAt < 0 ? GetCount() : iInsertAt;
    m_buttons.insert(m_buttons.begin() + at, std::unique_ptr<CBCGToolbarButton>(button.CreateCopy()));
    return at;
}

int CBCGToolBar::InsertSeparator(int iInsertAt)
{
    CBCGToolbarButton separator;
    separator.m_nStyle = TBBS_SEPARATOR;
    return InsertButton(separator, iInsertAt);
}

BOOL CBCGToolBar::RemoveAllButtons()
{
    m_buttons.clear();
    return TRUE;
}

// Rebuilds the widgets from m_buttons. Without a window it returns at once, so the list may be
// filled before the bar is created.
void CBCGToolBar::AdjustLayout()
{
    auto* toolBar = m_hWnd ? qobject_cast<QToolBar*>(AfxWidgetOf(m_hWnd)) : nullptr;
    if (!toolBar) return;
    SetFlyByCommand(0);   // the button under the mouse goes
    toolBar->clear();
    const int scale = s_bLargeIcons ? 2 : 1;
    // Icons are 16 by 15, or 32 by 30 when large icons are on.
    toolBar->setIconSize(QSize(16 * scale, 15 * scale));
    CWnd* owner = GetOwner();
    // A QPointer turns null when the owner's widget is destroyed, so a later click posts nothing
    // instead of using a dead widget.
    const QPointer<QWidget> target = owner && owner->m_hWnd ? AfxWidgetOf(owner->m_hWnd) : nullptr;
    const bool tips = s_bShowTooltips && (m_dwBarStyle & CBRS_TOOLTIPS);
    const bool flyBy = (m_dwBarStyle & CBRS_FLYBY) != 0;
    for (const auto& each : m_buttons) {
        CBCGToolbarButton& button = *each;
        if (button.IsSeparator()) {
            toolBar->addSeparator();
            continue;
        }
        // Buttons with a control of their own supply it here. Null, also after a failed creation,
        // leads on to a plain tool button.
        if (CWnd* own = button.CreateButtonWindow(this)) {
            QWidget* widget = AfxWidgetOf(own->m_hWnd);
            QAction* shared = AfxCommandAction(button.m_nID);
            widget->setEnabled(shared->isEnabled());
            // The widget is the connection's context, so the connection ends with it, while the
            // shared action lives on from layout to layout.
            QObject::connect(shared, &QAction::changed, widget, [widget, shared] { widget->setEnabled(shared->isEnabled()); });
            // ButtonWidgetAt finds the widget by this property.
            widget->setProperty("afxCommand", button.m_nID);
            if (tips) widget->setToolTip(QString::fromUtf8(AfxLoadStringLine(button.m_nID, 1).c_str()));
            toolBar->addWidget(widget)->setVisible(true);
            continue;
        }
        auto* widget = new QToolButton;
        QAction* shared = AfxCommandAction(button.m_nID);
        // Checkable has to be set before checked, because a button that is not checkable ignores
        // setChecked.
        const auto sync = [widget, shared] {
            widget->setEnabled(shared->isEnabled());
            widget->setCheckable(shared->isCheckable());
            widget->setChecked(shared->isChecked());
            widget->update();   // a button made uncheckable drops its check without painting itself up again
        };
        // Run once by hand, since the signal reports later changes and not the state the action
        // has now.
        sync();
        QObject::connect(shared, &QAction::changed, widget, sync);
        const UINT id = button.m_nID;
        // Posted rather than sent, so the command runs after the button has finished with its
        // click. A handler may then lay out this bar again and delete the button.
        QObject::connect(widget, &QToolButton::clicked, widget, [target, id] {
            if (target) ::PostMessage(AfxHandleOf(target), WM_COMMAND, id, 0);
        });
        const QIcon icon = IconOf(button);
        const bool showImage = button.m_bImage && !icon.isNull();
        CString text = button.m_strText;
        // Last resort for a button with neither image nor text: command 1203 shows "1203".
        if (text.empty() && !showImage) text = CString(std::to_string(button.m_nID));
        // Text appears when asked for or when there is no image. A record with m_bText off, text
        // "Open" and no icon shows "Open" alone; with an icon it shows just the icon.
        const bool showText = (button.m_bText || !showImage) && !text.empty();
        if (showImage) widget->setIcon(icon);
        if (showText) widget->setText(QString::fromUtf8(text.c_str()));
        widget->setToolButtonStyle(showImage && showText ? Qt::ToolButtonTextBesideIcon
                                   : showImage           ? Qt::ToolButtonIconOnly
                                                         : Qt::ToolButtonTextOnly);
        widget->setProperty("afxCommand", id);
        if (tips) {
            CString tip = AfxLoadStringLine(id, 1);
            if (tip.empty()) tip = button.m_strText;
            widget->setToolTip(QString::fromUtf8(tip.c_str()));
        }
        if (flyBy) widget->installEventFilter(new AfxFlyByWatch(widget, id, [this](UINT command) { SetFlyByCommand(command); }));
        toolBar->addWidget(widget);
    }
}

// Gives an empty rectangle for a bad index, a separator or a hidden button.
void CBCGToolBar::GetItemRect(int nIndex, CRect* lpRect) const
{
    *lpRect = CRect();
    const QWidget* widget = ButtonWidgetAt(*this, nIndex);
    if (!widget || widget->isHidden()) return;
    // QRect::right is one less than left plus width, while CRect's right edge is exclusive: left
    // 10 and width 23 must give 33, not 32. Hence the sums.
    const QRect place = widget->geometry();
    *lpRect = CRect(place.left(), place.top(), place.left() + place.width(), place.top() + place.height());
}

// Read back from the widget, so it is empty when the last layout was made with tips off.
CString CBCGToolBar::GetButtonToolTip(int nIndex) const
{
    const QWidget* widget = ButtonWidgetAt(*this, nIndex);
    return widget ? CString(widget->toolTip().toStdString()) : CString();
}

void CBCGToolBar::OnMouseMove(UINT, CPoint point)
{
    UINT command = 0;
    // Stops at the first hit. Separators and hidden buttons give empty rectangles, which contain
    // no point, so over them the command stays 0.
    for (int index = 0; index < GetCount() && !command; ++index) {
        CRect place;
        GetItemRect(index, &place);
        if (place.PtInRect(point)) command = GetButton(index)->m_nID;
    }
    SetFlyByCommand(command);
}

void CBCGToolBar::OnMouseLeave()
{
    SetFlyByCommand(0);
}

// The owner hears about changes only: moving from command 10 to 11 sends one WM_SETMESSAGESTRING
// with 11, and leaving sends one WM_POPMESSAGESTRING. Zero stands for no command. Without
// CBRS_FLYBY nothing is sent or remembered.
void CBCGToolBar::SetFlyByCommand(UINT uiCmd)
{
    if (uiCmd == m_nFlyByCommand || !(m_dwBarStyle & CBRS_FLYBY)) return;
    m_nFlyByCommand = uiCmd;
    if (CWnd* owner = GetOwner()) owner->SendMessage(uiCmd ? WM_SETMESSAGESTRING : WM_POPMESSAGESTRING, uiCmd, 0);
}

int CBCGToolBar::GetRowHeight() const
{
    // A button of the library's images with its frame, whatever the bar holds now.
    return (s_bLargeIcons ? 30 : 15) + 11;
}

// Nothing is put between the two parts: "Main" and id 5 give "MainToolbar-5", a null name gives
// "Toolbar-5". CBCGMenuBar builds its section here too.
CString CBCGToolBar::StateSection(const char* lpszProfileName, UINT uiID)
{
    return CString(lpszProfileName ? lpszProfileName : "") + "Toolbar-" + std::to_string(uiID);
}

// Reads the format GetButtonList writes: "100:it,0,101:i" is a button with image and text, a
// separator and a button with image only. One bad entry refuses the whole list and leaves the
// output untouched; "0:i", "100" and "100:ti" are all bad. An empty list is valid and gives no
// buttons.
BOOL CBCGToolBar::ParseButtons(const CString& list, ButtonList& buttons)
{
    ButtonList parsed;
    std::size_t start = 0;
    // The start may equal the size, so the empty entry after a trailing comma is still read and
    // then refused as no number.
    while (start <= list.size() && !list.empty()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const CString token = list.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = token.find(':');
        const CString number = token.substr(0, colon);
        UINT id = 0;
        const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), id);
        // The number must fill its part completely, so "12x" fails. The upper limit is what the
        // low word of WM_COMMAND can carry.
        if (error != std::errc() || rest != number.data() + number.size() || id > 0xFFFF) return FALSE;
        CBCGToolbarButton button;
        if (id == 0) {
            if (colon != CString::npos) return FALSE;
            button.m_nStyle = TBBS_SEPARATOR;
        } else {
            const CString parts = colon == CString::npos ? CString() : CString(token.substr(colon + 1));
            // A command with neither image nor string also makes the list invalid.
            if ((parts != "i" && parts != "t" && parts != "it") || !IsCommandKnown(id)) return FALSE;
            button.m_nID = id;
            button.m_bImage = parts.find('i') != CString::npos;
            button.m_bText = parts.find('t') != CString::npos;
            button.m_iImage = g_ImageHash.GetImageOfCommand(id);
            GetCommandButtonText(id, button.m_strText);
        }
        // Entries become plain buttons whatever they were when saved; ReplaceButton can put a
        // combo box or label in their place.
        parsed.push_back(std::make_unique<CBCGToolbarButton>(button));
        if (end == list.size()) break;
    }
    buttons = std::move(parsed);
    return TRUE;
}

// A refused list leaves the bar as it was. The defaults for OnReset are not changed either way.
BOOL CBCGToolBar::SetButtonList(const CString& list)
{
    ButtonList buttons;
    if (!ParseButtons(list, buttons)) return FALSE;
    m_buttons = std::move(buttons);
    AdjustLayout();
    return TRUE;
}

CString CBCGToolBar::GetButtonList() const
{
    CString list;
    for (const auto& each : m_buttons) {
        const CBCGToolbarButton& button = *each;
        if (!list.empty()) list += ",";
        if (button.IsSeparator()) {
            list += "0";
            continue;
        }
        list += std::to_string(button.m_nID) + ":";
        if (button.m_bImage) list += "i";
        if (button.m_bText) list += "t";
        // With both flags off an entry would end at the colon, which ParseButtons refuses, so "t"
        // is written: "100:t".
        if (!button.m_bImage && !button.m_bText) list += "t";
    }
    return list;
}

BOOL CBCGToolBar::LoadState(const char* lpszProfileName, int, UINT uiID)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    const UINT id = uiID == UINT(-1) ? UINT(GetDlgCtrlID()) : uiID;
    // The default is a marker that GetButtonList cannot produce. It tells a bar never saved, which
    // returns FALSE, from one saved with no buttons, which is restored as empty.
    const CString list = app->GetProfileString(StateSection(lpszProfileName, id).c_str(), "Buttons", "\x01");
    if (list == "\x01") return FALSE;
    return SetButtonList(list);
}

BOOL CBCGToolBar::SaveState(const char* lpszProfileName, int, UINT uiID)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    const UINT id = uiID == UINT(-1) ? UINT(GetDlgCtrlID()) : uiID;
    return app->WriteProfileString(StateSection(lpszProfileName, id).c_str(), "Buttons", GetButtonList().c_str());
}

int CBCGToolBar::AddImage(CBitmap* pBitmap, COLORREF crMask)
{
    return LibraryImages().AddImage(pBitmap, crMask);
}

int CBCGToolBar::GetImagesCount()
{
    return LibraryImages().GetCount();
}

// Sets the icons on the shared actions, so whatever shows those actions gets them. Images added
// later need another call.
void CBCGToolBar::ShowImagesInMenus()
{
    g_ImageHash.ForEachLibraryImage([](UINT command, int image) {
        AfxCommandAction(command)->setIcon(AfxIconOfList(LibraryImages().GetImageList(), image));
    });
}

// Overwrites the text even on failure, leaving it empty.
BOOL CBCGToolBar::GetCommandButtonText(UINT uiCmd, CString& text)
{
    text = AfxLoadStringLine(uiCmd, 1);
    return !text.empty();
}

BOOL CBCGToolBar::IsCommandKnown(UINT uiCmd)
{
    CString text;
    return g_ImageHash.GetImageOfCommand(uiCmd) >= 0 || AfxLoadString(uiCmd, text);
}

// A missing or malformed value leaves its option alone, and the result is TRUE even if none was
// read.
BOOL CBCGToolBar::LoadParameters(const char* lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    bool changed = false;
    for (const Parameter& parameter : Parameters())
        if (const auto flag = ReadFlag(app->GetProfileString(lpszProfileName, parameter.key)); flag && *parameter.value != *flag) {
            *parameter.value = *flag;
            changed = true;
        }
    // The bars are laid out again only when a parameter they show by changed.
    if (changed) RefreshAllToolBars();
    return TRUE;
}

BOOL CBCGToolBar::SaveParameters(const char* lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    BOOL written = TRUE;
    // The compound assignment evaluates its right side each time, so a failed write does not stop
    // the later ones but does make the result FALSE.
    for (const Parameter& parameter : Parameters())
        written &= app->WriteProfileInt(lpszProfileName, parameter.key, *parameter.value ? 1 : 0);
    return written;
}

BOOL LoadCustomizeProfile(const char* lpszPath)
{
    CIniFile profile;
    if (!lpszPath || !*lpszPath || !profile.Load(lpszPath)) return FALSE;
    // Everything or nothing: a profile with a value out of place is no profile of ours.
    std::vector<std::pair<BOOL*, int>> values;
    for (const Parameter& parameter : Parameters()) {
        CString text;
        if (!profile.GetString("Parameters", parameter.key, text)) return FALSE;
        const auto flag = ReadFlag(text);
        if (!flag) return FALSE;
        values.emplace_back(parameter.value, *flag);
    }
    // No option has been touched before this point, so the early returns above leave the settings
    // as they were.
    for (auto [value, flag] : values) *value = flag;
    for (CToolbarManager* manager : CToolbarManager::GetManagers()) manager->LoadUserToolbars(profile);
    // Comes after the managers have loaded, so toolbars they bring in are laid out with the new
    // options as well.
    RefreshAllToolBars();
    return TRUE;
}

BOOL SaveCustomizeProfile(const char* lpszPath)
{
    if (!lpszPath || !*lpszPath) return FALSE;
    CIniFile profile;
    // Written strictly as "1" or "0", the two values ReadFlag accepts on loading.
    for (const Parameter& parameter : Parameters())
        profile.SetString("Parameters", parameter.key, *parameter.value ? "1" : "0");
    for (const CToolbarManager* manager : CToolbarManager::GetManagers()) manager->SaveUserToolbars(profile);
    return profile.Save(lpszPath);
}

void CBCGToolBar::OnContextMenu(CWnd*, CPoint point)
{
    CWnd* frame = m_pDockSite ? static_cast<CWnd*>(m_pDockSite) : GetOwner();
    // The point is packed into two 16-bit halves, so the receiver must read them as signed:
    // coordinates are negative on a monitor left of or above the main one.
    if (frame) frame->SendMessage(BCGM_TOOLBARMENU, WPARAM(m_hWnd), MAKELPARAM(point.x, point.y));
}

LRESULT CBCGToolBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    CWnd* owner = GetOwner();
    // A bar that cannot be seen updates nothing, so its commands keep the state last set.
    if (!owner || !IsWindowVisible()) return 0;
    ActionCmdUI state;
    for (const auto& button : m_buttons) {
        if (button->IsSeparator()) continue;
        state.m_nID = button->m_nID;
        // One state object serves the whole loop, so the flag a previous handler may have left set
        // is cleared before each routing.
        state.m_bContinueRouting = FALSE;
        // The toolbar's own update handlers first; one that lets routing go on hands over to the owner's.
        if (OnCmdMsg(button->m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr) && !state.m_bContinueRouting) continue;
        state.m_bContinueRouting = FALSE;
        // TRUE asks for a command without a handler to be disabled. The result lands on the shared
        // action and from there reaches the widgets connected to it.
        state.DoUpdate(owner, TRUE);
    }
    return 0;
}
