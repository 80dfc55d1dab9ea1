/*
 * Edits the exchange settings on four pages that share a working copy, the sheet's m_record.
 * EditSettings fills it from the global settings and writes it back on IDOK, except for the layout
 * offsets. Plain fields pass through the pages' data exchange, while groups of buttons are written
 * by click handlers and shown by Refresh, which also enables the controls that depend on a switch.
 * Recall and register exchange the record with the stored settings while the sheet stays open.
 */
#include "CSheet2DExc.h"

#include "DataExchange.h"

#include <cstdlib>

namespace {

// A page whose sheet is not a CSheet2DExc gets the static record, so callers need no check for
// null.
ExchangeSettings& RecordOf(const CPropertyPage& page)
{
    static ExchangeSettings unused;
    auto* sheet = dynamic_cast<CSheet2DExc*>(page.GetSheet());
    return sheet ? sheet->m_record : unused;
}

// Both ends of the range are included, and ids without a control are skipped.
void EnableItems(CDialog& dialog, int first, int last, bool enable)
{
    for (int id = first; id <= last; ++id)
        if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

// OnDivision enforces these limits through the OK button; the data exchange of the page does not
// check them.
constexpr int kFewestDivisions = 2;
constexpr int kMostDivisions = 20;

}  // namespace

// ---- views

CPage2DExcLay::CPage2DExcLay() : CPropertyPage(1320) {}

BEGIN_MESSAGE_MAP(CPage2DExcLay, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnCorner)
    ON_BN_CLICKED(7018, OnIso)
END_MESSAGE_MAP()

BOOL CPage2DExcLay::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Refresh();
    return TRUE;
}

void CPage2DExcLay::DoDataExchange(CDataExchange* pDX)
{
    ExchangeSettings& r = RecordOf(*this);
    DDX_Check(pDX, 7018, r.layIso);
    DDX_Check(pDX, 7015, r.layFront);
    DDX_Check(pDX, 7013, r.layTop);
    DDX_Check(pDX, 7017, r.layUnder);
    DDX_Check(pDX, 7014, r.layLeft);
    DDX_Check(pDX, 7016, r.layRight);
    DDX_Check(pDX, 5227, r.layBack);
}

// The corner buttons keep their choice while no isometric view is made.
void CPage2DExcLay::Refresh()
{
    const ExchangeSettings& r = RecordOf(*this);
    for (int corner = 0; corner < 4; ++corner) CheckDlgButton(4401 + corner, r.layIsoMode == corner ? 1 : 0);
    EnableItems(*this, 4401, 4404, r.layIso == 1);
}

void CPage2DExcLay::OnCorner(UINT nId)
{
    // The button's offset is the stored mode, as in Refresh: 4403 gives 2.
    RecordOf(*this).layIsoMode = int(nId) - 4401;
}

void CPage2DExcLay::OnIso()
{
    // Reads this one box and leaves the other fields of the record alone. Refresh then enables or
    // disables the corner buttons from the new value.
    RecordOf(*this).layIso = IsDlgButtonChecked(7018) ? 1 : 0;
    Refresh();
}

// ---- hidden lines

CPage2DExcHide::CPage2DExcHide() : CPropertyPage(1321) {}

BEGIN_MESSAGE_MAP(CPage2DExcHide, CPropertyPage)
    ON_BN_CLICKED(4301, OnHideMode)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4405, OnHideType)
    ON_BN_CLICKED(4302, OnEdge)
    ON_EN_CHANGE(4101, OnDivision)
END_MESSAGE_MAP()

BOOL CPage2DExcHide::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Refresh();
    return TRUE;
}

BOOL CPage2DExcHide::OnSetActive()
{
    CPropertyPage::OnSetActive();
    // Shows the record's value again on each return to the page. Changing the text of a
    // single-line edit control also sends EN_CHANGE, so OnDivision sets the OK button to match.
    SetDlgItemText(4101, FormatString("%d", RecordOf(*this).hideEdgeDivision).c_str());
    return TRUE;
}

void CPage2DExcHide::DoDataExchange(CDataExchange* pDX)
{
    ExchangeSettings& r = RecordOf(*this);
    DDX_Check(pDX, 4301, r.hideMode);
    DDX_Text(pDX, 4101, r.hideEdgeDivision);
}

void CPage2DExcHide::Refresh()
{
    const ExchangeSettings& r = RecordOf(*this);
    const bool on = r.hideMode == 1;
    EnableItems(*this, 4401, 4405, on);
    // This range includes the division field 4101, which has a meaning only while hideMode is 1.
    EnableItems(*this, 4101, 4103, on);
    EnableItems(*this, 4302, 4302, on);
    for (int type = 0; type < 5; ++type) CheckDlgButton(4401 + type, r.hideType == type ? 1 : 0);
    CheckDlgButton(4302, r.hideEdge ? 1 : 0);
}

void CPage2DExcHide::OnHideMode()
{
    // Refresh works from the record, so the box must be stored first. The exchange takes the
    // division field along with it.
    UpdateData(TRUE);
    Refresh();
}

void CPage2DExcHide::OnHideType(UINT nId)
{
    RecordOf(*this).hideType = int(nId) - 4401;
}

void CPage2DExcHide::OnEdge()
{
    RecordOf(*this).hideEdge = IsDlgButtonChecked(4302) ? 1 : 0;
}

void CPage2DExcHide::OnDivision()
{
    CString text;
    GetDlgItemText(4101, text);
    // Empty text or text without a leading number gives 0, which is below the minimum and disables
    // OK. 2 and 20 are accepted, 1 and 21 are not.
    const int divisions = std::atoi(text.c_str());
    if (CPropertySheet* sheet = GetSheet())
        if (CWnd* ok = sheet->GetDlgItem(IDOK))
            ok->EnableWindow(divisions >= kFewestDivisions && divisions <= kMostDivisions ? TRUE : FALSE);
}

// ---- dimensions and others

CPage2DExcIsome::CPage2DExcIsome() : CPropertyPage(1588) {}

void CPage2DExcIsome::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, 4301, RecordOf(*this).drawDimensions);
}

CPage2DExcOther::CPage2DExcOther() : CPropertyPage(1627) {}

void CPage2DExcOther::DoDataExchange(CDataExchange* pDX)
{
    ExchangeSettings& r = RecordOf(*this);
    DDX_Check(pDX, 4301, r.group);
    // Stores the zero-based position of the checked button in the group that starts at 4401, so
    // the second button gives 1.
    DDX_Radio(pDX, 4401, r.size);
}

// ---- the sheet

CSheet2DExc::CSheet2DExc(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParentWnd, iSelectPage)
{
    m_bInitialValues = true;
    AddPage(&m_layPage);
    AddPage(&m_hidePage);
    AddPage(&m_dimensionPage);
    AddPage(&m_otherPage);
}

int CSheet2DExc::EditSettings()
{
    m_record = g_cDr2dObj.m_exchange;
    const int result = int(DoModal());
    if (result == IDOK) {
        // The layout offsets are the generation's own, not the sheet's.
        ExchangeSettings& live = g_cDr2dObj.m_exchange;
        // Both offsets are saved first because the next assignment overwrites the whole struct,
        // including whatever offsets the record holds.
        const double dx = live.layDx;
        const double dy = live.layDy;
        live = m_record;
        live.layDx = dx;
        live.layDy = dy;
    }
    return result;
}

void CSheet2DExc::OnRecall()
{
    g_cDr2dObj.ReadExchangeSettings(m_record);
    // Pages without a window yet have no controls to update, so each is tested first. Loading the
    // exchanged fields does not reach the button groups, which is why the first two pages are
    // refreshed as well.
    if (CPropertyPage* active = GetActivePage(); active && active->IsMade()) active->UpdateData(FALSE);
    if (m_layPage.IsMade()) m_layPage.Refresh();
    if (m_hidePage.IsMade()) {
        m_hidePage.Refresh();
        // Refresh does not write the division field, so its text is set here from the recalled
        // record.
        m_hidePage.SetDlgItemText(4101, FormatString("%d", m_record.hideEdgeDivision).c_str());
    }
}

void CSheet2DExc::OnRegister()
{
    CPropertyPage* active = GetActivePage();
    // The record gets the active page's pending input before it is stored; if that input cannot be
    // taken over, the stored settings stay as they are.
    if (active && active->IsMade() && !active->UpdateData(TRUE)) return;
    g_cDr2dObj.WriteExchangeSettings(m_record);
}
