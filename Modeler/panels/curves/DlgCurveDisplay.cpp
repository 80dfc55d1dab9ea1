#include "panels/DlgCurveDisplay.h"

#include "DataExchange.h"
#include "KitCore.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kDivide = 4101;
constexpr int kFirstValue = 4102;
constexpr int kLastValue = 4104;
constexpr int kFirstMode = 4401;
constexpr int kLastMode = 4403;
constexpr int kEditLimit = 16;
constexpr int kMaxDivide = 100;

bool DivideInRange(int divide)
{
    return divide >= 1 && divide <= kMaxDivide;
}

void ShowNumber(CDialog* panel, int id, double value)
{
    panel->SetDlgItemText(id, FormatLength(value).c_str());
}

void ShowCount(CDialog* panel, int value)
{
    CString text;
    text.Format("%d", value);
    panel->SetDlgItemText(kDivide, text.c_str());
}

void LimitEdits(CDialog* panel)
{
    for (int id = kDivide; id <= kLastValue; ++id)
        if (auto* edit = dynamic_cast<CEdit*>(panel->GetDlgItem(id))) edit->LimitText(kEditLimit);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCurveDisplay, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kDivide, kLastValue, OnChangeValue)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstMode, kLastMode, OnMode)
END_MESSAGE_MAP()

CDlgCurveDisplay::CDlgCurveDisplay(UINT templateId, int factorId, int lengthId, int modes, CWnd* pParent)
    : CDialog(templateId, pParent), m_nFactorId(factorId), m_nLengthId(lengthId), m_nModes(modes)
{
}

void CDlgCurveDisplay::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsWholeNumber(pDX, kDivide);
    if (m_nFactorId) DDV_HoldsNumber(pDX, m_nFactorId);
    if (m_nLengthId) DDV_HoldsNumber(pDX, m_nLengthId);
}

CDlgCurvatureDisplay::CDlgCurvatureDisplay(CWnd* pParent) : CDlgCurveDisplay(IDD_CURVATURE_DISPLAY, 4102, 4103, 3, pParent)
{
}

CDlgCurvature34003::CDlgCurvature34003(CWnd* pParent) : CDlgCurveDisplay(IDD_TANGENT_DISPLAY, 4102, 4103, 0, pParent) {}

CDlgAnalysis34004::CDlgAnalysis34004(CWnd* pParent) : CDlgCurveDisplay(IDD_FRENET_DISPLAY, 0, 4102, 0, pParent) {}

CDlgPrincipalDirection::CDlgPrincipalDirection(CWnd* pParent)
    : CDlgCurveDisplay(IDD_PRINCIPAL_DIRECTION, 0, 4102, 2, pParent)
{
}

INT_PTR CDlgCurveDisplay::DoModalWith(int& divide, double& factor, double& length, int& mode)
{
    m_nDivide = divide;
    m_dFactor = factor;
    m_dLength = length;
    ToDisplayUnit(m_dLength);
    m_nMode = mode;
    const INT_PTR result = DoModal();
    if (result != IDOK) return result;
    FromDisplayUnit(m_dLength);
    divide = m_nDivide;
    factor = m_dFactor;
    length = m_dLength;
    mode = m_nMode;
    return result;
}

BOOL CDlgCurveDisplay::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    LimitEdits(this);
    ShowCount(this, m_nDivide);
    if (m_nFactorId) ShowNumber(this, m_nFactorId, m_dFactor);
    ShowNumber(this, m_nLengthId, m_dLength);
    if (m_nMode >= 0 && m_nMode < m_nModes) CheckDlgButton(kFirstMode + m_nMode, BST_CHECKED);
    UpdateOkButton();
    return TRUE;
}

void CDlgCurveDisplay::OnChangeValue(UINT nID)
{
    CString text;
    GetDlgItemText(int(nID), text);
    if (int(nID) == kDivide) m_nDivide = std::atoi(text.c_str());
    else if (int(nID) == m_nFactorId) m_dFactor = std::atof(text.c_str());
    else if (int(nID) == m_nLengthId) m_dLength = std::atof(text.c_str());
    UpdateOkButton();
}

void CDlgCurveDisplay::OnMode(UINT nID)
{
    m_nMode = int(nID) - kFirstMode;
}

void CDlgCurveDisplay::UpdateOkButton()
{
    const bool factor = !m_nFactorId || m_dFactor > dbEps;
    const bool ok = DivideInRange(m_nDivide) && factor && IsPositiveLength(m_dLength);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}

BEGIN_MESSAGE_MAP(CDlgAnalysis34013, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kDivide, kLastValue, OnChangeValue)
END_MESSAGE_MAP()

CDlgAnalysis34013::CDlgAnalysis34013(CWnd* pParent) : CDialog(IDD_NORMAL_DIRECTION, pParent) {}

void CDlgAnalysis34013::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsWholeNumber(pDX, kDivide);
    for (int id = kFirstValue; id <= kLastValue; ++id) DDV_HoldsNumber(pDX, id);
}

int CDlgAnalysis34013::DoModalWith(int& divide, double direction[3])
{
    m_nDivide = divide;
    for (int i = 0; i < 3; ++i) m_dDirection[i] = direction[i];
    if (DoModal() != IDOK) return 0;
    divide = m_nDivide;
    for (int i = 0; i < 3; ++i) direction[i] = m_dDirection[i];
    return 1;
}

BOOL CDlgAnalysis34013::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    LimitEdits(this);
    ShowCount(this, m_nDivide);
    for (int i = 0; i < 3; ++i) ShowNumber(this, kFirstValue + i, m_dDirection[i]);
    UpdateOkButton();
    return TRUE;
}

void CDlgAnalysis34013::OnChangeValue(UINT nID)
{
    CString text;
    GetDlgItemText(int(nID), text);
    if (int(nID) == kDivide) m_nDivide = std::atoi(text.c_str());
    else m_dDirection[int(nID) - kFirstValue] = std::atof(text.c_str());
    UpdateOkButton();
}

void CDlgAnalysis34013::UpdateOkButton()
{
    const bool flat = std::fabs(m_dDirection[0]) <= dbEps && std::fabs(m_dDirection[1]) <= dbEps;
    const bool ok = DivideInRange(m_nDivide) && (!flat || std::fabs(m_dDirection[2]) > dbEps);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
