/*
 * Two dialogs, one for faces and one for curves, let the user pick a target code for an object of
 * a given type. The shared base CDlgTypeConversion walks a table of radio and code pairs, while
 * the derived classes supply the table and answer which radios a type allows, which string names
 * it and which code to preselect. OnInitDialog combines these answers once, and afterwards
 * OnTarget keeps m_nCode in step with the clicks.
 */
#include "panels/Dlg31036.h"

#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Codes are not the radio id minus a constant: 5715 is 9 but 5716 is 11. The ids must stay inside
// the message map range 5707 to 5718, and the constructor's count of 12 must match the rows.
const CDlgTypeConversion::Target kFaceTargets[] = {
    {5707, 1}, {5708, 2}, {5709, 3},  {5710, 4},  {5711, 5},  {5712, 6},
    {5713, 7}, {5714, 8}, {5715, 9}, {5716, 11}, {5717, 12}, {5718, 61},
};

const CDlgTypeConversion::Target kCurveTargets[] = {
    {5700, 1}, {5701, 2}, {5702, 3}, {5703, 4}, {5704, 5}, {5705, 6}, {5706, 63},
};

bool Among(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Keeps the pointer to the table, not a copy, so the table must outlive the dialog; both callers
// pass a static one.
CDlgTypeConversion::CDlgTypeConversion(UINT nIDTemplate, CWnd* pParent, const Target* targets, int count,
                                       int nameControl)
    : CDialog(nIDTemplate, pParent), m_pTargets(targets), m_nTargets(count), m_nNameControl(nameControl)
{
}

BOOL CDlgTypeConversion::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // Normalised before the loop so that one radio matches. The replacement stays in m_nCode and
    // is the result if the user clicks no radio.
    m_nCode = ShownCode(m_nCode);
    bool any = false;
    for (int i = 0; i < m_nTargets; ++i) {
        const Target& target = m_pTargets[i];
        const bool allowed = Allows(m_nType, target.radio);
        any = any || allowed;
        if (CWnd* radio = GetDlgItem(target.radio)) radio->EnableWindow(allowed);
        CheckDlgButton(target.radio, target.code == m_nCode ? BST_CHECKED : BST_UNCHECKED);
    }
    SetTextFromString(GetDlgItem(m_nNameControl), NameString(m_nType));
    // A type that allows no target leaves nothing to convert to, so OK is disabled.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(any);
    return TRUE;
}

void CDlgTypeConversion::OnTarget(UINT nID)
{
    for (int i = 0; i < m_nTargets; ++i)
        if (m_pTargets[i].radio == int(nID)) m_nCode = m_pTargets[i].code;
}

BEGIN_MESSAGE_MAP(CDlg31036, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5707, 5718, OnTarget)
END_MESSAGE_MAP()

CDlg31036::CDlg31036(CWnd* pParent)
    : CDlgTypeConversion(IDD_TYPE_CONVERT_FACE, pParent, kFaceTargets, 12, 5720)
{
}

// The string id is 20367 plus the position in the table: 16 gives 20367 and 192 gives 20377. The
// types cannot simply be divided by 16, because 160 is absent and 176 follows 144. Others, 976
// among them, get 20378.
UINT CDlg31036::NameString(int type) const
{
    static const int kTypes[] = {16, 32, 48, 64, 80, 96, 112, 128, 144, 176, 192};
    for (int i = 0; i < 11; ++i)
        if (kTypes[i] == type) return UINT(20367 + i);
    return 20378;
}

// An unlisted type allows nothing, which in turn disables OK in OnInitDialog.
bool CDlg31036::Allows(int type, int radio) const
{
    switch (type) {
    case 16:
    case 176: return Among(radio, {5707, 5711, 5712, 5713, 5715, 5716, 5717});
    case 32: return Among(radio, {5708, 5712, 5715, 5717});
    case 48: return Among(radio, {5709, 5712, 5715, 5717});
    case 64: return Among(radio, {5710, 5712, 5715, 5717});
    case 80: return Among(radio, {5707, 5711, 5712, 5713, 5714, 5715, 5716, 5717, 5718});
    case 96:
    case 192: return Among(radio, {5707, 5708, 5709, 5710, 5711, 5712, 5715, 5716, 5717});
    case 112: return Among(radio, {5707, 5711, 5712, 5713, 5715, 5717});
    case 128: return Among(radio, {5707, 5711, 5712, 5714, 5717});
    case 144: return Among(radio, {5707, 5712, 5713, 5715, 5717});
    case 976: return Among(radio, {5707, 5717, 5718});
    default: return false;
    }
}

// Codes without a radio, such as 0 or 10, fall back to 61, the code of radio 5718.
int CDlg31036::ShownCode(int code) const
{
    return Among(code, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 61}) ? code : 61;
}

BEGIN_MESSAGE_MAP(CDlg31036Curve, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5700, 5706, OnTarget)
END_MESSAGE_MAP()

CDlg31036Curve::CDlg31036Curve(CWnd* pParent)
    : CDlgTypeConversion(IDD_TYPE_CONVERT_CURVE, pParent, kCurveTargets, 7, 5719)
{
}

UINT CDlg31036Curve::NameString(int type) const
{
    static const int kTypes[] = {16, 32, 48, 64, 80, 96};
    for (int i = 0; i < 6; ++i)
        if (kTypes[i] == type) return UINT(20360 + i);
    return 20366;
}

// Types 16, 48 and 80 allow every radio but 5701, and 64, 96 and 1008 allow them all. Any other
// type except 32 allows none.
bool CDlg31036Curve::Allows(int type, int radio) const
{
    if (Among(type, {16, 48, 80})) return radio != 5701;
    if (type == 32) return Among(radio, {5701, 5703, 5705, 5706});
    return Among(type, {64, 96, 1008});
}

// Codes 1 to 6 have their own radios; anything else, 0 included, becomes 63, the code of radio
// 5706.
int CDlg31036Curve::ShownCode(int code) const
{
    return code >= 1 && code <= 6 ? code : 63;
}
