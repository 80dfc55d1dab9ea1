/*
 * Runs a two-page sheet for choosing a hatch, by lines or by picture pattern, and turns the page
 * showing at OK into a HatchChoice for the caller. The pages fill themselves from
 * g_cDr2dObj.m_hatch in their constructors, so that record has to be current before the sheet is
 * made. While the sheet runs, OnSetActive keeps m_nShownPage up to date and OnApply checks the
 * showing page. Once DoModal has returned, EditHatchSettings copies that page's values into both
 * the remembered record and the choice.
 */
#include "CSheet2DHatch.h"

#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DataExchange.h"
#include "HatchPresets.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "SmallDialogs2D.h"

#include <cfloat>
#include <cmath>

IMPLEMENT_DYNCREATE(CPage2DHatch1, CPropertyPage)
IMPLEMENT_DYNCREATE(CPage2DHatch2, CPropertyPage)

namespace {

constexpr const char* kNotPositive = "0 より大きい数値を入力してください。";
constexpr const char* kTripleTooNarrow = "間隔1 には間隔2 の 3 倍以上の数値を入力してください。";
// Indexed by the radio button's offset from 4401, in step with the texts below: button 4403 is
// preset 2, so -45 degrees and "-45".
constexpr double kPresetAngles[4] = {0.0, 90.0, -45.0, 45.0};
constexpr const char* kPresetAngleTexts[4] = {"0", "90", "-45", "45"};
// The pictures are consecutive bitmap resources in preset order; preset 3 loads resource 12084.
constexpr UINT kFirstPatternBitmap = 12081;
constexpr int kPatternPictureWidth = 100;
constexpr int kPatternPictureHeight = 40;
// The pattern pictures are black marks on the button face: no pixel has this colour, so none is left out.
constexpr COLORREF kPatternPictureMask = RGB(255, 0, 255);
constexpr double kDegree = 0.017453292519943295;
constexpr double kTwoPi = 6.283185307179586;

bool AboveZero(double value)
{
    // A number within dbTolerance of zero counts as zero, so 0 fails the first test, while -5
    // passes it and fails the second.
    return std::fabs(value) > dbTolerance && value >= -dbEps;
}

// The page that is showing; pages out of sight accept whatever they hold, as they make nothing.
bool IsShowing(const CPropertyPage& page)
{
    const CPropertySheet* sheet = page.GetSheet();
    return sheet && sheet->GetActivePage() == &page;
}

// The index has to match the order of the AddPage calls in the sheet's constructor. A page held by
// some other kind of sheet records nothing.
void RecordShownPage(const CPropertyPage& page, int index)
{
    if (auto* sheet = dynamic_cast<CSheet2DHatch*>(page.GetSheet())) sheet->m_nShownPage = index;
}

}   // namespace

int HatchPenTypeOf(int penTypeIndex)
{
    // The dialog's order differs from the pen type numbers: index 1 gives type 2 and index 3 gives
    // type 5. An index outside 0 to 7 falls back to type 0.
    static constexpr int kPenTypes[8] = {0, 2, 1, 5, 3, 4, 6, 7};
    return penTypeIndex >= 0 && penTypeIndex < 8 ? kPenTypes[penTypeIndex] : 0;
}

// ---- line page

CPage2DHatch1::CPage2DHatch1() : CPropertyPage(1628)
{
    const HatchSettings& remembered = g_cDr2dObj.m_hatch;
    m_spacing1 = remembered.spacing1;
    m_spacing2 = remembered.spacing2;
    m_angle = remembered.angle;
    m_anglePreset = remembered.anglePreset;
    // The one stored kind is spread over three flags of which at most one is set; LineKind() folds
    // them back.
    m_cross = remembered.lineKind == 1;
    m_brick = remembered.lineKind == 2;
    m_triple = remembered.lineKind == 3;
    m_usedSpacing2 = m_spacing2;
    m_penTypeIndex = remembered.penTypeIndex;
}

BEGIN_MESSAGE_MAP(CPage2DHatch1, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnAnglePreset)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4302, OnCrossOrBrick)
    ON_BN_CLICKED(4303, OnTriple)
    ON_BN_CLICKED(4201, OnPenType)
END_MESSAGE_MAP()

int CPage2DHatch1::LineKind() const
{
    return m_cross ? 1 : m_brick ? 2 : m_triple ? 3 : 0;
}

void CPage2DHatch1::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_spacing1);
    DDX_Text(pDX, 4102, m_spacing2);
    DDX_Text(pDX, 4103, m_angle);
    // MFC's range check reports on the control exchanged last, so it has to follow the DDX_Text of
    // the angle directly.
    DDV_MinMaxDouble(pDX, m_angle, -360.0, 360.0);
    DDX_Radio(pDX, 4401, m_anglePreset);
    DDX_Check(pDX, 4301, m_cross);
    DDX_Check(pDX, 4302, m_brick);
    DDX_Check(pDX, 4303, m_triple);
    // Comes after the three checks because LineKind() reads their members, which a save has only
    // just refreshed.
    if (CWnd* spacing2 = GetDlgItem(4102)) spacing2->EnableWindow(LineKind() != 0);
}

BOOL CPage2DHatch1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ShowKind();
    return TRUE;
}

BOOL CPage2DHatch1::OnSetActive()
{
    RecordShownPage(*this, 0);
    return CPropertyPage::OnSetActive();
}

// The triple kind names its spacings by what they are: the pitch of the groups and the side lines' offset.
void CPage2DHatch1::ShowKind()
{
    SetDlgItemText(4001, m_triple ? "間隔1(&Y)" : "縦間隔(&Y)");
    SetDlgItemText(4002, m_triple ? "間隔2(&X)" : "横間隔(&X)");
    if (CWnd* spacing2 = GetDlgItem(4102)) spacing2->EnableWindow(LineKind() != 0);
}

// Writes only the angle box instead of calling UpdateData, so text typed in the other boxes and
// not yet taken over stays.
void CPage2DHatch1::OnAnglePreset(UINT nId)
{
    const int preset = int(nId) - 4401;
    m_anglePreset = preset;
    m_angle = kPresetAngles[preset];
    SetDlgItemText(4103, kPresetAngleTexts[preset]);
}

void CPage2DHatch1::OnCrossOrBrick(UINT nId)
{
    // The new state is the opposite of the one read, which needs check boxes that Windows does not
    // toggle by itself. Clicking the checked box clears it and leaves kind 0; clicking another
    // moves the single check there.
    const int on = IsDlgButtonChecked(int(nId)) ? 0 : 1;
    m_cross = nId == 4301 ? on : 0;
    m_brick = nId == 4302 ? on : 0;
    m_triple = 0;
    CheckDlgButton(4301, m_cross);
    CheckDlgButton(4302, m_brick);
    CheckDlgButton(4303, 0);
    ShowKind();
}

void CPage2DHatch1::OnTriple()
{
    m_triple = IsDlgButtonChecked(4303) ? 0 : 1;
    m_cross = 0;
    m_brick = 0;
    CheckDlgButton(4301, 0);
    CheckDlgButton(4302, 0);
    CheckDlgButton(4303, m_triple);
    ShowKind();
}

void CPage2DHatch1::OnPenType()
{
    CDlg2DPenType dialog(this);
    dialog.m_nPenType = m_penTypeIndex;
    if (dialog.DoModal() == IDOK) m_penTypeIndex = dialog.m_nPenType;
}

void CPage2DHatch1::Recall()
{
    HatchSettings read;
    g_cDr2dObj.ReadHatchSettings(read);
    m_spacing1 = read.spacing1;
    m_spacing2 = read.spacing2;
    m_angle = read.angle;
    m_anglePreset = read.anglePreset;
    m_penTypeIndex = read.penTypeIndex;
    m_cross = read.lineKind == 1;
    m_brick = read.lineKind == 2;
    m_triple = read.lineKind == 3;
    UpdateData(FALSE);
    ShowKind();
}

void CPage2DHatch1::Register()
{
    // Text that does not parse, or an angle beyond 360 degrees either way, stops here and nothing
    // is stored.
    if (!UpdateData(TRUE)) return;
    HatchSettings written;
    written.spacing1 = m_spacing1;
    written.spacing2 = m_spacing2;
    written.angle = m_angle;
    written.anglePreset = m_anglePreset;
    written.lineKind = LineKind();
    written.penTypeIndex = m_penTypeIndex;
    g_cDr2dObj.WriteHatchSettings(written);
}

bool CPage2DHatch1::Refuse(const char* message, int nIdFocus)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* box = GetDlgItem(nIdFocus)) box->SetFocus();
    return false;
}

BOOL CPage2DHatch1::OnApply()
{
    // A hidden page must not block OK with a message about a box the user cannot see.
    if (!IsShowing(*this)) return TRUE;
    if (!UpdateData(TRUE)) return FALSE;
    if (!AboveZero(m_spacing1)) return Refuse(kNotPositive, 4101);
    const CWnd* spacing2 = GetDlgItem(4102);
    if (spacing2 && !spacing2->IsWindowEnabled()) {
        m_usedSpacing2 = DBL_MIN;
        return TRUE;
    }
    if (!AboveZero(m_spacing2)) return Refuse(kNotPositive, 4102);
    m_usedSpacing2 = m_spacing2;
    // With a second spacing of 3, a first spacing of 9 is accepted and 8 is refused.
    if (m_triple && m_spacing1 < 3.0 * m_spacing2) return Refuse(kTripleTooNarrow, 4101);
    return TRUE;
}

// ---- pattern page

CPage2DHatch2::CPage2DHatch2()
    : CPropertyPage(1629), m_patternIndex(g_cDr2dObj.m_hatch.patternIndex),
      m_patternSize(g_cDr2dObj.m_hatch.patternSize)
{
}

BEGIN_MESSAGE_MAP(CPage2DHatch2, CPropertyPage)
    ON_CBN_SELCHANGE(4501, OnPatternChange)
END_MESSAGE_MAP()

void CPage2DHatch2::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, 4501, m_patternIndex);
    DDX_Text(pDX, 4101, m_patternSize);
}

BOOL CPage2DHatch2::OnInitDialog()
{
    // The list is subclassed and filled before the base call, whose UpdateData(FALSE) selects the
    // remembered index; in an empty list there would be nothing to select.
    AfxSubclassDlgItem(m_patternList, 4501, this);
    m_patternList.SetImageSize(kPatternPictureWidth, kPatternPictureHeight, GetSysColor(COLOR_BTNFACE));
    for (int i = 0; i < kHatchPresetCount; ++i) {
        CBitmap picture;
        picture.LoadBitmap(kFirstPatternBitmap + UINT(i));
        m_patternList.AddItem(FindHatchPreset(i)->name, &picture, kPatternPictureMask);
    }
    CPropertyPage::OnInitDialog();
    ShowPicture();
    return TRUE;
}

BOOL CPage2DHatch2::OnSetActive()
{
    RecordShownPage(*this, 1);
    return CPropertyPage::OnSetActive();
}

void CPage2DHatch2::ShowPicture()
{
    auto* picture = dynamic_cast<CStatic*>(GetDlgItem(4001));
    if (!picture) return;
    const auto* list = dynamic_cast<CComboBox*>(GetDlgItem(4501));
    // Without a selection the index is -1, no bitmap is loaded and the picture is cleared.
    const int index = list ? list->GetCurSel() : -1;
    CBitmap bitmap;
    const bool loaded = index >= 0 && bitmap.LoadBitmap(kFirstPatternBitmap + UINT(index));
    picture->SetBitmap(loaded ? &bitmap : nullptr);
}

void CPage2DHatch2::OnPatternChange()
{
    if (const auto* list = dynamic_cast<CComboBox*>(GetDlgItem(4501))) m_patternIndex = list->GetCurSel();
    ShowPicture();
}

void CPage2DHatch2::Recall()
{
    HatchSettings read;
    g_cDr2dObj.ReadPatternSettings(read);
    m_patternIndex = read.patternIndex;
    m_patternSize = read.patternSize;
    UpdateData(FALSE);
    ShowPicture();
}

void CPage2DHatch2::Register()
{
    if (!UpdateData(TRUE)) return;
    HatchSettings written;
    written.patternIndex = m_patternIndex;
    written.patternSize = m_patternSize;
    g_cDr2dObj.WritePatternSettings(written);
}

BOOL CPage2DHatch2::OnApply()
{
    if (!IsShowing(*this)) return TRUE;
    if (!UpdateData(TRUE)) return FALSE;
    if (AboveZero(m_patternSize)) return TRUE;
    AfxMessageBox(kNotPositive, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* box = GetDlgItem(4101)) box->SetFocus();
    return FALSE;
}

// ---- the sheet

CSheet2DHatch::CSheet2DHatch(UINT nIDCaption)
    : CDr2dSheet(nIDCaption, nullptr, UINT(g_cDr2dObj.m_hatch.page == 1 ? 1 : 0)),
      m_nShownPage(g_cDr2dObj.m_hatch.page == 1 ? 1 : 0)
{
    m_bInitialValues = true;
    // The line page must stay page 0 and the pattern page 1: the remembered page, OnSetActive,
    // OnRecall and OnRegister rely on these numbers.
    AddPage(&m_linePage);
    AddPage(&m_patternPage);
}

int CSheet2DHatch::EditHatchSettings(HatchChoice& choice)
{
    // On cancel neither the choice nor the remembered record has been touched.
    if (DoModal() != IDOK) return 2;
    HatchSettings& remembered = g_cDr2dObj.m_hatch;
    // m_nShownPage is used because the sheet's window is gone by now. Only that page's values are
    // kept; edits on the other page are dropped.
    remembered.page = m_nShownPage;
    choice.page = m_nShownPage;
    if (m_nShownPage == 1) {
        remembered.patternIndex = choice.patternIndex = m_patternPage.m_patternIndex;
        remembered.patternSize = choice.patternSize = m_patternPage.m_patternSize;
        return 1;
    }
    const CPage2DHatch1& page = m_linePage;
    remembered.spacing1 = page.m_spacing1;
    // The typed spacing is remembered, not m_usedSpacing2, so a kind 0 hatch does not lose the
    // value for the next cross or brick.
    remembered.spacing2 = page.m_spacing2;
    remembered.angle = page.m_angle;
    remembered.anglePreset = page.m_anglePreset;
    remembered.lineKind = page.LineKind();
    remembered.penTypeIndex = page.m_penTypeIndex;
    choice.kind = page.LineKind();
    choice.spacing1 = page.m_spacing1;
    choice.spacing2 = choice.kind != 0 ? page.m_usedSpacing2 : DBL_MIN;
    double angle = page.m_angle * kDegree;
    // Rounding to zero comes before the wrap, otherwise a tiny negative angle would become almost
    // a full turn.
    if (std::fabs(angle) <= dbTolerance) angle = 0.0;
    // An angle of -45 degrees is -0.785 radians here and becomes 5.498.
    if (angle < -dbEps) angle += kTwoPi;
    choice.angle = angle;
    choice.penType = HatchPenTypeOf(page.m_penTypeIndex);
    return 1;
}

void CSheet2DHatch::OnRecall()
{
    if (GetActiveIndex() == 1)
        m_patternPage.Recall();
    else
        m_linePage.Recall();
}

void CSheet2DHatch::OnRegister()
{
    if (GetActiveIndex() == 1)
        m_patternPage.Register();
    else
        m_linePage.Register();
}
