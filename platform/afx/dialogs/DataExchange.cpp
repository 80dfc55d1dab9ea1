/*
 * Moves values between a dialog's controls and its variables: m_bSaveAndValidate TRUE reads and
 * checks the controls, FALSE fills them. Preparing a control records it in the exchange, and the
 * range and length checks rely on that record, so each must follow the DDX_ call of its own field
 * directly. A refused value shows a message, then Fail puts the focus on the recorded control and
 * throws AfxExchangeFailed, which skips the rest of the exchange. Variables read before the
 * failure keep their new values. AfxFieldHoldsNumber runs the number checks on a single field and
 * turns the exception into FALSE.
 */
#include "DataExchange.h"

#include "ControlKinds.h"
#include "Cp932.h"
#include "Dialog.h"
#include "MessageService.h"
#include "Resources.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Message fills the marks: %1 and %2 are the lower and upper bound in the range texts, %1 is the
// limit in the size text and the label in the field texts. A changed text must keep its marks in
// these meanings.
const AfxStringTableRegistration s_strings("Framework", {
    {AFX_IDP_PARSE_INT, "整数を入力してください。"},
    {AFX_IDP_PARSE_REAL, "数値を入力してください。"},
    {AFX_IDP_PARSE_INT_RANGE, "%1 から %2 までの整数を入力してください。"},
    {AFX_IDP_PARSE_REAL_RANGE, "%1 から %2 までの数値を入力してください。"},
    {AFX_IDP_PARSE_STRING_SIZE, "%1 文字以内で入力してください。"},
    {AFX_IDP_PARSE_INT_FIELD, "「%1」に整数を入力してください。"},
    {AFX_IDP_PARSE_REAL_FIELD, "「%1」に数値を入力してください。"},
});

void Message(UINT id, const CString& first = {}, const CString& second = {})
{
    CString text;
    AfxLoadString(id, text);
    text.Replace("%1", first.c_str());
    text.Replace("%2", second.c_str());
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}

// The label of a control: the text of the static just before it among the dialog's children, without its
// mnemonic ("(&X)" or "&"), the colon after it and blanks; empty when the control has none.
CString FieldLabel(CWnd* control)
{
    const std::vector<CWnd*> children = AfxChildWindows(control->GetParent());
    const auto at = std::find(children.begin(), children.end(), control);
    // The static must be the direct neighbour in child order; any other control in between leaves
    // the field without a label.
    if (at == children.begin() || at == children.end() || !dynamic_cast<CStatic*>(*(at - 1))) return {};
    CString label;
    (*(at - 1))->GetWindowText(label);
    std::string text = label;
    // A mnemonic in brackets goes whole, then any single ampersand: "幅(&W)：" becomes "幅：" and,
    // after the loop below, "幅"; "&Width:" becomes "Width".
    if (const std::size_t open = text.find("(&"); open != std::string::npos && text.find(')', open) != std::string::npos)
        text.erase(open, text.find(')', open) - open + 1);
    std::erase(text, '&');
    for (const std::string tail : {":", "：", " ", "　"})
        while (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
            text.erase(text.size() - tail.size());
    return text;
}

// A number that does not read: the message names the field when it has a label.
[[noreturn]] void RefuseNumber(CDataExchange* pDX, int nIDC, bool whole)
{
    // The control is prepared again as an edit because ControlText went through PrepareCtrl, which
    // cleared the edit flag; without this Fail would not select the wrong text.
    AfxTellNoNumber(FieldLabel(pDX->PrepareEditCtrl(nIDC)), whole);
    pDX->Fail();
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
    // A single-line edit sends EN_CHANGE even when the new text equals the old, so an
    // unconditional write would run the dialog's change handlers for nothing.
    if (current != text) control->SetWindowText(text.c_str());
}

// The whole text, blanks around it allowed, must be one finite number; the value is left as it was otherwise.
bool ReadNumber(const CString& text, double& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    // strtod sets errno only on an error, so an old ERANGE would otherwise refuse a good number.
    errno = 0;
    const double read = std::strtod(start, &end);
    if (end == start) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // "12 " passes, "12a" stops at the a and fails, "1e999" overflows with ERANGE, and "inf" or
    // "nan", which strtod accepts, fail as not finite.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(read)) return false;
    value = read;
    return true;
}

// Reads a decimal whole number with blanks around it allowed; "12.5" stops at the point and fails.
// Unlike ReadNumber it writes value even when it returns false, so callers pass a local and copy
// it only after success.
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
    // Thrown before the record changes, so m_idLastControl still names the control prepared
    // before.
    if (!control) throw AfxMissingControl{nIDC};
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* control = PrepareCtrl(nIDC);
    // Must come after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return control;
}

// Never returns. Id 0 stands for no control; then only the exception is thrown. In an edit the
// whole text is selected, so that typing replaces it.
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
        // Fifteen significant digits show 0.1 as "0.1"; seventeen would show 0.10000000000000001.
        SetControlText(pDX, nIDC, FormatString("%.15g", value));
        return;
    }
    if (!ReadNumber(ControlText(pDX, nIDC), value)) RefuseNumber(pDX, nIDC, false);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        // Six digits suit a float: 0.1f widened to double would show as 0.100000001490116 with
        // fifteen.
        SetControlText(pDX, nIDC, FormatString("%.6g", double(value)));
        return;
    }
    double read = 0;
    if (!ReadNumber(ControlText(pDX, nIDC), read)) RefuseNumber(pDX, nIDC, false);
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
    // The range is tested in 64 bits before narrowing, so 3000000000 is refused rather than
    // wrapped. RefuseNumber does not return, which leaves value untouched.
    if (!ReadWhole(ControlText(pDX, nIDC), read) || read < INT32_MIN || read > INT32_MAX)
        RefuseNumber(pDX, nIDC, true);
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
    // Read as signed, "-1" is seen as negative and refused; 4294967295 is the largest number
    // accepted.
    if (!ReadWhole(ControlText(pDX, nIDC), read) || read < 0 || read > UINT32_MAX) RefuseNumber(pDX, nIDC, true);
    value = UINT(read);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = ControlText(pDX, nIDC);
    else SetControlText(pDX, nIDC, value);
}

// The value is the BST_ state itself, so a three-state box can give 2 (BST_INDETERMINATE).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = int(control->SendMessage(BM_GETCHECK));
    else control->SendMessage(BM_SETCHECK, WPARAM(value));
}

// nIDC names the group's first button. The value is the zero-based place among the radio buttons
// alone: with radio, static, radio the second radio is 1. Reading gives -1 when none is checked
// and the first checked one otherwise; writing -1 unchecks them all.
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
    // The match is by beginning, so "10" may choose the row "100"; a box with an edit field then
    // gets "10" written back, while a drop-down list stays on the row found.
    if (row == CB_ERR || (AfxWindowAccess::Style(*control) & 0x3) != CBS_DROPDOWNLIST) {
        CString current;
        control->GetWindowText(current);
        if (current != value) control->SetWindowText(value.c_str());
    }
}

// An index of -1 means no selection in both directions. Writing is silent, so no CBN_SELCHANGE
// handler runs.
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
    // Exchanges run repeatedly and in both directions; an object that already has its window must
    // not be attached a second time.
    if (control.m_hWnd) return;
    pDX->PrepareCtrl(nIDC);
    AfxSubclassDlgItem(control, UINT(nIDC), pDX->m_pDlgWnd);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    // Both bounds belong to the range. Filling the dialog checks nothing, so a variable out of
    // range is shown as it is.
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

namespace {

// Enabled and not hidden itself: its dialog may not be shown yet when its values are read.
bool IsMendable(const CWnd& control)
{
    return control.IsWindowEnabled() && (control.GetStyle() & WS_VISIBLE);
}

}  // namespace

// With bWhole the number must also fit a 32-bit int, which a double holds exactly. The value is
// left as it was on failure.
BOOL AfxReadNumberText(const CString& text, double& value, BOOL bWhole)
{
    if (!bWhole) return ReadNumber(text, value);
    long long read = 0;
    if (!ReadWhole(text, read) || read < INT32_MIN || read > INT32_MAX) return FALSE;
    value = double(read);
    return TRUE;
}

BOOL AfxTextHoldsNumber(const CString& text, BOOL bWhole)
{
    double read = 0;
    return AfxReadNumberText(text, read, bWhole);
}

void AfxTellNoNumber(const CString& label, BOOL bWhole)
{
    if (label.IsEmpty()) Message(bWhole ? AFX_IDP_PARSE_INT : AFX_IDP_PARSE_REAL);
    else Message(bWhole ? AFX_IDP_PARSE_INT_FIELD : AFX_IDP_PARSE_REAL_FIELD, label);
}

void DDV_HoldsNumber(CDataExchange* pDX, int nIDC)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    // A disabled or hidden field passes whatever it holds, since the user could not correct it and
    // would be stuck in the dialog.
    if (!pDX->m_bSaveAndValidate || !IsMendable(*control)) return;
    if (!AfxTextHoldsNumber(ControlText(pDX, nIDC))) RefuseNumber(pDX, nIDC, false);
}

void DDV_HoldsWholeNumber(CDataExchange* pDX, int nIDC, BOOL bEmptyIsZero)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate || !IsMendable(*control)) return;
    const CString text = ControlText(pDX, nIDC);
    // Only a text of no characters counts as zero; one of blanks is still refused.
    if (bEmptyIsZero && text.IsEmpty()) return;
    if (!AfxTextHoldsNumber(text, TRUE)) RefuseNumber(pDX, nIDC, true);
}

// By the time FALSE comes back the user has seen the message and the focus is on the field. A
// disabled or hidden field gives TRUE.
BOOL AfxFieldHoldsNumber(CDialog* pDlg, int nIDC, BOOL bWhole)
{
    CDataExchange dx(pDlg, TRUE);
    try {
        if (bWhole) DDV_HoldsWholeNumber(&dx, nIDC);
        else DDV_HoldsNumber(&dx, nIDC);
    } catch (const AfxExchangeFailed&) {
        return FALSE;
    }
    return TRUE;
}

// Filling the dialog sets the typing limit on the control prepared last, so the DDX_Text of this
// field must come just before. The edit counts CP932 bytes, where a kanji takes two: a limit of 10
// lets in five.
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
