// CDlgFaceHole: the face hole's direction (radios 5443-5447 for 0-4: the frame's X, Y, Z axis, two points, the
// stored vector; any other value shows as 2), its depth (edit 5440, a length, used while check 5448 is on),
// through the body (check 5441) and a picked frame for the axes (check 5442). OK needs the depth setting for the
// axes and, whenever it is on, a depth above 0.
#pragma once

#include "Dialog.h"

class CDlgFaceHole : public CDialog {
public:
    explicit CDlgFaceHole(CWnd* pParent = nullptr);

    // Runs with the depth in the display unit; it comes back in millimetres for every result but 0.
    INT_PTR DoModalWith();

    int m_nDirection = 2;
    double m_dDepth = 10.0;
    int m_bPenetrate = 0;
    int m_bDepthSetting = 1;
    int m_bSelectFrame = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDirection(UINT nID);
    void OnChangeDepth();
    void OnCheck(UINT nID);
    void UpdateControls();

    DECLARE_MESSAGE_MAP()
};
