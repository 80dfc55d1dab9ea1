// Data exchange between a dialog's members and its controls. DoDataExchange lists the pairs; with
// m_bSaveAndValidate FALSE the members fill the controls, with TRUE the controls' values are read
// back and checked. A value that does not read or is out of range shows the framework's message,
// focuses the control (selecting an edit's text) and fails the exchange, which keeps the dialog open.
// A number that does not read is told with the field's label: the static text just before the edit in
// the dialog's child order, as its template places it.
//
// Numbers are written and read in the C form: doubles "%.15g", floats "%.6g", integers "%d" and
// "%u". A control's text is written only when it differs from the text it holds.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CDialog;
class CWnd;

// Strings of the framework's data exchange messages (set "Framework").
constexpr UINT AFX_IDP_PARSE_INT = 0xF110;
constexpr UINT AFX_IDP_PARSE_REAL = 0xF111;
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 0xF112;
constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 0xF113;
constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 0xF114;
constexpr UINT AFX_IDP_PARSE_INT_FIELD = 0xF115;
constexpr UINT AFX_IDP_PARSE_REAL_FIELD = 0xF116;

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate);

    // The control with the id; a missing one fails the dialog's making.
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control and ends the exchange as failed.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// 0 unchecked, 1 checked, 2 mixed.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked button of the group that starts at nIDC (the buttons that follow it in the
// dialog's child order up to the next control with WS_GROUP); -1 when none is checked. Writing
// checks the one of the index and clears the others.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Binds the control object to the control with the id, once.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
// The edit's whole text, blanks around it allowed, must be one number as DDX_Text reads a double (a
// whole number as it reads an int); panels that read their numbers on every change check them so before
// they take them. A disabled or hidden edit is not checked: the user could not mend it. A field that shows 0
// as nothing takes an empty text.
void DDV_HoldsNumber(CDataExchange* pDX, int nIDC);
void DDV_HoldsWholeNumber(CDataExchange* pDX, int nIDC, BOOL bEmptyIsZero = FALSE);
// The same check of one field, for a button that takes the field's number at once: FALSE, with the field told
// and focused, when it holds none.
BOOL AfxFieldHoldsNumber(CDialog* pDlg, int nIDC, BOOL bWhole = FALSE);
// The number of a text as those checks take it, without a word, for a box that takes its number as it is
// typed: FALSE, value left as it was, while the text holds none.
BOOL AfxReadNumberText(const CString& text, double& value, BOOL bWhole = FALSE);
// The same test of a text typed elsewhere than in a dialog's edit (a list's cell), and the same message naming
// the field by its label (none when the label is empty).
BOOL AfxTextHoldsNumber(const CString& text, BOOL bWhole = FALSE);
void AfxTellNoNumber(const CString& label, BOOL bWhole = FALSE);
// At most nChars CP932 bytes.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
