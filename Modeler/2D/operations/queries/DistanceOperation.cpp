// The view's operations that only show: the distance between two points.
#include "CDr2dView.h"

#include "CDlg2DDistance.h"

namespace {

constexpr UINT kDistanceCommand = 37603;

}  // namespace

BOOL CDr2dView::ShowDistance(const CDR2D_DisplayPoint points[2])
{
    const Geo2dPoint first {points[0].GetX(), points[0].GetY(), 0.0};
    const Geo2dPoint second {points[1].GetX(), points[1].GetY(), 0.0};
    CDlg2DDistance dialog(this);
    dialog.DoModalWith(kDistanceCommand, first, second);
    return TRUE;
}
