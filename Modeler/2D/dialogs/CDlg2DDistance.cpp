/*
 * Works out the distance, direction and offsets between two points and shows them. DoModalWith
 * does all the arithmetic before the dialog opens, and OnInitDialog only formats the results.
 */
#include "CDlg2DDistance.h"

#include "2D/CDr2dObj.h"
#include "2D/Dr2dSheet.h"
#include "2D/Geo2d.h"

#include <cmath>

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;

// The decimals come from the display settings, for the angle as well as the lengths.
CString Shown(double value)
{
    return FormatString("：%.*f", g_cDr2dObj.GetDisplayDecimals(), value);
}

}  // namespace

CDlg2DDistance::CDlg2DDistance(CWnd* pParent) : CDialog(1342, pParent) {}

int CDlg2DDistance::DoModalWith(UINT commandId, Geo2dPoint first, Geo2dPoint second)
{
    m_nCommandId = commandId;
    m_dX = second.x - first.x;
    m_dY = second.y - first.y;
    m_dDistance = std::hypot(m_dX, m_dY);
    m_dAngle = Geo2dAngleOfLine(&first, &second) * kRadiansToDegrees;
    // Only the lengths are converted. Offsets of 3 and 4 give a distance of 5 before this step.
    g_cDr2dObj.MillimetreToUnit(m_dDistance);
    g_cDr2dObj.MillimetreToUnit(m_dX);
    g_cDr2dObj.MillimetreToUnit(m_dY);
    return int(DoModal());
}

BOOL CDlg2DDistance::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nCommandId);
    SetDlgItemText(7023, Shown(m_dDistance).c_str());
    SetDlgItemText(7024, Shown(m_dAngle).c_str());
    SetDlgItemText(7025, Shown(m_dX).c_str());
    SetDlgItemText(7026, Shown(m_dY).c_str());
    return TRUE;
}
