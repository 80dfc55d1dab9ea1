#include "EditTransforms.h"

EditTransform::EditTransform(double dScale, double dAngle, const CDR2D_DisplayPoint& from,
                             const CDR2D_DisplayPoint& to)
    : base {from.GetX(), from.GetY(), 0.0}, angle(dAngle), scale(Geo2dScaleAbout(dScale, from.GetX(), from.GetY())),
      offset {to.GetX() - from.GetX(), to.GetY() - from.GetY(), 0.0}
{
}
