// Value types of the 2D geometry: a point record of three doubles (the drawing plane is z = 0), the
// vector that shares its form, and the kit's 4 by 4 matrix held so that it can be passed by value.
#pragma once

struct Geo2dPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

using Geo2dVector = Geo2dPoint;

// Row-vector layout of the kit: x' = x·m[0] + y·m[4] + z·m[8] + m[12], and so on; rows 0 to 2 are the
// images of the axes, row 3 the translation.
struct Geo2dMatrix {
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// The uniform scale by the factor about the point (x, y).
inline Geo2dMatrix Geo2dScaleAbout(double scale, double x, double y)
{
    Geo2dMatrix matrix;
    matrix.m[0] = matrix.m[5] = matrix.m[10] = scale;
    matrix.m[12] = x - scale * x;
    matrix.m[13] = y - scale * y;
    return matrix;
}

inline Geo2dPoint Geo2dFromArray(const double v[3])
{
    return Geo2dPoint {v[0], v[1], v[2]};
}

inline void Geo2dToArray(const Geo2dPoint& p, double v[3])
{
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
}
