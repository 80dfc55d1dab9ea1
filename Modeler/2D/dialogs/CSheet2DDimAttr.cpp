#include "CSheet2DDimAttr.h"

#include "2D/CDr2dObj.h"
#include "DataExchange.h"
#include "2D/Dr2dFontList.h"
#include "Helper.h"

namespace {

constexpr int kFont = 4501;
constexpr int kFontBox = 4306;
constexpr int kShiftJis = 4305;

using Length = CPage2DDimAttr::Length;
using Switch = CPage2DDimAttr::Switch;
using Marks = CPage2DDimAttr::Marks;

const Length kTextLengths[] = {
    {4101, 4307, &tagDimAttr::StrHeight, &DimAttrApply::StrHeight},
    {4102, 4308, &tagDimAttr::StrWidth, &DimAttrApply::StrWidth},
    {4103, 4309, &tagDimAttr::StrPitch, &DimAttrApply::StrPitch},
    {4104, 4310, &tagDimAttr::StrOffset, &DimAttrApply::StrOffset},
};
const Switch kTextSwitches[] = {{4302, &tagDimAttr::Bold}, {4303, &tagDimAttr::Italic}};

const Length kMarkLengths[] = {
    {4101, 4304, &tagDimAttr::MarkCircle, &DimAttrApply::MarkCircle},
    {4102, 4305, &tagDimAttr::MarkArrow, &DimAttrApply::MarkArrow},
    {4103, 4306, &tagDimAttr::MarkLine, &DimAttrApply::MarkLine},
    {4104, 4307, &tagDimAttr::MarkSlant, &DimAttrApply::MarkSlant},
};
const Marks kMarkGroups[] = {
    {4401, 4301, &tagDimAttr::StartMarkType, &DimAttrApply::StartMarkType},
    {4409, 4302, &tagDimAttr::EndMarkType, &DimAttrApply::EndMarkType},
    {4417, 4303, &tagDimAttr::InsideMarkType, &DimAttrApply::InsideMarkType},
};

const Length kOtherLengths[] = {
    {4101, 4304, &tagDimAttr::TopDistance, &DimAttrApply::TopDistance},
    {4102, 4305, &tagDimAttr::LegDistance, &DimAttrApply::LegDistance},
    {4103, 4306, &tagDimAttr::LeftLength, &DimAttrApply::LeftLength},
    {4104, 4307, &tagDimAttr::RightLength, &DimAttrApply::RightLength},
    {4105, 4308, &tagDimAttr::DimPitch, &DimAttrApply::DimPitch},
};
const Switch kOtherSwitches[] = {
    {4301, &tagDimAttr::StartPickLine}, {4302, &tagDimAttr::EndPickLine}, {4303, &tagDimAttr::InsidePickLine}};

// The fields the pages show, from one record into another.
void CopyShownFields(const tagDimAttr& from, tagDimAttr& to)
{
    for (std::span<const Length> table : {std::span<const Length>(kTextLengths), std::span<const Length>(kMarkLengths),
                                          std::span<const Length>(kOtherLengths)})
        for (const Length& f : table) to.*f.value = from.*f.value;
    for (const Switch& f : kTextSwitches) to.*f.value = from.*f.value;
    for (const Switch& f : kOtherSwitches) to.*f.value = from.*f.value;
    for (const Marks& f : kMarkGroups) to.*f.value = from.*f.value;
    to.Font = from.Font;
    to.ShiftJis = from.ShiftJis;
}

}   // namespace

// ---- pages

BEGIN_MESSAGE_MAP(CPage2DDimAttr, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4310, OnBox)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4424, OnMark)
END_MESSAGE_MAP()

CPage2DDimAttr::CPage2DDimAttr(UINT nTemplate, tagDimAttr* pAttr, DimAttrApply* pApply,
                               std::span<const Length> lengths, std::span<const Switch> switches,
                               std::span<const Marks> marks, bool bFont)
    : CPropertyPage(nTemplate), m_pAttr(pAttr), m_pApply(pApply), m_lengths(lengths), m_switches(switches),
      m_marks(marks), m_bFont(bFont)
{
}

CPage2DDimTextAttr::CPage2DDimTextAttr(tagDimAttr* pAttr, DimAttrApply* pApply)
    : CPage2DDimAttr(1589, pAttr, pApply, kTextLengths, kTextSwitches, {}, true)
{
}

CPage2DDimMarkAttr::CPage2DDimMarkAttr(tagDimAttr* pAttr, DimAttrApply* pApply)
    : CPage2DDimAttr(1590, pAttr, pApply, kMarkLengths, {}, kMarkGroups, false)
{
}

CPage2DDimOtherAttr::CPage2DDimOtherAttr(tagDimAttr* pAttr, DimAttrApply* pApply)
    : CPage2DDimAttr(1591, pAttr, pApply, kOtherLengths, kOtherSwitches, {}, false)
{
}

void CPage2DDimAttr::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (const Length& f : m_lengths) DDX_Text(pDX, f.edit, m_pAttr->*f.value);
    for (const Switch& f : m_switches) DDX_Check(pDX, f.box, m_pAttr->*f.value);
    if (m_bFont && pDX->m_bSaveAndValidate) DDX_CBString(pDX, kFont, m_pAttr->Font);
}

BOOL CPage2DDimAttr::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    Refresh();
    return TRUE;
}

BOOL CPage2DDimAttr::OnSetActive()
{
    const BOOL bActive = CPropertyPage::OnSetActive();
    Refresh();
    return bActive;
}

void CPage2DDimAttr::Refresh()
{
    const int decimals = g_cDr2dObj.GetDisplayDecimals();
    for (const Length& f : m_lengths) {
        SetDlgItemText(f.edit, FormatString("%0.*f", decimals, m_pAttr->*f.value).c_str());
        CheckDlgButton(f.box, m_pApply->*f.apply ? BST_CHECKED : BST_UNCHECKED);
    }
    for (const Switch& f : m_switches) CheckDlgButton(f.box, UINT(m_pAttr->*f.value));
    for (const Marks& f : m_marks) {
        const int kind = m_pAttr->*f.value;
        CheckRadioButton(f.first, f.first + 7, f.first + (kind >= 0 && kind <= 7 ? kind : 0));
        CheckDlgButton(f.box, m_pApply->*f.apply ? BST_CHECKED : BST_UNCHECKED);
    }
    if (m_bFont) {
        FillDr2dFontList(*static_cast<CComboBox*>(GetDlgItem(kFont)), m_pAttr->ShiftJis == 1, m_pAttr->Font);
        CheckDlgButton(kShiftJis, m_pAttr->ShiftJis == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(kFontBox, m_pApply->Font ? BST_CHECKED : BST_UNCHECKED);
    }
    EnableByFlags();
}

void CPage2DDimAttr::EnableByFlags()
{
    for (const Length& f : m_lengths) GetDlgItem(f.edit)->EnableWindow(m_pApply->*f.apply);
    for (const Marks& f : m_marks)
        for (int nID = f.first; nID <= f.first + 7; ++nID) GetDlgItem(nID)->EnableWindow(m_pApply->*f.apply);
    if (m_bFont) GetDlgItem(kFont)->EnableWindow(m_pApply->Font);
}

void CPage2DDimAttr::OnBox(UINT nID)
{
    for (const Length& f : m_lengths)
        if (int(nID) == f.box) m_pApply->*f.apply = !(m_pApply->*f.apply);
    for (const Marks& f : m_marks)
        if (int(nID) == f.box) m_pApply->*f.apply = !(m_pApply->*f.apply);
    if (m_bFont && nID == kFontBox) m_pApply->Font = !m_pApply->Font;
    if (m_bFont && nID == kShiftJis) {
        m_pAttr->ShiftJis = m_pAttr->ShiftJis == 1 ? 0 : 1;
        FillDr2dFontList(*static_cast<CComboBox*>(GetDlgItem(kFont)), m_pAttr->ShiftJis == 1, m_pAttr->Font);
    }
    EnableByFlags();
}

void CPage2DDimAttr::OnMark(UINT nID)
{
    for (const Marks& f : m_marks)
        if (int(nID) >= f.first && int(nID) <= f.first + 7) m_pAttr->*f.value = int(nID) - f.first;
}

// ---- sheet

BEGIN_MESSAGE_MAP(CSheet2DDimAttr, CDr2dSheet)
    ON_BN_CLICKED(IDHELP, OnReference)
END_MESSAGE_MAP()

CSheet2DDimAttr::CSheet2DDimAttr(UINT nIDCaption, CWnd* pParent, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParent, iSelectPage, true), m_textPage(&m_attr, &m_apply),
      m_markPage(&m_attr, &m_apply), m_otherPage(&m_attr, &m_apply)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_bInitialValues = true;
    m_pszReference = "属性参照";
    AddPage(&m_textPage);
    AddPage(&m_markPage);
    AddPage(&m_otherPage);
}

int CSheet2DDimAttr::EditAttributes(tagDimAttr& attr)
{
    m_attr = attr;
    const int result = int(DoModal());
    if (result == IDOK) CopyShownFields(m_attr, attr);
    return result;
}

CPage2DDimAttr* CSheet2DDimAttr::ActiveAttrPage() const
{
    return static_cast<CPage2DDimAttr*>(GetActivePage());
}

void CSheet2DDimAttr::OnReference()
{
    m_bReferenceRequested = 1;
    EndDialog(IDCANCEL);
}

void CSheet2DDimAttr::OnRecall()
{
    tagDimAttr recalled;
    g_cDr2dObj.ReadDimensionSettings(recalled);
    CopyShownFields(recalled, m_attr);
    ActiveAttrPage()->UpdateData(FALSE);
    ActiveAttrPage()->Refresh();
}

void CSheet2DDimAttr::OnRegister()
{
    if (!ActiveAttrPage()->UpdateData(TRUE)) return;
    tagDimAttr record;
    g_cDr2dObj.ReadDimensionSettings(record);
    const tagDimAttr held = record;
    CopyShownFields(m_attr, record);
    // A yes/no field left mixed keeps what the section holds.
    for (std::span<const Switch> table : {std::span<const Switch>(kTextSwitches), std::span<const Switch>(kOtherSwitches)})
        for (const Switch& f : table)
            if (record.*f.value == 2) record.*f.value = held.*f.value;
    g_cDr2dObj.WriteDimensionSettings(record);
}
