// CDlgMoveRotate (1025): the rotation of the move, copy and rotate commands: the angle (4102, degrees), the
// axis position (radios 5213, 5214, 5215, 5217, 5218 for the codes 0, 1, 2, 4, 5), "Reverse" (5219) and
// "Select Frame" (5220); for the move and copy commands (31010, 31013) the check 4301 turns the rotation on
// and enables the rest. Axis 4 leaves no frame selection, axis 5 neither reverse nor frame selection.
// CDlgMoveRotateDrag (1372) adds the destination choice (4401: into the current body, 4402: kept apart).
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgMoveRotate : public CDialog {
public:
    explicit CDlgMoveRotate(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(int commandId, double angle, int position, int reverse, int selectFrame);

    int m_nCommand = 0;
    double m_dAngle = 0.0;
    int m_nPosition = 2;
    int m_bReverse = 0;
    int m_bSelectFrame = 0;
    int m_bRotate = 0;

protected:
    CDlgMoveRotate(UINT nIDTemplate, CWnd* pParent);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnAxis(UINT nID);
    void OnReverse();
    void OnSelectFrame();
    void OnRotate();
    void OnChangeAngle();
    // The axis controls by the rotate check and the position.
    void ApplyEnabling();
    bool IsMoveCommand() const { return m_nCommand == 31010 || m_nCommand == 31013; }

    CEdit m_editAngle;

    DECLARE_MESSAGE_MAP()
};

class CDlgMoveRotateDrag : public CDlgMoveRotate {
public:
    explicit CDlgMoveRotateDrag(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(int commandId, double angle, int position, int reverse, int selectFrame, int choice);

    int m_nChoice = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
