// Analysis displays: contour lines of a face ($contln), where two models interfere ($intmdl), the smoothness of a
// chain's joints ($cvcnty) and of the edges between faces of a set ($sfcnty), curvature combs of sections
// ($crssec) and principal curvature directions ($prndir). They draw and change nothing.
#include <cstdint>

#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>

#include "CheckWords.h"
#include "Coordinates.h"
#include "FeatureResults.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "Primitives.h"
#include "operations/checks/Analyses.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

// loop unitvector length attribute ->: the lines are drawn on the face, at heights from the origin of the current
// coordinates.
Outcome contourLinesWord(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    const BodyInModel found = currentModelBody(loop.body);
    const LoopEntry* face = found ? liveFace(*found.body, loop.entity) : nullptr;
    if (!face)
        return Outcome::Failed;
    const gp_Vec direction = inputVector(call.input(1).geometry.data());
    if (direction.Magnitude() <= dbEps) {
        raiseError(kErrZeroDirection);
        return Outcome::Failed;
    }
    if (call.input(2).real <= dbEps) {
        raiseError(kErrOutOfRange);
        return Outcome::Failed;
    }
    const double zero[3] = {0, 0, 0};
    for (const std::vector<TopoDS_Edge>& line :
         contourLines(face->face, inputPoint(zero), gp_Dir(direction), call.input(2).real))
        drawEdges(kDrawAttached, line, drawAttribute(call.input(3)), kDrawFace, loop.body, loop.entity);
    return Outcome::Done;
}

// The solids of a live model's live bodies; false with 2001 for a model that is not live.
bool solidsOf(int number, std::vector<TopoDS_Shape>& solids)
{
    const Model* model = modelIfLive(number);
    if (!model) {
        raiseError(kErrNoModel);
        return false;
    }
    for (const auto& body : model->content.bodies)
        if (body->live)
            for (const Shell& shell : body->shells)
                for (TopExp_Explorer s(shell.shape, TopAbs_SOLID); s.More(); s.Next())
                    solids.push_back(s.Current());
    return true;
}

// model model attribute ->: the common pieces, kept until erased (they belong to no one element).
Outcome interferenceWord(WordCall& call)
{
    std::vector<TopoDS_Shape> first, second;
    if (!solidsOf(call.input(0).element.model, first) || !solidsOf(call.input(1).element.model, second))
        return Outcome::Failed;
    for (const TopoDS_Shape& piece : interference(first, second))
        drawEdges(kDrawKept, edgesOf(piece), drawAttribute(call.input(2)), 0, 0, 0);
    return Outcome::Done;
}

// edgeseq attribute attribute ->: a marker at each joint, in the first attribute where the chain runs on smoothly,
// else in the second; attached to the edge the chain enters there.
Outcome curveContinuityWord(WordCall& call)
{
    int bodyNumber = 0;
    const std::vector<int> pairs = chainPairs(call.input(0), bodyNumber);
    const BodyInModel found = currentModelBody(bodyNumber);
    if (!found)
        return Outcome::Failed;
    const std::vector<TopoDS_Edge> chain =
        chainOfPairs(*found.body, pairs.data(), static_cast<int>(pairs.size() / 2));
    if (chain.empty())
        return Outcome::Failed;
    const std::vector<Joint> joints = chainJoints(chain);
    for (size_t i = 0; i < joints.size(); ++i) {
        const int entered = pairs[2 * ((i + 1) % chain.size())];
        drawMarkers(kDrawAttached, {joints[i].point}, drawAttribute(call.input(joints[i].smooth ? 1 : 2)), kDrawEdge,
                    bodyNumber, entered);
    }
    return Outcome::Done;
}

// faceset attribute attribute ->: every edge two faces of the set share, in the first attribute where they join
// smoothly, else in the second.
Outcome surfaceContinuityWord(WordCall& call)
{
    int bodyNumber = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), bodyNumber);
    const BodyInModel found = currentModelBody(bodyNumber);
    if (!found)
        return Outcome::Failed;
    TopoDS_Compound faces;
    BRep_Builder builder;
    builder.MakeCompound(faces);
    for (int loop : loops) {
        const LoopEntry* face = liveFace(*found.body, loop);
        if (!face)
            return Outcome::Failed;
        builder.Add(faces, face->face);
    }
    TopTools_IndexedDataMapOfShapeListOfShape sides;
    TopExp::MapShapesAndUniqueAncestors(faces, TopAbs_EDGE, TopAbs_FACE, sides);
    for (int i = 1; i <= sides.Extent(); ++i) {
        if (sides(i).Extent() != 2)
            continue;
        const TopoDS_Edge& edge = TopoDS::Edge(sides.FindKey(i));
        const bool smooth =
            facesJoinSmoothly(TopoDS::Face(sides(i).First()), TopoDS::Face(sides(i).Last()), edge);
        drawEdges(kDrawAttached, {edge}, drawAttribute(call.input(smooth ? 1 : 2)), kDrawEdge, bodyNumber,
                  found.body->edgeOf(edge));
    }
    return Outcome::Done;
}

// The live face a loop value names, with its body; null with the kit's error.
const LoopEntry* analysedFace(const Value& v)
{
    const BodyInModel found = currentModelBody(v.element.body);
    return found ? liveFace(*found.body, v.element.entity) : nullptr;
}

// loop plane count factor length mode attribute x3 ->: the face's sections by count planes parallel to the plane,
// length apart from it along its normal, drawn in the first attribute, with their curvature combs: teeth (second)
// of curvature x factor, towards the centre of curvature in mode 0 and away from it in mode 1, and the line
// through their tips (third).
Outcome crossSections(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    const LoopEntry* face = analysedFace(call.input(0));
    if (!face)
        return Outcome::Failed;
    const Value& plane = call.input(1);
    const gp_Vec normal = inputVector(&plane.geometry[3]);
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    const int count = call.input(2).integer;
    if (!countWithin(count, 1, kMostFaces))
        return Outcome::Failed;
    constexpr int kTeeth = 32;
    const gp_Dir up(normal);
    const gp_Pnt origin = inputPoint(plane.geometry.data());
    for (int k = 0; k < count; ++k) {
        const gp_Pln cut(origin.Translated(gp_Vec(up) * (k * call.input(4).real)), up);
        for (const TopoDS_Wire& wire : planeSections(face->face, cut, dbEps))
            for (const TopoDS_Edge& edge : edgesOf(wire)) {
                drawEdges(kDrawAttached, {edge}, drawAttribute(call.input(6)), kDrawFace, loop.body, loop.entity);
                const std::vector<CombTooth> comb =
                    curvatureComb(edge, kTeeth, call.input(3).real, call.input(5).integer == 1);
                for (size_t i = 0; i < comb.size(); ++i) {
                    drawLine(kDrawAttached, comb[i].point, comb[i].tip, drawAttribute(call.input(7)), kDrawFace,
                             loop.body, loop.entity);
                    if (i > 0)
                        drawLine(kDrawAttached, comb[i - 1].tip, comb[i].tip, drawAttribute(call.input(8)), kDrawFace,
                                 loop.body, loop.entity);
                }
            }
    }
    return Outcome::Done;
}

// loop count length mode attribute x3 ->: at count x count points of the face, lines of the length along the
// direction of greatest curvature (first attribute) and, in mode 0, of least curvature (second); a marker (third)
// where the curvature is alike in every direction.
Outcome principalDirectionsWord(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    const LoopEntry* face = analysedFace(call.input(0));
    if (!face)
        return Outcome::Failed;
    const int count = call.input(1).integer;
    if (!countWithin(std::int64_t{count} * count, 1, kMostPieces))
        return Outcome::Failed;
    const double half = call.input(2).real / 2;
    for (const PrincipalDirections& at : principalDirections(face->face, count)) {
        if (at.umbilic) {
            drawMarkers(kDrawAttached, {at.point}, drawAttribute(call.input(6)), kDrawFace, loop.body, loop.entity);
            continue;
        }
        const gp_Vec greatest = gp_Vec(at.greatest) * half, least = gp_Vec(at.least) * half;
        drawLine(kDrawAttached, at.point.Translated(-greatest), at.point.Translated(greatest),
                 drawAttribute(call.input(4)), kDrawFace, loop.body, loop.entity);
        if (call.input(3).integer == 0)
            drawLine(kDrawAttached, at.point.Translated(-least), at.point.Translated(least),
                     drawAttribute(call.input(5)), kDrawFace, loop.body, loop.entity);
    }
    return Outcome::Done;
}

}  // namespace

void registerAnalysisWords(Interpreter& interpreter)
{
    interpreter.define("$contln <loop> <unitvector> <length> <attribute>", contourLinesWord);
    interpreter.define("$intmdl <model> <model> <attribute>", interferenceWord);
    interpreter.define("$cvcnty <edgeseq> <attribute> <attribute>", curveContinuityWord);
    interpreter.define("$sfcnty <faceset> <attribute> <attribute>", surfaceContinuityWord);
    interpreter.define("$crssec <loop> <plane> <count> <factor> <length> <mode[moderange=0_1]> <attribute> <attribute> "
                       "<attribute>",
                       crossSections);
    interpreter.define("$prndir <loop> <count> <length> <mode[moderange=0_1]> <attribute> <attribute> <attribute>",
                       principalDirectionsWord);
}

}  // namespace kit::lang
