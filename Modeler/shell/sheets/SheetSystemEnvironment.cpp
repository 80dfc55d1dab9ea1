/*
 * Runs a modal settings sheet whose pages are mostly tables binding a control id to a data member
 * of CSheetSystemEnvironment. A page constructor picks its tables,
 * CSystemEnvironmentPage::OnInitDialog shows the sheet's members through them, and OnCommand looks
 * up the control that reported a change and writes the new value back. The sheet's members are the
 * shared state, so they must be set before a page is first shown. Edits land there at once rather
 * than on OK, and no code here puts old values back, so after a cancelled run they still hold what
 * the user changed.
 */
#include "shell/SheetSystemEnvironment.h"

#include "ColorDialog.h"
#include "CommandIds.h"
#include "Controls.h"
#include "shell/DlgSelFolder.h"
#include "FileDialog.h"
#include "Helper.h"
#include "shell/PanelSupport.h"

IMPLEMENT_DYNAMIC(CSystemEnvironmentPage, CPropertyPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentFolder, CSystemEnvironmentPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentAutosave, CSystemEnvironmentPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentEdit, CSystemEnvironmentPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentMouse, CSystemEnvironmentPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentOther, CSystemEnvironmentPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentOpenGL, CSystemEnvironmentPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentShelfbook, CSystemEnvironmentPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentCompatibility, CSystemEnvironmentPage)
IMPLEMENT_DYNCREATE(CPageSystemEnvironmentRender, CSystemEnvironmentPage)
IMPLEMENT_DYNAMIC(CSheetSystemEnvironment, CPropertySheet)

namespace {

using S = CSheetSystemEnvironment;
using Page = CSystemEnvironmentPage;

constexpr UINT kFolderTitle = 21074;
constexpr DWORD kFileFlags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;

constexpr Page::TextEdit kFolderTexts[] = {
    {4101, &S::m_strDataFolder},      {4102, &S::m_strPartsFolder},    {4103, &S::m_strTempFolder},
    {4104, &S::m_strConfigurationFile}, {4105, &S::m_strCustomizeFile}, {4106, &S::m_strEstimateProgram},
};
// The columns are button id, edit id, member, filter and default extension. A null filter selects
// the folder dialog, so the first three rows pick folders and the last three pick files. The edit
// id must be the one kFolderTexts binds to the same member, since OnBrowse writes the chosen path
// to both.
constexpr Page::Browse kFolderBrowses[] = {
    {4201, 4101, &S::m_strDataFolder, nullptr, nullptr},
    {4202, 4102, &S::m_strPartsFolder, nullptr, nullptr},
    {4203, 4103, &S::m_strTempFolder, nullptr, nullptr},
    {4204, 4104, &S::m_strConfigurationFile, "初期値ﾌｧｲﾙ(*.cfg)|*.cfg|", "cfg"},
    {4205, 4105, &S::m_strCustomizeFile, "ｶｽﾀﾏｲｽﾞﾌｧｲﾙ(*.UCT)|*.UCT|", "uct"},
    {4206, 4106, &S::m_strEstimateProgram, "全てのﾌｧｲﾙ(*.*)|*.*|", nullptr},
};

constexpr Page::TextEdit kAutosaveTexts[] = {{4101, &S::m_strAutosaveFolder}};
constexpr Page::NumberEdit kAutosaveNumbers[] = {{4102, &S::m_nAutosaveCommand}, {4103, &S::m_nAutosaveTime}};
constexpr Page::Browse kAutosaveBrowses[] = {{4201, 4101, &S::m_strAutosaveFolder, nullptr, nullptr}};
// The columns are box id, member, value stored when ticked, bit, and the controls the box enables.
// With a bit of 0 the box owns the whole member; otherwise it owns that bit alone. 4302 and 4303
// share m_nAutosaveValid: with 3 stored both are ticked, and clearing 4302 leaves 3 & ~1 = 2, so
// 4303 and its edit 4103 stay on.
constexpr Page::Check kAutosaveChecks[] = {
    {4301, &S::m_nAutosaveRequest, 1, 0, {}},
    {4302, &S::m_nAutosaveValid, 1, 0x1, {4102}},
    {4303, &S::m_nAutosaveValid, 1, 0x2, {4103}},
};

// The last column marks the radio that stands in when the member matches none of its radios. An
// m_nUnitType of 9 would show 4408, while m_nSimulation and m_bShellOrgGroup have no such radio
// and would show nothing checked.
constexpr Page::Radio kEditRadios[] = {
    {4401, &S::m_nSimulation, 2, false},  {4402, &S::m_nSimulation, 1, false}, {4403, &S::m_nSimulation, 0, false},
    {4404, &S::m_nUnitType, 3, false},    {4405, &S::m_nUnitType, 2, false},   {4406, &S::m_nUnitType, 0, false},
    {4407, &S::m_nUnitType, 5, false},    {4408, &S::m_nUnitType, 1, true},    {4409, &S::m_nUnitType, 4, false},
    {4413, &S::m_bShellOrgGroup, 0, false}, {4414, &S::m_bShellOrgGroup, 1, false},
};

constexpr Page::Radio kMouseRadios[] = {{4401, &S::m_nWheelFactor, 1, false}, {4402, &S::m_nWheelFactor, -1, true}};

constexpr Page::Radio kOtherRadios[] = {
    {4401, &S::m_bCreateBackup, 0, false}, {4402, &S::m_bCreateBackup, 1, false},
    {4403, &S::m_nCoordinate, 0, false},   {4404, &S::m_nCoordinate, 1, false},
    {4405, &S::m_nKeyState, 0, true},      {4406, &S::m_nKeyState, 1, false},
    {4407, &S::m_nKeyState, 2, false},     {4408, &S::m_nKeyState, 3, false},
};
// The ticked value is 0 here, so the sense is inverted: ticking 4301 sets m_bSaveHistory to 0 and
// clearing it sets 1. The caption set in CPageSystemEnvironmentOther::OnInitDialog is a negative
// to match.
constexpr Page::Check kOtherChecks[] = {
    {4301, &S::m_bSaveHistory, 0, 0, {}},
    {4302, &S::m_bSaveWjb, 0, 0, {}},
};

constexpr Page::Check kOpenGLChecks[] = {
    {4301, &S::m_bGLAccelerator, 1, 0, {}},   {4302, &S::m_bGLShareList, 1, 0, {}},
    {4303, &S::m_bGLVertexArray, 1, 0, {}},   {4304, &S::m_bGLTriangleStrip, 1, 0, {}},
    {4305, &S::m_bGLPixelBlend, 1, 0, {}},    {4306, &S::m_bGLAntialias, 1, 0, {}},
};

constexpr Page::Radio kShelfbookRadios[] = {
    {4401, &S::m_bPartsBrowser, 1, false}, {4402, &S::m_bPartsBrowser, 0, false},
    {4403, &S::m_nPartsSortA, 1, false},   {4404, &S::m_nPartsSortA, 0, false},
    {4405, &S::m_nPartsSortB, 1, false},   {4406, &S::m_nPartsSortB, 0, false},
    {4407, &S::m_nPartsIconType, 3, false}, {4408, &S::m_nPartsIconType, 2, true},
    {4409, &S::m_nPartsIconType, 1, false},
};
// Clearing this box greys the four sort radios, but m_nPartsSortA and m_nPartsSortB keep their
// values.
constexpr Page::Check kShelfbookChecks[] = {{4301, &S::m_bPartsSort, 1, 0, {4403, 4404, 4405, 4406}}};

constexpr Page::Check kCompatibilityChecks[] = {
    {4301, &S::m_bQ3dScale, 1, 0, {}},
    {4302, &S::m_bThingCompatibility, 1, 0, {}},
};

constexpr Page::Check kRenderChecks[] = {
    {4301, &S::m_bIgnoreForeground, 1, 0, {}},
    {5499, &S::m_bLWAntialias, 1, 0, {}},
};
constexpr Page::NumberEdit kRenderNumbers[] = {{4101, &S::m_nAASampling}};
constexpr UINT kBackColor = 5288;

}  // namespace

// ---- CSystemEnvironmentPage

CSystemEnvironmentPage::CSystemEnvironmentPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

// The cast is unchecked, so these pages must be placed in a CSheetSystemEnvironment and nowhere
// else.
CSheetSystemEnvironment* CSystemEnvironmentPage::Sheet() const
{
    return static_cast<CSheetSystemEnvironment*>(GetSheet());
}

BOOL CSystemEnvironmentPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ShowValues();
    return TRUE;
}

// For a bit the test ignores the other bits of the member; otherwise the member must equal the
// ticked value exactly. A stored 2 with a ticked value of 1 shows as clear, and the next click
// brings the member back to 0 or 1.
bool CSystemEnvironmentPage::IsChecked(const Check& check) const
{
    const int value = Sheet()->*check.member;
    return check.bit ? (value & check.bit) != 0 : value == check.checked;
}

void CSystemEnvironmentPage::ShowValues()
{
    CSheetSystemEnvironment* sheet = Sheet();
    // Setting an edit's text raises EN_CHANGE during the call, and OnCommand would take it for
    // typing and write it back to the sheet. Checking a button by code raises no BN_CLICKED, so
    // the flag can drop before the buttons are set.
    m_bFilling = true;
    for (const TextEdit& edit : m_texts) SetDlgItemText(edit.id, (sheet->*edit.member).c_str());
    for (const NumberEdit& edit : m_numbers) SetDlgItemText(edit.id, FormatString("%d", sheet->*edit.member).c_str());
    m_bFilling = false;
    for (const Radio& radio : m_radios) {
        bool shown = sheet->*radio.member == radio.value;
        // The fallback is shown if no radio bound to the same member matches. The member itself is
        // left alone, so an unlisted value survives until the user clicks a radio.
        if (radio.fallback && !shown) {
            shown = true;
            for (const Radio& other : m_radios)
                if (other.member == radio.member && sheet->*other.member == other.value) shown = false;
        }
        CheckDlgButton(radio.id, shown ? BST_CHECKED : BST_UNCHECKED);
    }
    for (const Check& check : m_checks) CheckDlgButton(check.id, IsChecked(check) ? BST_CHECKED : BST_UNCHECKED);
    EnableFollowers();
}

// IsChecked reads the sheet's member and not the button, so a changed box must be stored before
// this runs. Zero ids are unused slots of the enables list.
void CSystemEnvironmentPage::EnableFollowers()
{
    for (const Check& check : m_checks)
        for (UINT id : check.enables)
            if (id)
                if (CWnd* item = GetDlgItem(id)) item->EnableWindow(IsChecked(check));
}

BOOL CSystemEnvironmentPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    CSheetSystemEnvironment* sheet = Sheet();
    if (code == EN_CHANGE) {
        if (m_bFilling) return TRUE;
        CString text;
        GetDlgItemText(id, text);
        for (const TextEdit& edit : m_texts)
            if (edit.id == id) {
                sheet->*edit.member = text;
                return TRUE;
            }
        for (const NumberEdit& edit : m_numbers)
            if (edit.id == id) {
                // The number is reread at each change of the text, so the member passes through
                // partial values: typing 15 into an empty edit stores 1 and then 15.
                sheet->*edit.member = ReadIntOf(GetDlgItem(id));
                return TRUE;
            }
    }
    if (code != BN_CLICKED) return CPropertyPage::OnCommand(wParam, lParam);
    for (const Radio& radio : m_radios)
        if (radio.id == id) {
            sheet->*radio.member = radio.value;
            // The hook runs after the member is written, because the mouse page's ShowPicture
            // reads the new factor from the sheet.
            OnValueChanged(id);
            return TRUE;
        }
    for (const Check& check : m_checks)
        if (check.id == id) {
            const bool on = IsDlgButtonChecked(id) == BST_CHECKED;
            int& value = sheet->*check.member;
            // Without a bit, the cleared value is 1 - checked, so the table's ticked value must be
            // 0 or 1.
            if (check.bit) value = on ? value | check.bit : value & ~check.bit;
            else value = on ? check.checked : 1 - check.checked;
            EnableFollowers();
            OnValueChanged(id);
            return TRUE;
        }
    for (const Browse& browse : m_browses)
        if (browse.id == id) {
            OnBrowse(browse);
            return TRUE;
        }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CSystemEnvironmentPage::OnBrowse(const Browse& browse)
{
    CString& value = Sheet()->*browse.member;
    // The dialog starts from a copy, so cancelling leaves the sheet's path as it was.
    CString chosen = value;
    if (!browse.filter) {
        if (CDlgSelFolder(kFolderTitle, this).DoModalWith(chosen) != IDOK) return;
    } else {
        CFileDialog dialog(TRUE, browse.defaultExtension, value.c_str(), kFileFlags, browse.filter, this);
        if (dialog.DoModal() != IDOK) return;
        chosen = dialog.GetPathName();
    }
    value = chosen;
    // The path is already stored, so the EN_CHANGE raised by refreshing the edit is to be ignored.
    m_bFilling = true;
    SetDlgItemText(browse.edit, chosen.c_str());
    m_bFilling = false;
}

// ---- the pages

CPageSystemEnvironmentFolder::CPageSystemEnvironmentFolder() : CSystemEnvironmentPage(1502)
{
    m_texts = kFolderTexts;
    m_browses = kFolderBrowses;
}

CPageSystemEnvironmentAutosave::CPageSystemEnvironmentAutosave() : CSystemEnvironmentPage(1503)
{
    m_texts = kAutosaveTexts;
    m_numbers = kAutosaveNumbers;
    m_browses = kAutosaveBrowses;
    m_checks = kAutosaveChecks;
}

CPageSystemEnvironmentEdit::CPageSystemEnvironmentEdit() : CSystemEnvironmentPage(1553)
{
    m_radios = kEditRadios;
}

CPageSystemEnvironmentMouse::CPageSystemEnvironmentMouse() : CSystemEnvironmentPage(1544)
{
    m_radios = kMouseRadios;
}

BOOL CPageSystemEnvironmentMouse::OnInitDialog()
{
    CSystemEnvironmentPage::OnInitDialog();
    // The bitmaps are members because a static control does not take ownership of the one it
    // shows; they must outlive its use.
    m_pictures[0].LoadBitmap(10829);
    m_pictures[1].LoadBitmap(10830);
    ShowPicture();
    return TRUE;
}

void CPageSystemEnvironmentMouse::OnValueChanged(UINT)
{
    ShowPicture();
}

void CPageSystemEnvironmentMouse::ShowPicture()
{
    // Any factor other than 1 gets the second picture, in step with the fallback radio 4402.
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(4001)))
        picture->SetBitmap(&m_pictures[Sheet()->m_nWheelFactor == 1 ? 0 : 1]);
}

CPageSystemEnvironmentOther::CPageSystemEnvironmentOther() : CSystemEnvironmentPage(1504)
{
    m_radios = kOtherRadios;
    m_checks = kOtherChecks;
}

BOOL CPageSystemEnvironmentOther::OnInitDialog()
{
    CSystemEnvironmentPage::OnInitDialog();
    SetDlgItemText(4301, "履歴を保存しない(&H)");
    return TRUE;
}

CPageSystemEnvironmentOpenGL::CPageSystemEnvironmentOpenGL() : CSystemEnvironmentPage(1505)
{
    m_checks = kOpenGLChecks;
}

CPageSystemEnvironmentShelfbook::CPageSystemEnvironmentShelfbook() : CSystemEnvironmentPage(1554)
{
    m_radios = kShelfbookRadios;
    m_checks = kShelfbookChecks;
}

CPageSystemEnvironmentCompatibility::CPageSystemEnvironmentCompatibility() : CSystemEnvironmentPage(1568)
{
    m_checks = kCompatibilityChecks;
}

CPageSystemEnvironmentRender::CPageSystemEnvironmentRender() : CSystemEnvironmentPage(1585)
{
    m_checks = kRenderChecks;
    m_numbers = kRenderNumbers;
}

BOOL CPageSystemEnvironmentRender::OnInitDialog()
{
    CSystemEnvironmentPage::OnInitDialog();
    AfxSubclassDlgItem(m_colorButton, kBackColor, this);
    m_colorButton.SetColor(Sheet()->m_crBackColor);
    return TRUE;
}

// The colour belongs to none of the tables, so it is shown by OnInitDialog and stored here, on
// IDOK alone. Other notifications go on to the table lookup.
BOOL CPageSystemEnvironmentRender::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != kBackColor || HIWORD(wParam) != BN_CLICKED)
        return CSystemEnvironmentPage::OnCommand(wParam, lParam);
    CColorDialog dialog(Sheet()->m_crBackColor, CC_FULLOPEN, this);
    if (dialog.DoModal() == IDOK) {
        Sheet()->m_crBackColor = dialog.GetColor();
        m_colorButton.SetColor(dialog.GetColor());
    }
    return TRUE;
}

// ---- CSheetSystemEnvironment

CSheetSystemEnvironment::CSheetSystemEnvironment(CWnd* pParentWnd) : CPropertySheet("動作環境設定", pParentWnd)
{
    // The sheet's modal runs go by its command's id.
    m_nRunId = ID_OPTIONS_SYSTEM_ENVIRONMENT;
    // The flags are read when the sheet window is created, so they have to be set before DoModal.
    // They drop the Apply and Help buttons.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    AddPage(&m_pageFolder);
    AddPage(&m_pageAutosave);
    AddPage(&m_pageEdit);
    AddPage(&m_pageMouse);
    AddPage(&m_pageOther);
    AddPage(&m_pageOpenGL);
    AddPage(&m_pageShelfbook);
    AddPage(&m_pageCompatibility);
    AddPage(&m_pageRender);
}

BOOL CSheetSystemEnvironment::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    PlaceWindowNearCursor(this, -1);
    SetTextFromString(GetDlgItem(IDOK), 20203);
    SetTextFromString(GetDlgItem(IDCANCEL), 20204);
    return TRUE;
}
