// Custom words of the free-form families driven by command text, with words of the test's own that take the
// results off the stack, and sheets and wires made through the kit.
#pragma once

#include "CustomWordSession.h"
#include "ShellMeasures.h"

#include "KitCurves.h"
#include "KitFeatures.h"
#include "KitGeometry.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

struct FreeformTaken {
    std::vector<std::vector<int>> lists;  // the entity numbers of each result taken, in order
    std::vector<int> bodies;              // the body of each result's first element (0 for an empty list)
};
inline FreeformTaken g_freeformTaken;

inline void Take(const ArgRecord& record, bool single)
{
    std::vector<int> entities;
    int body = 0;
    if (single) {
        const auto* id = static_cast<const dbElemId*>(record.value);
        entities.push_back(id->entity);
        body = id->body;
    } else {
        for (int i = 0; i < record.count; ++i) {
            const auto* id = static_cast<const dbElemId*>(static_cast<void**>(record.value)[i]);
            entities.push_back(id->entity);
            if (i == 0) body = id->body;
        }
    }
    g_freeformTaken.lists.push_back(entities);
    g_freeformTaken.bodies.push_back(body);
}
inline int TakeElement(int, void* args)
{
    Take(static_cast<const ArgRecord*>(args)[0], true);
    return 0;
}
inline int TakeElements(int, void* args)
{
    Take(static_cast<const ArgRecord*>(args)[0], false);
    return 0;
}

class FreeformWordSession : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        g_freeformTaken = {};
        for (const char* tmpl : {"$FfEdge <edge>", "$FfLoop <loop>", "$FfShell <shell>"})
            ASSERT_EQ(ioDefineCommand(tmpl, TakeElement), 0) << tmpl;
        for (const char* tmpl : {"$FfLoops <loop*>", "$FfSet <faceset>"})
            ASSERT_EQ(ioDefineCommand(tmpl, TakeElements), 0) << tmpl;
    }

    static const std::vector<int>& Taken(std::size_t i = 0) { return g_freeformTaken.lists.at(i); }
    static std::size_t TakenCount() { return g_freeformTaken.lists.size(); }

    static std::string EdgeId(int body, int edge) { return Id("E", "EID", {body, edge}); }
    static std::string PointId(int body, int point) { return Id("P", "PID", {body, point}); }
    static std::string Vector(double x, double y, double z)
    {
        return "#v{Coord[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "]}";
    }
    static std::string FaceSetOf(int body, const std::vector<int>& loops)
    {
        std::string text = "[";
        for (int loop : loops) text += " " + LoopId(body, loop);
        return text + " ] $L2fs";
    }

    // A planar sheet through the corners in a body of its own; its body and face.
    static std::pair<int, int> Sheet(const std::vector<std::array<double, 3>>& corners)
    {
        const int body = BodyOnFrame();
        std::string text = "[";
        for (const auto& c : corners) text += " " + Coord(c[0], c[1], c[2]);
        Do(text + " ] $sfPlane $pop $pop;");
        return {body, Faces(body).front()};
    }
    static std::pair<int, int> Square(double side)
    {
        const double h = side / 2;
        return Sheet({{{-h, -h, 0}}, {{h, -h, 0}}, {{h, h, 0}}, {{-h, h, 0}}});
    }

    // The live faces (class 3 or 4) of the body.
    static std::vector<int> Faces(int body)
    {
        std::vector<int> faces;
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
            if (rbLStatus(body, loop) == 1 && rbLGCType(body, loop) >= 3) faces.push_back(loop);
        return faces;
    }
    static std::vector<int> LiveEdges(int body)
    {
        std::vector<int> edges;
        for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
            if (rbEStatus(body, edge) == 1) edges.push_back(edge);
        return edges;
    }
    static std::vector<int> LivePoints(int body)
    {
        std::vector<int> points;
        for (int p = 1; p <= rbBPointNumber(body); ++p)
            if (rbPStatus(body, p)) points.push_back(p);
        return points;
    }
    static double Area(int body, int loop)
    {
        double area = 0;
        raLSfarea(body, loop, 0, &area);
        return area;
    }

    // A straight-line curve record (cv_FreeCurve).
    static dbCurve LineCurve(const double* from, const double* to)
    {
        dbCurve c{};
        cv_MallocCurve(&c, dbCurveLine);
        auto* line = static_cast<dbCvLine*>(c.data);
        for (int i = 0; i < 3; ++i) {
            line->start[i] = from[i];
            line->end[i] = to[i];
        }
        c.bound = 1;
        return c;
    }
    // A wire of one straight edge in the current body; the edge.
    static int LineEdge(int body, const std::array<double, 3>& from, const std::array<double, 3>& to)
    {
        dbCurve c = LineCurve(from.data(), to.data());
        int edge = 0, v1 = 0, v2 = 0, loop = 0;
        prMevvl(body, &edge, &v1, &v2, &loop, &c);
        cv_FreeCurve(&c);
        return edge;
    }

    static double Distance(const double* a, const double* b)
    {
        return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    }
};
