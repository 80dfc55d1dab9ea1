/*
 * Edits what a search may pick: a word of bits for 2D, another for 3D, and the pick aperture in
 * pixels. The pages have no values of their own; they read and write the sheet's members directly,
 * so a click counts at once and the caller goes by the result of DoModal. Each page can also load
 * its part from a settings file or save it there, by way of the shared system settings.
 */
#include "shell/SheetSearch.h"

#include "Controls.h"
#include "Helper.h"
#include "shell/PanelSupport.h"
#include "shell/SystemSettings.h"

IMPLEMENT_DYNAMIC(CSearchModePage, CPropertyPage)
IMPLEMENT_DYNAMIC(CPageSearchOption, CPropertyPage)
IMPLEMENT_DYNAMIC(CSheetSearch, CPropertySheet)

namespace {

// One check box may stand for several bits, which are set and cleared together.
constexpr SearchCheck kChecks2D[] = {
    {5600, 0x8}, {5601, 0x220}, {5602, 0x110}, {5603, 0x1000},
    {5604, 0x2000}, {5605, 0x440}, {5606, 0x2}, {5607, 0x1},
};
constexpr SearchCheck kChecks3D[] = {
    {5610, 0xa00000}, {5611, 0x10000}, {5621, 0x20000}, {5620, 0x40000},
    {5616, 0x80000}, {5612, 0x500000}, {5622, 0x2}, {5623, 0x1},
};
// In the order the groups show their first set bit.
constexpr SearchRadio kRadios3D[] = {
    {5617, 0x400}, {5618, 0x100}, {5619, 0x200},
    {5613, 0x40}, {5614, 0x10}, {5615, 0x20},
};
// 5602's bits enable the two crossings under it.
constexpr DWORD kCrossings = 0x110;
constexpr UINT kCrossingChecks[] = {5603, 5604};

}  // namespace

// ---- CSearchModePage

CSearchModePage::CSearchModePage(UINT nIDTemplate, UINT nIDCaption, bool threeD)
    : CPropertyPage(nIDTemplate, nIDCaption), m_bThreeD(threeD)
{
    if (threeD) {
        m_checks = kChecks3D;
        m_radios = kRadios3D;
        // The union of the bits in kChecks3D; it must follow that table. The radio bits, 0x10 to
        // 0x400, are left out, so all on and all off do not disturb the choices.
        m_dwAll = 0xff0003;
        m_nAllOn = 5624;
        m_nAllOff = 5625;
    } else {
        m_checks = kChecks2D;
        // Likewise the union of the bits in kChecks2D.
        m_dwAll = 0x377b;
        m_nAllOn = 5608;
        m_nAllOff = 5609;
    }
}

CPageSearch2D::CPageSearch2D() : CSearchModePage(1041, 20223, false) {}

CPageSearch3D::CPageSearch3D() : CSearchModePage(1040, 20224, true) {}

BOOL CPageSearch3D::OnInitDialog()
{
    CSearchModePage::OnInitDialog();
    SetDlgItemText(5611, "作業平面原点 / 敷地");
    return TRUE;
}

// A reference into the sheet: assigning to it changes the setting itself. The page must already
// belong to a CSheetSearch.
DWORD& CSearchModePage::Word() const
{
    auto* sheet = static_cast<CSheetSearch*>(GetSheet());
    return m_bThreeD ? sheet->m_dwSearch3D : sheet->m_dwSearch2D;
}

BOOL CSearchModePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ShowWord();
    return TRUE;
}

void CSearchModePage::ShowWord()
{
    if (!m_hWnd) return;
    const DWORD word = Word();
    // One set bit is enough to show a check: a word with only 0x20 ticks 5601, whose bits are
    // 0x220.
    for (const SearchCheck& check : m_checks) CheckDlgButton(check.id, (word & check.bits) ? BST_CHECKED : BST_UNCHECKED);
    // Radio buttons come in threes. If several bits of a group are set, the first in table order
    // is shown: 0x300 selects 5618 for 0x100. If none is set, no button is.
    for (std::size_t group = 0; group + 3 <= m_radios.size(); group += 3) {
        UINT shown = 0;
        for (std::size_t i = group; i < group + 3 && !shown; ++i)
            if (word & m_radios[i].bit) shown = m_radios[i].id;
        for (std::size_t i = group; i < group + 3; ++i)
            CheckDlgButton(m_radios[i].id, m_radios[i].id == shown ? BST_CHECKED : BST_UNCHECKED);
    }
    // Greying the two crossing checks does not clear their bits in the word.
    if (!m_bThreeD)
        for (UINT id : kCrossingChecks)
            if (CWnd* item = GetDlgItem(id)) item->EnableWindow((word & kCrossings) != 0);
}

// The button ids come from the tables, so clicks are matched here and not in a message map.
// Whatever is not a known click goes on to the base class.
BOOL CSearchModePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CPropertyPage::OnCommand(wParam, lParam);
    DWORD& word = Word();
    if (id == 5141) {
        OnLoad();
        return TRUE;
    }
    if (id == 5142) {
        OnSave();
        return TRUE;
    }
    if (id == m_nAllOn || id == m_nAllOff) {
        word = id == m_nAllOn ? word | m_dwAll : word & ~m_dwAll;
        ShowWord();
        Changed();
        return TRUE;
    }
    for (const SearchCheck& check : m_checks)
        if (check.id == id) {
            // The box has already changed its tick when the notice arrives, so its state is the
            // new one.
            word = IsDlgButtonChecked(id) ? word | check.bits : word & ~check.bits;
            // Only this check decides whether the crossings are enabled, so only it needs the page
            // shown again.
            if (check.bits == kCrossings && !m_bThreeD) ShowWord();
            Changed();
            return TRUE;
        }
    for (std::size_t i = 0; i < m_radios.size(); ++i)
        if (m_radios[i].id == id) {
            // The first index of the button's group: 5614 has index 4, so the group is 3 to 5 and
            // 0x40, 0x10 and 0x20 are cleared before 0x10 is set.
            const std::size_t group = i - i % 3;
            for (std::size_t k = group; k < group + 3; ++k) word &= ~m_radios[k].bit;
            word |= m_radios[i].bit;
            Changed();
            return TRUE;
        }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CSearchModePage::Changed()
{
    SetModified(TRUE);
    static_cast<CSheetSearch*>(GetSheet())->EnableApply();
}

void CSearchModePage::OnLoad()
{
    const CString path = ChooseSettingsFile(TRUE);
    if (path.IsEmpty()) return;
    WithConfigurationFile(path, [] { g_cSystemSettings.LoadSearchModes(); });
    Word() = DWORD(m_bThreeD ? g_cSystemSettings.m_nSearchMode3D : g_cSystemSettings.m_nSearchMode2D);
    ShowWord();
    Changed();
}

void CSearchModePage::OnSave()
{
    const CString path = ChooseSettingsFile(FALSE);
    if (path.IsEmpty()) return;
    (m_bThreeD ? g_cSystemSettings.m_nSearchMode3D : g_cSystemSettings.m_nSearchMode2D) = int(Word());
    WithConfigurationFile(path, [] { g_cSystemSettings.SaveSearchModes(); });
}

// ---- CPageSearchOption

BEGIN_MESSAGE_MAP(CPageSearchOption, CPropertyPage)
    ON_EN_CHANGE(8021, OnPixelChange)
    ON_BN_CLICKED(5141, OnLoad)
    ON_BN_CLICKED(5142, OnSave)
END_MESSAGE_MAP()

CSheetSearch* CPageSearchOption::Sheet() const
{
    return static_cast<CSheetSearch*>(GetSheet());
}

BOOL CPageSearchOption::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ShowPixel();
    return TRUE;
}

void CPageSearchOption::ShowPixel()
{
    static_cast<CEdit*>(GetDlgItem(8021))->LimitText(2);
    // Keeps the change notice of this text from being read back as typing.
    m_bFilling = true;
    SetDlgItemText(8021, FormatString("%d", Sheet()->m_nPickPixel).c_str());
    m_bFilling = false;
    UpdateButtons();
}

// The number is stored before it is judged, so an aperture outside 1 to 99 is held back by
// disabling OK and the save button.
void CPageSearchOption::UpdateButtons()
{
    const int pixel = Sheet()->m_nPickPixel;
    const BOOL valid = pixel >= 1 && pixel <= 99;
    if (CWnd* ok = Sheet()->GetDlgItem(IDOK)) ok->EnableWindow(valid);
    if (CWnd* save = GetDlgItem(5142)) save->EnableWindow(valid);
}

void CPageSearchOption::OnPixelChange()
{
    if (m_bFilling) return;
    Sheet()->m_nPickPixel = ReadIntOf(GetDlgItem(8021));
    UpdateButtons();
}

// Apply is off while this page is shown; its state is remembered and OnKillActive gives it back.
BOOL CPageSearchOption::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    if (CWnd* apply = Sheet()->GetDlgItem(ID_APPLY_NOW)) {
        m_bApplyWasEnabled = apply->IsWindowEnabled();
        apply->EnableWindow(FALSE);
    }
    return active;
}

BOOL CPageSearchOption::OnKillActive()
{
    // When the page may not be left, it stays shown and Apply stays off.
    if (!CPropertyPage::OnKillActive()) return FALSE;
    if (CWnd* apply = Sheet()->GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(m_bApplyWasEnabled);
    return TRUE;
}

void CPageSearchOption::OnLoad()
{
    const CString path = ChooseSettingsFile(TRUE);
    if (path.IsEmpty()) return;
    WithConfigurationFile(path, [] { g_cSystemSettings.LoadPickPixel(); });
    Sheet()->m_nPickPixel = g_cSystemSettings.m_nPickPixel;
    ShowPixel();
}

void CPageSearchOption::OnSave()
{
    const CString path = ChooseSettingsFile(FALSE);
    if (path.IsEmpty()) return;
    g_cSystemSettings.m_nPickPixel = Sheet()->m_nPickPixel;
    WithConfigurationFile(path, [] { g_cSystemSettings.SavePickPixel(); });
}

// ---- CSheetSearch

BEGIN_MESSAGE_MAP(CSheetSearch, CPropertySheet)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

CSheetSearch::CSheetSearch(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCaptionId(nIDCaption)
{
    m_psh.dwFlags &= ~PSH_HASHELP;
    AddPage(&m_page2D);
    AddPage(&m_page3D);
    AddPage(&m_pageOption);
}

INT_PTR CSheetSearch::DoModalOnPage(int page)
{
    // Set before the sheet opens, so it starts on that page.
    SetActivePage(page);
    return DoModal();
}

BOOL CSheetSearch::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    PlaceWindowNearCursor(this, -1);
    SetCaptionFromString(this, m_nCaptionId);
    SetTextFromString(GetDlgItem(IDOK), 20203);
    SetTextFromString(GetDlgItem(IDCANCEL), 20204);
    SetTextFromString(GetDlgItem(ID_APPLY_NOW), 20209);
    // Usable once a page reports a change; the aperture page keeps it off while it is shown.
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(FALSE);
    // Run again after Apply was disabled, so that the page remembers it as off; otherwise leaving
    // the page could enable Apply without any change.
    if (GetActivePage() == &m_pageOption) m_pageOption.OnSetActive();
    return TRUE;
}

void CSheetSearch::EnableApply()
{
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(TRUE);
}

// Apply closes the sheet as well; kSearchApplied lets the caller tell it from OK. The active page
// is checked first and can keep the sheet open.
void CSheetSearch::OnApplyNow()
{
    CPropertyPage* active = GetActivePage();
    if (active && active->IsMade() && !active->OnKillActive()) return;
    if (active) active->OnOK();
    EndDialog(kSearchApplied);
}
