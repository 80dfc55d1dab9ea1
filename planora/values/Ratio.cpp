#include "Ratio.h"

double CRatio::operator=(double k)
{
    X = Y = k;
    return k;
}

CRatio& CRatio::operator*=(double k)
{
    X *= k;
    Y *= k;
    return *this;
}

CRatio& CRatio::operator/=(double k)
{
    X /= k;
    Y /= k;
    return *this;
}

CRatio& CRatio::operator*=(const CRatio& other)
{
    X *= other.X;
    Y *= other.Y;
    return *this;
}

CRatio& CRatio::operator/=(const CRatio& other)
{
    X /= other.X;
    Y /= other.Y;
    return *this;
}
