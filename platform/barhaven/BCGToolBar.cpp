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

CBCGToolBarImages& LibraryImages()
{
    static CBCGToolBarImages s_images;
    return s_images;
}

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
        m_bEnableChanged = TRUE;
    }
    // Only a checked command shows a check mark or a pressed button; an unchecked one shows neither
    // box nor toggle, so a click on it leaves its button up.
    void SetCheck(int nCheck) override
    {
        QAction* action = AfxCommandAction(m_nID);
        action->setCheckable(nCheck != 0);
        action->setChecked(nCheck != 0);
    }
    void SetText(const char*) override {}
};

// Fly-by help: tells the toolbar which command's button the mouse is over, and when it has left it.
class FlyByFilter : public QObject {
public:
    FlyByFilter(QObject* parent, CBCGToolBar* toolBar, UINT id) : QObject(parent), m_toolBar(toolBar), m_id(id) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter) m_toolBar->SetFlyByCommand(m_id);
        else if (event->type() == QEvent::Leave) m_toolBar->SetFlyByCommand(0);
        return false;
    }

private:
    CBCGToolBar* m_toolBar;   // owns the button the filter watches
    UINT m_id;
};

// The widget that shows the toolbar's button of the index; null when none does.
QToolButton* ButtonWidgetAt(const CBCGToolBar& toolBar, int index)
{
    const CBCGToolbarButton* button = toolBar.GetButton(index);
    if (!toolBar.m_hWnd || !button || button->IsSeparator()) return nullptr;
    int nth = 0;   // buttons of the same command before it
    for (int i = 0; i < index; ++i) nth += toolBar.GetButton(i)->m_nID == button->m_nID ? 1 : 0;
    for (QToolButton* widget : AfxWidgetOf(toolBar.m_hWnd)->findChildren<QToolButton*>())
        if (widget->property("afxCommand").toUInt() == button->m_nID && nth-- == 0) return widget;
    return nullptr;
}

QIcon IconOf(const CBCGToolbarButton& button)
{
    CBCGToolBarImages* images = button.m_bUserButton ? CBCGToolBar::GetUserImages() : &LibraryImages();
    return images ? AfxIconOfList(images->GetImageList(), button.m_iImage) : QIcon();
}

// The parts of a command's string: "name\ntooltip".
CString StringPart(UINT id, int part)
{
    CString text;
    if (!AfxLoadString(id, text)) return CString();
    std::size_t start = 0;
    for (int skip = 0; skip < part; ++skip) {
        const std::size_t br = text.find('\n', start);
        if (br == CString::npos) return CString();
        start = br + 1;
    }
    const std::size_t end = text.find('\n', start);
    return CString(text.substr(start, end == CString::npos ? CString::npos : end - start));
}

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
std::array<Parameter, 3> Parameters()
{
    return {{{"ShowTooltips", &CBCGToolBar::s_bShowTooltips},
             {"ShowShortcutKeys", &CBCGToolBar::s_bShowShortcutKeys},
             {"LargeIcons", &CBCGToolBar::s_bLargeIcons}}};
}

void RefreshAllToolBars()
{
    for (CBCGToolBar* toolBar : LiveToolBars()) toolBar->AdjustLayout();
}

}  // namespace

CBCGToolbarButton::CBCGToolbarButton(UINT uiID, int iImage, const char* lpszText, BOOL bUserButton)
    : m_nID(uiID), m_iImage(iImage), m_bUserButton(bUserButton), m_strText(lpszText ? lpszText : "")
{
}

CBCGToolBar::CBCGToolBar()
{
    LiveToolBars().insert(this);
}

CBCGToolBar::~CBCGToolBar()
{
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
    QMainWindow* window = AfxFrameWindow(m_pDockSite);
    // A toolbar made in a window that is no frame lies in it where its parent puts it.
    QWidget* parent = window ? static_cast<QWidget*>(window)
                      : cs.hwndParent ? AfxClientWidget(AfxWidgetOf(cs.hwndParent))
                                      : nullptr;
    if (!parent) return nullptr;
    auto* toolBar = new AfxWindowWidget<QToolBar>(parent);
    toolBar->translatesInput = false;
    toolBar->setObjectName(QString::number(cs.nID));
    toolBar->setContextMenuPolicy(Qt::DefaultContextMenu);
    toolBar->hide();
    if (!window) {
        toolBar->setMovable(false);
        return AfxHandleOf(toolBar);
    }
    AfxPlaceFixedBar(*m_pDockSite, toolBar, m_dwBarStyle);
    AfxWatchToolBarDrags(this, toolBar);
    return AfxHandleOf(toolBar);
}

BOOL CBCGToolBar::SetButtons(const TBBUTTON* pButtons, int nCount)
{
    m_buttons.clear();
    for (int i = 0; pButtons && i < nCount; ++i) {
        const TBBUTTON& record = pButtons[i];
        CBCGToolbarButton button;
        if (record.fsStyle & TBSTYLE_SEP) {
            button.m_nStyle = TBBS_SEPARATOR;
        } else {
            button.m_nID = UINT(record.idCommand);
            button.m_iImage = g_ImageHash.GetImageOfCommand(button.m_nID);
            GetCommandButtonText(button.m_nID, button.m_strText);
        }
        m_buttons.push_back(button);
    }
    m_defaultButtons = m_buttons;
    AdjustLayout();
    return TRUE;
}

void CBCGToolBar::OnReset()
{
    m_buttons = m_defaultButtons;
    AdjustLayout();
}

CBCGToolbarButton* CBCGToolBar::GetButton(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetCount()) return nullptr;
    return const_cast<CBCGToolbarButton*>(&m_buttons[std::size_t(iIndex)]);
}

BOOL CBCGToolBar::RemoveButton(int iIndex)
{
    if (iIndex < 0 || iIndex >= GetCount()) return FALSE;
    m_buttons.erase(m_buttons.begin() + iIndex);
    return TRUE;
}

int CBCGToolBar::InsertButton(const CBCGToolbarButton& button, int iInsertAt)
{
    if (iInsertAt < -1 || iInsertAt > GetCount()) return -1;
    const int at = iInsertAt < 0 ? GetCount() : iInsertAt;
    m_buttons.insert(m_buttons.begin() + at, button);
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

void CBCGToolBar::AdjustLayout()
{
    auto* toolBar = m_hWnd ? qobject_cast<QToolBar*>(AfxWidgetOf(m_hWnd)) : nullptr;
    if (!toolBar) return;
    SetFlyByCommand(0);   // the button under the mouse goes
    toolBar->clear();
    const int scale = s_bLargeIcons ? 2 : 1;
    toolBar->setIconSize(QSize(16 * scale, 15 * scale));
    CWnd* owner = GetOwner();
    const QPointer<QWidget> target = owner && owner->m_hWnd ? AfxWidgetOf(owner->m_hWnd) : nullptr;
    const bool tips = s_bShowTooltips && (m_dwBarStyle & CBRS_TOOLTIPS);
    const bool flyBy = (m_dwBarStyle & CBRS_FLYBY) != 0;
    for (const CBCGToolbarButton& button : m_buttons) {
        if (button.IsSeparator()) {
            toolBar->addSeparator();
            continue;
        }
        auto* widget = new QToolButton;
        QAction* shared = AfxCommandAction(button.m_nID);
        const auto sync = [widget, shared] {
            widget->setEnabled(shared->isEnabled());
            widget->setCheckable(shared->isCheckable());
            widget->setChecked(shared->isChecked());
        };
        sync();
        QObject::connect(shared, &QAction::changed, widget, sync);
        const UINT id = button.m_nID;
        QObject::connect(widget, &QToolButton::clicked, widget, [target, id] {
            if (target) ::PostMessage(AfxHandleOf(target), WM_COMMAND, id, 0);
        });
        const QIcon icon = IconOf(button);
        const bool showImage = button.m_bImage && !icon.isNull();
        CString text = button.m_strText;
        if (text.empty() && !showImage) text = CString(std::to_string(button.m_nID));
        const bool showText = (button.m_bText || !showImage) && !text.empty();
        if (showImage) widget->setIcon(icon);
        if (showText) widget->setText(QString::fromUtf8(text.c_str()));
        widget->setToolButtonStyle(showImage && showText ? Qt::ToolButtonTextBesideIcon
                                   : showImage           ? Qt::ToolButtonIconOnly
                                                         : Qt::ToolButtonTextOnly);
        widget->setProperty("afxCommand", id);
        if (tips) {
            CString tip = StringPart(id, 1);
            if (tip.empty()) tip = button.m_strText;
            widget->setToolTip(QString::fromUtf8(tip.c_str()));
        }
        if (flyBy) widget->installEventFilter(new FlyByFilter(widget, this, id));
        toolBar->addWidget(widget);
    }
}

void CBCGToolBar::GetItemRect(int nIndex, CRect* lpRect) const
{
    *lpRect = CRect();
    const QToolButton* widget = ButtonWidgetAt(*this, nIndex);
    if (!widget || widget->isHidden()) return;
    const QRect place = widget->geometry();
    *lpRect = CRect(place.left(), place.top(), place.left() + place.width(), place.top() + place.height());
}

CString CBCGToolBar::GetButtonToolTip(int nIndex) const
{
    const QToolButton* widget = ButtonWidgetAt(*this, nIndex);
    return widget ? CString(widget->toolTip().toStdString()) : CString();
}

void CBCGToolBar::OnMouseMove(UINT, CPoint point)
{
    UINT command = 0;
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

void CBCGToolBar::SetFlyByCommand(UINT uiCmd)
{
    if (uiCmd == m_nFlyByCommand || !(m_dwBarStyle & CBRS_FLYBY)) return;
    m_nFlyByCommand = uiCmd;
    if (CWnd* owner = GetOwner()) owner->SendMessage(uiCmd ? WM_SETMESSAGESTRING : WM_POPMESSAGESTRING, uiCmd, 0);
}

int CBCGToolBar::GetRowHeight() const
{
    return m_hWnd ? AfxWidgetOf(m_hWnd)->sizeHint().height() : 0;
}

CString CBCGToolBar::StateSection(const char* lpszProfileName, UINT uiID)
{
    return CString(lpszProfileName ? lpszProfileName : "") + "Toolbar-" + std::to_string(uiID);
}

BOOL CBCGToolBar::ParseButtons(const CString& list, std::vector<CBCGToolbarButton>& buttons)
{
    std::vector<CBCGToolbarButton> parsed;
    std::size_t start = 0;
    while (start <= list.size() && !list.empty()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const CString token = list.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = token.find(':');
        const CString number = token.substr(0, colon);
        UINT id = 0;
        const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), id);
        if (error != std::errc() || rest != number.data() + number.size() || id > 0xFFFF) return FALSE;
        CBCGToolbarButton button;
        if (id == 0) {
            if (colon != CString::npos) return FALSE;
            button.m_nStyle = TBBS_SEPARATOR;
        } else {
            const CString parts = colon == CString::npos ? CString() : CString(token.substr(colon + 1));
            if ((parts != "i" && parts != "t" && parts != "it") || !IsCommandKnown(id)) return FALSE;
            button.m_nID = id;
            button.m_bImage = parts.find('i') != CString::npos;
            button.m_bText = parts.find('t') != CString::npos;
            button.m_iImage = g_ImageHash.GetImageOfCommand(id);
            GetCommandButtonText(id, button.m_strText);
        }
        parsed.push_back(button);
        if (end == list.size()) break;
    }
    buttons = std::move(parsed);
    return TRUE;
}

BOOL CBCGToolBar::LoadState(const char* lpszProfileName, int, UINT uiID)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    const UINT id = uiID == UINT(-1) ? UINT(GetDlgCtrlID()) : uiID;
    const CString section = StateSection(lpszProfileName, id);
    const CString list = app->GetProfileString(section.c_str(), "Buttons", "\x01");
    if (list == "\x01") return FALSE;
    std::vector<CBCGToolbarButton> buttons;
    if (!ParseButtons(list, buttons)) return FALSE;
    m_buttons = std::move(buttons);
    AdjustLayout();
    return TRUE;
}

BOOL CBCGToolBar::SaveState(const char* lpszProfileName, int, UINT uiID)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    const UINT id = uiID == UINT(-1) ? UINT(GetDlgCtrlID()) : uiID;
    CString list;
    for (const CBCGToolbarButton& button : m_buttons) {
        if (!list.empty()) list += ",";
        if (button.IsSeparator()) {
            list += "0";
            continue;
        }
        list += std::to_string(button.m_nID) + ":";
        if (button.m_bImage) list += "i";
        if (button.m_bText) list += "t";
        if (!button.m_bImage && !button.m_bText) list += "t";
    }
    return app->WriteProfileString(StateSection(lpszProfileName, id).c_str(), "Buttons", list.c_str());
}

int CBCGToolBar::AddImage(CBitmap* pBitmap, COLORREF crMask)
{
    return LibraryImages().AddImage(pBitmap, crMask);
}

int CBCGToolBar::GetImagesCount()
{
    return LibraryImages().GetCount();
}

void CBCGToolBar::ShowImagesInMenus()
{
    g_ImageHash.ForEachLibraryImage([](UINT command, int image) {
        AfxCommandAction(command)->setIcon(AfxIconOfList(LibraryImages().GetImageList(), image));
    });
}

BOOL CBCGToolBar::GetCommandButtonText(UINT uiCmd, CString& text)
{
    text = StringPart(uiCmd, 1);
    return !text.empty();
}

BOOL CBCGToolBar::IsCommandKnown(UINT uiCmd)
{
    CString text;
    return g_ImageHash.GetImageOfCommand(uiCmd) >= 0 || AfxLoadString(uiCmd, text);
}

BOOL CBCGToolBar::LoadParameters(const char* lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    for (const Parameter& parameter : Parameters())
        if (const auto flag = ReadFlag(app->GetProfileString(lpszProfileName, parameter.key))) *parameter.value = *flag;
    RefreshAllToolBars();
    return TRUE;
}

BOOL CBCGToolBar::SaveParameters(const char* lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    BOOL written = TRUE;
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
    for (auto [value, flag] : values) *value = flag;
    RefreshAllToolBars();
    return TRUE;
}

BOOL SaveCustomizeProfile(const char* lpszPath)
{
    if (!lpszPath || !*lpszPath) return FALSE;
    CIniFile profile;
    for (const Parameter& parameter : Parameters())
        profile.SetString("Parameters", parameter.key, *parameter.value ? "1" : "0");
    return profile.Save(lpszPath);
}

void CBCGToolBar::OnContextMenu(CWnd*, CPoint point)
{
    CWnd* frame = m_pDockSite ? static_cast<CWnd*>(m_pDockSite) : GetOwner();
    if (frame) frame->SendMessage(BCGM_TOOLBARMENU, WPARAM(m_hWnd), MAKELPARAM(point.x, point.y));
}

LRESULT CBCGToolBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    CWnd* owner = GetOwner();
    if (!owner || !IsWindowVisible()) return 0;
    ActionCmdUI state;
    for (const CBCGToolbarButton& button : m_buttons) {
        if (button.IsSeparator()) continue;
        state.m_nID = button.m_nID;
        state.m_bContinueRouting = FALSE;
        state.DoUpdate(owner, TRUE);
    }
    return 0;
}
