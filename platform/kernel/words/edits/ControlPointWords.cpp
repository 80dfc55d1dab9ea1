// Control points as guide points: $cvcpnt1 shows an edge's control points as guide points of its body, $mdfcv3 moves
// the control point a guide point stands for and pushes the edge's control-point guide points (the composer deletes
// them with $delax3).
#include <cmath>
#include <map>
#include <tuple>

#include "KitCurves.h"
#include "KitEdits.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/edits/ControlPoints.h"
#include "words/ModelWordSupport.h"
#include "words/edits/EditWordSupport.h"

namespace kit::lang {

namespace {

// What a control-point guide point stands for: the edge and the index of its control point.
struct StandsFor {
    int edge = 0;
    int index = 0;
};

// By (model, body, guide point). The guide points are temporary: the commands that show them delete them.
std::map<std::tuple<int, int, int>, StandsFor>& controlGuides()
{
    static std::map<std::tuple<int, int, int>, StandsFor> guides;
    return guides;
}

// edge mode ->: the mode is accepted and not used.
Outcome showControlPoints(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    const BodyInModel found = currentModelBody(edge.body);
    const EdgeEntry* entry = found ? liveEntry(found.body->edges, edge.entity) : nullptr;
    if (!entry)
        return Outcome::Failed;
    const std::vector<gp_Pnt> poles = controlPoints(entry->edge);
    if (poles.empty()) {
        raiseError(kErrNoCurve);
        return Outcome::Failed;
    }
    for (size_t i = 0; i < poles.size(); ++i) {
        int point = 0, zero = 0;
        Vec3 at = outputOf(poles[i]);
        prMpt(edge.body, &point, at.data(), &zero);
        if (kitFailed())
            return Outcome::Failed;
        controlGuides()[{rbMCurrent(), edge.body, point}] = {edge.entity, static_cast<int>(i)};
    }
    return Outcome::Done;
}

// point vector mode -> point*: the mode is accepted and not used.
Outcome moveControlPoint(WordCall& call)
{
    const dbElemId& point = call.input(0).element;
    const auto standing = controlGuides().find({rbMCurrent(), point.body, point.entity});
    if (standing == controlGuides().end() || rbPStatus(point.body, point.entity) != 1) {
        raiseError(kErrWrongKind);
        return Outcome::Failed;
    }
    const StandsFor target = standing->second;
    const Value& v = call.input(1);
    MoveRec move{{v.geometry[0], v.geometry[1], v.geometry[2]}, std::sqrt(v.geometry[0] * v.geometry[0] +
                                                                       v.geometry[1] * v.geometry[1] +
                                                                       v.geometry[2] * v.geometry[2])};
    moMovePoint(point.body, target.edge, 4, target.index, &move);
    if (kitFailed())
        return Outcome::Failed;
    std::vector<int> guides;
    for (auto it = controlGuides().begin(); it != controlGuides().end();) {
        const auto [model, body, number] = it->first;
        if (model == rbMCurrent() && body == point.body && it->second.edge == target.edge) {
            guides.push_back(number);
            it = controlGuides().erase(it);
        } else {
            ++it;
        }
    }
    call.result(elementList(Kind::Point, point.body, guides));
    return Outcome::Done;
}

}  // namespace

void registerControlPointWords(Interpreter& interpreter)
{
    interpreter.define("$cvcpnt1 <edge> <mode>", showControlPoints);
    interpreter.define("$mdfcv3 <point> <vector> <mode> <&point*>", moveControlPoint);
}

}  // namespace kit::lang
