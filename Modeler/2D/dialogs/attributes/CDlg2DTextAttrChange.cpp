#include "CDlg2DTextAttrChange.h"

#include "2D/CDR2D_Text.h"
#include "Controls.h"
#include "2D/Dr2dSheet.h"

#include <cmath>

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kTolerance = 1e-6;

constexpr int kFont = 4501;
constexpr int kShiftJis = 4306;
constexpr int kVertical = 4304;
constexpr int kBold = 4307;
constexpr int kItalic = 4308;

struct ApplyBox {
    int box;
    int control;
    int CDlg2DTextAttrChange::*flag;
};
const ApplyBox kApplyBoxes[] = {
    {4301, 4101, &CDlg2DTextAttrChange::m_bApplyHeight}, {4302, 4102, &CDlg2DTextAttrChange::m_bApplyWidth},
    {4303, 4103, &CDlg2DTextAttrChange::m_bApplyPitch},  {4305, kFont, &CDlg2DTextAttrChange::m_bApplyFont},
    {4309, 4104, &CDlg2DTextAttrChange::m_bApplyAngle},
};

// A yes/no value that stays 2 (mixed) or takes the other's when they differ.
void Merge(int& value, int other)
{
    if (value != other) value = 2;
}

}  // namespace

CDlg2DTextAttrChange::CDlg2DTextAttrChange(CWnd* pParent) : CDr2dTextValuesDialog(1368, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DTextAttrChange, CDr2dTextValuesDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4303, OnApply)
    ON_CONTROL_RANGE(BN_CLICKED, 4305, 4305, OnApply)
    ON_CONTROL_RANGE(BN_CLICKED, 4309, 4309, OnApply)
    ON_BN_CLICKED(4306, OnShiftJis)
    ON_BN_CLICKED(5309, OnReselect)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

void CDlg2DTextAttrChange::FillFromTexts(const std::vector<CDR2D_Text*>& texts, double drawingScale)
{
    if (texts.empty()) return;
    const TextSettings& settings = g_cDr2dObj.m_text;
    const CDR2D_Text& first = *texts.front();
    m_dHeight = first.GetCharHeight() / drawingScale;
    m_dWidth = first.GetCharWidth() / drawingScale;
    m_dPitch = first.GetCharSpacing() / drawingScale;
    m_dAngle = first.GetAngle() * kRadiansToDegrees;
    m_strFont = first.GetFontName();
    m_bVertical = first.IsVertical() ? 1 : 0;
    m_bBold = first.IsBold() ? 1 : 0;
    m_bItalic = first.IsItalic() ? 1 : 0;
    m_bShiftJisOnly = settings.shiftJis;
    m_bApplyHeight = m_bApplyWidth = m_bApplyPitch = m_bApplyFont = m_bApplyAngle = 1;
    for (std::size_t i = 1; i < texts.size(); ++i) {
        const CDR2D_Text& other = *texts[i];
        const struct {
            double value;
            double& shown;
            double setting;
            int& apply;
        } lengths[] = {
            {other.GetCharHeight() / drawingScale, m_dHeight, settings.height, m_bApplyHeight},
            {other.GetCharWidth() / drawingScale, m_dWidth, settings.width, m_bApplyWidth},
            {other.GetCharSpacing() / drawingScale, m_dPitch, settings.pitch, m_bApplyPitch},
            {other.GetAngle() * kRadiansToDegrees, m_dAngle, settings.angle * kRadiansToDegrees, m_bApplyAngle},
        };
        for (const auto& f : lengths)
            if (f.apply && std::fabs(f.value - f.shown) > kTolerance) {
                f.shown = f.setting;
                f.apply = 0;
            }
        if (m_bApplyFont && other.GetFontName() != m_strFont) {
            m_strFont = settings.font;
            m_bApplyFont = 0;
        }
        Merge(m_bVertical, other.IsVertical() ? 1 : 0);
        Merge(m_bBold, other.IsBold() ? 1 : 0);
        Merge(m_bItalic, other.IsItalic() ? 1 : 0);
    }
}

void CDlg2DTextAttrChange::ApplyTo(CDR2D_Text& text, double drawingScale) const
{
    const double height = m_bApplyHeight ? m_dHeight * drawingScale : text.GetCharHeight();
    const double width = m_bApplyWidth ? m_dWidth * drawingScale : text.GetCharWidth();
    const double pitch = m_bApplyPitch ? m_dPitch * drawingScale : text.GetCharSpacing();
    const double angle = m_bApplyAngle ? m_dAngle * kDegreesToRadians : text.GetAngle();
    const int vertical = m_bVertical == 2 ? text.IsVertical() : m_bVertical;
    const int bold = m_bBold == 2 ? text.IsBold() : m_bBold;
    const int italic = m_bItalic == 2 ? text.IsItalic() : m_bItalic;
    const CString font = m_bApplyFont ? m_strFont : text.GetFontName();
    const int secondVertical = text.GetSecondVertical();
    text.Set(*text.GetString(), height, width, pitch, angle, vertical, bold, italic, text.GetOrigin(), font);
    if (m_bVertical == 2) text.SetSecondVertical(secondVertical);
    else if (!vertical) text.SetSecondVertical(0);
}

void CDlg2DTextAttrChange::Refresh()
{
    ShowValues();
    CheckDlgButton(kShiftJis, m_bShiftJisOnly ? 1 : 0);
    CheckDlgButton(kVertical, UINT(m_bVertical));
    CheckDlgButton(kBold, UINT(m_bBold));
    CheckDlgButton(kItalic, UINT(m_bItalic));
    for (const ApplyBox& a : kApplyBoxes) CheckDlgButton(a.box, this->*a.flag ? 1 : 0);
    EnableByFlags();
}

void CDlg2DTextAttrChange::EnableByFlags()
{
    for (const ApplyBox& a : kApplyBoxes)
        if (CWnd* control = GetDlgItem(a.control)) control->EnableWindow(this->*a.flag ? TRUE : FALSE);
}

void CDlg2DTextAttrChange::ReadChecks()
{
    for (const ApplyBox& a : kApplyBoxes) this->*a.flag = IsDlgButtonChecked(a.box) ? 1 : 0;
    m_bShiftJisOnly = IsDlgButtonChecked(kShiftJis) ? 1 : 0;
    m_bVertical = int(IsDlgButtonChecked(kVertical));
    m_bBold = int(IsDlgButtonChecked(kBold));
    m_bItalic = int(IsDlgButtonChecked(kItalic));
}

void CDlg2DTextAttrChange::OnApply(UINT nID)
{
    for (const ApplyBox& a : kApplyBoxes)
        if (int(nID) == a.box) this->*a.flag = !(this->*a.flag);
    EnableByFlags();
}

void CDlg2DTextAttrChange::OnShiftJis()
{
    ToggleShiftJis();
}

void CDlg2DTextAttrChange::OnReselect()
{
    m_bReselect = 1;
    EndDialog(IDCANCEL);
}

void CDlg2DTextAttrChange::OnOK()
{
    ReadChecks();
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDlg2DTextAttrChange::OnRecall()
{
    TextSettings read;
    GetTextValues(read);
    g_cDr2dObj.ReadTextSettings(read);
    SetTextValues(read);
    Refresh();
}

// The shown values over what the sections hold; a yes/no box left mixed, and the angle mode this dialog does
// not show, keep the sections' values.
void CDlg2DTextAttrChange::OnRegister()
{
    if (!UpdateData(TRUE)) return;
    ReadChecks();
    TextSettings written = g_cDr2dObj.m_text;
    g_cDr2dObj.ReadTextSettings(written);
    const TextSettings held = written;
    GetTextValues(written);
    if (m_bVertical == 2) written.vertical = held.vertical;
    if (m_bBold == 2) written.bold = held.bold;
    if (m_bItalic == 2) written.italic = held.italic;
    g_cDr2dObj.WriteTextSettings(written);
}
