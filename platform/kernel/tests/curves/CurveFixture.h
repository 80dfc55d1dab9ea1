// Wires made through the curve words, measured through the kit's queries.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "KitCurves.h"
#include "KitError.h"
#include "WordTextFixture.h"
#include "language/Interpreter.h"

using Point3 = std::array<double, 3>;

class CurveTest : public WordTextTest {
protected:
    int kitNumber() const { return (code >> 10) & 0xFFF; }

    // A body on a frame turned about z by the angle (degrees) with its origin at the point; its number.
    int bodyOnTurnedFrame(double degrees, const Point3& origin)
    {
        const double a = degrees * M_PI / 180;
        char plane[256];
        std::snprintf(plane, sizeof plane, "#h{Plane[[%.12f,%.12f,%.12f],[0,0,1],[%.12f,%.12f,0]]}", origin[0],
                      origin[1], origin[2], std::cos(a), std::sin(a));
        return bodyOnFrame(plane);
    }

    static std::string t(double x, double y) { return "#t{XY[[" + num(x) + "," + num(y) + "]]} "; }
    // A pick tied to an edge: relation 'A', 'T' or 'P'.
    static std::string t(double x, double y, char relation, int body, int edge)
    {
        return "#t{XY[[" + num(x) + "," + num(y) + "]," + relation + ",EID[" + std::to_string(body) + "," +
               std::to_string(edge) + "]]} ";
    }
    static std::string c(double x, double y, double z)
    {
        return "#c{Coord[" + num(x) + "," + num(y) + "," + num(z) + "]} ";
    }
    static std::string num(double v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.9g", v);
        return text;
    }

    // The values a text leaves on the stack (the text ends no command).
    static std::vector<kit::lang::Value> stackAfter(const std::string& text)
    {
        ioInputObject(text.c_str());
        std::vector<kit::lang::Value> values;
        for (const kit::lang::Entry& entry : kit::lang::interpreter().stack())
            values.push_back(entry.value);
        return values;
    }

    static double edgeLength(int body, int edge)
    {
        dbCurve curve{};
        rbECurve(body, edge, &curve);
        double length = 0;
        cvCurveLen(&curve, 0, 1, &length);
        cv_FreeCurve(&curve);
        return length;
    }

    // Live edges of the body, and their total length.
    static std::vector<int> liveEdges(int body)
    {
        std::vector<int> edges;
        for (int e = 1; e <= rbBEdgeNumber(body); ++e)
            if (rbEStatus(body, e) == 1)
                edges.push_back(e);
        return edges;
    }
    static double totalLength(int body)
    {
        double sum = 0;
        for (int e : liveEdges(body))
            sum += edgeLength(body, e);
        return sum;
    }

    // A vertex position in model coordinates.
    static Point3 modelPosition(int body, int vertex)
    {
        Point3 p{};
        const int mode = rbSetMcMode(1);
        rbVPosition(body, vertex, p.data());
        rbSetMcMode(mode);
        return p;
    }

    static double distance(const Point3& a, const Point3& b)
    {
        return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    }

    // The wire shells of the body with their edge counts.
    static std::vector<int> wireEdgeCounts(int body)
    {
        std::vector<int> counts;
        for (int shell : shellsOf(body))
            if (rbShType(body, shell) <= 1)
                counts.push_back(static_cast<int>(listOf([&](int* n) { return rbShEdge(body, shell, n); }).size()));
        return counts;
    }
};
