// The projection-direction panels of a projected curve (CDlgProjectCurve, template 1110) and of a face divided by
// projection (CDlgDivideFaceByProjection, template 1095): five radios choose the direction (0, 1, 2 the X, Y, Z
// axis of a work frame, 3 through two points, 4 a typed vector) and a check, enabled for the axes only, says the
// axes belong to a work frame to pick.
#pragma once

#include "Dialog.h"

class CDlgProjection : public CDialog {
public:
    int m_nDirection = 2;
    int m_bSelectFrame = 0;

    // The panel with the direction and the frame check; for direction 4 the direction-vector panel follows on the
    // vector, and its Cancel shows this panel again. 1 when confirmed, with the values written back; 0 on Cancel of
    // this panel, with nothing changed.
    int RunWithVector(int& direction, int& selectFrame, double vector[3]);

protected:
    // The template and the ids of the five direction radios (directions 0 to 4) and of the check.
    CDlgProjection(UINT templateId, const int (&radios)[5], int check, CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnDirection(UINT nID);
    void OnSelectFrame(UINT nID);
    void ApplyCheck();

    DECLARE_MESSAGE_MAP()

private:
    int m_radios[5];
    int m_nCheck;
};

class CDlgProjectCurve : public CDlgProjection {
public:
    explicit CDlgProjectCurve(CWnd* pParent = nullptr);
};

class CDlgDivideFaceByProjection : public CDlgProjection {
public:
    explicit CDlgDivideFaceByProjection(CWnd* pParent = nullptr);
};
