/*
 * Carries text values between the settings, the dialog's members and its controls. SetTextValues
 * fills the members, a derived Refresh shows them, usually with ShowValues, and the data exchange
 * takes edits back before GetTextValues hands them on. Angles are radians in the settings and
 * degrees in the members.
 */
#include "Dr2dTextValuesDialog.h"

#include "Controls.h"
#include "DataExchange.h"
#include "2D/Dr2dFontList.h"
#include "2D/Dr2dSheet.h"

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr int kFontList = 4501;

}  // namespace

void CDr2dTextValuesDialog::SetTextValues(const TextSettings& text)
{
    m_dHeight = text.height;
    m_dWidth = text.width;
    m_dPitch = text.pitch;
    // A quarter turn, 1.570796 in the settings, becomes 90 here; GetTextValues turns it back.
    m_dAngle = text.angle * kRadiansToDegrees;
    m_strFont = text.font;
    m_bShiftJisOnly = text.shiftJis;
    m_bVertical = text.vertical;
    m_bBold = text.bold;
    m_bItalic = text.italic;
}

void CDr2dTextValuesDialog::GetTextValues(TextSettings& text) const
{
    text.height = m_dHeight;
    text.width = m_dWidth;
    text.pitch = m_dPitch;
    text.angle = m_dAngle * kDegreesToRadians;
    text.font = m_strFont;
    text.shiftJis = m_bShiftJisOnly;
    text.vertical = m_bVertical;
    text.bold = m_bBold;
    text.italic = m_bItalic;
}

BOOL CDr2dTextValuesDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    Refresh();
    return TRUE;
}

void CDr2dTextValuesDialog::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) return;
    // A box whose text still matches its member is not parsed, so digits beyond the shown decimals
    // survive.
    DDX_MeasuredNumber(pDX, 4101, m_dHeight);
    DDX_MeasuredNumber(pDX, 4102, m_dWidth);
    DDX_MeasuredNumber(pDX, 4103, m_dPitch);
    DDX_MeasuredNumber(pDX, 4104, m_dAngle);
    CString face;
    DDX_CBString(pDX, kFontList, face);
    // With no face selected the text is empty, and the previous font is kept.
    if (!face.IsEmpty()) m_strFont = face;
}

void CDr2dTextValuesDialog::ShowValues()
{
    SetDlgItemText(4101, Dr2dLengthText(m_dHeight).c_str());
    SetDlgItemText(4102, Dr2dLengthText(m_dWidth).c_str());
    SetDlgItemText(4103, Dr2dLengthText(m_dPitch).c_str());
    SetDlgItemText(4104, Dr2dLengthText(m_dAngle).c_str());
    FillFonts();
}

void CDr2dTextValuesDialog::FillFonts()
{
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(kFontList)))
        FillDr2dFontList(*fonts, m_bShiftJisOnly == 1, m_strFont);
}

void CDr2dTextValuesDialog::ToggleShiftJis()
{
    // Any nonzero state, including a mixed 2, turns to 0.
    m_bShiftJisOnly = m_bShiftJisOnly ? 0 : 1;
    FillFonts();
}
