/*
 * Edits the leader style on a text page and a mark page that both work directly on the sheet's
 * m_record, reached through RecordOf. EditCurrentSettings loads the record from
 * g_cDr2dObj.m_pickup and copies it back only on IDOK. Because the record is shared, a page
 * redraws itself from it with Refresh each time it becomes active.
 */
#include "CSheet2DLea.h"

#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DataExchange.h"
#include "2D/Dr2dFontList.h"
#include "RangeControls.h"

namespace {

tagLeaderAttr& RecordOf(const CPropertyPage& page)
{
    // Gives a page outside a CSheet2DLea something to refer to; values written there reach no
    // style.
    static tagLeaderAttr unused;
    auto* sheet = dynamic_cast<CSheet2DLea*>(page.GetSheet());
    return sheet ? sheet->m_record : unused;
}

// Has to agree with the button range 4401 to 4406 in the mark page's message map.
constexpr int kMarkKinds = 6;

}  // namespace

// ---- text page

CPage2DLeaText::CPage2DLeaText() : CPropertyPage(1315) {}

BEGIN_MESSAGE_MAP(CPage2DLeaText, CPropertyPage)
    ON_BN_CLICKED(4305, OnShiftJis)
END_MESSAGE_MAP()

BOOL CPage2DLeaText::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(4801))) spin->SetRange(0, 6);
    Refresh();
    return TRUE;
}

BOOL CPage2DLeaText::OnSetActive()
{
    CPropertyPage::OnSetActive();
    Refresh();
    return TRUE;
}

// The decimals take any number typed; the spin steps them from 0 to 6.
void CPage2DLeaText::DoDataExchange(CDataExchange* pDX)
{
    tagLeaderAttr& r = RecordOf(*this);
    DDX_Length(pDX, 4101, r.PickUpStrHight);
    DDX_Length(pDX, 4102, r.PickUpStrWidth);
    DDX_Length(pDX, 4103, r.PickUpStrPitch);
    DDX_Length(pDX, 4104, r.PickUpStrOffset);
    DDX_Text(pDX, 4105, r.PickUpDecimal);
    DDX_Check(pDX, 4302, r.PickUpBold);
    DDX_Check(pDX, 4303, r.PickUpItalic);
    // The font is exchanged on saving only, since Refresh fills and sets the list. An empty box
    // keeps the font already in the record.
    if (pDX->m_bSaveAndValidate) {
        CString face;
        DDX_CBString(pDX, 4501, face);
        if (!face.IsEmpty()) r.PickUpFont = face;
    }
}

void CPage2DLeaText::Refresh()
{
    tagLeaderAttr& r = RecordOf(*this);
    UpdateData(FALSE);
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(4501)))
        FillDr2dFontList(*fonts, r.PickUpShiftJis == 1, r.PickUpFont);
    CheckDlgButton(4305, r.PickUpShiftJis == 1 ? 1 : 0);
}

void CPage2DLeaText::OnShiftJis()
{
    tagLeaderAttr& r = RecordOf(*this);
    // The switch is flipped in the record, not read from the box, and the font list is then
    // refilled for the new state.
    r.PickUpShiftJis = r.PickUpShiftJis == 1 ? 0 : 1;
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(4501)))
        FillDr2dFontList(*fonts, r.PickUpShiftJis == 1, r.PickUpFont);
}

// ---- mark page

CPage2DLeaMark::CPage2DLeaMark() : CPropertyPage(1316) {}

BEGIN_MESSAGE_MAP(CPage2DLeaMark, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4406, OnMark)
END_MESSAGE_MAP()

BOOL CPage2DLeaMark::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Refresh();
    return TRUE;
}

BOOL CPage2DLeaMark::OnSetActive()
{
    CPropertyPage::OnSetActive();
    Refresh();
    return TRUE;
}

void CPage2DLeaMark::DoDataExchange(CDataExchange* pDX)
{
    tagLeaderAttr& r = RecordOf(*this);
    DDX_Length(pDX, 4101, r.PickUpArrow);
    DDX_Length(pDX, 4102, r.PickUpCircle);
}

void CPage2DLeaMark::Refresh()
{
    const int kind = RecordOf(*this).PickUpType;
    UpdateData(FALSE);
    // The buttons are set one by one from the record; a kind outside 0 to 5 leaves them all clear.
    for (int k = 0; k < kMarkKinds; ++k) CheckDlgButton(4401 + k, k == kind ? 1 : 0);
}

void CPage2DLeaMark::OnMark(UINT nId)
{
    // Button 4403 stores kind 2. The record changes at the click, so this value needs no data
    // exchange.
    RecordOf(*this).PickUpType = int(nId) - 4401;
}

// ---- the sheet

CSheet2DLea::CSheet2DLea(UINT nIDCaption, CWnd* pParentWnd, int, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParentWnd, iSelectPage)
{
    m_bInitialValues = true;
    AddPage(&m_textPage);
    AddPage(&m_markPage);
}

int CSheet2DLea::EditCurrentSettings()
{
    // The copy is taken at each run, so edits from a cancelled run do not come back.
    m_record = g_cDr2dObj.m_pickup;
    const int result = int(DoModal());
    if (result == IDOK) g_cDr2dObj.m_pickup = m_record;
    return result;
}

// The text page's Shift-JIS switch stays as it is.
void CSheet2DLea::OnRecall()
{
    tagLeaderAttr read;
    g_cDr2dObj.ReadPickupSettings(read);
    // The whole record is replaced below, so the switch has to be carried over first.
    read.PickUpShiftJis = m_record.PickUpShiftJis;
    m_record = read;
    // Only the active page is redrawn. The other may have no window yet, and picks up the new
    // record in its OnSetActive.
    if (GetActiveIndex() == 0)
        m_textPage.Refresh();
    else
        m_markPage.Refresh();
}

void CSheet2DLea::OnRegister()
{
    CPropertyPage* active = GetActivePage();
    // Text typed on the active page is not in the record until it is saved; a failed check stops
    // the write.
    if (active && active->IsMade() && !active->UpdateData(TRUE)) return;
    g_cDr2dObj.WritePickupSettings(m_record);
}
