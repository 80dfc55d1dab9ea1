// CDlgPrintSettings: the "Print" settings: the background printed or not (radios 4401/4402 for 0 and 1),
// the grid printed or not (4403 for 1, 4404 for 0), the background colour (colour button 4201, chosen in the
// colour dialog), and the three read from (5141) or written to (5142) a configuration file of the user's.
// A file read or written changes the settings themselves, also when the panel then ends with Cancel.
#pragma once

#include "widgets/ColorButton.h"
#include "Dialog.h"

class CDlgPrintSettings : public CDialog {
public:
    explicit CDlgPrintSettings(CWnd* pParent = nullptr);

    int m_bBackground = 1;
    int m_bGrid = 0;
    COLORREF m_crBackground = RGB(255, 255, 255);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBackground(UINT nID);
    void OnGrid(UINT nID);
    void OnColor();
    void OnReadFile();
    void OnWriteFile();
    void ShowValues();

    DECLARE_MESSAGE_MAP()

private:
    CColorButton m_colorButton;
};
