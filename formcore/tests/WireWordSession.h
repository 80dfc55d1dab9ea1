// The wire word tests' session: a body on a frame in the XY plane, wires drawn on it by command text, and
// measures of their edges.
#pragma once

#include "CustomWordSession.h"
#include "KitGeometry.h"
#include "KitModel.h"

#include <cstdio>
#include <string>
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

class WireWordSession : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        body = BodyOnFrame();
    }

    static std::string Num(double v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.12g", v);
        return text;
    }
    // A free pick on the work plane.
    static std::string Free(double x, double y) { return "#t{XY[[" + Num(x) + "," + Num(y) + "]]} "; }
    std::string EdgeId(int edge) const { return Id("E", "EID", {body, edge}) + " "; }

    // A line edge of its own; its number.
    int Line(double x1, double y1, double x2, double y2)
    {
        Do(Free(x1, y1) + Free(x2, y2) + "#m{0} $lineX1 $pop;");
        return rbBEdgeNumber(body);
    }

    int body = 0;
};
