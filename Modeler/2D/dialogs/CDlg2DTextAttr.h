// CDlg2DTextAttr: the character height, width, pitch and angle (degrees), font, writing direction, bold
// and italic of new texts, or of the text being edited, with the text settings' recall and register.
#pragma once

#include "CDr2dObj.h"
#include "Dialog.h"

class CDlg2DTextAttr : public CDialog {
public:
    explicit CDlg2DTextAttr(CWnd* pParent = nullptr);

    // The members from the text settings (the angle in degrees) and back.
    void SetValues(const TextSettings& text);
    void GetValues(TextSettings& text) const;
    // Runs over the live text settings; on IDOK every one takes its member.
    int EditCurrentSettings();

    double m_dHeight = 0.0;
    double m_dWidth = 0.0;
    double m_dPitch = 0.0;
    double m_dAngle = 0.0;   // degrees
    CString m_strFont;
    int m_bShiftJisOnly = 1;
    int m_nAngleFlag = 0;    // 1: the angle is picked on the drawing
    int m_bVertical = 0;
    int m_bBold = 0;
    int m_bItalic = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void Refresh();
    void FillFonts();
    void ReadChecks();
    void OnAnglePicked();
    void OnAngleTyped();
    void OnShiftJis();
    void OnVertical();
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()
};
