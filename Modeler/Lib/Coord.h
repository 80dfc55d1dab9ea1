// CCoord: a point or free vector of three doubles, in millimetres.
#pragma once

class CCoord {
public:
    CCoord() = default;
    CCoord(double px, double py, double pz) : x(px), y(py), z(pz) {}

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
