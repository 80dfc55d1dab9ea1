// CRatio: a pair of scale factors. A point scaled by a ratio has its x multiplied by X and its y
// by GetRatioYBaseX (X * X / Y).
#pragma once

class CRatio {
public:
    CRatio() = default;
    CRatio(double x, double y) : X(x), Y(y) {}
    CRatio& operator=(const CRatio& other) = default;
    // Sets both factors and returns k.
    double operator=(double k);

    CRatio& operator*=(double k);
    CRatio& operator/=(double k);
    CRatio& operator*=(const CRatio& other);
    CRatio& operator/=(const CRatio& other);

    // Exact comparison of both factors.
    bool operator==(const CRatio& other) const { return X == other.X && Y == other.Y; }
    bool operator!=(const CRatio& other) const { return !(*this == other); }

    operator double() const { return X; }

    double GetRatioXBaseY() const { return Y * Y / X; }
    double GetRatioYBaseX() const { return X * X / Y; }

    double X = 1.0;
    double Y = 1.0;
};
