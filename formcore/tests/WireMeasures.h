// Measures of a body's wire edges for the wire word tests.
#pragma once

#include "KitGeometry.h"
#include "KitModel.h"

#include <vector>

inline double EdgeLength(int body, int edge)
{
    dbCurve curve{};
    rbECurve(body, edge, &curve);
    double length = 0;
    cvCurveLen(&curve, 0, 1, &length);
    cv_FreeCurve(&curve);
    return length;
}

// The body's live edges in number order.
inline std::vector<int> LiveEdgesOf(int body)
{
    std::vector<int> edges;
    for (int e = 1; e <= rbBEdgeNumber(body); ++e)
        if (rbEStatus(body, e) == 1) edges.push_back(e);
    return edges;
}
