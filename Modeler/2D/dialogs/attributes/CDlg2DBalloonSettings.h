// CDlg2DBalloonSettings: how new balloons look - the frame radius, the line width class (0 finest to 4
// heaviest), whether the number circle is drawn and the colour - with the "Balloon" section's recall and
// register.
#pragma once

#include "widgets/ColorButton.h"
#include "Dialog.h"

struct Dr2dBalloonSettings;

class CDlg2DBalloonSettings : public CDialog {
public:
    explicit CDlg2DBalloonSettings(CWnd* pParent = nullptr);

    void SetValues(const Dr2dBalloonSettings& balloon);
    void GetValues(Dr2dBalloonSettings& balloon) const;

    double m_dRadius = 0.0;
    COLORREF m_colour = 0;
    int m_nLineWidth = 2;
    int m_bDrawCircle = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void Refresh();
    void OnLineWidth(UINT nID);
    void OnCircle();
    void OnColour();
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()

    CColorButton m_swatch;
};
