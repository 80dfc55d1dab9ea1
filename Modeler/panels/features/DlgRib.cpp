/*
 * Asks for a rib's thickness, draft angles, direction, tip and two switches. The handlers write a
 * change into the members at once, so DoDataExchange only has to refuse edits that hold no number.
 * UpdateControls runs after such a change and decides whether OK and the frame box are open.
 * Without m_bFullForm the first angle is the only number that can be typed and the only one
 * tested.
 */
#include "panels/DlgRib.h"

#include "DataExchange.h"
#include "GrowDirection.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {

constexpr int kThin = 5385;
constexpr int kAngle1 = 5392;
constexpr int kAngle2 = 5393;
constexpr int kDirections[4] = {5395, 5397, 5399, 5401};
constexpr int kMinus = 5403;
constexpr int kSelectFrame = 5405;
constexpr int kTipFirst = 4401;
constexpr int kTipSecond = 4402;
constexpr UINT kPictures[2] = {4001, 4002};
constexpr UINT kBitmaps[2] = {10809, 10810};

bool IsDraftAngle(double angle)
{
    return angle >= -45.0 && angle <= 45.0;
}

}  // namespace

// Some ranges run over ids that lie between the listed ones: 5395 to 5401 also takes 5396. The
// handlers of these ranges compare the exact id, so such a control leaves the members alone.
BEGIN_MESSAGE_MAP(CDlgRib, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kThin, kAngle2, OnChangeEdit)
    ON_CONTROL_RANGE(BN_CLICKED, kDirections[0], kDirections[3], OnDirection)
    ON_CONTROL_RANGE(BN_CLICKED, kTipFirst, kTipSecond, OnTipMode)
    ON_CONTROL_RANGE(BN_CLICKED, kMinus, kSelectFrame, OnCheck)
END_MESSAGE_MAP()

CDlgRib::CDlgRib(CWnd* pParent) : CDialog(IDD_RIB, pParent) {}

void CDlgRib::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id : {kThin, kAngle1, kAngle2}) DDV_HoldsNumber(pDX, id);
}

INT_PTR CDlgRib::DoModalWith()
{
    // Only the thickness is a length; the angles are never converted.
    ToDisplayUnit(m_dThin);
    const INT_PTR result = DoModal();
    if (result != 0) FromDisplayUnit(m_dThin);
    return result;
}

BOOL CDlgRib::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    for (int i = 0; i < 2; ++i) {
        AfxSubclassDlgItem(m_pictures[i], kPictures[i], this);
        m_bitmaps[i].LoadBitmap(kBitmaps[i]);
        m_pictures[i].SetBitmap(&m_bitmaps[i]);
    }
    // The short form forces its two disabled fields to zero, whatever the caller set.
    if (!m_bFullForm) m_dThin = m_dAngle2 = 0.0;
    // An unknown direction falls back to the first radio, and taking the answer keeps m_nDirection
    // equal to what is shown.
    m_nDirection = ShowGrowDirection(*this, kDirections, m_nDirection);
    CheckDlgButton(kMinus, m_bMinus ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSelectFrame, m_bSelectFrame ? BST_CHECKED : BST_UNCHECKED);
    // A tip mode other than 0 or 1 checks no radio here.
    if (m_nTipMode == 0 || m_nTipMode == 1) CheckRadioButton(kTipFirst, kTipSecond, kTipFirst + m_nTipMode);
    // Filling the edits reads them back; the values stay as they came.
    const double thin = m_dThin, angle1 = m_dAngle1, angle2 = m_dAngle2;
    for (const int id : {kThin, kAngle1, kAngle2}) static_cast<CEdit*>(GetDlgItem(id))->LimitText(16);
    GetDlgItem(kThin)->SetWindowText(FormatLength(thin).c_str());
    GetDlgItem(kAngle1)->SetWindowText(FormatAngle(angle1).c_str());
    GetDlgItem(kAngle2)->SetWindowText(FormatAngle(angle2).c_str());
    m_dThin = thin;
    m_dAngle1 = angle1;
    m_dAngle2 = angle2;
    GetDlgItem(kThin)->EnableWindow(m_bFullForm);
    GetDlgItem(kAngle2)->EnableWindow(m_bFullForm);
    UpdateControls();
    return TRUE;
}

void CDlgRib::OnChangeEdit(UINT nID)
{
    const double value = ReadDoubleOf(GetDlgItem(int(nID)));
    if (int(nID) == kThin) m_dThin = value;
    else if (int(nID) == kAngle1) m_dAngle1 = value;
    else if (int(nID) == kAngle2) m_dAngle2 = value;
    UpdateControls();
}

void CDlgRib::OnDirection(UINT nID)
{
    m_nDirection = GrowDirectionOfRadio(kDirections, nID, m_nDirection);
    UpdateControls();
}

void CDlgRib::OnTipMode(UINT nID)
{
    m_nTipMode = int(nID) - kTipFirst;
    UpdateControls();
}

void CDlgRib::OnCheck(UINT nID)
{
    const int state = IsDlgButtonChecked(int(nID)) == BST_CHECKED ? 1 : 0;
    if (int(nID) == kMinus) m_bMinus = state;
    else if (int(nID) == kSelectFrame) m_bSelectFrame = state;
    UpdateControls();
}

void CDlgRib::UpdateControls()
{
    // Direction 5, the fourth radio, rules out the frame choice; the box is only disabled, and
    // m_bSelectFrame keeps its state.
    GetDlgItem(kSelectFrame)->EnableWindow(m_nDirection != 5);
    // The thickness is in display units here, so 0.1 is measured in what the user sees. Angles
    // count from -45 to 45 inclusive: 45 passes, 45.5 keeps OK off.
    const bool ok = m_bFullForm ? m_dThin >= 0.1 && std::fabs(m_dThin) > dbEps && IsDraftAngle(m_dAngle1) &&
                                      IsDraftAngle(m_dAngle2)
                                : IsDraftAngle(m_dAngle1);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
