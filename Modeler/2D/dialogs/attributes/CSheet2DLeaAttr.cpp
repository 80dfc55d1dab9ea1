/*
 * Edits leader and balloon attributes on copies: the sheet loads the caller's values into its
 * pages' members, runs modally and copies them back on IDOK alone. The pages share one pattern, in
 * which the members are the truth and Refresh shows them, at creation and again at each
 * activation. Apply flags are not part of the data exchange; click handlers toggle the members and
 * enable the controls to match, so a flag and its box agree because Refresh sets the box first.
 * Recall and register pass through a whole settings record, and the page order fixed in the
 * constructor decides which page recall redraws.
 */
#include "CSheet2DLeaAttr.h"

#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DataExchange.h"
#include "2D/Dr2dFontList.h"

namespace {

constexpr int kFont = 4501;
constexpr int kShiftJis = 4305;
constexpr int kMarkKinds = 6;
constexpr int kShapes = 5;

// A value outside 0 to count - 1 clears the whole group: with count 6 and value 7 no k matches, so
// every button gets 0.
void CheckOneOf(CDialog& page, int first, int count, int value)
{
    for (int k = 0; k < count; ++k) page.CheckDlgButton(first + k, k == value ? 1 : 0);
}

// Identifiers without a control on the page are skipped.
void EnableRange(CWnd& page, int first, int count, int enable)
{
    for (int k = 0; k < count; ++k)
        if (CWnd* button = page.GetDlgItem(first + k)) button->EnableWindow(enable ? TRUE : FALSE);
}

void Enable(CWnd& page, int nID, int enable)
{
    if (CWnd* control = page.GetDlgItem(nID)) control->EnableWindow(enable ? TRUE : FALSE);
}

}  // namespace

// ---- text page

struct TextAttrLength {
    int edit;
    int box;
    // Pointers to members let one static table serve whichever page object applies them with
    // this->*.
    double CPage2DLeaTextAttr::*value;
    int CPage2DLeaTextAttr::*apply;
};
// Exchange, display, enabling and toggling all walk these rows, so a further length needs a row
// here and its box inside the message map's range. Box 4306 belongs to the font and has no row.
static const TextAttrLength kTextLengths[] = {
    {4101, 4307, &CPage2DLeaTextAttr::m_dStrHight, &CPage2DLeaTextAttr::m_bApplyStrHeight},
    {4102, 4308, &CPage2DLeaTextAttr::m_dStrWidth, &CPage2DLeaTextAttr::m_bApplyStrWidth},
    {4103, 4309, &CPage2DLeaTextAttr::m_dStrPitch, &CPage2DLeaTextAttr::m_bApplyStrPitch},
    {4104, 4310, &CPage2DLeaTextAttr::m_dStrOffset, &CPage2DLeaTextAttr::m_bApplyStrOffset},
};

CPage2DLeaTextAttr::CPage2DLeaTextAttr() : CPropertyPage(1592) {}

BEGIN_MESSAGE_MAP(CPage2DLeaTextAttr, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4306, 4310, OnApply)
    ON_BN_CLICKED(kShiftJis, OnShiftJis)
END_MESSAGE_MAP()

BOOL CPage2DLeaTextAttr::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Refresh();
    return TRUE;
}

// Recall changes the members of a page that is not in front without redrawing it, so the values
// are shown afresh on each activation.
BOOL CPage2DLeaTextAttr::OnSetActive()
{
    const BOOL bActive = CPropertyPage::OnSetActive();
    Refresh();
    return bActive;
}

void CPage2DLeaTextAttr::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (const TextAttrLength& f : kTextLengths) DDX_MeasuredNumber(pDX, f.edit, this->*f.value);
    DDX_Check(pDX, 4302, m_nBold);
    DDX_Check(pDX, 4303, m_nItalic);
    // The face is only read here; showing it is left to FillFonts, which has to rebuild the list
    // first.
    if (pDX->m_bSaveAndValidate) {
        CString face;
        DDX_CBString(pDX, kFont, face);
        // When m_strFont is not in the list, nothing is selected and the text is empty; keeping
        // the member then preserves a font this list does not offer.
        if (!face.IsEmpty()) m_strFont = face;
    }
}

void CPage2DLeaTextAttr::Refresh()
{
    for (const TextAttrLength& f : kTextLengths) {
        SetDlgItemText(f.edit, Dr2dLengthText(this->*f.value).c_str());
        CheckDlgButton(f.box, this->*f.apply ? 1 : 0);
    }
    CheckDlgButton(4302, UINT(m_nBold));
    CheckDlgButton(4303, UINT(m_nItalic));
    FillFonts();
    CheckDlgButton(kShiftJis, UINT(m_nShiftJis));
    CheckDlgButton(4306, m_bApplyFont ? 1 : 0);
    EnableByFlags();
}

void CPage2DLeaTextAttr::FillFonts()
{
    // Only 1 narrows the list; a mixed switch (2) offers all faces, as 0 does.
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(kFont))) FillDr2dFontList(*fonts, m_nShiftJis == 1, m_strFont);
}

void CPage2DLeaTextAttr::EnableByFlags()
{
    Enable(*this, kFont, m_bApplyFont);
    for (const TextAttrLength& f : kTextLengths) Enable(*this, f.edit, this->*f.apply);
}

void CPage2DLeaTextAttr::OnApply(UINT nID)
{
    // The identifier matches either the font box or one table row, so one click flips exactly one
    // flag.
    if (nID == 4306) m_bApplyFont = !m_bApplyFont;
    for (const TextAttrLength& f : kTextLengths)
        if (int(nID) == f.box) this->*f.apply = !(this->*f.apply);
    EnableByFlags();
}

// A mixed switch turns off.
void CPage2DLeaTextAttr::OnShiftJis()
{
    // Only 0 leads to 1; both 1 and 2 lead to 0, so the mixed state cannot be reached again by
    // clicking.
    m_nShiftJis = m_nShiftJis == 0 ? 1 : 0;
    CheckDlgButton(kShiftJis, UINT(m_nShiftJis));
    // The switch decides which faces are offered, so the list is rebuilt at once.
    FillFonts();
}

// ---- mark page

CPage2DLeaMarkAttr::CPage2DLeaMarkAttr() : CPropertyPage(1593) {}

// Both ranges are turned into indexes by subtraction in the handlers, so the identifiers must stay
// consecutive and in the order of the values they stand for.
BEGIN_MESSAGE_MAP(CPage2DLeaMarkAttr, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4303, OnApply)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4406, OnType)
END_MESSAGE_MAP()

BOOL CPage2DLeaMarkAttr::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CheckOneOf(*this, 4401, kMarkKinds, m_nType);
    Refresh();
    return TRUE;
}

BOOL CPage2DLeaMarkAttr::OnSetActive()
{
    const BOOL bActive = CPropertyPage::OnSetActive();
    Refresh();
    return bActive;
}

void CPage2DLeaMarkAttr::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_MeasuredNumber(pDX, 4101, m_dArrow);
    DDX_MeasuredNumber(pDX, 4102, m_dCircle);
}

void CPage2DLeaMarkAttr::Refresh()
{
    SetDlgItemText(4101, Dr2dLengthText(m_dArrow).c_str());
    SetDlgItemText(4102, Dr2dLengthText(m_dCircle).c_str());
    CheckOneOf(*this, 4401, kMarkKinds, m_nType);
    CheckDlgButton(4301, m_bApplyArrow ? 1 : 0);
    CheckDlgButton(4302, m_bApplyCircle ? 1 : 0);
    CheckDlgButton(4303, m_bApplyType ? 1 : 0);
    Enable(*this, 4101, m_bApplyArrow);
    Enable(*this, 4102, m_bApplyCircle);
    EnableRange(*this, 4401, kMarkKinds, m_bApplyType);
}

void CPage2DLeaMarkAttr::OnApply(UINT nID)
{
    // The order follows the boxes 4301 to 4303: a click on 4302 gives index 1, the circle flag.
    // The message map's range keeps the index within 0 to 2.
    int* flags[] = {&m_bApplyArrow, &m_bApplyCircle, &m_bApplyType};
    int& flag = *flags[nID - 4301];
    flag = !flag;
    Enable(*this, 4101, m_bApplyArrow);
    Enable(*this, 4102, m_bApplyCircle);
    EnableRange(*this, 4401, kMarkKinds, m_bApplyType);
}

void CPage2DLeaMarkAttr::OnType(UINT nID)
{
    // Button 4403, for example, stores kind 2; CheckOneOf does the reverse when showing.
    m_nType = int(nID) - 4401;
}

// ---- balloon page

CPage2DLeaBalAttr::CPage2DLeaBalAttr() : CPropertyPage(1594) {}

BEGIN_MESSAGE_MAP(CPage2DLeaBalAttr, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4405, OnShape)
    ON_BN_CLICKED(4301, OnSizeByValue)
    ON_BN_CLICKED(4302, OnApplyShape)
END_MESSAGE_MAP()

BOOL CPage2DLeaBalAttr::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CheckOneOf(*this, 4401, kShapes, m_nShape);
    CheckDlgButton(4301, m_bSizeByValue ? 1 : 0);
    Refresh();
    // Comes after the box and the size are shown, because it reads both back before it enables the
    // size box.
    OnSizeByValue();
    return TRUE;
}

BOOL CPage2DLeaBalAttr::OnSetActive()
{
    const BOOL bActive = CPropertyPage::OnSetActive();
    Refresh();
    return bActive;
}

void CPage2DLeaBalAttr::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, 4301, m_bSizeByValue);
    DDX_MeasuredNumber(pDX, 4101, m_dSize);
}

void CPage2DLeaBalAttr::Refresh()
{
    SetDlgItemText(4101, Dr2dLengthText(m_dSize).c_str());
    CheckDlgButton(4302, m_bApplyShape ? 1 : 0);
    EnableRange(*this, 4401, kShapes, m_bApplyShape);
}

void CPage2DLeaBalAttr::OnShape(UINT nID)
{
    m_nShape = int(nID) - 4401;
}

void CPage2DLeaBalAttr::OnApplyShape()
{
    m_bApplyShape = !m_bApplyShape;
    EnableRange(*this, 4401, kShapes, m_bApplyShape);
}

void CPage2DLeaBalAttr::OnSizeByValue()
{
    // If the exchange fails, the size box keeps its present enabled state.
    if (!UpdateData(TRUE)) return;
    // A mixed box (2) disables the size just as a cleared one does.
    Enable(*this, 4101, m_bSizeByValue == 1);
}

// ---- the sheet

BEGIN_MESSAGE_MAP(CSheet2DLeaAttr, CDr2dSheet)
    ON_BN_CLICKED(IDHELP, OnReference)
END_MESSAGE_MAP()

CSheet2DLeaAttr::CSheet2DLeaAttr(UINT nIDCaption, CWnd* pParentWnd, int balloon, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParentWnd, iSelectPage, true), m_nBalloon(balloon)
{
    // The base class was asked to keep Apply and Help; this takes Apply away again and leaves Help
    // for the reference button.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The base class reads this and the caption below in OnInitDialog, so both must be set before
    // the sheet runs.
    m_bInitialValues = true;
    m_pszReference = "属性参照";
    // OnRecall relies on this order: index 0 is the text page and index 1 the mark page.
    AddPage(&m_textPage);
    AddPage(&m_markPage);
    if (m_nBalloon) AddPage(&m_balloonPage);
}

// withShiftJis is false for recall, which leaves the page's switch as the user set it.
void CSheet2DLeaAttr::PutIntoPages(const tagLeaderAttr& attr, bool withShiftJis)
{
    m_textPage.m_dStrHight = attr.PickUpStrHight;
    m_textPage.m_dStrWidth = attr.PickUpStrWidth;
    m_textPage.m_dStrPitch = attr.PickUpStrPitch;
    m_textPage.m_dStrOffset = attr.PickUpStrOffset;
    m_textPage.m_nBold = attr.PickUpBold;
    m_textPage.m_nItalic = attr.PickUpItalic;
    m_textPage.m_strFont = attr.PickUpFont;
    if (withShiftJis) m_textPage.m_nShiftJis = attr.PickUpShiftJis;
    m_markPage.m_dArrow = attr.PickUpArrow;
    m_markPage.m_dCircle = attr.PickUpCircle;
    m_markPage.m_nType = attr.PickUpType;
}

// Copies every shown field whatever its apply flag, and a mixed 2 as it stands; callers must
// consult the flags or replace the 2 themselves.
void CSheet2DLeaAttr::TakeFromPages(tagLeaderAttr& attr) const
{
    attr.PickUpStrHight = m_textPage.m_dStrHight;
    attr.PickUpStrWidth = m_textPage.m_dStrWidth;
    attr.PickUpStrPitch = m_textPage.m_dStrPitch;
    attr.PickUpStrOffset = m_textPage.m_dStrOffset;
    attr.PickUpBold = m_textPage.m_nBold;
    attr.PickUpItalic = m_textPage.m_nItalic;
    attr.PickUpFont = m_textPage.m_strFont;
    attr.PickUpShiftJis = m_textPage.m_nShiftJis;
    attr.PickUpArrow = m_markPage.m_dArrow;
    attr.PickUpCircle = m_markPage.m_dCircle;
    attr.PickUpType = m_markPage.m_nType;
}

int CSheet2DLeaAttr::EditAttributes(tagLeaderAttr& attr, int& shape, int& sizeByValue, double& size)
{
    PutIntoPages(attr, true);
    if (m_nBalloon) {
        m_balloonPage.m_nShape = shape;
        m_balloonPage.m_bSizeByValue = sizeByValue;
        m_balloonPage.m_dSize = size;
    }
    const int result = int(DoModal());
    // On any other result the caller's arguments stay as passed, even if page members were changed
    // meanwhile.
    if (result != IDOK) return result;
    TakeFromPages(attr);
    if (m_nBalloon) {
        shape = m_balloonPage.m_nShape;
        sizeByValue = m_balloonPage.m_bSizeByValue;
        size = m_balloonPage.m_dSize;
    }
    return result;
}

// Ending with IDCANCEL makes EditAttributes copy nothing back; the flag tells this apart from an
// ordinary cancel.
void CSheet2DLeaAttr::OnReference()
{
    m_bReferenceRequested = 1;
    EndDialog(IDCANCEL);
}

// The text and mark pages from the section; the apply flags, the Shift-JIS switch and the balloon page stay.
void CSheet2DLeaAttr::OnRecall()
{
    tagLeaderAttr read;
    g_cDr2dObj.ReadPickupSettings(read);
    PutIntoPages(read, false);
    // Only the page in front is redrawn; the other one catches up in its OnSetActive.
    const int active = GetActiveIndex();
    if (active == 0) {
        m_textPage.UpdateData(FALSE);
        m_textPage.Refresh();
    } else if (active == 1) {
        m_markPage.UpdateData(FALSE);
        m_markPage.Refresh();
    }
}

// The text and mark pages' values over the section, whatever their apply flags; a yes/no switch left mixed and
// the decimals keep what the section holds.
void CSheet2DLeaAttr::OnRegister()
{
    CPropertyPage* active = GetActivePage();
    // Text still in the active page's boxes reaches the members first; if it is refused, nothing
    // is written.
    if (active && active->IsMade() && !active->UpdateData(TRUE)) return;
    tagLeaderAttr record;
    g_cDr2dObj.ReadPickupSettings(record);
    // TakeFromPages overwrites the record, so the stored switches are kept aside for the mixed
    // case: a page value of 2 over a stored 1 writes 1.
    const tagLeaderAttr held = record;
    TakeFromPages(record);
    if (record.PickUpBold == 2) record.PickUpBold = held.PickUpBold;
    if (record.PickUpItalic == 2) record.PickUpItalic = held.PickUpItalic;
    if (record.PickUpShiftJis == 2) record.PickUpShiftJis = held.PickUpShiftJis;
    g_cDr2dObj.WritePickupSettings(record);
}
