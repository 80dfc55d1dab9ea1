#include "DataExchange.h"

#include <cmath>

#include "ControlKinds.h"
#include "Cp932.h"
#include "Dialog.h"
#include "MessageService.h"
#include "Resources.h"

#include <cerrno>
#include <cstdlib>

namespace {

const AfxStringTableRegistration s_strings("Framework", {
    {AFX_IDP_PARSE_INT, "整数を入力してください。"},
    {AFX_IDP_PARSE_REAL, "数値を入力してください。"},
    {AFX_IDP_PARSE_INT_RANGE, "%1 から %2 までの整数を入力してください。"},
    {AFX_IDP_PARSE_REAL_RANGE, "%1 から %2 までの数値を入力してください。"},
    {AFX_IDP_PARSE_STRING_SIZE, "%1 文字以内で入力してください。"},
});

void Message(UINT id, const CString& first = {}, const CString& second = {})
{
    CString text;
    AfxLoadString(id, text);
    text.Replace("%1", first.c_str());
    text.Replace("%2", second.c_str());
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}

CString ControlText(CDataExchange* pDX, int nIDC)
{
    CString text;
    pDX->PrepareCtrl(nIDC)->GetWindowText(text);
    return text;
}

// Writes the text only when it differs from the control's: an unchanged field hears nothing.
void SetControlText(CDataExchange* pDX, int nIDC, const CString& text)
{
    CWnd* control = pDX->PrepareCtrl(nIDC);
    CString current;
    control->GetWindowText(current);
    if (current != text) control->SetWindowText(text.c_str());
}

// The whole text, blanks around it allowed, must be one number.
bool ReadNumber(const CString& text, double& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtod(start, &end);
    if (end == start) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0' && errno != ERANGE && std::isfinite(value);
}

bool ReadWhole(const CString& text, long long& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(start, &end, 10);
    if (end == start) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0' && errno != ERANGE;
}

}  // namespace

CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* control = m_pDlgWnd->GetDlgItem(nIDC);
    if (!control) throw AfxMissingControl{nIDC};
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (CWnd* control = m_idLastControl ? m_pDlgWnd->GetDlgItem(m_idLastControl) : nullptr) {
        control->SetFocus();
        if (m_bEditLastControl) control->SendMessage(EM_SETSEL, 0, -1);
    }
    throw AfxExchangeFailed{};
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(pDX, nIDC, FormatString("%.15g", value));
        return;
    }
    if (!ReadNumber(ControlText(pDX, nIDC), value)) {
        Message(AFX_IDP_PARSE_REAL);
        pDX->Fail();
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(pDX, nIDC, FormatString("%.6g", double(value)));
        return;
    }
    double read = 0;
    if (!ReadNumber(ControlText(pDX, nIDC), read)) {
        Message(AFX_IDP_PARSE_REAL);
        pDX->Fail();
    }
    value = float(read);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(pDX, nIDC, FormatString("%d", value));
        return;
    }
    long long read = 0;
    if (!ReadWhole(ControlText(pDX, nIDC), read) || read < INT32_MIN || read > INT32_MAX) {
        Message(AFX_IDP_PARSE_INT);
        pDX->Fail();
    }
    value = int(read);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(pDX, nIDC, FormatString("%u", value));
        return;
    }
    long long read = 0;
    if (!ReadWhole(ControlText(pDX, nIDC), read) || read < 0 || read > UINT32_MAX) {
        Message(AFX_IDP_PARSE_INT);
        pDX->Fail();
    }
    value = UINT(read);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = ControlText(pDX, nIDC);
    else SetControlText(pDX, nIDC, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = int(control->SendMessage(BM_GETCHECK));
    else control->SendMessage(BM_SETCHECK, WPARAM(value));
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* first = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (CWnd* button : AfxRadioGroupOf(first)) {
        if (!dynamic_cast<CButton*>(button)) continue;
        const DWORD kind = AfxWindowAccess::Style(*button) & BS_TYPEMASK;
        if (kind != BS_RADIOBUTTON && kind != BS_AUTORADIOBUTTON) continue;
        if (pDX->m_bSaveAndValidate) {
            if (button->SendMessage(BM_GETCHECK) == BST_CHECKED && value < 0) value = index;
        } else {
            button->SendMessage(BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        control->GetWindowText(value);
        return;
    }
    // The row that starts with the text is chosen; an edit shows the text itself.
    const LRESULT row = control->SendMessage(CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(value.c_str()));
    if (row == CB_ERR || (AfxWindowAccess::Style(*control) & 0x3) != CBS_DROPDOWNLIST) {
        CString current;
        control->GetWindowText(current);
        if (current != value) control->SetWindowText(value.c_str());
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) index = int(control->SendMessage(CB_GETCURSEL));
    else control->SendMessage(CB_SETCURSEL, WPARAM(index));
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) index = int(control->SendMessage(LB_GETCURSEL));
    else control->SendMessage(LB_SETCURSEL, WPARAM(index));
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control)
{
    if (control.m_hWnd) return;
    pDX->PrepareCtrl(nIDC);
    AfxSubclassDlgItem(control, UINT(nIDC), pDX->m_pDlgWnd);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    Message(AFX_IDP_PARSE_REAL_RANGE, FormatString("%.15g", minVal), FormatString("%.15g", maxVal));
    pDX->Fail();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    Message(AFX_IDP_PARSE_INT_RANGE, FormatString("%d", minVal), FormatString("%d", maxVal));
    pDX->Fail();
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    Message(AFX_IDP_PARSE_INT_RANGE, FormatString("%u", minVal), FormatString("%u", maxVal));
    pDX->Fail();
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_idLastControl) pDX->m_pDlgWnd->SendDlgItemMessage(pDX->m_idLastControl, EM_LIMITTEXT, WPARAM(nChars));
        return;
    }
    if (Cp932Length(value) <= nChars) return;
    Message(AFX_IDP_PARSE_STRING_SIZE, FormatString("%d", nChars));
    pDX->Fail();
}
