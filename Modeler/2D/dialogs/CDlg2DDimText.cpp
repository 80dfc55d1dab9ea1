/*
 * Lets the user set the text and options of one dimension, for a length or an angle. DoModalWith
 * stores the caller's values through StoreOptions and runs the dialog; on OK the radio groups are
 * read one by one and the other controls by data exchange. Text and symbol box are kept in step:
 * typing detects the symbol from the text, while picking a symbol or a side rewrites the text. The
 * setup is shared with derived dialogs, which change it by overriding IsCreation and ApplyLayout,
 * so controls that a template may lack are tested before use.
 */
#include "CDlg2DDimText.h"

#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "Controls.h"
#include "DataExchange.h"
#include "DimTextControls.h"
#include "DimensionSymbols.h"
#include "2D/Dr2dSheet.h"
#include "Helper.h"

using namespace dimtext;

namespace {

constexpr int kKeepLabel = 7032;
constexpr int kKeep = 7033;
constexpr int kSettings = 7066;
constexpr int kLineAngle = 7037;
constexpr int kExtAngle = 7039;
constexpr int kPlaceGroup = 7040;
constexpr int kPlaceFirst = 7041;
constexpr int kStartPick = 7052;
constexpr int kEndPick = 7061;
constexpr int kSideFirst = 7063;
constexpr int kTextHorizontal = 4301;

// The row number is the symbol code held in m_nSymbol: 0 is no symbol, 2 is φ and 3 is R.
// Reordering the rows would change what the stored codes mean.
const char* const kSymbolEntries[kDimensionSymbolCount] = {"なし", "□", "φ", "R", "r", "D", "d", "C"};

}   // namespace

BEGIN_MESSAGE_MAP(CDlg2DDimText, CDialog)
    ON_EN_CHANGE(kText, OnChangeText)
    ON_CBN_SELCHANGE(kSymbol, OnChangeSymbol)
    ON_CONTROL_RANGE(BN_CLICKED, kBefore, kBefore, OnSide)
    ON_CONTROL_RANGE(BN_CLICKED, kAfter, kAfter, OnSide)
    ON_BN_CLICKED(kKeep, OnKeep)
    ON_BN_CLICKED(kSettings, OnSettings)
END_MESSAGE_MAP()

CDlg2DDimText::CDlg2DDimText(CWnd* pParent) : CDialog(1343, pParent) {}

CDlg2DDimText::CDlg2DDimText(UINT nTemplateId, CWnd* pParent) : CDialog(nTemplateId, pParent) {}

bool CDlg2DDimText::IsCreation(UINT id) const { return (id >= 37567 && id <= 37579) || id == 37627 || id == 37628; }

void CDlg2DDimText::StoreOptions(UINT commandId, int dimKind, const CString& text, int symbolAfter, int symbol,
                                 int textPlace, int startMarkType, int endMarkType, int startPickLine,
                                 int endPickLine, int markSide)
{
    m_nCommandId = commandId;
    m_nDimKind = dimKind;
    m_strText = text;
    m_nSymbolAfter = symbolAfter;
    m_nSymbol = symbol;
    m_nTextPlace = textPlace;
    m_nStartMarkType = startMarkType;
    m_nEndMarkType = endMarkType;
    m_nStartPickLine = startPickLine;
    m_nEndPickLine = endPickLine;
    m_nMarkSide = markSide;
    // Command 37594 starts with the keep check on, so OnOK returns -1 as the placement unless the
    // user clears it.
    m_bKeepTextPlace = commandId == 37594;
}

INT_PTR CDlg2DDimText::DoModalWith(UINT commandId, int dimKind, const CString& text, int symbolAfter, int symbol,
                                   double lineAngle, double extAngle, int textPlace, int startMarkType,
                                   int endMarkType, int startPickLine, int endPickLine, int markSide)
{
    StoreOptions(commandId, dimKind, text, symbolAfter, symbol, textPlace, startMarkType, endMarkType, startPickLine,
                 endPickLine, markSide);
    m_dLineAngle = lineAngle * kToDegrees;
    m_dExtAngle = extAngle * kToDegrees;
    const INT_PTR result = DoModal();
    m_dLineAngle *= kToRadians;
    m_dExtAngle *= kToRadians;
    return result;
}

void CDlg2DDimText::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kText, m_strText);
    // Other templates share this method. The line angle box stands for both angle boxes, so a
    // template must have both or neither.
    if (GetDlgItem(kLineAngle)) {
        DDX_MeasuredNumber(pDX, kLineAngle, m_dLineAngle);
        DDX_MeasuredNumber(pDX, kExtAngle, m_dExtAngle);
    }
    if (GetDlgItem(kTextHorizontal)) DDX_Check(pDX, kTextHorizontal, m_bTextHorizontal);
    DDX_Check(pDX, kKeep, m_bKeepTextPlace);
    DDX_Check(pDX, kStartPick, m_nStartPickLine);
    DDX_Check(pDX, kEndPick, m_nEndPickLine);
}

BOOL CDlg2DDimText::OnInitDialog()
{
    auto* pCombo = static_cast<CComboBox*>(GetDlgItem(kSymbol));
    // The rows are added before the base call, whose data exchange fills the text box; a change of
    // that box runs DetectSymbol, which selects a row.
    for (const char* entry : kSymbolEntries) pCombo->AddString(entry);
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, g_cDr2dObj.m_display.dialogPos);
    CString title;
    if (m_nCommandId > 0 && LoadStringFirstLine(m_nCommandId, title)) SetWindowText(title.c_str());
    // A dimension being made has no placement to keep, so its keep check is hidden; for other
    // commands the settings button goes instead.
    if (IsCreation(m_nCommandId)) {
        Show(kKeepLabel, false);
        Show(kKeep, false);
    } else {
        Show(kSettings, false);
    }
    // OnSettings works through the drawing view, so the button is enabled only while such a view
    // is active.
    Enable(kSettings, dynamic_cast<CDr2dView*>(g_cDr2dObj.m_pActiveView) != nullptr);

    CheckSymbolSide(*this, m_nSymbolAfter);
    pCombo->SetCurSel(m_nSymbol);
    // The text has the last word: the symbol found in it replaces the one the caller passed.
    DetectSymbol();
    if (GetDlgItem(kLineAngle)) {
        // Writes the angles over what the data exchange put there, in the form Dr2dLengthText
        // gives.
        SetDlgItemText(kLineAngle, Dr2dLengthText(m_dLineAngle).c_str());
        SetDlgItemText(kExtAngle, Dr2dLengthText(m_dExtAngle).c_str());
    }
    ApplyLayout();

    // Placement 1 checks 7042 and 2 checks 7043; any other value, -1 included, checks 7041.
    CheckRadioButton(kPlaceFirst, kPlaceFirst + 2, kPlaceFirst + (m_nTextPlace == 1 || m_nTextPlace == 2 ? m_nTextPlace : 0));
    // Codes 1 to 7 have their own button and the rest fall back to the first: code 4 gives first +
    // 4, code 8 gives first.
    auto markRadio = [](int first, int code) { return first + (code >= 1 && code <= 7 ? code : 0); };
    CheckRadioButton(kStartMarkFirst, kStartMarkFirst + 7, markRadio(kStartMarkFirst, m_nStartMarkType));
    CheckRadioButton(kEndMarkFirst, kEndMarkFirst + 7, markRadio(kEndMarkFirst, m_nEndMarkType));
    CheckRadioButton(kSideFirst, kSideFirst + 2, kSideFirst + (m_nMarkSide == 1 || m_nMarkSide == 2 ? m_nMarkSide : 0));
    GotoDlgCtrl(GetDlgItem(kText));
    // FALSE tells the framework that the focus has already been set.
    return FALSE;
}

// A control the template does not have is passed over, so one layout can serve several templates;
// Enable does the same.
void CDlg2DDimText::Show(int nID, bool bShow)
{
    if (CWnd* pItem = GetDlgItem(nID)) pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CDlg2DDimText::Enable(int nID, bool bEnable)
{
    if (CWnd* pItem = GetDlgItem(nID)) pItem->EnableWindow(bEnable);
}

// The rules test the command or the dimension kind, and several can apply at once. Command 37574
// hides the angle controls, the end marks and both extension line checks, and also disables the
// side buttons.
void CDlg2DDimText::ApplyLayout()
{
    const UINT id = m_nCommandId;
    const int kind = m_nDimKind;
    if (id == 37568 || id == 37569) {
        Enable(7036, false);
        Enable(kLineAngle, false);
    }
    if (id == 37571 || id == 37572 || id == 37574 || id == 37575 || kind == 6 || kind == 7 || kind == 10 || kind == 11)
        for (int nID = 7036; nID <= 7039; ++nID) Show(nID, false);
    if (m_bKeepTextPlace) EnablePlacement(false);
    if (id == 37571 || kind == 7) {
        for (int nID : {4001, kStartPick, kEndPick}) Show(nID, false);
        for (int nID = kStartMarkFirst; nID < kStartMarkFirst + 8; ++nID) Show(nID, false);
    }
    if (id == 37574 || id == 37575 || kind == 10 || kind == 11) {
        for (int nID : {kStartPick, 4002, kEndPick}) Show(nID, false);
        for (int nID = kEndMarkFirst; nID < kEndMarkFirst + 8; ++nID) Show(nID, false);
    }
    if (id == 37574 || kind == 11)
        for (int nID = kSideFirst; nID <= kSideFirst + 2; ++nID) Enable(nID, false);
}

void CDlg2DDimText::DetectSymbol()
{
    CString text;
    GetDlgItemText(kText, text);
    m_nSymbol = DetectDimensionSymbol(text, m_nSymbolAfter);
    // SetCurSel sends no selection message, so ApplySymbol does not run in answer and rewrite the
    // text being typed.
    static_cast<CComboBox*>(GetDlgItem(kSymbol))->SetCurSel(m_nSymbol);
}

void CDlg2DDimText::ApplySymbol()
{
    GetDlgItemText(kText, m_strText);
    const int newAfter = IsDlgButtonChecked(kAfter) ? 1 : 0;
    // With nothing selected GetCurSel gives -1, which is taken as 0, no symbol.
    const int selected = static_cast<CComboBox*>(GetDlgItem(kSymbol))->GetCurSel();
    const int newSymbol = selected > 0 ? selected : 0;
    // The old symbol and side go in with the new ones. A change from R before the text to φ after
    // it passes 3 and 0 as the old pair, 2 and 1 as the new.
    m_strText = ApplyDimensionSymbol(m_strText, m_nSymbol, m_nSymbolAfter, newSymbol, newAfter);
    // Both members are updated before the box is written, because a change of the box runs
    // DetectSymbol with the stored side.
    m_nSymbolAfter = newAfter;
    m_nSymbol = newSymbol;
    SetDlgItemText(kText, m_strText.c_str());
    DetectSymbol();
}

void CDlg2DDimText::OnChangeText() { DetectSymbol(); }

void CDlg2DDimText::OnChangeSymbol() { ApplySymbol(); }

void CDlg2DDimText::OnSide(UINT)
{
    // Detection runs while m_nSymbolAfter still holds the old side and sets the symbol box from
    // the text. ApplySymbol then reads that symbol back and applies it on the side now checked.
    DetectSymbol();
    ApplySymbol();
}

void CDlg2DDimText::OnKeep()
{
    m_bKeepTextPlace = IsDlgButtonChecked(kKeep) ? 1 : 0;
    EnablePlacement(!m_bKeepTextPlace);
}

void CDlg2DDimText::OnSettings()
{
    if (auto* pView = dynamic_cast<CDr2dView*>(g_cDr2dObj.m_pActiveView)) pView->OnDimensionSettings(this);
}

void CDlg2DDimText::EnablePlacement(bool bEnable)
{
    for (int nID = kPlaceGroup; nID <= kPlaceFirst + 2; ++nID) Enable(nID, bEnable);
    Enable(kTextHorizontal, bEnable);
}

void CDlg2DDimText::OnOK()
{
    // With no button checked the result is 0 and the placement keeps its old value.
    if (const int placed = GetCheckedRadioButton(kPlaceFirst, kPlaceFirst + 2)) m_nTextPlace = placed - kPlaceFirst;
    m_nStartMarkType = MarkOf(*this, kStartMarkFirst);
    m_nEndMarkType = MarkOf(*this, kEndMarkFirst);
    const int side = GetCheckedRadioButton(kSideFirst, kSideFirst + 2);
    // The first button, 7063, and no button at all both give 0; 7065 gives 2.
    m_nMarkSide = side > kSideFirst ? side - kSideFirst : 0;
    if (!UpdateData(TRUE)) return;
    // This comes after UpdateData, which reads the keep check into the member.
    if (m_bKeepTextPlace) m_nTextPlace = -1;
    EndDialog(IDOK);
}

CDlg2DDimAngleText::CDlg2DDimAngleText(CWnd* pParent) : CDlg2DDimText(1344, pParent) {}

// This dialog edits no angles, so nothing is converted to degrees and back.
INT_PTR CDlg2DDimAngleText::DoModalWith(UINT commandId, int dimKind, const CString& text, int symbolAfter,
                                        int symbol, int textPlace, int textHorizontal, int startMarkType,
                                        int endMarkType, int startPickLine, int endPickLine, int markSide)
{
    StoreOptions(commandId, dimKind, text, symbolAfter, symbol, textPlace, startMarkType, endMarkType, startPickLine,
                 endPickLine, markSide);
    m_bTextHorizontal = textHorizontal;
    return DoModal();
}

// Narrower than the base test: 37627 and 37628 do not count here.
bool CDlg2DDimAngleText::IsCreation(UINT id) const { return id >= 37567 && id <= 37579; }

// Takes the place of the base layout, which is not called.
void CDlg2DDimAngleText::ApplyLayout()
{
    if (m_nCommandId == 37573 || m_nDimKind == 3)
        for (int nID : {kBefore, kAfter, kSymbol}) Enable(nID, false);
    if (m_bKeepTextPlace) EnablePlacement(false);
}
