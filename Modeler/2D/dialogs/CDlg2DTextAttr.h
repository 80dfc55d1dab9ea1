// CDlg2DTextAttr: the character height, width, pitch and angle (degrees), font, writing direction, bold
// and italic of new texts, or of the text being edited, with the text settings' recall and register.
#pragma once

#include "Dr2dTextValuesDialog.h"

class CDlg2DTextAttr : public CDr2dTextValuesDialog {
public:
    explicit CDlg2DTextAttr(CWnd* pParent = nullptr);

    // The members from the text settings (the angle in degrees) and back.
    void SetValues(const TextSettings& text);
    void GetValues(TextSettings& text) const;
    // Runs over the live text settings; on IDOK every one takes its member.
    int EditCurrentSettings();

    int m_nAngleFlag = 0;    // 1: the angle is picked on the drawing

protected:
    void OnOK() override;
    void Refresh() override;
    void ReadChecks();
    void OnAnglePicked();
    void OnAngleTyped();
    void OnShiftJis();
    void OnVertical();
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()
};
