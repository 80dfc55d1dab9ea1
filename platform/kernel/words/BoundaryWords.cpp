// Face boundaries: a loop with the boundary element picked on it ($L2Q), and what a boundary gives: the edges around
// it ($Q2es), the face's normal line and plane at the picked element ($Q2d1 $Q2h1). A boundary may lie in another
// model inside a transfer span; its answers are given in the coordinates of the current model.
#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <gp_Ax2.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ModelWordSupport.h"

namespace kit::lang {

namespace {

// The kit's queries run in the element's model and in model coordinates.
class InModelCoordinates {
public:
    explicit InModelCoordinates(int model) : mode_(rbSetMcMode(1)) { prPushModel(model); }
    ~InModelCoordinates()
    {
        prPopModel();
        rbSetMcMode(mode_);
    }
    InModelCoordinates(const InModelCoordinates&) = delete;
    InModelCoordinates& operator=(const InModelCoordinates&) = delete;

private:
    int mode_;
};

bool isFace(int cls)
{
    return cls == kFaceLoop || cls == kBareFace;
}

// Boundary k of the face: 0 its outer boundary, k >= 1 its k-th hole in number order.
Outcome faceBoundary(WordCall& call)
{
    const dbElemId& face = call.input(0).element;
    const int k = call.input(1).integer;
    int loop = 0;
    {
        InModelCoordinates scope(face.model);
        if (!isFace(rbLGCType(face.body, face.entity)))
            return kitFailed() ? Outcome::Failed : Outcome::ArgumentError;
        int count = 0;
        const std::vector<int> holes = takeKitArray(rbLCloop(face.body, face.entity, &count), count);
        if (k < 0 || k > static_cast<int>(holes.size())) {
            raiseError(kErrOutOfRange);
            return Outcome::Failed;
        }
        loop = k == 0 ? face.entity : holes[k - 1];
    }
    return giveUnlessKitFailed(call, Value::ofElement(Kind::Boundary, face.model, face.body, loop));
}

// The steps of the boundary's traversal. When the sub number names an edge of the boundary, the steps start at its
// first step along that edge and picked is set; otherwise (0, or an edge elsewhere) they run as the loop runs.
// The boundary's body, or null with the kit's error.
const Body* boundarySteps(const dbElemId& boundary, std::vector<LoopStep>& steps, bool& picked)
{
    const Model* model = liveModel(boundary.model);
    const Body* body = model ? liveBody(*model, boundary.body) : nullptr;
    if (!body || !liveEntry(body->loops, boundary.entity))
        return nullptr;
    steps = body->loopSteps(boundary.entity);
    const auto at = std::find_if(steps.begin(), steps.end(),
                                 [&](const LoopStep& step) { return boundary.sub != 0 && step.edge == boundary.sub; });
    picked = at != steps.end();
    std::rotate(steps.begin(), at == steps.end() ? steps.begin() : at, steps.end());
    return body;
}

Outcome boundaryEdges(WordCall& call)
{
    const dbElemId& boundary = call.input(0).element;
    std::vector<LoopStep> steps;
    bool picked = false;
    if (!boundarySteps(boundary, steps, picked))
        return Outcome::Failed;
    Value sequence = Value::ofList({});
    sequence.kind = Kind::EdgeSeq;
    for (const LoopStep& step : steps)
        sequence.items.push_back(
            Value::ofElement(Kind::EdgeVertex, boundary.model, boundary.body, step.edge, step.vertex));
    call.result(std::move(sequence));
    return Outcome::Done;
}

// Where a boundary is "at its picked element", in model coordinates: the middle of the picked edge, with the
// direction the boundary runs it, or, when no edge is picked, the centre of the boundary's edges (along stays
// null). The point is then moved onto the face's surface, where normal is the face's outward normal.
struct PlaceOnBoundary {
    gp_Pnt point;
    gp_Vec normal;
    gp_Vec along;
};

bool placeOnBoundary(const dbElemId& boundary, PlaceOnBoundary& place)
{
    std::vector<LoopStep> steps;
    bool picked = false;
    const Body* body = boundarySteps(boundary, steps, picked);
    if (!body)
        return false;
    InModelCoordinates scope(boundary.model);
    double p[3] = {}, n[3] = {};
    if (picked) {
        const BRepAdaptor_Curve curve(body->edges.at(steps.front().edge).edge);
        gp_Pnt middle;
        curve.D1(0.5 * (curve.FirstParameter() + curve.LastParameter()), middle, place.along);
        if (!steps.front().forward)
            place.along.Reverse();
        p[0] = middle.X();
        p[1] = middle.Y();
        p[2] = middle.Z();
    } else {
        raLCenter(boundary.body, boundary.entity, p);
    }
    raLPntNormal(boundary.body, boundary.entity, p, n);
    if (kitFailed())
        return false;
    place.point = gp_Pnt(p[0], p[1], p[2]);
    place.normal = gp_Vec(n[0], n[1], n[2]);
    if (place.normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    return true;
}

// The normal line from the point at the picked element, one unit long.
Outcome boundaryNormalLine(WordCall& call)
{
    PlaceOnBoundary place;
    if (!placeOnBoundary(call.input(0).element, place))
        return Outcome::Failed;
    const gp_Vec unit = place.normal.Normalized();
    call.result(lineValue(outputOf(place.point), outputOf(place.point.Translated(unit))));
    return Outcome::Done;
}

// The face's plane at the picked element, normal outward; its x axis runs along the picked edge where that is not
// along the normal.
Outcome boundaryPlane(WordCall& call)
{
    PlaceOnBoundary place;
    if (!placeOnBoundary(call.input(0).element, place))
        return Outcome::Failed;
    const gp_Dir normal(place.normal);
    gp_Vec x = place.along - gp_Vec(normal) * place.along.Dot(gp_Vec(normal));
    if (x.Magnitude() <= dbEps) {
        const gp_Dir free = gp_Ax2(place.point, normal).XDirection();
        x = gp_Vec(free);
    }
    call.result(planeValue(outputOf(place.point), outputOf(gp_Vec(normal)), outputOf(x.Normalized())));
    return Outcome::Done;
}

}  // namespace

void registerBoundaryWords(Interpreter& interpreter)
{
    interpreter.define("$L2Q <loop> <integer> <&boundary>", faceBoundary);
    interpreter.define("$Q2es <boundary> <mode[moderange=0_0]> <&edgeseq>", boundaryEdges);
    interpreter.define("$Q2d1 <boundary> <&line>", boundaryNormalLine);
    interpreter.define("$Q2h1 <boundary> <&plane>", boundaryPlane);
}

}  // namespace kit::lang
