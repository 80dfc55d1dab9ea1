/*
 * Edits the texts of a dimension series through one text box, with a list to pick the entry.
 * DoModalWith points m_pTexts at the caller's array and makes entry 0 current. Picking a row
 * stores the box into the array and the list and then loads the new entry; OK stores the current
 * one. The symbols live in two vectors that run parallel to the array, so one index serves all
 * three. The last entry may be a parent, which is edited without its prefix and can be in the
 * array without being listed.
 */
#include "CDlg2DDimSeriesText.h"

#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DataExchange.h"
#include "DimTextControls.h"
#include "DimensionSymbols.h"

using namespace dimtext;

namespace {

constexpr int kList = 7067;
constexpr int kPitch = 7069;
constexpr int kInsideMarkFirst = 7070;
constexpr int kInsidePick = 7078;

}   // namespace

BEGIN_MESSAGE_MAP(CDlg2DDimSeriesText, CDlg2DDimText)
    ON_LBN_SELCHANGE(kList, OnSelectEntry)
END_MESSAGE_MAP()

CDlg2DDimSeriesText::CDlg2DDimSeriesText(CWnd* pParent) : CDlg2DDimText(1345, pParent) {}

INT_PTR CDlg2DDimSeriesText::DoModalWith(UINT commandId, int dimKind, CStringArray* pTexts, double lineAngle,
                                         double extAngle, double pitch, int startMarkType, int endMarkType,
                                         int insideMarkType, int startPickLine, int endPickLine, int insidePickLine)
{
    m_pTexts = pTexts;
    StoreOptions(commandId, dimKind, CString(), 0, 0, 0, startMarkType, endMarkType, startPickLine, endPickLine, 0);
    // StoreOptions turns this on for command 37594; a series starts with it off.
    m_bKeepTextPlace = 0;
    m_dLineAngle = lineAngle * kToDegrees;
    m_dExtAngle = extAngle * kToDegrees;
    m_dPitch = pitch;
    m_nInsideMarkType = insideMarkType;
    m_nInsidePickLine = insidePickLine;
    // One slot per text, indexed by the entry number, so the array must keep its size while the
    // dialog runs.
    m_symbolAfters.assign(pTexts->size(), 0);
    m_symbols.assign(pTexts->size(), 0);
    // With an empty array the entry stays -1, which makes StoreEntry do nothing.
    m_nEntry = -1;
    if (!pTexts->empty()) {
        m_strText = IsParent(0) ? WithoutParentPrefix((*pTexts)[0]) : (*pTexts)[0];
        m_nEntry = 0;
    }
    const INT_PTR result = DoModal();
    // The boxes work in degrees; the members return to radians after Cancel as well as after OK.
    m_dLineAngle *= kToRadians;
    m_dExtAngle *= kToRadians;
    return result;
}

bool CDlg2DDimSeriesText::IsParent(int index) const
{
    return m_nDimKind == 0 && g_cDr2dObj.GetDimensionSettings().ParentChild &&
           index == int(m_pTexts->size()) - 1 && IsParentEntry((*m_pTexts)[std::size_t(index)]);
}

void CDlg2DDimSeriesText::DoDataExchange(CDataExchange* pDX)
{
    CDlg2DDimText::DoDataExchange(pDX);
    DDX_Text(pDX, kPitch, m_dPitch);
    DDX_Check(pDX, kInsidePick, m_nInsidePickLine);
}

BOOL CDlg2DDimSeriesText::OnInitDialog()
{
    // The base setup calls the virtual ApplyLayout, so this class's version runs here, before the
    // list is filled.
    CDlg2DDimText::OnInitDialog();
    auto* pList = static_cast<CListBox*>(GetDlgItem(kList));
    for (const CString& text : *m_pTexts) pList->AddString(text.c_str());
    // The overall text of a continuous series is listed only where its dimension is made or edited.
    const int last = int(m_pTexts->size()) - 1;
    // Only the row goes; the array keeps its last text. With 4 texts the list then has rows 0 to
    // 2, and code that uses a row number must allow for the shorter list.
    if (last >= 0 && m_nCommandId != 37594 && !g_cDr2dObj.GetDimensionSettings().ParentChild && m_nDimKind == 0)
        pList->DeleteString(UINT(last));
    pList->SetCurSel(m_nEntry);
    // A type outside 1 to 7 falls back to the first button: type 3 checks 7073, type 9 checks
    // 7070.
    const int inside = kInsideMarkFirst + (m_nInsideMarkType >= 1 && m_nInsideMarkType <= 7 ? m_nInsideMarkType : 0);
    CheckRadioButton(kInsideMarkFirst, kInsideMarkFirst + 7, inside);
    // FALSE keeps the focus that the base setup gave to the text box.
    return FALSE;
}

// Takes the place of the base layout, which is not called, so controls are disabled here and none
// is hidden. The line angle is disabled for every series, the pitch for kind 0 and for two
// commands.
void CDlg2DDimSeriesText::ApplyLayout()
{
    for (int nID : {7036, 7037}) Enable(nID, false);
    if (m_nCommandId == 37628)
        for (int nID : {7038, 7039}) Enable(nID, false);
    if (m_nCommandId == 37576 || m_nCommandId == 37577 || m_nDimKind == 0)
        for (int nID : {7068, kPitch}) Enable(nID, false);
    if (m_nCommandId == 37578 || m_nCommandId == 37579) {
        Enable(4003, false);
        for (int nID = kInsideMarkFirst; nID <= kInsidePick; ++nID) Enable(nID, false);
    }
}

void CDlg2DDimSeriesText::StoreEntry()
{
    if (m_nEntry < 0 || m_nEntry >= int(m_pTexts->size())) return;
    CString edited;
    GetDlgItemText(kText, edited);
    CString& stored = (*m_pTexts)[std::size_t(m_nEntry)];
    // The box shows a parent without its prefix, so the edit goes through StoredSeriesEntry with
    // the old text before that text is overwritten.
    if (IsParent(m_nEntry)) edited = StoredSeriesEntry(edited, stored);
    stored = edited;
    auto* pList = static_cast<CListBox*>(GetDlgItem(kList));
    // A list row cannot be rewritten in place, so it is deleted and inserted again. The count test
    // skips a last entry that is not listed.
    if (m_nEntry < pList->GetCount()) {
        pList->DeleteString(UINT(m_nEntry));
        pList->InsertString(m_nEntry, edited.c_str());
    }
    m_symbolAfters[std::size_t(m_nEntry)] = m_nSymbolAfter;
    m_symbols[std::size_t(m_nEntry)] = m_nSymbol;
}

void CDlg2DDimSeriesText::LoadEntry(int index)
{
    m_nEntry = index;
    const CString& text = (*m_pTexts)[std::size_t(index)];
    // The side is restored before the text is set, because a change of the text box runs
    // DetectSymbol, which uses m_nSymbolAfter.
    m_nSymbolAfter = m_symbolAfters[std::size_t(index)];
    m_nSymbol = m_symbols[std::size_t(index)];
    CheckSymbolSide(*this, m_nSymbolAfter);
    static_cast<CComboBox*>(GetDlgItem(kSymbol))->SetCurSel(m_nSymbol);
    SetDlgItemText(kText, (IsParent(index) ? WithoutParentPrefix(text) : text).c_str());
    GotoDlgCtrl(GetDlgItem(kText));
}

void CDlg2DDimSeriesText::OnSelectEntry()
{
    // The old entry must be stored before the new one is loaded, since both use the same text box.
    StoreEntry();
    auto* pList = static_cast<CListBox*>(GetDlgItem(kList));
    const int selected = pList->GetCurSel();
    if (selected < 0) return;
    LoadEntry(selected);
    pList->SetCurSel(selected);
}

void CDlg2DDimSeriesText::OnSettings()
{
    const int before = g_cDr2dObj.GetDimensionSettings().ParentChild;
    CDlg2DDimText::OnSettings();
    const int after = g_cDr2dObj.GetDimensionSettings().ParentChild;
    const int last = int(m_pTexts->size()) - 1;
    if (m_nDimKind != 0 || before == after || last < 0) return;
    auto* pList = static_cast<CListBox*>(GetDlgItem(kList));
    if (after) {
        // The row is added only when it is absent: with 4 texts a count of 3 adds row 3, and a
        // count of 4 leaves the list alone.
        if (pList->GetCount() == last) pList->AddString((*m_pTexts)[std::size_t(last)].c_str());
        return;
    }
    if (pList->GetCount() <= last) return;
    // The parent entry's edit is dropped with it.
    if (m_nEntry == last) {
        LoadEntry(0);
        pList->SetCurSel(0);
    }
    pList->DeleteString(UINT(last));
}

void CDlg2DDimSeriesText::OnOK()
{
    // The text reaches the array before the numbers are checked, so it is already stored if
    // UpdateData refuses a value and the dialog stays open.
    StoreEntry();
    m_nStartMarkType = MarkOf(*this, kStartMarkFirst);
    m_nEndMarkType = MarkOf(*this, kEndMarkFirst);
    m_nInsideMarkType = MarkOf(*this, kInsideMarkFirst);
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}
