/*
 * Sets up a boss: an optional draft angle, a direction, the kind of tip and an optional hole with
 * radius and depth. Each handler stores its control's value in a member and then calls
 * UpdateControls, which picks the matching picture, enables the edits that apply and decides on
 * the OK button. DoModalWith wraps the panel in the unit conversion of the hole sizes; the angle
 * is left alone.
 */
#include "panels/DlgBoss.h"

#include "DataExchange.h"
#include "GrowDirection.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kDraftFirst = 5407;
constexpr int kDraftSecond = 5409;
constexpr int kAngle = 5411;
// These ids have gaps, so the direction is looked up through this table and not by subtraction.
constexpr int kDirections[4] = {5413, 5414, 5416, 5418};
constexpr int kMinus = 5419;
constexpr int kSelectFrame = 5420;
constexpr int kTipFirst = 4401;
constexpr int kHoleFirst = 4403;
constexpr int kHoleSecond = 4404;
constexpr int kRadius = 4101;
constexpr int kDepth = 4102;
constexpr int kPicture = 4001;
constexpr UINT kFirstBitmap = 10801;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgBoss, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kAngle, kAngle, OnChangeEdit)
    ON_CONTROL_RANGE(EN_CHANGE, kRadius, kDepth, OnChangeEdit)
    ON_CONTROL_RANGE(BN_CLICKED, kDraftFirst, kDraftSecond, OnChoice)
    ON_CONTROL_RANGE(BN_CLICKED, kDirections[0], kDirections[3], OnChoice)
    ON_CONTROL_RANGE(BN_CLICKED, kTipFirst, kHoleSecond, OnChoice)
    ON_CONTROL_RANGE(BN_CLICKED, kMinus, kSelectFrame, OnCheck)
END_MESSAGE_MAP()

CDlgBoss::CDlgBoss(CWnd* pParent) : CDialog(IDD_BOSS, pParent) {}

void CDlgBoss::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id : {kAngle, kRadius, kDepth}) DDV_HoldsNumber(pDX, id);
}

INT_PTR CDlgBoss::DoModalWith()
{
    ToDisplayUnit(m_dHoleRadius);
    ToDisplayUnit(m_dHoleDepth);
    const INT_PTR result = DoModal();
    // True for IDCANCEL as well, so the hole sizes are converted back however the user closes the
    // panel.
    if (result != 0) {
        FromDisplayUnit(m_dHoleRadius);
        FromDisplayUnit(m_dHoleDepth);
    }
    return result;
}

UINT CDlgBoss::PictureId() const
{
    // The three options act as bits of an offset. Draft and hole without tip give 4 + 0 + 1 = 5,
    // so 10806; the eight pictures run from 10801 to 10808. A mode other than 1 counts as 0.
    const int draft = m_nDraftMode == 1 ? 1 : 0, tip = m_nTipMode == 1 ? 1 : 0, hole = m_nHoleMode == 1 ? 1 : 0;
    return kFirstBitmap + UINT(4 * draft + 2 * tip + hole);
}

BOOL CDlgBoss::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // This has to precede the filling of the edits: their change notifications run UpdateControls,
    // which draws into m_picture.
    AfxSubclassDlgItem(m_picture, kPicture, this);
    if (m_nDraftMode != 1) m_nDraftMode = 0;
    CheckRadioButton(kDraftFirst, kDraftSecond, m_nDraftMode == 1 ? kDraftSecond : kDraftFirst);
    m_nDirection = ShowGrowDirection(*this, kDirections, m_nDirection);
    CheckDlgButton(kMinus, m_bMinus ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSelectFrame, m_bSelectFrame ? BST_CHECKED : BST_UNCHECKED);
    // A tip or hole mode outside 0 and 1 leaves its radios as the template has them.
    if (m_nTipMode == 0 || m_nTipMode == 1) CheckRadioButton(kTipFirst, kTipFirst + 1, kTipFirst + m_nTipMode);
    if (m_nHoleMode == 0 || m_nHoleMode == 1) CheckRadioButton(kHoleFirst, kHoleSecond, kHoleFirst + m_nHoleMode);
    // Filling the edits reads them back; the values stay as they came.
    const double angle = m_dAngle, radius = m_dHoleRadius, depth = m_dHoleDepth;
    for (const int id : {kAngle, kRadius, kDepth}) static_cast<CEdit*>(GetDlgItem(id))->LimitText(16);
    GetDlgItem(kAngle)->SetWindowText(FormatAngle(angle).c_str());
    GetDlgItem(kRadius)->SetWindowText(FormatAngle(radius).c_str());
    GetDlgItem(kDepth)->SetWindowText(FormatAngle(depth).c_str());
    m_dAngle = angle;
    m_dHoleRadius = radius;
    m_dHoleDepth = depth;
    UpdateControls();
    return TRUE;
}

void CDlgBoss::OnChangeEdit(UINT nID)
{
    const double value = ReadDoubleOf(GetDlgItem(int(nID)));
    // Just the edit that changed is read, so the other two values keep their full precision.
    if (int(nID) == kAngle) m_dAngle = value;
    else if (int(nID) == kRadius) m_dHoleRadius = value;
    else if (int(nID) == kDepth) m_dHoleDepth = value;
    UpdateControls();
}

void CDlgBoss::OnChoice(UINT nID)
{
    const int id = int(nID);
    if (id == kDraftFirst || id == kDraftSecond) m_nDraftMode = id == kDraftSecond ? 1 : 0;
    // This runs for draft, tip and hole clicks as well, which is why the current direction is
    // passed along.
    m_nDirection = GrowDirectionOfRadio(kDirections, nID, m_nDirection);
    if (id == kTipFirst || id == kTipFirst + 1) m_nTipMode = id - kTipFirst;
    if (id == kHoleFirst || id == kHoleSecond) m_nHoleMode = id - kHoleFirst;
    UpdateControls();
}

void CDlgBoss::OnCheck(UINT nID)
{
    const int state = IsDlgButtonChecked(int(nID)) == BST_CHECKED ? 1 : 0;
    if (int(nID) == kMinus) m_bMinus = state;
    else if (int(nID) == kSelectFrame) m_bSelectFrame = state;
    UpdateControls();
}

void CDlgBoss::UpdateControls()
{
    m_bitmap = std::make_unique<CBitmap>();
    m_bitmap->LoadBitmap(PictureId());
    // The control gets a pointer to a bitmap that m_bitmap owns, so the bitmap has to live in a
    // member and not in a local variable.
    m_picture.SetBitmap(m_bitmap.get());
    GetDlgItem(kAngle)->EnableWindow(m_nDraftMode == 1);
    GetDlgItem(kRadius)->EnableWindow(m_nHoleMode == 1);
    GetDlgItem(kDepth)->EnableWindow(m_nHoleMode == 1);
    GetDlgItem(kSelectFrame)->EnableWindow(m_nDirection != 5);
    bool ok = true;
    // An angle counts only with draft on, from -45 to 45 with both ends allowed; the hole sizes
    // count only with the hole on.
    if (m_nDraftMode == 1) ok = m_dAngle >= -45.0 && m_dAngle <= 45.0;
    if (m_nHoleMode == 1) ok = ok && m_dHoleRadius >= dbEps && m_dHoleDepth >= dbEps;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
