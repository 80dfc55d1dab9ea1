// CDlg2DDistance: the distance between two points, the direction from the first to the second (degrees) and
// the offsets in x and y, the lengths in the input unit.
#pragma once

#include "Dialog.h"
#include "2D/Geo2dTypes.h"

class CDlg2DDistance : public CDialog {
public:
    explicit CDlg2DDistance(CWnd* pParent = nullptr);

    int DoModalWith(UINT commandId, Geo2dPoint first, Geo2dPoint second);

    UINT m_nCommandId = 0;
    double m_dDistance = 0.0;
    double m_dAngle = 0.0;   // degrees
    double m_dX = 0.0;
    double m_dY = 0.0;

protected:
    BOOL OnInitDialog() override;
};
