// CDlg2DExchange: the options of a drawing generated from the 3D model as its command starts: the projection
// method, the views (the side and plan checks keep their views' labels while the projection trades their
// places), the isometric corner, the spacing of the views and the dimensions. OK writes them back.
#pragma once

#include "Dialog.h"

class CDlg2DExchange : public CDialog {
public:
    explicit CDlg2DExchange(CWnd* pParent = nullptr);

    // 1 after OK, 2 otherwise.
    int DoModalWith(UINT commandId);

    UINT m_nCommandId = 0;
    int m_nProjection = 3;   // 3 third-angle, 1 first-angle
    int m_nIsoCorner = 2;
    int m_bBackView = 0;
    int m_bFrontView = 1;
    int m_bIsoView = 1;
    int m_bSideView1 = 0;
    int m_bSideView2 = 1;
    int m_bPlanView1 = 1;
    int m_bPlanView2 = 0;
    double m_dSpacingX = 1500.0;
    double m_dSpacingY = 1500.0;
    int m_bDrawDimensions = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowProjection();
    void OnProjection();
    void OnIsoView();
    void OnCorner(UINT nId);
    void EnableCorners();
    DECLARE_MESSAGE_MAP()
};
