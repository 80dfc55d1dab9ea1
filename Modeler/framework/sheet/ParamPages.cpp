#include "framework/ParamPages.h"

#include "framework/CommandHost.h"
#include "DataExchange.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "WinApp.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CParamPage, CPropertyPage)
IMPLEMENT_DYNCREATE(CPageCoord, CParamPage)
IMPLEMENT_DYNCREATE(CPageRadius, CParamPage)
IMPLEMENT_DYNCREATE(CPageDivnum, CParamPage)
IMPLEMENT_DYNCREATE(CPageMode, CParamPage)
IMPLEMENT_DYNCREATE(CPageMode4, CPageMode)
IMPLEMENT_DYNCREATE(CPageCheck, CParamPage)

BEGIN_MESSAGE_MAP(CPageCoord, CParamPage)
    ON_CONTROL_RANGE(EN_CHANGE, 4101, 4106, OnChangeField)
    ON_WM_CHAR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPageRadius, CParamPage)
    ON_EN_CHANGE(4101, OnChangeValue)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPageDivnum, CParamPage)
    ON_EN_CHANGE(4101, OnChangeValue)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPageMode, CParamPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnOption)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPageCheck, CParamPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4304, OnCheckBox)
END_MESSAGE_MAP()

namespace {

// The decimals of the settings' display precision; the settings' default without a program.
constexpr int kDefaultPrecision = 2;

CString ShownValue(double value)
{
    const ICommandSettings* settings = GetCommandSettings();
    return FormatString("%.*f", settings ? settings->GetDisplayPrecision() : kDefaultPrecision, value);
}

double ReadField(const CWnd* page, int id)
{
    CString text;
    if (CWnd* field = page->GetDlgItem(id)) field->GetWindowText(text);
    return std::atof(text.c_str());
}

void SetLabel(CWnd* page, int id, UINT stringId)
{
    CString text;
    if (CWnd* label = page->GetDlgItem(id); label && stringId && AfxLoadString(stringId, text))
        label->SetWindowText(text.c_str());
}

void Show(CWnd* page, int id, BOOL shown)
{
    if (CWnd* control = page->GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

}  // namespace

// ---- what the pages share

CParamPage::CParamPage(UINT nIDTemplate, int kind, UINT tabCaptionId) : CPropertyPage(nIDTemplate, tabCaptionId), m_nKind(kind)
{
}

void CParamPage::Confirm()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_PARAM_INPUT, WPARAM(Code()), 0);
}

void CParamPage::Check()
{
    if (CPropertySheet* sheet = GetSheet())
        if (CWnd* ok = sheet->GetDlgItem(IDOK)) ok->EnableWindow(IsAcceptable());
}

BOOL CParamPage::OnSetActive()
{
    Check();
    return TRUE;
}

// ---- coordinates

CPageCoord::CPageCoord(int kind, UINT tabCaptionId) : CParamPage(IDD_PAGE_COORD, kind, tabCaptionId) {}

void CPageCoord::DoDataExchange(CDataExchange* pDX)
{
    CParamPage::DoDataExchange(pDX);
    for (int id = 4101; id <= 4106; ++id) DDV_HoldsNumber(pDX, id);
}

BOOL CPageCoord::OnInitDialog()
{
    CParamPage::OnInitDialog();
    for (int id = 4101; id <= 4103; ++id) SendDlgItemMessage(id, EM_LIMITTEXT, 16);
    const bool twoValues = m_nKind >= 513 && m_nKind <= 516;
    const bool point = m_nKind == 257 || m_nKind == 261 || m_nKind == 513;
    const UINT first = point ? 20033 : 20036;
    for (int line = 0; line < (twoValues ? 2 : 3); ++line)
        SetLabel(this, 5057 + line, m_nLabelID[line] ? m_nLabelID[line] : first + UINT(line));
    if (twoValues) {
        Show(this, 5059, FALSE);
        Show(this, 4103, FALSE);
    }
    if (m_nKind == 261) m_nRelative = 261;
    for (int id : {4104, 4105, 4106, 5060, 5061, 5062}) Show(this, id, m_nRelative != 0);
    Redisplay();
    Check();
    return FALSE;
}

void CPageCoord::SetRelative(BOOL relative)
{
    m_nRelative = relative ? 261 : 0;
    if (!m_hWnd) return;
    for (int id : {4104, 4105, 4106, 5060, 5061, 5062}) Show(this, id, relative);
    Redisplay();
}

void CPageCoord::Redisplay()
{
    if (!m_hWnd) return;
    for (int i = 0; i < 3; ++i) {
        SetDlgItemText(4101 + i, ShownValue(m_point[i]).c_str());
        if (m_nRelative) SetDlgItemText(4104 + i, ShownValue(m_offset[i]).c_str());
    }
    for (int i = 0; i < 3; ++i) {
        if (CWnd* field = GetDlgItem(4101 + i)) field->EnableWindow(!m_nRelative && m_bEnable[i]);
        if (CWnd* field = GetDlgItem(4104 + i)) field->EnableWindow(m_nRelative && m_bEnable[i]);
    }
    for (int id = 4101; id <= 4106; ++id)
        if (CWnd* field = GetDlgItem(id); field && field->IsWindowEnabled() && (field->GetStyle() & WS_VISIBLE)) {
            GotoDlgCtrl(field);
            break;
        }
}

void CPageCoord::OnChangeField(UINT nID)
{
    const double value = ReadField(this, int(nID));
    if (nID <= 4103) m_point[nID - 4101] = value;
    else m_offset[nID - 4104] = value;
    Check();
}

BOOL CPageCoord::IsAcceptable() const
{
    if (m_nKind == 258) return m_point[0] > 0 && m_point[1] > 0 && m_point[2] > 0;
    if (m_nKind == 514) return m_point[0] > 0 && m_point[1] > 0;
    return TRUE;
}

void CPageCoord::Confirm()
{
    CParamPage::Confirm();
    CWnd* first = GetDlgItem(4101);
    if (first && first->IsWindowEnabled()) first->SetFocus();
}

void CPageCoord::OnChar(UINT nChar, UINT, UINT)
{
    if ((nChar == ' ' || nChar == '=') && (m_nKind == 257 || m_nKind == 513)) {
        SetRelative(!m_nRelative);
        return;
    }
    if (nChar == ',') {
        NextDlgCtrl();
        return;
    }
    Default();
}

// ---- one length or angle

CPageRadius::CPageRadius(int kind, UINT tabCaptionId) : CParamPage(IDD_PAGE_RADIUS, kind, tabCaptionId) {}

void CPageRadius::DoDataExchange(CDataExchange* pDX)
{
    CParamPage::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 4101);
}

BOOL CPageRadius::OnInitDialog()
{
    CParamPage::OnInitDialog();
    SendDlgItemMessage(4101, EM_LIMITTEXT, 16);
    const UINT defaultLabel = m_nKind == 4 ? 20041 : m_nKind == 5 ? 20042 : m_nKind == 6 ? 20043 : 20040;
    SetLabel(this, 5057, m_nLabelID ? m_nLabelID : defaultLabel);
    if (m_nKind == 4) {
        m_dMin = -360.0;
        m_dMax = 360.0;
    }
    SetDlgItemText(4101, ShownValue(m_dValue).c_str());
    Check();
    return TRUE;
}

void CPageRadius::OnChangeValue()
{
    m_dValue = ReadField(this, 4101);
    Check();
}

BOOL CPageRadius::IsAcceptable() const
{
    if (!m_bLimit) return TRUE;
    if (m_nKind == 4) return m_dMin <= m_dValue && m_dValue <= m_dMax;
    return m_dValue > 0;
}

// ---- a count

CPageDivnum::CPageDivnum(UINT tabCaptionId) : CParamPage(IDD_PAGE_DIVNUM, 9, tabCaptionId) {}

void CPageDivnum::DoDataExchange(CDataExchange* pDX)
{
    CParamPage::DoDataExchange(pDX);
    DDV_HoldsWholeNumber(pDX, 4101);
}

BOOL CPageDivnum::OnInitDialog()
{
    CParamPage::OnInitDialog();
    SendDlgItemMessage(4101, EM_LIMITTEXT, 16);
    SetLabel(this, 5057, m_nLabelID ? m_nLabelID : 20044);
    SetDlgItemText(4101, FormatString("%d", m_nCount).c_str());
    Check();
    return TRUE;
}

void CPageDivnum::OnChangeValue()
{
    CString text;
    GetDlgItemText(4101, text);
    m_nCount = std::atoi(text.c_str());
    Check();
}

BOOL CPageDivnum::IsAcceptable() const
{
    return !m_bLimit || (m_nMin <= m_nCount && m_nCount <= m_nMax);
}

// ---- a choice

CPageMode::CPageMode(UINT tabCaptionId) : CPageMode(IDD_PAGE_MODE, 17, tabCaptionId, 3) {}

CPageMode::CPageMode(UINT nIDTemplate, int kind, UINT tabCaptionId, int options)
    : CParamPage(nIDTemplate, kind, tabCaptionId), m_nOptions(options)
{
    if (options == 4) m_bVisible[2] = m_bVisible[3] = 1;
}

CPageMode4::CPageMode4(UINT tabCaptionId) : CPageMode(IDD_PAGE_MODE4, 19, tabCaptionId, 4) {}

BOOL CPageMode::OnInitDialog()
{
    CParamPage::OnInitDialog();
    for (int i = 0; i < m_nOptions; ++i) {
        CheckDlgButton(4401 + i, i == m_nSelection ? BST_CHECKED : BST_UNCHECKED);
        SetLabel(this, 4401 + i, m_nCaptionID[i]);
        Show(this, 4401 + i, m_bVisible[i]);
    }
    Check();
    return TRUE;
}

void CPageMode::OnOption(UINT nID)
{
    const int option = int(nID) - 4401;
    if (option >= m_nOptions) return;
    m_nSelection = option;
    Confirm();
}

// ---- check boxes

CPageCheck::CPageCheck(UINT tabCaptionId) : CParamPage(IDD_PAGE_CHECK, 18, tabCaptionId) {}

BOOL CPageCheck::OnInitDialog()
{
    CParamPage::OnInitDialog();
    const int shown = m_nShownCount >= 1 && m_nShownCount <= 3 ? m_nShownCount : 4;
    for (int i = 0; i < 4; ++i) {
        CheckDlgButton(4301 + i, m_nState[i] ? BST_CHECKED : BST_UNCHECKED);
        SetLabel(this, 4301 + i, m_nCaptionID[i]);
        Show(this, 4301 + i, i < shown);
    }
    ApplyLinks();
    Check();
    return TRUE;
}

void CPageCheck::OnCheckBox(UINT nID)
{
    const int box = int(nID) - 4301;
    m_nState[box] = IsDlgButtonChecked(int(nID)) == BST_CHECKED ? 1 : 0;
    ApplyLinks();
}

void CPageCheck::ApplyLinks()
{
    for (int i = 0; i < 4; ++i) {
        const int link = m_nLink[i];
        if (CWnd* box = GetDlgItem(4301 + i)) box->EnableWindow(link < 0 || link > 3 || m_nState[link] != 0);
    }
}
