#include "PlanoraMath.h"

#include <climits>
#include <cmath>

double RoundHalfAway(double value)
{
    return value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

int RoundToInt(double value)
{
    // Values beyond the int range (and NaN) would make the conversion undefined.
    const double rounded = value >= 0 ? value + 0.5 : value - 0.5;
    if (!(rounded > double(INT_MIN) - 1.0)) return std::isnan(rounded) ? 0 : INT_MIN;
    if (!(rounded < double(INT_MAX) + 1.0)) return INT_MAX;
    return int(rounded);
}
