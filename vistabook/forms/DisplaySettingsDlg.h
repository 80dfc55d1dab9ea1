// The display settings dialog frmDispset: one check box a display kind of the settings, ticked when
// the kind is shown; OK writes the mask of the ticked kinds and sets DialogParameter to 1.
#pragma once

#include "Dialog.h"
#include "DisplayKinds.h"

constexpr int IDC_CHK_DISP = 3000;   // chkDisp(i)
constexpr int IDC_LBL_DISP = 3100;   // LblDisp(i)

class CDisplaySettingsDlg : public CDialog {
public:
    explicit CDisplaySettingsDlg(CWnd* parent = nullptr);
    // The form's height in twips for n kinds.
    static int FormHeight(int count) { return 1590 + 360 * count; }

protected:
    BOOL BuildWindow(CWnd* owner) override;
    void OnOK() override;

private:
    DisplayKinds m_kinds;
};
