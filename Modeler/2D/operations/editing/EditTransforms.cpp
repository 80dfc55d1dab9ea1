#include "EditTransforms.h"

Geo2dMatrix ScaleAbout(double dScale, double x, double y)
{
    Geo2dMatrix matrix;
    for (double& value : matrix.m) value = 0.0;
    matrix.m[0] = matrix.m[5] = matrix.m[10] = dScale;
    matrix.m[12] = x - dScale * x;
    matrix.m[13] = y - dScale * y;
    matrix.m[15] = 1.0;
    return matrix;
}

EditTransform::EditTransform(double dScale, double dAngle, const CDR2D_DisplayPoint& from,
                             const CDR2D_DisplayPoint& to)
    : base {from.GetX(), from.GetY(), 0.0}, angle(dAngle), scale(ScaleAbout(dScale, from.GetX(), from.GetY())),
      offset {to.GetX() - from.GetX(), to.GetY() - from.GetY(), 0.0}
{
}
