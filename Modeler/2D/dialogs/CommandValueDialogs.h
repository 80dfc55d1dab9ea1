// The value dialogs of the 2D drafting commands: a scale factor and a rotation angle, a zoom factor, and a
// joining tolerance with its option. Each run shows the given values and answers the modal result; the
// caller reads the members after IDOK. A title id of 0 keeps the template's caption.
#pragma once

#include "Dialog.h"

class CDlg2DScaleAngle : public CDialog {
public:
    explicit CDlg2DScaleAngle(CWnd* pParent = nullptr);

    // The angle in radians; after the run m_dAngle is in radians again.
    int Run(int titleId, double scale, double angle);

    double m_dScale = 1.0;
    double m_dAngle = 0.0;   // degrees while the dialog runs
    int m_nTitleId = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDlg2DZoomScale : public CDialog {
public:
    explicit CDlg2DZoomScale(CWnd* pParent = nullptr);

    int Run(int titleId, double factor);

    double m_dFactor = 0.0;
    int m_nTitleId = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // OK only while the factor is not negative.
    void OnFactorChange();
    DECLARE_MESSAGE_MAP()

    bool m_bShowing = false;
};

class CDlg2DJointTolerance : public CDialog {
public:
    explicit CDlg2DJointTolerance(CWnd* pParent = nullptr);

    int Run(int titleId, double tolerance, int option);

    double m_dTolerance = 0.01;
    int m_nOption = 0;
    int m_nTitleId = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
