// The typed input of the circle and arc commands: the centre relative to the view's coordinate origin, the
// radius and, for an arc, the start and end angles in degrees. On IDOK the members hold the centre in
// drawing coordinates again and the angles in radians.
#pragma once

#include "2D/CDR2D_DisplayPoint.h"
#include "Dialog.h"

class CDR2D_DisplayList;

class CDlg2DCircle : public CDialog {
public:
    CDlg2DCircle();

    // The display list of the view gives the coordinate origin (none: the drawing's origin).
    int DoModalWith(UINT commandId, CDR2D_DisplayPoint centre, double radius, const CDR2D_DisplayList* view);

    UINT m_nCommandId = 0;
    double m_dCentreX = 0.0;
    double m_dCentreY = 0.0;
    double m_dRadius = 0.0;

protected:
    explicit CDlg2DCircle(UINT nIDTemplate);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class CDlg2DArc : public CDlg2DCircle {
public:
    CDlg2DArc();

    int DoModalWith(UINT commandId, CDR2D_DisplayPoint centre, double radius, double startAngle, double endAngle,
                    const CDR2D_DisplayList* view);

    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
