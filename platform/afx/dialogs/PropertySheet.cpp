/*
 * Runs a set of dialog pages in one frame, either behind a tab bar or as a wizard stepped by
 * buttons. BuildWindow makes the frame, while a page's window is made when the page is first
 * shown, so applying and cancelling pass over pages the user never opened. Tab clicks and wizard
 * buttons ask the page being left through OnKillActive, which can refuse, before ShowPage brings
 * up the next one. The sheet holds plain pointers to its pages and does not delete them; the
 * destructors on both sides undo the link, so either may go first.
 */
#include "PropertySheet.h"

#include "ControlKinds.h"
#include "Resources.h"

#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_COMMAND(ID_WIZBACK, OnWizardBackButton)
    ON_COMMAND(ID_WIZNEXT, OnWizardNextButton)
    ON_COMMAND(ID_WIZFINISH, OnWizardFinishButton)
END_MESSAGE_MAP()

namespace {

// Margins and the button row, in dialog units.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
constexpr int kTabHeight = 14;

// Null when the sheet has no tab control, as in a wizard, so callers that can run there must test
// the result.
QTabBar* TabsOf(const CWnd* sheet)
{
    CWnd* tabs = sheet->GetDlgItem(int(AFX_IDC_TAB_CONTROL));
    return tabs ? qobject_cast<QTabBar*>(AfxWidgetOf(tabs->m_hWnd)) : nullptr;
}

}  // namespace

struct AfxSheetEvents {
    static void TabChosen(CPropertySheet* sheet, int index) { sheet->OnTabChosen(index); }
};

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

CPropertyPage::~CPropertyPage()
{
    // A page that dies before its sheet takes its pointer out of the list, or later loops over the
    // pages would reach a dead object.
    if (m_pSheet) m_pSheet->ForgetPage(this);
}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // Moves the control contents into the page's members; when that fails, the answer is FALSE and
    // the sheet stays on this page.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    // The sheet's OK and Apply both come through OnApply, so a page that overrides only OnOK still
    // has its changes stored by either button.
    OnOK();
    return TRUE;
}

// The answer of this method and OnWizardNext is read by WizardTarget: 0 goes to the neighbouring
// page, -1 stays, and another value is the template id of the page to go to.
LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

// Left empty because closing is the sheet's decision; the handlers of a plain dialog would end the
// page's own dialog.
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

CString CPropertyPage::GetTabCaption() const
{
    CString caption;
    // The caption comes from the string resource if there is one, then from the template, and is
    // otherwise empty.
    if (m_nIDCaption && AfxLoadString(m_nIDCaption, caption)) return caption;
    const AfxDialogTemplate* tmpl = AfxFindDialogTemplate(m_nIDTemplate);
    return tmpl && tmpl->caption ? CString(tmpl->caption) : CString();
}

BOOL CPropertyPage::PreTranslateMessage(MSG*)
{
    return FALSE;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0, pParentWnd), m_nActive(int(iSelectPage))
{
    m_nRunId = nIDCaption;   // the responder knows a sheet by its caption's id
    AfxLoadString(nIDCaption, m_strCaption);
}

CPropertySheet::CPropertySheet(const char* caption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0, pParentWnd), m_strCaption(caption ? caption : ""), m_nActive(int(iSelectPage))
{
}

CPropertySheet::~CPropertySheet()
{
    DestroyWindow();
    // Pages may outlive the sheet, and their destructors call ForgetPage through this pointer
    // unless it is cleared.
    for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    // A page is listed once; adding it again changes nothing.
    if (!pPage || GetPageIndex(pPage) >= 0) return;
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    if (QTabBar* tabs = m_hWnd ? TabsOf(this) : nullptr) {
        // The first tab added to an empty QTabBar becomes current and emits currentChanged, which
        // would start a page switch from inside AddPage.
        const QSignalBlocker blocker(tabs);
        tabs->addTab(QString::fromStdString(pPage->GetTabCaption()));
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    // Also catches the -1 that GetPageIndex gives for a page that is not in this sheet.
    if (nPage < 0 || nPage >= GetPageCount()) return;
    CPropertyPage* page = m_pages[std::size_t(nPage)];
    page->DestroyWindow();
    page->m_pSheet = nullptr;
    // Must be read before ErasePage, which may change m_nActive.
    const bool wasActive = nPage == m_nActive;
    ErasePage(nPage);
    // m_nActive now names the page that followed the removed one, or the new last page. Of three
    // pages, removing active page 1 shows the former page 2; removing active page 2 shows page 1.
    if (m_hWnd && wasActive && GetPageCount() > 0) ShowPage(m_nActive);
}

void CPropertySheet::ForgetPage(CPropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index >= 0) ErasePage(index);
}

void CPropertySheet::ErasePage(int index)
{
    m_pages.erase(m_pages.begin() + index);
    if (QTabBar* tabs = m_hWnd ? TabsOf(this) : nullptr) {
        // Removing the current tab makes Qt choose another and signal it; m_nActive is settled
        // below instead.
        const QSignalBlocker blocker(tabs);
        tabs->removeTab(index);
    }
    // The active page stays active when a page before it goes.
    if (index < m_nActive) --m_nActive;
    // An emptied sheet ends at index 0, for which GetPage answers null.
    if (m_nActive >= GetPageCount()) m_nActive = std::max(0, GetPageCount() - 1);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[std::size_t(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), pPage);
    return found == m_pages.end() ? -1 : int(found - m_pages.begin());
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    // Without a window the choice is only recorded; OnInitDialog shows that page later.
    if (!m_hWnd) {
        m_nActive = nPage;
        return TRUE;
    }
    // The index alone is not enough: the active page may not have been made yet, and then ShowPage
    // still has to run.
    if (nPage == m_nActive && GetActivePage()->IsMade()) return TRUE;
    if (CPropertyPage* old = GetActivePage(); old && old->IsMade() && !old->OnKillActive()) return FALSE;
    ShowPage(nPage);
    return TRUE;
}

void CPropertySheet::OnTabChosen(int index)
{
    if (m_bSwitching) return;
    // Qt has already moved the tab when its signal arrives, so a refused switch must put the tab
    // back on the active page. The blocker keeps that correction from coming in here again.
    if (!SetActivePage(index)) {
        const QSignalBlocker blocker(TabsOf(this));
        TabsOf(this)->setCurrentIndex(m_nActive);
    }
}

BOOL CPropertySheet::MakePage(CPropertyPage* page)
{
    if (page->IsMade()) return TRUE;
    if (!page->BuildFromTemplate(page->m_nIDTemplate, this, TRUE)) return FALSE;
    // The page becomes a child of the sheet rather than a popup, so it sits inside the page area.
    AfxWindowAccess::SetStyle(*page, (page->GetStyle() & ~WS_POPUP) | WS_CHILD);
    AfxWidgetOf(page->m_hWnd)->setGeometry(m_pageArea.left, m_pageArea.top, m_pageArea.Width(), m_pageArea.Height());
    if (!page->InitDialogRun()) {
        // A page whose initialisation fails is taken down again rather than kept half set up.
        page->DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CPropertySheet::ShowPage(int index)
{
    for (CPropertyPage* page : m_pages)
        if (page->IsMade()) page->ShowWindow(SW_HIDE);
    // Set before GetActivePage is called below, which has to find the new page.
    m_nActive = index;
    if (QTabBar* tabs = TabsOf(this)) {
        // The tab is only following a switch already under way; its signal would start a second
        // one.
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(index);
    }
    CPropertyPage* page = GetActivePage();
    if (!page || !MakePage(page)) return;
    // A wizard's title bar names its present page, or the sheet when the page has no title of its own.
    if (IsWizard()) {
        CString title;
        page->GetWindowText(title);
        SetWindowText(title.empty() ? m_strCaption.c_str() : title.c_str());
    }
    page->ShowWindow(SW_SHOW);
    // Comes last, so the page has its window and is on show when its override runs, and can for
    // instance set the wizard buttons.
    page->OnSetActive();
}

void CPropertySheet::SetTitle(const char* title)
{
    m_strCaption = title ? title : "";
    if (m_hWnd) SetWindowText(m_strCaption.c_str());
}

CWnd* CPropertySheet::GetTabControl() const
{
    return GetDlgItem(int(AFX_IDC_TAB_CONTROL));
}

void CPropertySheet::SetPageArea(const CRect& area)
{
    // Kept for pages not made yet, which take it in MakePage; the loop moves those that exist.
    m_pageArea = area;
    for (CPropertyPage* page : m_pages)
        if (page->IsMade()) AfxWidgetOf(page->m_hWnd)->setGeometry(area.left, area.top, area.Width(), area.Height());
}

BOOL CPropertySheet::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, m_strCaption.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, nullptr, 9, FALSE)) return FALSE;
    QWidget* widget = AfxWidgetOf(m_hWnd);

    // The page area takes the largest page.
    CRect largest(0, 0, 0, 0);
    for (CPropertyPage* page : m_pages)
        if (const AfxDialogTemplate* tmpl = AfxFindDialogTemplate(page->m_nIDTemplate)) {
            largest.right = std::max<LONG>(largest.right, tmpl->cx);
            largest.bottom = std::max<LONG>(largest.bottom, tmpl->cy);
        }
    const int buttons = 4;
    // The row needs at least 4 * (50 + 6) = 224 units, however narrow the pages are. A wizard has
    // five buttons but fits too, as Next and Finish share a place.
    largest.right = std::max<LONG>(largest.right, buttons * (kButtonWidth + kButtonGap));
    // A wizard's pages follow one another without tabs.
    const int tabHeight = IsWizard() ? 0 : kTabHeight;
    RECT area{kMargin, kMargin + tabHeight, kMargin + largest.right, kMargin + tabHeight + largest.bottom};
    // The layout is reckoned in dialog units and converted to pixels here; m_pageArea holds pixels
    // from then on.
    MapDialogRect(&area);
    m_pageArea = CRect(area);

    if (!IsWizard()) {
        RECT tabs{kMargin, kMargin, kMargin + largest.right, kMargin + kTabHeight};
        MapDialogRect(&tabs);
        auto* tabBar = new AfxControlWidget<QTabBar>(widget);
        tabBar->translatesInput = false;
        tabBar->setGeometry(tabs.left, tabs.top, tabs.right - tabs.left, tabs.bottom - tabs.top);
        tabBar->setExpanding(false);
        for (CPropertyPage* page : m_pages) tabBar->addTab(QString::fromStdString(page->GetTabCaption()));
        auto tabObject = std::make_unique<CWnd>();
        AfxAttachControl(*tabObject, tabBar, AFX_IDC_TAB_CONTROL, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        m_controls.push_back(std::move(tabObject));
        // Connected after the tabs are in, so that the current tab Qt picks while they are added
        // does not switch pages during the build.
        QObject::connect(tabBar, &QTabBar::currentChanged, widget,
                         [this](int index) { AfxSheetEvents::TabChosen(this, index); });
    }

    // Still in dialog units: with tabs and pages 150 high, the buttons start at 7 + 14 + 150 + 7 =
    // 178 and the window is 178 + 14 + 7 = 199 high.
    const int top = kMargin + tabHeight + int(largest.bottom) + kMargin;
    if (IsWizard()) AddWizardButtons(kMargin + int(largest.right), top);
    else AddSheetButtons(kMargin + int(largest.right), top);
    RECT size{0, 0, kMargin * 2 + largest.right, top + kButtonHeight + kMargin};
    MapDialogRect(&size);
    widget->resize(size.right, size.bottom);
    return TRUE;
}

void CPropertySheet::AddSheetButtons(int right, int top)
{
    // From the right: Help, Apply, Cancel, OK.
    struct Button {
        UINT id;
        const char* text;
        bool shown;
    };
    const Button row[] = {
        {IDOK, "OK", true},
        {IDCANCEL, "キャンセル", true},
        {ID_APPLY_NOW, "適用(&A)", !(m_psh.dwFlags & PSH_NOAPPLYNOW)},
        {IDHELP, "ヘルプ", (m_psh.dwFlags & PSH_HASHELP) != 0},
    };
    // The row is declared in creation order, OK first, but placed from its right end. A hidden
    // button takes no room: from a right edge of 231 without Help, Apply spans 181 to 231, Cancel
    // 125 to 175 and OK 69 to 119.
    for (auto it = std::rbegin(row); it != std::rend(row); ++it) {
        if (!it->shown) continue;
        RECT place{right - kButtonWidth, top, right, top + kButtonHeight};
        MapDialogRect(&place);
        const DWORD style = WS_VISIBLE | WS_TABSTOP | (it->id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                            (it->id == ID_APPLY_NOW ? WS_DISABLED : 0);
        AddControl(it->id, "BUTTON", it->text, style, place);
        right -= kButtonWidth + kButtonGap;
    }
}

void CPropertySheet::AddWizardButtons(int right, int top)
{
    // From the right: Help, Cancel, Next with Finish in its place, and Back right beside Next.
    struct Button {
        UINT id;
        const char* text;
        bool shown;
        int gapAfter;   // to the next button leftwards
    };
    const Button row[] = {
        {IDHELP, "ヘルプ", (m_psh.dwFlags & PSH_HASHELP) != 0, kButtonGap},
        {IDCANCEL, "キャンセル", true, kButtonGap},
        {ID_WIZFINISH, "完了", true, -kButtonWidth},
        {ID_WIZNEXT, "次へ(&N) >", true, 0},
        {ID_WIZBACK, "< 戻る(&B)", true, 0},
    };
    for (const Button& button : row) {
        if (!button.shown) continue;
        RECT place{right - kButtonWidth, top, right, top + kButtonHeight};
        MapDialogRect(&place);
        const DWORD style = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
        AddControl(button.id, "BUTTON", button.text, style, place);
        // Finish has a gap of -50, so the step is 0 and Next lands on the same rectangle. From 231
        // without Help: Cancel 181 to 231, Finish and Next both 125 to 175, Back 75 to 125.
        right -= kButtonWidth + button.gapAfter;
    }
    // Applies flags that were set before the buttons existed.
    SetWizardButtons(m_dwWizardButtons);
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    m_dwWizardButtons = dwFlags;
    CWnd* back = GetDlgItem(int(ID_WIZBACK));
    CWnd* next = GetDlgItem(int(ID_WIZNEXT));
    CWnd* finish = GetDlgItem(int(ID_WIZFINISH));
    // Before the buttons are built, or on a tabbed sheet, the flags are just kept.
    if (!back || !next || !finish) return;
    const bool finishShown = dwFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH);
    // PSWIZB_DISABLEDFINISH wins when both finish flags are given: the button shows but cannot be
    // pressed.
    const bool finishEnabled = (dwFlags & PSWIZB_FINISH) && !(dwFlags & PSWIZB_DISABLEDFINISH);
    back->EnableWindow(dwFlags & PSWIZB_BACK);
    next->EnableWindow(dwFlags & PSWIZB_NEXT);
    next->ShowWindow(finishShown ? SW_HIDE : SW_SHOW);
    finish->EnableWindow(finishEnabled);
    finish->ShowWindow(finishShown ? SW_SHOW : SW_HIDE);
    SetDefID(finishEnabled ? ID_WIZFINISH : ID_WIZNEXT);
}

// Turns a page's answer into the index to show, or -1 to stay. With three pages and index 2
// active, an answer of 0 and a step of 1 give 3, which is out of range and so -1. If several pages
// share a template id, the first one is taken.
int CPropertySheet::WizardTarget(LRESULT answer, int step) const
{
    if (answer == -1) return -1;
    if (answer == 0) {
        const int index = m_nActive + step;
        return index >= 0 && index < GetPageCount() ? index : -1;
    }
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[std::size_t(i)]->m_nIDTemplate == UINT(answer)) return i;
    return -1;
}

void CPropertySheet::OnWizardNextButton()
{
    CPropertyPage* active = GetActivePage();
    // OnKillActive runs first, so OnWizardNext sees members already filled from the controls.
    if (!active || !active->OnKillActive()) return;
    const int target = WizardTarget(active->OnWizardNext(), 1);
    if (target >= 0) ShowPage(target);
}

void CPropertySheet::OnWizardBackButton()
{
    CPropertyPage* active = GetActivePage();
    if (!active) return;
    const int target = WizardTarget(active->OnWizardBack(), -1);
    // Going back asks for the target first, so the page's contents are checked only when there is
    // a page to go to.
    if (target >= 0 && active->OnKillActive()) ShowPage(target);
}

void CPropertySheet::OnWizardFinishButton()
{
    CPropertyPage* active = GetActivePage();
    if (active && (!active->OnKillActive() || !active->OnWizardFinish())) return;
    Finish(int(ID_WIZFINISH));
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD, DWORD)
{
    // A null parent keeps the one given to the constructor.
    if (pParentWnd) m_pParentWnd = pParentWnd;
    if (!BuildWindow(FindOwner())) return FALSE;
    if (!InitDialogRun()) {
        DestroyWindow();
        return FALSE;
    }
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (GetPageCount() > 0) {
        m_bSwitching = TRUE;
        // The starting index comes unchecked from the caller: 5 on a sheet of three pages opens
        // page 2. While m_bSwitching is set, OnTabChosen ignores tab signals.
        ShowPage(std::clamp(m_nActive, 0, GetPageCount() - 1));
        m_bSwitching = FALSE;
    }
    return TRUE;
}

void CPropertySheet::OnApplyNow()
{
    CPropertyPage* active = GetActivePage();
    // Only the active page can hold input not yet moved into members, as the others went through
    // OnKillActive when they were left by a tab or button.
    if (active && active->IsMade() && !active->OnKillActive()) return;
    for (CPropertyPage* page : m_pages)
        if (page->IsMade() && page->OnApply()) page->SetModified(FALSE);
}

// Unlike Apply, which goes on to the next page, OK stops at the first page that refuses and leaves
// the sheet open. Pages before it have then already applied their changes.
void CPropertySheet::OnOK()
{
    CPropertyPage* active = GetActivePage();
    if (active && active->IsMade() && !active->OnKillActive()) return;
    for (CPropertyPage* page : m_pages)
        if (page->IsMade() && !page->OnApply()) return;
    Finish(IDOK);
}

void CPropertySheet::OnCancel()
{
    // Nothing is validated here, so bad input on a page cannot hold up cancelling.
    for (CPropertyPage* page : m_pages)
        if (page->IsMade()) page->OnCancel();
    Finish(IDCANCEL);
}

void CPropertySheet::Finish(int result)
{
    if (m_bModal) {
        EndDialog(result);
        return;
    }
    // A modeless sheet has no run for EndDialog to end, so the result is stored and the window
    // destroyed directly.
    m_nModalResult = result;
    DestroyWindow();
}
