// Face, edge and vertex edits: moves ($mvfa1 $mvfa2 $mvvt $mved1 $mved2), divisions of faces ($divfa4 $divfa5
// $divfa7 $divfa8) and edges ($dived2-$dived8 $dived10), merged faces ($mrgfa2) and kind conversions ($tcv4 $tsf4).
// Each edits the current model; changed elements keep their numbers, new ones take numbers above every other.
#include <algorithm>

#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>
#include <gp_Pln.hxx>

#include "FeatureResults.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/edits/Conversions.h"
#include "operations/edits/Divisions.h"
#include "operations/edits/Moves.h"
#include "words/ModelWordSupport.h"
#include "words/edits/EditWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

gp_Vec vectorOf(const Value& v)
{
    return inputVector(v.geometry.data());
}

// The plane of a plane value; 2009 without a normal.
bool planeOf(const Value& v, gp_Pln& plane)
{
    const gp_Vec normal = inputVector(&v.geometry[3]);
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    plane = gp_Pln(inputPoint(v.geometry.data()), gp_Dir(normal));
    return true;
}

Model* editedModel(int body)
{
    const BodyInModel found = currentModelBody(body);
    return found ? found.model : nullptr;
}

const Body& bodyOf(Model& model, int body)
{
    return *model.content.bodies[body - 1];
}

// ---- Moves ---------------------------------------------------------------------------------------------------------

Outcome moveFaceSet(WordCall& call, int body, const std::vector<int>& loops)
{
    Model* model = editedModel(body);
    return model && moveFaces(*model, body, loops, vectorOf(call.input(1)), call.input(2).integer)
               ? Outcome::Done
               : Outcome::Failed;
}

// loop vector mode -> loop
Outcome moveFace(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    if (moveFaceSet(call, loop.body, {loop.entity}) != Outcome::Done)
        return Outcome::Failed;
    call.result(currentElement(Kind::Loop, loop.body, loop.entity));
    return Outcome::Done;
}

// faceset vector mode -> faceset
Outcome moveFaces(WordCall& call)
{
    int body = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    if (moveFaceSet(call, body, loops) != Outcome::Done)
        return Outcome::Failed;
    call.result(call.input(0));
    return Outcome::Done;
}

// vertex vector mode ->
Outcome moveVertexWord(WordCall& call)
{
    const dbElemId& vertex = call.input(0).element;
    Model* model = editedModel(vertex.body);
    return model && moveVertex(*model, vertex.body, vertex.entity, vectorOf(call.input(1)), call.input(2).integer)
               ? Outcome::Done
               : Outcome::Failed;
}

Outcome moveEdgeList(WordCall& call, int body, const std::vector<int>& edges)
{
    Model* model = editedModel(body);
    return model && moveEdges(*model, body, edges, vectorOf(call.input(1)), call.input(2).integer) ? Outcome::Done
                                                                                                    : Outcome::Failed;
}

// edge* vector mode ->
Outcome moveEdgesWord(WordCall& call)
{
    std::vector<int> edges;
    int body = 0;
    for (const Value& item : call.input(0).items) {
        body = item.element.body;
        edges.push_back(item.element.entity);
    }
    return moveEdgeList(call, body, edges);
}

// edgeseq vector mode ->
Outcome moveChain(WordCall& call)
{
    int body = 0;
    return moveEdgeList(call, body, chainEdgeNumbers(call.input(0), body));
}

// ---- Face divisions ------------------------------------------------------------------------------------------------

// Divides the faces by the edges each meets the tools along; the errors when no tool crosses a face at all, or
// only along its boundary.
template <class Tools>
Outcome divideFacesBy(int body, const std::vector<int>& loops, const Tools& tools, int noCrossing, int onBoundary)
{
    Model* model = editedModel(body);
    if (!model)
        return Outcome::Failed;
    const Body& b = bodyOf(*model, body);
    std::vector<FaceCut> cuts;
    int position = -1;
    for (int loop : loops) {
        const LoopEntry* face = liveFace(b, loop);
        if (!face)
            return Outcome::Failed;
        if (position >= 0 && b.shellOfLoop(loop) != position) {
            raiseError(kErrWrongKind);
            return Outcome::Failed;
        }
        position = b.shellOfLoop(loop);
        std::vector<TopoDS_Edge> edges = sectionEdges(face->face, tools);
        if (!edges.empty())
            cuts.push_back({face->face, std::move(edges)});
    }
    if (cuts.empty()) {
        raiseError(noCrossing);
        return Outcome::Failed;
    }
    return divideFaces(*model, body, position, cuts, onBoundary) ? Outcome::Done : Outcome::Failed;
}

Outcome divideByPlane(int body, const std::vector<int>& loops, const Value& plane)
{
    gp_Pln pln;
    if (!planeOf(plane, pln))
        return Outcome::Failed;
    return divideFacesBy(body, loops, pln, kErrDivideFaceNoCross, kErrDivideOnBoundary);
}

// The faces of the tool loops; 2609 when a tool is one of the divided faces.
bool toolFaces(int body, const std::vector<int>& loops, int toolBody, const std::vector<int>& tools,
               std::vector<TopoDS_Face>& faces)
{
    const BodyInModel found = currentModelBody(toolBody);
    if (!found)
        return false;
    for (int tool : tools) {
        if (toolBody == body && std::find(loops.begin(), loops.end(), tool) != loops.end()) {
            raiseError(kErrDivideSameFaces);
            return false;
        }
        const LoopEntry* face = liveFace(*found.body, tool);
        if (!face)
            return false;
        faces.push_back(face->face);
    }
    return true;
}

Outcome divideByFaces(int body, const std::vector<int>& loops, int toolBody, const std::vector<int>& tools)
{
    std::vector<TopoDS_Face> faces;
    if (!toolFaces(body, loops, toolBody, tools, faces))
        return Outcome::Failed;
    return divideFacesBy(body, loops, faces, kErrDivideFacesNoCross, kErrDivideTwoFaces);
}

// loop plane ->
Outcome divideFaceByPlane(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    return divideByPlane(loop.body, {loop.entity}, call.input(1));
}

// faceset plane ->
Outcome divideFaceSetByPlane(WordCall& call)
{
    int body = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    return divideByPlane(body, loops, call.input(1));
}

// loop loop ->: the first face divided where the second meets it.
Outcome divideFaceByFace(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    const dbElemId& tool = call.input(1).element;
    return divideByFaces(loop.body, {loop.entity}, tool.body, {tool.entity});
}

// faceset faceset ->
Outcome divideFaceSetByFaces(WordCall& call)
{
    int body = 0, toolBody = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    const std::vector<int> tools = faceSetLoops(call.input(1), toolBody);
    return divideByFaces(body, loops, toolBody, tools);
}

// loop length ->: the face along its outline offset inwards.
Outcome divideFaceAtOffsetWord(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    Model* model = editedModel(loop.body);
    return model && divideFaceAtOffset(*model, loop.body, loop.entity, call.input(1).real) ? Outcome::Done
                                                                                           : Outcome::Failed;
}

// faceset edgeseq unitvector -> faceset*: the faces divided where the chain projected along the direction lies on
// them; each piece of the given faces a face set.
Outcome divideFacesByProjectionWord(WordCall& call)
{
    int body = 0, chainBody = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    const std::vector<int> pairs = chainPairs(call.input(1), chainBody);
    Model* model = editedModel(body);
    const BodyInModel curves = model ? currentModelBody(chainBody) : BodyInModel{};
    if (!curves)
        return Outcome::Failed;
    const gp_Vec direction = vectorOf(call.input(2));
    if (direction.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    const std::vector<TopoDS_Edge> chain =
        chainOfPairs(*curves.body, pairs.data(), static_cast<int>(pairs.size() / 2));
    if (chain.empty() || loops.empty())
        return Outcome::Failed;
    const int position = model->content.bodies[body - 1]->shellOfLoop(loops.front());
    const std::vector<int> earlier = model->content.bodies[body - 1]->shellLoops(position);
    if (!divideFacesByProjection(*model, body, loops, chain, gp_Dir(direction)))
        return Outcome::Failed;
    // Each piece a face set of its own: the given faces as they are now and the faces the division added.
    const Body& after = *model->content.bodies[body - 1];
    for (int loop : after.shellLoops(position)) {
        const LoopEntry* entry = liveEntry(after.loops, loop);
        const bool given = std::find(loops.begin(), loops.end(), loop) != loops.end();
        const bool added = !std::binary_search(earlier.begin(), earlier.end(), loop);
        if (!entry || !entry->isFace() || (!given && !added))
            continue;
        Value piece = elementList(Kind::Loop, body, {loop});
        piece.kind = Kind::FaceSet;
        call.result(std::move(piece));
    }
    return Outcome::Done;
}

// loop vertex vertex ->
Outcome divideFaceBetweenVertices(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    Model* model = editedModel(loop.body);
    return model && divideFaceBetween(*model, loop.body, {loop.entity}, call.input(1).element.entity,
                                      call.input(2).element.entity)
               ? Outcome::Done
               : Outcome::Failed;
}

// faceset vertex vertex ->: the face of the set that holds both vertices.
Outcome divideFaceSetBetweenVertices(WordCall& call)
{
    int body = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    Model* model = editedModel(body);
    return model && divideFaceBetween(*model, body, loops, call.input(1).element.entity,
                                      call.input(2).element.entity)
               ? Outcome::Done
               : Outcome::Failed;
}

// ---- Edge divisions ------------------------------------------------------------------------------------------------

// Divides the chain into pieces of the length, or count equal pieces; 2007 for a length or count below what
// divides or past the kit's most pieces.
Outcome divideAlong(int body, const std::vector<int>& edges, double length, int count)
{
    Model* model = editedModel(body);
    if (!model)
        return Outcome::Failed;
    for (int edge : edges)
        if (!liveEntry(bodyOf(*model, body).edges, edge))
            return Outcome::Failed;
    const auto points = chainDivisions(bodyOf(*model, body), edges, length, count);
    if (!points)
        return Outcome::Failed;
    return points->empty() || divideEdges(*model, body, *points) ? Outcome::Done : Outcome::Failed;
}

// Divides each edge where it crosses the plane or faces; missed when no edge meets them, atEnds when they meet
// only at the edges' ends.
template <class Tool>
Outcome divideAt(int body, const std::vector<int>& edges, const Tool& tool, int missed, int atEnds)
{
    Model* model = editedModel(body);
    if (!model)
        return Outcome::Failed;
    std::vector<std::pair<int, gp_Pnt>> points;
    bool anyCrossed = false;
    for (int edge : edges) {
        const EdgeEntry* entry = liveEntry(bodyOf(*model, body).edges, edge);
        if (!entry)
            return Outcome::Failed;
        bool crossed = false;
        for (const gp_Pnt& p : edgeCrossings(entry->edge, tool, crossed))
            points.emplace_back(edge, p);
        anyCrossed = anyCrossed || crossed;
    }
    if (points.empty()) {
        raiseError(anyCrossed ? atEnds : missed);
        return Outcome::Failed;
    }
    return divideEdges(*model, body, points) ? Outcome::Done : Outcome::Failed;
}

Outcome divideAtPlane(int body, const std::vector<int>& edges, const Value& plane)
{
    gp_Pln pln;
    if (!planeOf(plane, pln))
        return Outcome::Failed;
    return divideAt(body, edges, pln, kErrDividePlaneMissed, kErrDividePlaneAtEnds);
}

Outcome divideAtFaces(int body, const std::vector<int>& edges, int toolBody, const std::vector<int>& loops)
{
    std::vector<TopoDS_Face> tools;
    if (!toolFaces(body, {}, toolBody, loops, tools))
        return Outcome::Failed;
    return divideAt(body, edges, tools, kErrDivideFaceMissed, kErrDivideFaceAtEnds);
}

// edge length ->, edge count ->
Outcome divideEdgeByLength(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    return divideAlong(edge.body, {edge.entity}, call.input(1).real, 0);
}

Outcome divideEdgeByCount(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    return divideAlong(edge.body, {edge.entity}, 0, call.input(1).integer);
}

// edgeseq length ->, edgeseq count ->
Outcome divideChainByLength(WordCall& call)
{
    int body = 0;
    const std::vector<int> edges = chainEdgeNumbers(call.input(0), body);
    return divideAlong(body, edges, call.input(1).real, 0);
}

Outcome divideChainByCount(WordCall& call)
{
    int body = 0;
    const std::vector<int> edges = chainEdgeNumbers(call.input(0), body);
    return divideAlong(body, edges, 0, call.input(1).integer);
}

// edge plane ->, edgeseq plane ->
Outcome divideEdgeAtPlane(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    return divideAtPlane(edge.body, {edge.entity}, call.input(1));
}

Outcome divideChainAtPlane(WordCall& call)
{
    int body = 0;
    const std::vector<int> edges = chainEdgeNumbers(call.input(0), body);
    return divideAtPlane(body, edges, call.input(1));
}

// edge loop ->, edgeseq faceset ->
Outcome divideEdgeAtFace(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    const dbElemId& loop = call.input(1).element;
    return divideAtFaces(edge.body, {edge.entity}, loop.body, {loop.entity});
}

Outcome divideChainAtFaces(WordCall& call)
{
    int body = 0, toolBody = 0;
    const std::vector<int> edges = chainEdgeNumbers(call.input(0), body);
    const std::vector<int> loops = faceSetLoops(call.input(1), toolBody);
    return divideAtFaces(body, edges, toolBody, loops);
}

// ---- Merged faces --------------------------------------------------------------------------------------------------

// faceset mode ->: the edges between faces of the set go (ShapeUpgrade_UnifySameDomain through moKillEdge); 2834
// when no two faces of the set share an edge, 2835 when faces sharing one do not lie on one surface.
Outcome mergeFaces(WordCall& call)
{
    int body = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    Model* model = editedModel(body);
    if (!model)
        return Outcome::Failed;
    BRep_Builder builder;
    TopoDS_Compound faces;
    builder.MakeCompound(faces);
    for (int loop : loops) {
        const LoopEntry* face = liveFace(bodyOf(*model, body), loop);
        if (!face)
            return Outcome::Failed;
        builder.Add(faces, face->face);
    }
    TopTools_IndexedDataMapOfShapeListOfShape sides;
    TopExp::MapShapesAndUniqueAncestors(faces, TopAbs_EDGE, TopAbs_FACE, sides);
    std::vector<int> shared;
    for (int i = 1; i <= sides.Extent(); ++i)
        if (sides(i).Extent() == 2)
            shared.push_back(bodyOf(*model, body).edgeOf(sides.FindKey(i)));
    if (shared.empty()) {
        raiseError(kErrMergeApart);
        return Outcome::Failed;
    }
    for (int edge : shared) {
        if (rbEStatus(body, edge) != 1)
            continue;  // gone with an edge merged before
        moKillEdge(body, edge);
        if (kitFailed()) {
            dbErrCode = 0;
            raiseError(kErrMergeSurfaces);
            return Outcome::Failed;
        }
    }
    return Outcome::Done;
}

// ---- Kind conversions ----------------------------------------------------------------------------------------------

// edge* kind ->
// The kind a conversion mode names: the kind itself, or its form code (the kind over 16: 1 a line or plane,
// 5 a B-spline curve, 11 a B-spline surface, 63 a composite).
int conversionKind(int mode)
{
    return mode > 0 && (mode < 16 || mode % 16 != 0) ? mode * 16 : mode;
}

Outcome convertEdges(WordCall& call)
{
    for (const Value& item : call.input(0).items) {
        Model* model = editedModel(item.element.body);
        if (!model || !convertEdgeCurve(*model, item.element.body, item.element.entity, conversionKind(call.input(1).integer)))
            return Outcome::Failed;
    }
    return Outcome::Done;
}

// loop* kind ->
Outcome convertFaces(WordCall& call)
{
    for (const Value& item : call.input(0).items) {
        Model* model = editedModel(item.element.body);
        if (!model || !convertFaceSurface(*model, item.element.body, item.element.entity, conversionKind(call.input(1).integer)))
            return Outcome::Failed;
    }
    return Outcome::Done;
}

}  // namespace

void registerFaceEditWords(Interpreter& interpreter)
{
    interpreter.define("$mvfa1 <loop> <vector> <mode[moderange=0_2]> <&loop>", moveFace);
    interpreter.define("$mvfa2 <faceset> <vector> <mode[moderange=0_2]> <&faceset>", moveFaces);
    interpreter.define("$mvvt <vertex> <vector> <mode[moderange=0_2]>", moveVertexWord);
    interpreter.define("$mved1 <edge*> <vector> <mode[moderange=0_2]>", moveEdgesWord);
    interpreter.define("$mved2 <edgeseq> <vector> <mode[moderange=0_2]>", moveChain);
    interpreter.define("$divfa4 <loop> <plane>", divideFaceByPlane);
    interpreter.define("$divfa7 <faceset> <plane>", divideFaceSetByPlane);
    interpreter.define("$divfa5 <loop> <loop>", divideFaceByFace);
    interpreter.define("$divfa1 <loop> <length>", divideFaceAtOffsetWord);
    interpreter.define("$divfa10 <faceset> <edgeseq> <unitvector> <&faceset*>", divideFacesByProjectionWord);
    interpreter.define("$divfa2 <loop> <vertex> <vertex>", divideFaceBetweenVertices);
    interpreter.define("$divfa6 <faceset> <vertex> <vertex>", divideFaceSetBetweenVertices);
    interpreter.define("$divfa8 <faceset> <faceset>", divideFaceSetByFaces);
    interpreter.define("$dived2 <edge> <length>", divideEdgeByLength);
    interpreter.define("$dived3 <edge> <count>", divideEdgeByCount);
    interpreter.define("$dived10 <edgeseq> <length>", divideChainByLength);
    interpreter.define("$dived6 <edgeseq> <count>", divideChainByCount);
    interpreter.define("$dived4 <edge> <plane>", divideEdgeAtPlane);
    interpreter.define("$dived7 <edgeseq> <plane>", divideChainAtPlane);
    interpreter.define("$dived5 <edge> <loop>", divideEdgeAtFace);
    interpreter.define("$dived8 <edgeseq> <faceset>", divideChainAtFaces);
    interpreter.define("$mrgfa2 <faceset> <mode>", mergeFaces);
    interpreter.define("$tcv4 <edge*> <mode>", convertEdges);
    interpreter.define("$tsf4 <loop*> <mode>", convertFaces);
    registerEdgeEditWords(interpreter);
    registerControlPointWords(interpreter);
}

}  // namespace kit::lang
