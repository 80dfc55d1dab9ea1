// The control-point words: an edge's curve or a face's surface reshaped by moving one control point, a line, arc,
// plane or quadric being made free-form first; and the pick-and-move pair that shows the inner control points of
// a loop's edges as point elements and moves the one a picked point element marks.
#include <algorithm>
#include <span>
#include <vector>

#include "FreeformWordFamilies.h"
#include "KitLists.h"
#include "WordArguments.h"

#include "KitCurves.h"
#include "KitEdits.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kEdgeKind = 4;
constexpr int kLoopKind = 3;
constexpr int kLineType = 16;
constexpr int kArcType = 32;
constexpr int kPlaneType = 16;
constexpr int kConvertedLine = 48;
constexpr int kConvertedArc = 64;
constexpr int kConvertedPlane = 80;
constexpr int kConvertedQuadric = 96;
constexpr double kCoincidence = 1e-10;

MoveRec MoveOf(const double* direction, double distance)
{
    return MoveRec{{direction[0], direction[1], direction[2]}, distance};
}

// Lines and arcs made free-form; the flag stays 1 unless a conversion cleared it.
void ConvertEdge(int body, int edge, int& flag)
{
    const int type = rbEType(body, edge);
    if (type == kLineType)
        moConvLine(body, edge, kConvertedLine, &flag);
    else if (type == kArcType)
        moConvArc(body, edge, kConvertedArc, &flag);
}

// $MvCpcv <edge> <integer> <vector> <real> <&edge>
int MoveCurvePoint(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId edge = args.Element(0);
    int flag = 1;
    ConvertEdge(edge.body, edge.entity, flag);
    if (flag) {
        MoveRec move = MoveOf(args.Doubles(2), args.Real(3));
        moMovePoint(edge.body, edge.entity, kEdgeKind, args.Integer(1), &move);
    }
    return agRetMEdge(nullptr, edge.model, edge.body, edge.entity);
}

// $MvCpsf <loop> <integer> <vector> <real> <&loop>
int MoveSurfacePoint(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId loop = args.Element(0);
    int flag = 1;
    const int type = rbLType(loop.body, loop.entity);
    if (type == kPlaneType)
        moConvPlane(loop.body, loop.entity, kConvertedPlane, &flag);
    else if (type == 32 || type == 48 || type == 64)
        moConvQuad(loop.body, loop.entity, kConvertedQuadric, &flag);
    if (flag) {
        MoveRec move = MoveOf(args.Doubles(2), args.Real(3));
        moMovePoint(loop.body, loop.entity, kLoopKind, args.Integer(1), &move);
    }
    return agRetMLoop(nullptr, loop.model, loop.body, loop.entity);
}

// The coordinate mode set to 1 while the object lives.
class ModelCoordinates {
public:
    ModelCoordinates() : m_old(rbGetMcMode()) { rbSetMcMode(1); }
    ~ModelCoordinates() { rbSetMcMode(m_old); }
    ModelCoordinates(const ModelCoordinates&) = delete;
    ModelCoordinates& operator=(const ModelCoordinates&) = delete;

private:
    int m_old;
};

// Calls visit(edge, number, position) for every inner control point of the edge's curve.
template <class Visit>
void ForInnerControlPoints(int body, int edge, Visit visit)
{
    dbCurve curve{};
    if (!rbECurve(body, edge, &curve))
        return;
    const int count = cvCpNumber(&curve);
    for (int number = 1; number <= count - 2; ++number) {
        double point[4];
        cvFNPoint(&curve, number, point);
        visit(number, point);
    }
    cv_FreeCurve(&curve);
}

// $DrwCpsfEx <loop>: a point element at every inner control point of the loop's edges. No result.
int DrawSurfaceControlPoints(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId loop = args.Element(0);
    const ModelCoordinates coordinates;
    for (const int edge : LoopEdges(loop.body, loop.entity)) {
        int flag = 1;
        ConvertEdge(loop.body, edge, flag);
        ForInnerControlPoints(loop.body, edge, [&](int, double* position) {
            int point = 0, zero = 0;
            prMpt(loop.body, &point, position, &zero);
        });
    }
    return 0;
}

// $MvCpsfEx <real> <vector> <loop> <point>: the point elements at the inner control points of the loop's edges are
// deleted, and the control point the given point element marks moves. No result.
int MoveMarkedControlPoint(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId loop = args.Element(2);
    const dbElemId marker = args.Element(3);
    const ModelCoordinates coordinates;
    const int pointCount = rbBPointNumber(loop.body);
    const std::vector<int> edges = LoopEdges(loop.body, loop.entity);
    if (edges.empty() || (dbErrCode & 3) >= 2)
        return 0;
    std::vector<int> coinciding;
    int targetEdge = 0, targetNumber = 0;
    for (const int edge : edges) {
        ForInnerControlPoints(loop.body, edge, [&](int number, double* position) {
            for (int p = 1; p <= pointCount; ++p) {
                if (!rbPStatus(loop.body, p))
                    continue;
                double at[3];
                rbPPosition(loop.body, p, at);
                if (clDistPoint(at, position) >= kCoincidence)
                    continue;
                if (std::find(coinciding.begin(), coinciding.end(), p) == coinciding.end())
                    coinciding.push_back(p);
                if (marker.body == loop.body && marker.entity == p) {
                    targetEdge = edge;
                    targetNumber = number;
                }
            }
        });
    }
    if (!coinciding.empty())
        gmDelPoint(loop.body, coinciding.data(), static_cast<int>(coinciding.size()), 1);
    if (targetNumber != 0) {
        MoveRec move = MoveOf(args.Doubles(1), args.Real(0));
        moMovePoint(loop.body, targetEdge, kEdgeKind, targetNumber, &move);
    }
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$MvCpcv", MoveCurvePoint},
    {"$MvCpsf", MoveSurfacePoint},
    {"$DrwCpsfEx", DrawSurfaceControlPoints},
    {"$MvCpsfEx", MoveMarkedControlPoint},
};

}  // namespace

std::span<const WordCallback> ControlPointWordCallbacks()
{
    return kCallbacks;
}
