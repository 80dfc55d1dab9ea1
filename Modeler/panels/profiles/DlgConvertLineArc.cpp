#include "panels/DlgConvertLineArc.h"

#include "shell/PanelSupport.h"
#include "ResourceIds.h"

CDlgConvertLineArc::CDlgConvertLineArc(CWnd* pParent) : CDlgConvertLineArc(IDD_CONVERT_LINE_ARC, 0, 5741, pParent) {}

CDlgConvertLineArc::CDlgConvertLineArc(UINT templateId, int offset, int firstCheck, CWnd* pParent)
    : CDialog(templateId, pParent), m_nOffset(offset), m_nFirstCheck(firstCheck)
{
}

CDlgConvertPlaneQuad::CDlgConvertPlaneQuad(CWnd* pParent) : CDlgConvertLineArc(IDD_CONVERT_PLANE_QUAD, 10, 5743, pParent)
{
}

BOOL CDlgConvertLineArc::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    CheckRadioButton(Id(5721), Id(5722), m_nFirstMode ? Id(5721) : Id(5722));
    const int first = m_nFirstGeometry == 1 ? 5723 : m_nFirstGeometry == 3 ? 5725 : m_nFirstGeometry == 4 ? 5726 : 5724;
    CheckRadioButton(Id(5723), Id(5726), Id(first));
    CheckRadioButton(Id(5727), Id(5728), m_nSecondMode ? Id(5727) : Id(5728));
    CheckRadioButton(Id(5729), Id(5730), m_nSecondGeometry == 4 ? Id(5730) : Id(5729));
    CheckDlgButton(m_nFirstCheck, m_bFirst ? 1 : 0);
    CheckDlgButton(m_nFirstCheck + 1, m_bSecond ? 1 : 0);
    ApplyRules();
    return TRUE;
}

BOOL CDlgConvertLineArc::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = int(LOWORD(wParam));
    if (HIWORD(wParam) == BN_CLICKED) {
        if (id == m_nFirstCheck || id == m_nFirstCheck + 1) {
            m_bFirst = IsDlgButtonChecked(m_nFirstCheck) ? 1 : 0;
            m_bSecond = IsDlgButtonChecked(m_nFirstCheck + 1) ? 1 : 0;
            ApplyRules();
        } else if (id == Id(5721) || id == Id(5722)) {
            m_nFirstMode = id == Id(5721) ? 1 : 0;
            ApplyRules();
        } else if (id == Id(5727) || id == Id(5728)) {
            m_nSecondMode = id == Id(5727) ? 1 : 0;
            ApplyRules();
        } else if (id >= Id(5723) && id <= Id(5726)) {
            m_nFirstGeometry = id - Id(5723) + 1;
        } else if (id == Id(5729) || id == Id(5730)) {
            m_nSecondGeometry = id == Id(5729) ? 2 : 4;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgConvertLineArc::ApplyRules()
{
    const auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
    };
    for (int id : {5721, 5722}) enable(Id(id), m_bFirst);
    for (int id = 5723; id <= 5726; ++id) enable(Id(id), m_bFirst && m_nFirstMode == 0);
    for (int id : {5727, 5728}) enable(Id(id), m_bSecond);
    for (int id : {5729, 5730}) enable(Id(id), m_bSecond && m_nSecondMode == 0);
    enable(IDOK, m_bFirst || m_bSecond);
}
