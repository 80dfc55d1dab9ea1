// CFramesizeSetupDlg: the frame-size dialog (template 132): a frame's width and height shown in a size
// unit, and two choices the caller acts on: fitting the frame to its text, drawing it with the mouse.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "SetupRecords.h"

class CFramesizeSetupDlg : public CDialog {
public:
    explicit CFramesizeSetupDlg(CWnd* pParentWnd = nullptr);

    tagFramesizeSetup m_setup = {320, 240, 0, 0};
    int m_nUnit = 1;
    int m_nQuality = 0;
    int m_bMouseUI = 0;     // 1: the by-mouse check box is shown
    int m_bPixelOnly = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnChangeWidth();
    void OnChangeHeight();
    void OnFitText();
    void OnByMouse();
    void OnSelectUnit();

    DECLARE_MESSAGE_MAP()

private:
    void ShowSizes();
    // OK only while both sizes are at least 2 pixels; the sizes and the fit choice can be edited only
    // without the by-mouse choice, the sizes only without the fit choice.
    void EnableControls();

    CComboBox m_listUnit;
};
