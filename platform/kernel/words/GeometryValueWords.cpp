// Geometry value words: points, vectors, lines and planes made from one another, the work-plane point of a
// position and the crossing of two picked curves. Values stay in the coordinates of the current mode.
#include <cmath>
#include <limits>

#include "Coordinates.h"
#include "KitError.h"
#include "KitModel.h"
#include "Model.h"
#include "ModelWordSupport.h"

namespace kit::lang {

namespace {

Vec3 plus(const Vec3& a, const Vec3& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

Vec3 minus(const Vec3& a, const Vec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec3 times(const Vec3& a, double k)
{
    return {a[0] * k, a[1] * k, a[2] * k};
}

Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double length(const Vec3& a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// The unit vector along a, or false with the kit's error for a vector too short to have a direction.
bool direction(const Vec3& a, Vec3& unit)
{
    const double l = length(a);
    if (l <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    unit = times(a, 1.0 / l);
    return true;
}

Outcome give(WordCall& call, Value v)
{
    call.result(std::move(v));
    return Outcome::Done;
}

Outcome coordsToVector(WordCall& call)
{
    return give(call, vectorValue(Kind::Vector, minus(part(call.input(1)), part(call.input(0)))));
}

Outcome coordsToLength(WordCall& call)
{
    return give(call, Value::ofReal(Kind::Length, length(minus(part(call.input(1)), part(call.input(0))))));
}

Outcome coordsToLine(WordCall& call)
{
    const Vec3 p = part(call.input(0)), q = part(call.input(1));
    if (length(minus(q, p)) <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    return give(call, lineValue(p, q));
}

// Through three points: origin the first, x axis towards the second.
Outcome coordsToPlane(WordCall& call)
{
    const Vec3 p = part(call.input(0));
    Vec3 x, normal;
    if (!direction(minus(part(call.input(1)), p), x) ||
        !direction(cross(x, minus(part(call.input(2)), p)), normal))
        return Outcome::Failed;
    return give(call, planeValue(p, normal, x));
}

Outcome lineThroughPoint(WordCall& call)
{
    const Vec3 p = part(call.input(0));
    const Value& line = call.input(1);
    return give(call, lineValue(p, plus(p, minus(part(line, 1), part(line, 0)))));
}

Outcome planeThroughPoint(WordCall& call)
{
    const Value& plane = call.input(1);
    return give(call, planeValue(part(call.input(0)), part(plane, 1), part(plane, 2)));
}

Outcome lineAlong(WordCall& call)
{
    const Vec3 p = part(call.input(0));
    return give(call, lineValue(p, plus(p, part(call.input(1)))));
}

// Normal to the direction; its x axis is any direction across it.
Outcome planeNormalTo(WordCall& call)
{
    return give(call, planeAcross(part(call.input(0)), part(call.input(1))));
}

Outcome moveCoord(WordCall& call)
{
    return give(call, vectorValue(Kind::Coord, plus(part(call.input(0)), part(call.input(1)))));
}

Outcome meanCoord(WordCall& call)
{
    const std::vector<Value>& points = call.input(0).items;
    if (points.empty())
        return Outcome::ArgumentError;
    Vec3 sum{0, 0, 0};
    for (const Value& p : points)
        sum = plus(sum, part(p));
    return give(call, vectorValue(Kind::Coord, times(sum, 1.0 / static_cast<double>(points.size()))));
}

// The current frame's axes in the coordinates of the current mode.
gp_Ax3 workPlaneAxes()
{
    const Frame& frame = currentFrame(*currentModel());
    const Vec3 o = outputOf(frame.axes.Location());
    const Vec3 z = outputOf(gp_Vec(frame.axes.Direction()));
    const Vec3 x = outputOf(gp_Vec(frame.axes.XDirection()));
    return gp_Ax3(gp_Pnt(o[0], o[1], o[2]), gp_Dir(z[0], z[1], z[2]), gp_Dir(x[0], x[1], x[2]));
}

// A position of the current mode in the work plane's coordinates.
gp_Pnt inWorkPlane(const gp_Ax3& plane, const double p[3])
{
    gp_Trsf toPlane;
    toPlane.SetTransformation(plane);
    return gp_Pnt(p[0], p[1], p[2]).Transformed(toPlane);
}

Value freePoint(const gp_Pnt& inPlane)
{
    Value v;
    v.kind = Kind::Coord2d;
    v.point2d.x = inPlane.X();
    v.point2d.y = inPlane.Y();
    return v;
}

// The point dropped onto the work plane, as a free work-plane point.
Outcome coordToWorkPoint(WordCall& call)
{
    if (!requireCurrentModel())
        return Outcome::Failed;
    return give(call, freePoint(inWorkPlane(workPlaneAxes(), call.input(0).geometry.data())));
}

// A curve record of the edge or seam a work-plane point is tied to, freed on every path.
struct PickedCurve {
    dbCurve curve{};
    ~PickedCurve() { cv_FreeCurve(&curve); }

    bool read(const Point2d& t)
    {
        if (t.relation == 0 || (t.model != 0 && t.model != rbMCurrent()))
            return false;
        return t.edge ? rbECurve(t.body, t.edge, &curve) != 0 : rbSCurve(t.body, t.seam, &curve) != 0;
    }
};

struct Params {
    ParamList list{};
    ~Params() { cr_FreeCvParam(&list); }
};

// The crossing, in the work plane, of the curves the two points are tied to, nearest the first point. The mode
// says which curves stay within their ends (bit 0 the first, bit 1 the second); a line or arc not kept extends.
Outcome crossingOfPicks(WordCall& call)
{
    const Point2d& first = call.input(0).point2d;
    const Point2d& second = call.input(1).point2d;
    PickedCurve a, b;
    if (!a.read(first) || !b.read(second))
        return kitFailed() ? Outcome::Failed : Outcome::ArgumentError;
    const gp_Ax3 plane = workPlaneAxes();
    const double planeRecord[9] = {plane.Location().X(),   plane.Location().Y(),   plane.Location().Z(),
                                   plane.Direction().X(),  plane.Direction().Y(),  plane.Direction().Z(),
                                   plane.XDirection().X(), plane.XDirection().Y(), plane.XDirection().Z()};
    PickedCurve flatA, flatB;
    if (!cvProjPlane(&a.curve, planeRecord, &flatA.curve) || !cvProjPlane(&b.curve, planeRecord, &flatB.curve))
        return Outcome::Failed;
    Params ta, tb;
    if (crCurveCurve(&flatA.curve, &flatB.curve, &ta.list, &tb.list, call.input(2).integer) < 0)
        return Outcome::Failed;
    if (ta.list.count == 0) {
        raiseError(kErrGeometry);
        return Outcome::Failed;
    }
    gp_Pnt nearest;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < ta.list.count; ++i) {
        double p[3] = {};
        cvPosition(&flatA.curve, ta.list.params[i], p);
        const gp_Pnt q = inWorkPlane(plane, p);
        const double d = std::hypot(q.X() - first.x, q.Y() - first.y);
        if (d < best) {
            best = d;
            nearest = q;
        }
    }
    return give(call, freePoint(nearest));
}

Outcome reverseLine(WordCall& call)
{
    return give(call, lineValue(part(call.input(0), 1), part(call.input(0), 0)));
}

// (1, 0): the normal reversed; (3, 1): the normal and the x axis reversed, the plane of the mirrored side view.
Outcome turnPlane(WordCall& call)
{
    const Value& plane = call.input(0);
    const int what = call.input(1).integer, how = call.input(2).integer;
    const Vec3 normal = times(part(plane, 1), -1.0);
    if (what == 1 && how == 0)
        return give(call, planeValue(part(plane, 0), normal, part(plane, 2)));
    if (what == 3 && how == 1)
        return give(call, planeValue(part(plane, 0), normal, times(part(plane, 2), -1.0)));
    return Outcome::ArgumentError;
}

Outcome reverseUnit(WordCall& call)
{
    return give(call, vectorValue(Kind::UnitVector, times(part(call.input(0)), -1.0)));
}

Outcome unitToVector(WordCall& call)
{
    return give(call, vectorValue(Kind::Vector, part(call.input(0))));
}

Outcome vectorToUnit(WordCall& call)
{
    Vec3 unit;
    if (!direction(part(call.input(0)), unit))
        return Outcome::Failed;
    return give(call, vectorValue(Kind::UnitVector, unit));
}

Outcome vectorLength(WordCall& call)
{
    return give(call, Value::ofReal(Kind::Length, length(part(call.input(0)))));
}

Outcome reverseVector(WordCall& call)
{
    return give(call, vectorValue(Kind::Vector, times(part(call.input(0)), -1.0)));
}

Outcome scaleVector(WordCall& call)
{
    return give(call, vectorValue(Kind::Vector, times(part(call.input(0)), call.input(1).real)));
}

}  // namespace

void registerGeometryValueWords(Interpreter& interpreter)
{
    interpreter.define("$cc2v <coord> <coord> <&vector>", coordsToVector);
    interpreter.define("$cc2l <coord> <coord> <&length>", coordsToLength);
    interpreter.define("$cc2d <coord> <coord> <&line>", coordsToLine);
    interpreter.define("$ccc2h <coord> <coord> <coord> <&plane>", coordsToPlane);
    interpreter.define("$cd2d <coord> <line> <&line>", lineThroughPoint);
    interpreter.define("$ch2h <coord> <plane> <&plane>", planeThroughPoint);
    interpreter.define("$cu2d <coord> <unitvector> <&line>", lineAlong);
    interpreter.define("$cu2h <coord> <unitvector> <&plane>", planeNormalTo);
    interpreter.define("$cv2c <coord> <vector> <&coord>", moveCoord);
    interpreter.define("$cxn2c <coord*> <&coord>", meanCoord);
    interpreter.define("$c2t <coord> <&2dcoord>", coordToWorkPoint);
    interpreter.define("$tt2t <2dcoord> <2dcoord> <mode[moderange=0_3]> <&2dcoord>", crossingOfPicks);
    interpreter.define("$d2d <line> <&line>", reverseLine);
    interpreter.define("$h2h <plane> <mode> <mode> <&plane>", turnPlane);
    interpreter.define("$u2u <unitvector> <&unitvector>", reverseUnit);
    interpreter.define("$u2v <unitvector> <&vector>", unitToVector);
    interpreter.define("$v2u <vector> <&unitvector>", vectorToUnit);
    interpreter.define("$v2l <vector> <&length>", vectorLength);
    interpreter.define("$v2v <vector> <&vector>", reverseVector);
    interpreter.define("$vk2v <vector> <factor> <&vector>", scaleVector);
}

}  // namespace kit::lang
