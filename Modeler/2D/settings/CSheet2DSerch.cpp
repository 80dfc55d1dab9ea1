/*
 * Edits the snap settings on three pages: snap kinds with the aperture, special targets, and the
 * cursor cross with the preview delay. EditCurrentSettings fills the page members from
 * g_cDr2dObj.m_snap, runs the sheet and writes them back on IDOK. The check boxes for kinds and
 * targets are kept as bits in an int that changes at each click, so they bypass the data exchange.
 * The first page can also close the sheet for a one-time override, for which the previous mode and
 * aperture are saved.
 */
#include "CSheet2DSerch.h"

#include "2D/CDr2dObj.h"
#include "DataExchange.h"
#include "RangeControls.h"

namespace {

struct ModeBox {
    int id;
    int bit;
};
constexpr ModeBox kModeBoxes[] = {{5195, 0x001}, {5196, 0x002}, {5192, 0x004},
                                  {5194, 0x010}, {5190, 0x100}, {5193, 0x200}};
// The union of the bits in kModeBoxes; a box added there needs its bit here too, or OnAllOn would
// leave it clear.
constexpr int kAllModes = 0x317;

// These bits do not overlap the snap kinds and are kept in a value of their own, m_nTargets.
constexpr ModeBox kTargetBoxes[] = {{4301, 0x400}, {4302, 0x800}, {4303, 0x1000}};

// The slider runs against the delay: a delay of 100 stands at position 500, and the right end
// means no delay.
constexpr int kSlowest = 600;

}  // namespace

// ---- page 1: snap kinds and aperture

CPage2DSerch1::CPage2DSerch1() : CPropertyPage(1362) {}

BEGIN_MESSAGE_MAP(CPage2DSerch1, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 5190, 5196, OnModeBox)
    ON_BN_CLICKED(5139, OnAllOn)
    ON_BN_CLICKED(5140, OnAllOff)
    ON_BN_CLICKED(4201, OnOnce)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

BOOL CPage2DSerch1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ShowModes();
    return TRUE;
}

void CPage2DSerch1::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_nArea);
    DDV_MinMaxInt(pDX, m_nArea, 0, 999);
}

void CPage2DSerch1::ShowModes()
{
    for (const ModeBox& box : kModeBoxes) CheckDlgButton(box.id, (m_nMode & box.bit) ? 1 : 0);
}

void CPage2DSerch1::OnModeBox(UINT nId)
{
    // The state is read after the click, so the boxes must toggle themselves. The message range
    // also takes in 5191, which has no entry and changes nothing. Bits without a box survive here,
    // whereas the all-on and all-off buttons overwrite the whole value.
    for (const ModeBox& box : kModeBoxes)
        if (box.id == int(nId)) m_nMode = IsDlgButtonChecked(box.id) ? (m_nMode | box.bit) : (m_nMode & ~box.bit);
}

void CPage2DSerch1::OnAllOn()
{
    m_nMode = kAllModes;
    ShowModes();
}

void CPage2DSerch1::OnAllOff()
{
    m_nMode = 0;
    ShowModes();
}

// The aperture typed is taken along; a box that fails keeps the page.
void CPage2DSerch1::OnOnce()
{
    if (!UpdateData(TRUE)) return;
    m_bOnce = 1;
    // Ends the sheet as OK does, so DoModal returns IDOK and EditCurrentSettings stores the values
    // of all three pages along with m_bOnce.
    if (CPropertySheet* sheet = GetSheet()) sheet->EndDialog(IDOK);
}

void CPage2DSerch1::OnRecall()
{
    SnapSettings read;
    // Starts from the page's own values, so whatever the read leaves alone stays as it is.
    read.mode = m_nMode;
    read.aperture = m_nArea;
    g_cDr2dObj.ReadSearchSettings(read);
    m_nMode = read.mode;
    m_nArea = read.aperture;
    ShowModes();
    UpdateData(FALSE);
}

void CPage2DSerch1::OnRegister()
{
    // Brings in the aperture only; m_nMode is already current from the clicks. An aperture outside
    // 0 to 999 stops the write.
    if (!UpdateData(TRUE)) return;
    SnapSettings written;
    written.mode = m_nMode;
    written.aperture = m_nArea;
    g_cDr2dObj.WriteSearchSettings(written, FALSE);
}

// ---- page 2: special targets

CPage2DSerch2::CPage2DSerch2() : CPropertyPage(1363) {}

BEGIN_MESSAGE_MAP(CPage2DSerch2, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4303, OnTargetBox)
END_MESSAGE_MAP()

BOOL CPage2DSerch2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (const ModeBox& box : kTargetBoxes) CheckDlgButton(box.id, (m_nTargets & box.bit) ? 1 : 0);
    return TRUE;
}

void CPage2DSerch2::OnTargetBox(UINT nId)
{
    for (const ModeBox& box : kTargetBoxes)
        if (box.id == int(nId))
            m_nTargets = IsDlgButtonChecked(box.id) ? (m_nTargets | box.bit) : (m_nTargets & ~box.bit);
}

// ---- page 3: cursor cross and snap preview

CPage2DSerch3::CPage2DSerch3() : CPropertyPage(1364) {}

BEGIN_MESSAGE_MAP(CPage2DSerch3, CPropertyPage)
    ON_BN_CLICKED(4302, UpdatePreviewControls)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

BOOL CPage2DSerch3::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(4701))) {
        // The range goes first because a trackbar limits its position to the range in force, which
        // is 0 to 100 by default.
        slider->SetRange(0, kSlowest);
        slider->SetLineSize(10);
        slider->SetPageSize(100);
        slider->SetTicFreq(100);
        slider->SetPos(kSlowest - m_nSpeed);
    }
    UpdatePreviewControls();
    return TRUE;
}

void CPage2DSerch3::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, 4401, m_nCrossType);
    DDX_Check(pDX, 4301, m_bCircle);
    DDX_Check(pDX, 4302, m_bNavi);
}

void CPage2DSerch3::UpdatePreviewControls()
{
    // Fetches the preview check before it is used. At start-up the base OnInitDialog has already
    // loaded the controls, so this reads the same values back.
    UpdateData(TRUE);
    for (int id : {4701, 4001, 4002})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_bNavi == 1 ? TRUE : FALSE);
}

void CPage2DSerch3::OnHScroll(UINT nSBCode, UINT, CWnd* pScrollBar)
{
    auto* slider = dynamic_cast<CSliderCtrl*>(pScrollBar);
    if (!slider || slider->GetDlgCtrlID() != 4701 || nSBCode > TB_ENDTRACK) return;
    // The slider is not part of DoDataExchange, so the delay is taken here at each movement.
    m_nSpeed = kSlowest - slider->GetPos();
}

// ---- the sheet

CSheet2DSerch::CSheet2DSerch(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
}

void CSheet2DSerch::EditCurrentSettings()
{
    CDr2dObj& obj = g_cDr2dObj;
    // Comes before the snap values are read, so that the pages start from the state it leaves. It
    // runs even if the user then cancels.
    obj.EndSnapOverride();
    SnapSettings& snap = obj.m_snap;
    m_page1.m_nMode = snap.mode;
    m_page1.m_nArea = snap.aperture;
    m_page2.m_nTargets = snap.targets;
    // The cursor type packs two settings: bit 1 is the cross type and 8 the circle. A value of 9
    // selects the second cross with the circle on, and is put together again as 1 + 8 after OK.
    m_page3.m_nCrossType = snap.cursorType & 1;
    m_page3.m_bCircle = (snap.cursorType & 8) ? 1 : 0;
    m_page3.m_bNavi = snap.preview;
    m_page3.m_nSpeed = snap.previewDelay;
    if (DoModal() != IDOK) return;
    // The old mode and aperture must be saved before the lines below overwrite them.
    obj.m_nSavedSnapMode = snap.mode;
    obj.m_nSavedAperture = snap.aperture;
    obj.m_bSnapOverride = m_page1.m_bOnce;
    snap.mode = m_page1.m_nMode;
    snap.aperture = m_page1.m_nArea;
    snap.targets = m_page2.m_nTargets;
    snap.cursorType = m_page3.m_nCrossType + (m_page3.m_bCircle ? 8 : 0);
    snap.preview = m_page3.m_bNavi;
    snap.previewDelay = m_page3.m_nSpeed;
}
