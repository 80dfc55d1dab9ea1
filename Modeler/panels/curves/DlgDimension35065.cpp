#include "panels/DlgDimension35065.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kHeight = 8002;
constexpr int kWidth = 8003;
constexpr int kReverseDirection = 8004;
constexpr int kReverseNormal = 8005;
constexpr int kArrowSize = 8006;
constexpr int kArrowStart = 8007;
constexpr int kArrowEnd = 8008;
constexpr int kLeg = 8009;
constexpr int kHead = 8010;
constexpr int kText = 8011;
constexpr int kNumberLimit = 8;
constexpr int kTextLimit = 256;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDimension35065, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kHeight, kHead, OnChangeNumber)
    ON_EN_CHANGE(kText, OnChangeText)
    ON_CONTROL_RANGE(BN_CLICKED, kReverseDirection, kArrowEnd, OnCheck)
END_MESSAGE_MAP()

CDlgDimension35065::CDlgDimension35065(CWnd* pParent) : CDialog(IDD_DIMENSION_EDIT, pParent) {}

INT_PTR CDlgDimension35065::DoModalWith(CDimension3D& dimension, int& reverseDirection, int& reverseNormal)
{
    m_dimension.Copy(dimension);
    m_bReverseDirection = m_bReverseNormal = 0;
    const INT_PTR result = DoModal();
    if (result != IDOK) return result;
    dimension.Copy(m_dimension);
    reverseDirection = m_bReverseDirection;
    reverseNormal = m_bReverseNormal;
    return result;
}

void CDlgDimension35065::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id : {kHeight, kWidth, kArrowSize, kLeg, kHead}) DDV_HoldsNumber(pDX, id);
}

BOOL CDlgDimension35065::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const int precision = g_cSystemSettings.m_nLengthPrecision;
    const std::pair<int, double> numbers[] = {{kHeight, m_dimension.m_text.height}, {kWidth, m_dimension.m_text.width},
                                              {kArrowSize, m_dimension.m_dArrowSize}, {kLeg, m_dimension.m_dLegOffset},
                                              {kHead, m_dimension.m_dHeadOffset}};
    for (const auto& [id, value] : numbers) {
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) edit->LimitText(kNumberLimit);
        CString text;
        text.Format("%.*f", precision, value);
        SetDlgItemText(id, text.c_str());
    }
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kText))) edit->LimitText(kTextLimit);
    SetDlgItemText(kText, m_dimension.m_text.text.c_str());
    CheckDlgButton(kReverseDirection, m_bReverseDirection ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kReverseNormal, m_bReverseNormal ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kArrowStart, m_dimension.m_bArrowStart ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kArrowEnd, m_dimension.m_bArrowEnd ? BST_CHECKED : BST_UNCHECKED);
    ApplyKind();
    return TRUE;
}

void CDlgDimension35065::OnChangeNumber(UINT nID)
{
    CString text;
    GetDlgItemText(int(nID), text);
    const double value = std::atof(text.c_str());
    switch (nID) {
    case kHeight: m_dimension.m_text.height = value; break;
    case kWidth: m_dimension.m_text.width = value; break;
    case kArrowSize: m_dimension.m_dArrowSize = value; break;
    case kLeg: m_dimension.m_dLegOffset = value; break;
    case kHead: m_dimension.m_dHeadOffset = value; break;
    default: break;
    }
    UpdateOkButton();
}

void CDlgDimension35065::OnChangeText()
{
    CString text;
    GetDlgItemText(kText, text);
    m_dimension.m_text.text = std::string(text);
    UpdateOkButton();
}

void CDlgDimension35065::OnCheck(UINT nID)
{
    const int checked = IsDlgButtonChecked(int(nID)) == BST_CHECKED ? 1 : 0;
    switch (nID) {
    case kReverseDirection: m_bReverseDirection = checked; break;
    case kReverseNormal: m_bReverseNormal = checked; break;
    case kArrowStart: m_dimension.m_bArrowStart = checked; break;
    case kArrowEnd: m_dimension.m_bArrowEnd = checked; break;
    default: return;
    }
    ApplyKind();
}

void CDlgDimension35065::ApplyKind()
{
    const int kind = m_dimension.m_nKind;
    const bool full = kind == 1 || kind == 2 || kind == 3;
    if (full || kind == 4 || kind == 16) {
        for (const int id : {kArrowStart, kArrowEnd, kHead})
            if (CWnd* item = GetDlgItem(id)) item->EnableWindow(full || id == kArrowStart);
    }
    UpdateOkButton();
}

void CDlgDimension35065::UpdateOkButton()
{
    const bool sized = !IsZeroLength(std::fabs(m_dimension.m_dArrowSize)) &&
                       !IsZeroLength(std::fabs(m_dimension.m_text.height)) &&
                       !IsZeroLength(std::fabs(m_dimension.m_text.width));
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(sized && !m_dimension.m_text.text.empty());
}
