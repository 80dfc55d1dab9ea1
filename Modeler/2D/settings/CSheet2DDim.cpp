/*
 * Edits a dimension style on three property pages that share one record, the sheet's m_record.
 * EditSettings copies the caller's style into it before the modal loop and back again on IDOK, so
 * a cancelled sheet leaves that style as it was. The pages find the record through their parent
 * sheet, write to it in their data exchange or directly from a click, and reload their controls
 * from it when they become active. Recall replaces the record while the sheet is open and register
 * stores it.
 */
#include "CSheet2DDim.h"

#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DataExchange.h"
#include "2D/Dr2dFontList.h"
#include "RangeControls.h"

namespace {

constexpr int kMostValueDecimals = 6;

// The static record stands in when the page has no CSheet2DDim as its sheet, so callers get a
// valid reference at any time. What is written to it then reaches no style.
tagDimAttr& RecordOf(const CPropertyPage& page)
{
    static tagDimAttr unused;
    auto* sheet = dynamic_cast<CSheet2DDim*>(page.GetSheet());
    return sheet ? sheet->m_record : unused;
}

// Every field but the validity flag.
void CopyStyle(const tagDimAttr& from, tagDimAttr& to)
{
    // The flag belongs to the target, so it is held back across the assignment of the whole
    // struct.
    const int valid = to.AttrValid;
    to = from;
    to.AttrValid = valid;
}

}  // namespace

// ---- text page

CPage2DDimText::CPage2DDimText() : CPropertyPage(1312) {}

BEGIN_MESSAGE_MAP(CPage2DDimText, CPropertyPage)
    ON_BN_CLICKED(4305, OnShiftJis)
END_MESSAGE_MAP()

BOOL CPage2DDimText::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(4802))) spin->SetRange(0, kMostValueDecimals);
    Refresh();
    return TRUE;
}

BOOL CPage2DDimText::OnSetActive()
{
    CPropertyPage::OnSetActive();
    Refresh();
    return TRUE;
}

void CPage2DDimText::DoDataExchange(CDataExchange* pDX)
{
    tagDimAttr& r = RecordOf(*this);
    DDX_Length(pDX, 4101, r.StrHeight);
    DDX_Length(pDX, 4102, r.StrWidth);
    DDX_Length(pDX, 4103, r.StrPitch);
    DDX_Length(pDX, 4104, r.StrOffset);
    DDX_Text(pDX, 4105, r.ColPoint);
    DDV_MinMaxInt(pDX, r.ColPoint, 0, kMostValueDecimals);
    DDX_Check(pDX, 4301, r.Comma);
    DDX_Check(pDX, 4302, r.Bold);
    DDX_Check(pDX, 4303, r.Italic);
    DDX_Check(pDX, 4304, r.ZeroSuppress);
    // The face is only read here. Filling the list depends on ShiftJis as well, so Refresh does
    // that after the exchange. An empty selection leaves the font as it was.
    if (pDX->m_bSaveAndValidate) {
        CString face;
        DDX_CBString(pDX, 4501, face);
        if (!face.IsEmpty()) r.Font = face;
    }
}

void CPage2DDimText::Refresh()
{
    tagDimAttr& r = RecordOf(*this);
    // The exchange does not load the font list or button 4305, so both are set separately
    // afterwards.
    UpdateData(FALSE);
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(4501))) FillDr2dFontList(*fonts, r.ShiftJis == 1, r.Font);
    CheckDlgButton(4305, r.ShiftJis == 1 ? 1 : 0);
}

void CPage2DDimText::OnShiftJis()
{
    tagDimAttr& r = RecordOf(*this);
    // The state is toggled in the record, not read from the button. Any value but 1 counts as off
    // and becomes 1. The font list is then refilled, since its contents depend on this choice.
    r.ShiftJis = r.ShiftJis == 1 ? 0 : 1;
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(4501))) FillDr2dFontList(*fonts, r.ShiftJis == 1, r.Font);
}

// ---- mark page

CPage2DDimMark::CPage2DDimMark() : CPropertyPage(1313) {}

BEGIN_MESSAGE_MAP(CPage2DDimMark, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4424, OnMark)
END_MESSAGE_MAP()

BOOL CPage2DDimMark::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Refresh();
    return TRUE;
}

BOOL CPage2DDimMark::OnSetActive()
{
    CPropertyPage::OnSetActive();
    Refresh();
    return TRUE;
}

void CPage2DDimMark::DoDataExchange(CDataExchange* pDX)
{
    tagDimAttr& r = RecordOf(*this);
    DDX_Length(pDX, 4101, r.MarkCircle);
    DDX_Length(pDX, 4102, r.MarkArrow);
    DDX_Length(pDX, 4103, r.MarkLine);
    DDX_Length(pDX, 4104, r.MarkSlant);
}

// A kind above 7 checks no button and stays until one is chosen.
void CPage2DDimMark::Refresh()
{
    const tagDimAttr& r = RecordOf(*this);
    UpdateData(FALSE);
    // The order start, end, inside must match the order of fields in OnMark. Each group has eight
    // consecutive buttons: kind 3 of the end mark is 4401 + 8 + 3 = 4412.
    const int kinds[3] = {r.StartMarkType, r.EndMarkType, r.InsideMarkType};
    for (int group = 0; group < 3; ++group)
        for (int kind = 0; kind < 8; ++kind) CheckDlgButton(4401 + 8 * group + kind, kinds[group] == kind ? 1 : 0);
}

void CPage2DDimMark::OnMark(UINT nId)
{
    tagDimAttr& r = RecordOf(*this);
    // Reverses the numbering of Refresh: 4412 gives index 11, so group 11 / 8 = 1 is the end mark
    // and 11 % 8 = 3 is its kind.
    const int index = int(nId) - 4401;
    int* fields[3] = {&r.StartMarkType, &r.EndMarkType, &r.InsideMarkType};
    *fields[index / 8] = index % 8;
}

// ---- other page

CPage2DDimOther::CPage2DDimOther() : CPropertyPage(1314) {}

BOOL CPage2DDimOther::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Refresh();
    return TRUE;
}

BOOL CPage2DDimOther::OnSetActive()
{
    CPropertyPage::OnSetActive();
    Refresh();
    return TRUE;
}

void CPage2DDimOther::DoDataExchange(CDataExchange* pDX)
{
    tagDimAttr& r = RecordOf(*this);
    DDX_Check(pDX, 4301, r.StartPickLine);
    DDX_Check(pDX, 4302, r.EndPickLine);
    DDX_Check(pDX, 4303, r.InsidePickLine);
    DDX_Check(pDX, 4304, r.ParentChild);
    DDX_Length(pDX, 4101, r.TopDistance);
    DDX_Length(pDX, 4102, r.LegDistance);
    DDX_Length(pDX, 4103, r.LeftLength);
    DDX_Length(pDX, 4104, r.RightLength);
    DDX_Length(pDX, 4105, r.DimPitch);
}

void CPage2DDimOther::Refresh()
{
    UpdateData(FALSE);
}

// ---- the sheet

CSheet2DDim::CSheet2DDim(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParentWnd, iSelectPage)
{
    m_bInitialValues = true;
    // OnRecall picks the page to refresh by index, so its cases depend on this order.
    AddPage(&m_textPage);
    AddPage(&m_markPage);
    AddPage(&m_otherPage);
}

int CSheet2DDim::EditCurrentSettings()
{
    tagDimAttr live = g_cDr2dObj.GetDimensionSettings();
    const int result = EditSettings(live);
    if (result == IDOK) g_cDr2dObj.SetDimensionSettings(live);
    return result;
}

int CSheet2DDim::EditSettings(tagDimAttr& record)
{
    m_bHideInitialValues = m_nStoneFormMode == 1;
    m_record = record;
    const int result = int(DoModal());
    if (result == IDOK) CopyStyle(m_record, record);
    return result;
}

void CSheet2DDim::OnRecall()
{
    tagDimAttr read;
    g_cDr2dObj.ReadDimensionSettings(read);
    CopyStyle(read, m_record);
    // Refreshing the active page is enough, as the others reload from the record in OnSetActive.
    switch (GetActiveIndex()) {
    case 0: m_textPage.Refresh(); break;
    case 1: m_markPage.Refresh(); break;
    default: m_otherPage.Refresh(); break;
    }
}

void CSheet2DDim::OnRegister()
{
    CPropertyPage* active = GetActivePage();
    // Pending input of the active page goes into the record first. If it fails validation, nothing
    // is stored.
    if (active && active->IsMade() && !active->UpdateData(TRUE)) return;
    g_cDr2dObj.WriteDimensionSettings(m_record);
}
