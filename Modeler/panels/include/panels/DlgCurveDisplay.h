// The panels of the curve and surface analysis displays, one family over a count (edit 4101, 1 to 100) and the
// values each display takes: CDlgCurvatureDisplay (1012: factor 4102, length 4103, mode radios 4401-4403),
// CDlgCurvature34003 (1008: factor 4102, length 4103), CDlgAnalysis34004 (1009: length 4102) and
// CDlgPrincipalDirection (1015: length 4102, mode radios 4401-4402). Lengths show in the display unit; OK needs a
// factor and a length above zero. CDlgAnalysis34013 (1118) edits a count and a direction (4102-4104) that is not
// zero.
#pragma once

#include "Dialog.h"

class CDlgCurveDisplay : public CDialog {
public:
    // Runs the panel on the values (the length in millimetres); IDOK gives them back, 1 for OK.
    INT_PTR DoModalWith(int& divide, double& factor, double& length, int& mode);

    int m_nDivide = 1;
    double m_dFactor = 1.0;
    double m_dLength = 0.0;
    int m_nMode = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // factorId 0: no factor; modes: the number of mode radios from 4401.
    CDlgCurveDisplay(UINT templateId, int factorId, int lengthId, int modes, CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnChangeValue(UINT nID);
    void OnMode(UINT nID);
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()

private:
    int m_nFactorId;
    int m_nLengthId;
    int m_nModes;
};

class CDlgCurvatureDisplay : public CDlgCurveDisplay {
public:
    explicit CDlgCurvatureDisplay(CWnd* pParent = nullptr);
};

class CDlgCurvature34003 : public CDlgCurveDisplay {
public:
    explicit CDlgCurvature34003(CWnd* pParent = nullptr);
};

class CDlgAnalysis34004 : public CDlgCurveDisplay {
public:
    explicit CDlgAnalysis34004(CWnd* pParent = nullptr);
};

class CDlgPrincipalDirection : public CDlgCurveDisplay {
public:
    explicit CDlgPrincipalDirection(CWnd* pParent = nullptr);
};

class CDlgAnalysis34013 : public CDialog {
public:
    explicit CDlgAnalysis34013(CWnd* pParent = nullptr);

    // Runs the panel on the count and the direction; 1 with both given back on OK, else 0.
    int DoModalWith(int& divide, double direction[3]);

    int m_nDivide = 10;
    double m_dDirection[3] = {0.0, 0.0, 1.0};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeValue(UINT nID);
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
