// CDr2dTextValuesDialog: what the text dialogs share: the character height, width, pitch and angle (degrees) in
// 4101-4104, the font list 4501 (Shift-JIS faces only when asked), the writing direction, bold and italic, and
// their exchange with the text settings.
#pragma once

#include "2D/CDr2dObj.h"
#include "Dialog.h"

class CDr2dTextValuesDialog : public CDialog {
public:
    // The members from the text settings (the angle in degrees) and back; the angle mode is the dialog's own.
    void SetTextValues(const TextSettings& text);
    void GetTextValues(TextSettings& text) const;

    double m_dHeight = 0.0;
    double m_dWidth = 0.0;
    double m_dPitch = 0.0;
    double m_dAngle = 0.0;   // degrees
    CString m_strFont;
    int m_bShiftJisOnly = 1;
    int m_bVertical = 0;
    int m_bBold = 0;
    int m_bItalic = 0;

protected:
    CDr2dTextValuesDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

    // Placed as the 2D dialogs are, then shown through Refresh.
    BOOL OnInitDialog() override;
    // Only takes: the boxes are shown by Refresh.
    void DoDataExchange(CDataExchange* pDX) override;
    virtual void Refresh() = 0;
    // The lengths and the angle into their boxes, the font list filled.
    void ShowValues();
    void FillFonts();
    void ToggleShiftJis();
};
