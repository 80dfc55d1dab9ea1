// CDlgPositionByPlanes (1510, modeless): the side that gives the planes (radios 4401 faces, 4402 circular edges),
// the reverse check (4301), the angle (4101, degrees) and the offset (4102, display units) with their apply
// buttons (4201, 4202). It stays open beside the view while its command runs, passes every change to the command
// and deletes itself when its window goes, telling the command first.
#pragma once

#include "Dialog.h"

// What the panel calls on the command it was given.
class CPositionByPlanesOwner {
public:
    virtual ~CPositionByPlanesOwner() = default;
    virtual void OnSideChanged(int side) = 0;
    virtual void OnReverseChanged(int reverse) = 0;
    virtual void OnAngleChanged(double angle) = 0;
    // The offset in millimetres.
    virtual void OnDistanceChanged(double distance) = 0;
    virtual void OnAngleFocus(int focused) = 0;
    virtual void OnDistanceFocus(int focused) = 0;
    virtual void ApplyAngle(double angle) = 0;
    virtual void ApplyDistance(double distance) = 0;
    virtual int GetOwnerStep() const = 0;
    // The panel's window is gone: the command forgets the panel.
    virtual void OnPanelClosed() = 0;
};

class CDlgPositionByPlanes : public CDialog {
public:
    CDlgPositionByPlanes() = default;

    // The panel on its template with the main window as parent; FALSE when it cannot be made.
    BOOL Create(CWnd* pParentWnd);
    // Write the value into its edit without telling the command (the offset given in millimetres).
    void SetAngle(double angle);
    void SetDistance(double distance);
    // The radios lock after step 1, the angle after step 3.
    void UpdateEnabling();
    // Esc on the panel is swallowed.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CPositionByPlanesOwner* m_pOwner = nullptr;
    int m_nSide = 0;
    int m_bReverse = 0;
    double m_dAngle = 0.0;
    double m_dDistance = 0.0;

protected:
    BOOL OnInitDialog() override;
    // Enter applies the value whose edit has the focus; the panel stays open.
    void OnOK() override;
    // The close box.
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnSide1();
    void OnSide2();
    void OnReverse();
    void OnChangeAngle();
    void OnChangeDistance();
    void OnAngleSetFocus();
    void OnAngleKillFocus();
    void OnDistanceSetFocus();
    void OnDistanceKillFocus();
    void OnApplyAngle();
    void OnApplyDistance();
    void ReadSide(int side);

    int m_bUpdating = 0;

    DECLARE_MESSAGE_MAP()
};
