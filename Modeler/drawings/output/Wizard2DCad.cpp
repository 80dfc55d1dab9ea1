/*
 * Wizard that collects the settings for 2D CAD output. The pages share the fields of CWizard2DCad:
 * clicks and edits on the kind, plane, hidden line and layout pages are written there at once, so
 * Cancel does not undo them. The drawing header page works on its own copy and hands it over on
 * Finish. The kind picked on the first page decides which pages follow, and Next on that page
 * rebuilds the list. Run() owns the page objects for the length of one modal session.
 */
#include "drawings/Wizard2DCad.h"

#include "DataExchange.h"
#include "Controls.h"
#include "Helper.h"

#include <cstdlib>

namespace {

constexpr UINT kModeTemplate = 1076;
constexpr UINT kPlaneTemplate = 1072;
constexpr UINT kHiddenTemplate = 1077;
constexpr UINT kLayoutTemplate = 1078;
constexpr UINT kDrawInfoTemplate = 1079;

// Control ids are unique only within one page. 4401, for example, is an output kind here, a corner
// on the layout page and a paper size on the header page.
constexpr int kFirstKind = 4401;
constexpr int kFirstPlane = 5207;
constexpr int kLastPlane = 5212;
constexpr int kPickCheck = 4301;
constexpr int kReverseCheck = 4302;
constexpr int kProcessingCheck = 5406;
constexpr int kCountEdit = 5351;
// Runs parallel to kAttributeValues: radio 5408 stands for value 2, 5410 for 1 and 5417 for -1.
// The ids have gaps, so the value can't be computed from the id as on the other pages.
constexpr int kAttributeRadios[] = {5408, 5410, 5412, 5415, 5417};
constexpr int kAttributeValues[] = {2, 1, 3, 4, -1};
constexpr int kFirstView = 4301;
constexpr int kIsometricCheck = 4307;
constexpr int kFirstCorner = 4401;
constexpr int kLastCorner = 4404;
constexpr int kTitleEdit = 4101;
constexpr int kNumeratorEdit = 4102;
constexpr int kDenominatorEdit = 4103;
constexpr int kWidthEdit = 4104;
constexpr int kHeightEdit = 4105;
constexpr int kFirstPaper = 4401;
constexpr int kLastPaper = 4413;
// One code for each radio from kFirstPaper to kLastPaper, in id order. Radio 4407 is index 6 and
// gives code 16. A new paper needs both a radio id in the range and an entry here.
constexpr int kPaperCodes[] = {0, 1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 21, 32};
constexpr int kFirstOrientation = 4414;
constexpr int kLastOrientation = 4415;

void Enable(CWnd* page, int id, BOOL bEnable)
{
    if (CWnd* item = page->GetDlgItem(id)) item->EnableWindow(bEnable);
}

void Limit(CWnd* page, int id, int chars)
{
    if (auto* edit = dynamic_cast<CEdit*>(page->GetDlgItem(id))) edit->LimitText(chars);
}

CString TextOf(const CDialog* page, int id)
{
    CString text;
    page->GetDlgItemText(id, text);
    return text;
}

// Empty text or text without leading digits yields 0, which the header page rejects as a scale and
// the hidden line page as a count.
unsigned UnsignedOf(const CString& text)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    return value > 0xFFFFFFFFul ? 0u : unsigned(value);
}

}  // namespace

IMPLEMENT_DYNCREATE(CPage2DCadMode, CPropertyPage)
IMPLEMENT_DYNCREATE(CPage2DCadPlane, CPropertyPage)
IMPLEMENT_DYNCREATE(CPage2DCadHidden, CPropertyPage)
IMPLEMENT_DYNCREATE(CPage2DCadLayout, CPropertyPage)
IMPLEMENT_DYNCREATE(CPage2DCadDrawInfo, CPropertyPage)
IMPLEMENT_DYNAMIC(CWizard2DCad, CPropertySheet)

// ---- output kind

BEGIN_MESSAGE_MAP(CPage2DCadMode, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnKind)
END_MESSAGE_MAP()

CPage2DCadMode::CPage2DCadMode(CWizard2DCad* pWizard) : CPropertyPage(kModeTemplate), m_pWizard(pWizard) {}

BOOL CPage2DCadMode::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // A kind outside 0 to 3 leaves all four radios clear; BuildPages() then adds just the header
    // page.
    if (m_pWizard->m_nMode >= 0 && m_pWizard->m_nMode <= 3)
        CheckRadioButton(kFirstKind, kFirstKind + 3, kFirstKind + m_pWizard->m_nMode);
    return TRUE;
}

BOOL CPage2DCadMode::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_NEXT);
    return active;
}

void CPage2DCadMode::OnKind(UINT nID)
{
    m_pWizard->m_nMode = int(nID) - kFirstKind;
}

// The pages behind this one are replaced before 0 lets the sheet move on, so the step lands on the
// first page of the kind just chosen.
LRESULT CPage2DCadMode::OnWizardNext()
{
    m_pWizard->BuildPages();
    return 0;
}

// ---- work plane

BEGIN_MESSAGE_MAP(CPage2DCadPlane, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 5207, 5212, OnPlane)
    ON_BN_CLICKED(4301, OnPicked)
    ON_BN_CLICKED(4302, OnReverse)
END_MESSAGE_MAP()

CPage2DCadPlane::CPage2DCadPlane(CWizard2DCad* pWizard) : CPropertyPage(kPlaneTemplate), m_pWizard(pWizard) {}

BOOL CPage2DCadPlane::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Both checks get their text here and are shown explicitly, whatever the template says about
    // their visibility.
    for (const auto& [id, text] : {std::pair {kPickCheck, "作業平面を選択する(&S)"}, {kReverseCheck, "作業平面を反転する(&R)"}})
        if (CWnd* check = GetDlgItem(id)) {
            check->SetWindowText(text);
            check->ShowWindow(SW_SHOW);
        }
    const int plane = m_pWizard->m_nPlane;
    if (plane >= 0 && plane <= 5) CheckRadioButton(kFirstPlane, kLastPlane, kFirstPlane + plane);
    CheckDlgButton(kPickCheck, m_pWizard->m_bPicked ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kReverseCheck, m_pWizard->m_bReverse ? BST_CHECKED : BST_UNCHECKED);
    // Picking a work plane is offered for planes 0 to 2 only; an unset plane outside 0 to 5 also
    // greys the check.
    Enable(this, kPickCheck, plane >= 0 && plane <= 2);
    return TRUE;
}

BOOL CPage2DCadPlane::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return active;
}

void CPage2DCadPlane::OnPlane(UINT nID)
{
    m_pWizard->m_nPlane = int(nID) - kFirstPlane;
    // Greying the check leaves m_bPicked alone, so an earlier tick counts again once the user
    // returns to planes 0 to 2.
    Enable(this, kPickCheck, m_pWizard->m_nPlane <= 2);
}

void CPage2DCadPlane::OnPicked()
{
    m_pWizard->m_bPicked = IsDlgButtonChecked(kPickCheck) ? 1 : 0;
}

void CPage2DCadPlane::OnReverse()
{
    m_pWizard->m_bReverse = IsDlgButtonChecked(kReverseCheck) ? 1 : 0;
}

// ---- hidden lines

BEGIN_MESSAGE_MAP(CPage2DCadHidden, CPropertyPage)
    ON_BN_CLICKED(5406, OnProcessing)
    ON_CONTROL_RANGE(BN_CLICKED, 5408, 5417, OnAttribute)
    ON_EN_CHANGE(5351, OnCount)
END_MESSAGE_MAP()

CPage2DCadHidden::CPage2DCadHidden(CWizard2DCad* pWizard) : CPropertyPage(kHiddenTemplate), m_pWizard(pWizard) {}

void CPage2DCadHidden::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDV_HoldsWholeNumber(pDX, kCountEdit);
}

BOOL CPage2DCadHidden::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    int index = -1;
    for (int i = 0; i < 5; ++i)
        if (kAttributeValues[i] == m_pWizard->m_nHiddenLine) index = i;
    // An unknown attribute becomes 2, the value of the first radio. It is written back so that the
    // wizard holds what the page shows.
    if (index < 0) {
        m_pWizard->m_nHiddenLine = 2;
        index = 0;
    }
    SetWindowText("出力:QDW形式 － 隠線処理設定");
    Limit(this, kCountEdit, 3);
    const int count = m_pWizard->m_nDivisions;
    // With a precision of 0 the value 0 prints as no characters at all, so an unset count shows an
    // empty field.
    SetDlgItemText(kCountEdit, FormatString("%.0d", count).c_str());
    // Setting the text raises EN_CHANGE, and OnCount() then overwrites m_nDivisions from the edit.
    // This puts the original number back.
    m_pWizard->m_nDivisions = count;
    CheckDlgButton(kProcessingCheck, m_pWizard->m_bHiddenMode ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < 5; ++i) CheckDlgButton(kAttributeRadios[i], i == index ? BST_CHECKED : BST_UNCHECKED);
    Apply();
    return TRUE;
}

BOOL CPage2DCadHidden::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    // The wizard buttons belong to the sheet and still show the state of the page just left, so
    // they are set again on every activation.
    Apply();
    return active;
}

void CPage2DCadHidden::OnProcessing()
{
    m_pWizard->m_bHiddenMode = IsDlgButtonChecked(kProcessingCheck) ? 1 : 0;
    Apply();
}

void CPage2DCadHidden::OnAttribute(UINT nID)
{
    // The message range 5408 to 5417 also spans ids that are not in the table; those leave the
    // attribute unchanged.
    for (int i = 0; i < 5; ++i)
        if (kAttributeRadios[i] == int(nID)) m_pWizard->m_nHiddenLine = kAttributeValues[i];
    Apply();
}

void CPage2DCadHidden::OnCount()
{
    m_pWizard->m_nDivisions = int(UnsignedOf(TextOf(this, kCountEdit)));
    Apply();
}

// Brings the controls and the Next button in line with the wizard's fields. With hidden line
// processing on, Next needs a count of at least 2, so an empty field, read as 0, blocks it. With
// processing off, the count doesn't matter and Next is available.
void CPage2DCadHidden::Apply()
{
    const BOOL on = m_pWizard->m_bHiddenMode != 0;
    for (int id : kAttributeRadios) Enable(this, id, on);
    Enable(this, kCountEdit, on);
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | (on && m_pWizard->m_nDivisions <= 1 ? 0 : PSWIZB_NEXT));
}

// ---- sheet layout

BEGIN_MESSAGE_MAP(CPage2DCadLayout, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4306, OnView)
    ON_BN_CLICKED(4307, OnIsometric)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnCorner)
END_MESSAGE_MAP()

CPage2DCadLayout::CPage2DCadLayout(CWizard2DCad* pWizard) : CPropertyPage(kLayoutTemplate), m_pWizard(pWizard) {}

BOOL CPage2DCadLayout::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < 6; ++i) CheckDlgButton(kFirstView + i, m_pWizard->m_views[i] ? BST_CHECKED : BST_UNCHECKED);
    const int corner = m_pWizard->m_nCorner;
    CheckDlgButton(kIsometricCheck, corner != 0 ? BST_CHECKED : BST_UNCHECKED);
    // m_nCorner 0 means no isometric view, yet a corner is still marked in the greyed group so
    // that ticking the check has a choice to start from. Anything but 1, 3 or 4 shows as corner 2.
    const int shown = corner == 1 || corner == 3 || corner == 4 ? corner : 2;
    CheckRadioButton(kFirstCorner, kLastCorner, kFirstCorner + shown - 1);
    for (int id = kFirstCorner; id <= kLastCorner; ++id) Enable(this, id, corner != 0);
    return TRUE;
}

BOOL CPage2DCadLayout::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return active;
}

void CPage2DCadLayout::OnView(UINT nID)
{
    // The message range 4301 to 4306 keeps the index within 0 to 5. Widening it means enlarging
    // m_views too.
    m_pWizard->m_views[nID - kFirstView] = IsDlgButtonChecked(int(nID)) ? 1 : 0;
}

int CPage2DCadLayout::SelectedCorner() const
{
    const int checked = GetCheckedRadioButton(kFirstCorner, kLastCorner);
    // GetCheckedRadioButton() returns 0 when no radio is set, which falls back to corner 2. Radio
    // 4403 gives 3.
    return checked >= kFirstCorner ? checked - kFirstCorner + 1 : 2;
}

void CPage2DCadLayout::OnIsometric()
{
    const BOOL on = IsDlgButtonChecked(kIsometricCheck) != 0;
    for (int id = kFirstCorner; id <= kLastCorner; ++id) Enable(this, id, on);
    m_pWizard->m_nCorner = on ? SelectedCorner() : 0;
}

void CPage2DCadLayout::OnCorner(UINT)
{
    // A corner is stored only while the isometric check is on, because a nonzero m_nCorner itself
    // means that the view is wanted.
    if (IsDlgButtonChecked(kIsometricCheck)) m_pWizard->m_nCorner = SelectedCorner();
}

LRESULT CPage2DCadLayout::OnWizardNext()
{
    // Read from the controls once more, since OnInitDialog() may show a corner that differs from
    // the stored one. A stored 7 is displayed as 2 and becomes 2 here.
    m_pWizard->m_nCorner = IsDlgButtonChecked(kIsometricCheck) ? SelectedCorner() : 0;
    return 0;
}

// ---- drawing header

BEGIN_MESSAGE_MAP(CPage2DCadDrawInfo, CPropertyPage)
    ON_EN_CHANGE(4101, OnEdit)
    ON_EN_CHANGE(4102, OnEdit)
    ON_EN_CHANGE(4103, OnEdit)
    ON_EN_CHANGE(4104, OnEdit)
    ON_EN_CHANGE(4105, OnEdit)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4413, OnPaper)
    ON_CONTROL_RANGE(BN_CLICKED, 4414, 4415, OnOrientation)
END_MESSAGE_MAP()

CPage2DCadDrawInfo::CPage2DCadDrawInfo(CWizard2DCad* pWizard) : CPropertyPage(kDrawInfoTemplate), m_pWizard(pWizard)
{
}

void CPage2DCadDrawInfo::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int id : {kNumeratorEdit, kDenominatorEdit}) DDV_HoldsWholeNumber(pDX, id);
    for (int id : {kWidthEdit, kHeightEdit}) DDV_HoldsNumber(pDX, id);
}

// Decides whether Finish is allowed. The zero test comes first because the ratio divides by the
// denominator. A scale of 1/100 gives 0.01 and passes, 200/1 is above 100 and fails. Both sheet
// sides must lie strictly between 0 and 10000.
BOOL CPage2DCadDrawInfo::IsValid(const CDrawInfo& info)
{
    if (info.m_nScaleNumerator == 0 || info.m_nScaleDenominator == 0) return FALSE;
    const double ratio = double(unsigned(info.m_nScaleNumerator)) / double(unsigned(info.m_nScaleDenominator));
    if (ratio < 0.00001 || ratio > 100) return FALSE;
    return info.m_dSheetWidth > 0 && info.m_dSheetWidth < 10000 && info.m_dSheetHeight > 0 &&
           info.m_dSheetHeight < 10000;
}

BOOL CPage2DCadDrawInfo::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    // Work starts again from the wizard's header on each activation, so edits made before going
    // Back are dropped unless Finish stored them.
    m_info = m_pWizard->m_info;
    // Filling the edits raises EN_CHANGE. Without this flag, setting the title would make OnEdit()
    // read scale fields that aren't filled yet and overwrite m_info with them.
    m_bFilling = 1;
    Limit(this, kTitleEdit, 38);
    for (int id : {kNumeratorEdit, kDenominatorEdit, kWidthEdit, kHeightEdit}) Limit(this, id, 6);
    SetDlgItemText(kTitleEdit, m_info.m_strText1.c_str());
    SetDlgItemText(kNumeratorEdit, FormatString("%u", unsigned(m_info.m_nScaleNumerator)).c_str());
    SetDlgItemText(kDenominatorEdit, FormatString("%u", unsigned(m_info.m_nScaleDenominator)).c_str());
    for (int i = 0; i <= kLastPaper - kFirstPaper; ++i)
        CheckDlgButton(kFirstPaper + i, kPaperCodes[i] == m_info.m_nPaperCode ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kFirstOrientation, kLastOrientation, kFirstOrientation + (m_info.m_nOrientation ? 1 : 0));
    ShowSize();
    m_bFilling = 0;
    SetButtons();
    return active;
}

// Shows the sheet size and lets the user type it for custom paper only. Other papers take theirs
// from SetSheetSize(). Switching to custom keeps the last size in m_info as the starting point.
void CPage2DCadDrawInfo::ShowSize()
{
    // The flag is saved and restored because OnSetActive() calls this while it is still filling;
    // clearing it here would let later changes reach OnEdit().
    const int filling = m_bFilling;
    m_bFilling = 1;
    if (m_info.m_nPaperCode != CDrawInfo::kCustomPaper) m_info.SetSheetSize();
    SetDlgItemText(kWidthEdit, FormatString("%.1f", m_info.m_dSheetWidth).c_str());
    SetDlgItemText(kHeightEdit, FormatString("%.1f", m_info.m_dSheetHeight).c_str());
    const BOOL own = m_info.m_nPaperCode == CDrawInfo::kCustomPaper;
    Enable(this, kWidthEdit, own);
    Enable(this, kHeightEdit, own);
    m_bFilling = filling;
}

void CPage2DCadDrawInfo::OnEdit()
{
    if (m_bFilling) return;
    m_info.m_strText1 = TextOf(this, kTitleEdit);
    m_info.m_nScaleNumerator = int(UnsignedOf(TextOf(this, kNumeratorEdit)));
    m_info.m_nScaleDenominator = int(UnsignedOf(TextOf(this, kDenominatorEdit)));
    // For other papers the edits only display a size rounded to one decimal, so reading them back
    // would lose precision.
    if (m_info.m_nPaperCode == CDrawInfo::kCustomPaper) {
        m_info.m_dSheetWidth = std::atof(TextOf(this, kWidthEdit).c_str());
        m_info.m_dSheetHeight = std::atof(TextOf(this, kHeightEdit).c_str());
    }
    SetButtons();
}

void CPage2DCadDrawInfo::OnPaper(UINT nID)
{
    m_info.m_nPaperCode = kPaperCodes[nID - kFirstPaper];
    ShowSize();
    SetButtons();
}

void CPage2DCadDrawInfo::OnOrientation(UINT nID)
{
    m_info.m_nOrientation = int(nID) - kFirstOrientation;
    ShowSize();
    SetButtons();
}

void CPage2DCadDrawInfo::SetButtons()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | (IsValid(m_info) ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH));
}

BOOL CPage2DCadDrawInfo::OnWizardFinish()
{
    // FALSE keeps the wizard open. The header reaches the wizard only past this test.
    if (!IsValid(m_info)) return FALSE;
    m_pWizard->m_info = m_info;
    return TRUE;
}

// ---- the sheet

CWizard2DCad::CWizard2DCad(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCaptionId(int(nIDCaption))
{
    // Takes the Help button off the sheet.
    m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL CWizard2DCad::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();
    CString caption;
    if (LoadStringFirstLine(UINT(m_nCaptionId), caption)) SetTitle(caption.c_str());
    return result;
}

// Keeps the first page and rebuilds the rest for m_nMode. Removal goes from the end, so the
// remaining indices stay valid. Removed pages are not destroyed, since the unique_ptr members own
// them and the same objects can be added again. The header page comes last because it is the one
// that offers Finish.
void CWizard2DCad::BuildPages()
{
    while (GetPageCount() > 1) RemovePage(GetPageCount() - 1);
    switch (m_nMode) {
    case 0:
        AddPage(m_pPlane.get());
        AddPage(m_pHidden.get());
        break;
    case 1: AddPage(m_pHidden.get()); break;
    case 2: AddPage(m_pPlane.get()); break;
    case 3:
        AddPage(m_pLayout.get());
        AddPage(m_pHidden.get());
        break;
    default: break;
    }
    AddPage(m_pDrawInfo.get());
}

INT_PTR CWizard2DCad::Run()
{
    m_pMode = std::make_unique<CPage2DCadMode>(this);
    m_pPlane = std::make_unique<CPage2DCadPlane>(this);
    m_pHidden = std::make_unique<CPage2DCadHidden>(this);
    m_pLayout = std::make_unique<CPage2DCadLayout>(this);
    m_pDrawInfo = std::make_unique<CPage2DCadDrawInfo>(this);
    AddPage(m_pMode.get());
    // Needs the page objects created above. It lays out the pages for the preset kind; Next on the
    // first page does it again for the kind selected there.
    BuildPages();
    SetWizardMode();
    const INT_PTR result = DoModal();
    while (GetPageCount() > 0) RemovePage(GetPageCount() - 1);
    // The pages are destroyed only after the sheet has let go of them, so it keeps no dangling
    // pointers and Run() can be called again.
    m_pMode.reset();
    m_pPlane.reset();
    m_pHidden.reset();
    m_pLayout.reset();
    m_pDrawInfo.reset();
    return result;
}
