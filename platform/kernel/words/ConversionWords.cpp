// Element conversions and queries: what a body, shell, loop, edge, vertex, seam or point holds or gives.
#include <algorithm>
#include <cmath>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ModelWordSupport.h"

namespace kit::lang {

namespace {

// The element's model number is dropped here. The kit queries take a bare body number, so the
// number has to belong to the model the kit is working in; firstFaceShell, which accepts any kind
// of value, tests that itself.
int bodyOf(const Value& v)
{
    return v.element.body;
}

int entityOf(const Value& v)
{
    return v.element.entity;
}

// Callers query into a zeroed array and come straight here without testing for an error. The test
// is made once, at this point, so the zeros left by a failed query do not go out as a coordinate.
Outcome giveCoord(WordCall& call, const double p[3])
{
    return giveUnlessKitFailed(call, Value::ofVector(Kind::Coord, p));
}

// The entities are collected before this is entered, so an error raised while collecting them is
// caught here and the partial list is withheld.
Outcome giveList(WordCall& call, Kind kind, int body, const std::vector<int>& entities)
{
    return giveUnlessKitFailed(call, elementList(kind, body, entities));
}

// The live numbers 1..highest of a body's table.
template <class Status>
std::vector<int> liveNumbers(int highest, Status status)
{
    // Numbers start at 1 and may have gaps, so the table's highest number is the bound and every
    // number below it is asked for its status. With highest 4 and statuses 1, 0, 1, 1 the result
    // is 1, 3, 4, in rising order.
    std::vector<int> numbers;
    for (int n = 1; n <= highest; ++n)
        if (status(n) == 1)
            numbers.push_back(n);
    return numbers;
}

// Other loop classes, such as the holes inside a face, give false. The words that need a face use
// this to refuse such loops or filter them out.
bool isFace(int body, int loop)
{
    const int cls = rbLGCType(body, loop);
    return cls == kBareFace || cls == kFaceLoop;
}

// The number of the shell holding the loop, or 0 with the kit's error.
int shellOfLoop(int bodyNumber, int loop)
{
    const Body* body = liveBody(bodyNumber);
    if (!body || !liveEntry(body->loops, loop))
        return 0;
    // The lookup gives an index into body->shells, not a shell number, so the number is read from
    // the entry found. Callers test the result for 0 and must not build a shell value from it.
    const int position = liveShell(*body, loop);
    return position < 0 ? 0 : body->shells[position].number;
}

Value shellValue(int body, int shell)
{
    return currentElement(Kind::Shell, body, shell);
}

// Face sets and edge sequences are plain lists under another kind. The list is taken by value, so
// relabelling it leaves the caller's own value as it was.
Value setValue(Kind kind, Value list)
{
    list.kind = kind;
    return list;
}

// ---- Bodies -------------------------------------------------------------------------------------------------------

Outcome bodyShells(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    int count = 0;
    const std::vector<int> shells = takeKitArray(rbBShell(body, &count), count);
    return giveList(call, Kind::Shell, body, shells);
}

// The first frame first, then the others in number order.
Outcome bodyFrames(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    int count = 0;
    std::vector<int> frames = takeKitArray(rbBFrame(body, &count), count);
    const int first = rbBFirstFrame(body);
    // The first frame is taken out before it is put in front, so it is not listed twice: frames 2,
    // 5, 7 with first frame 5 become 5, 2, 7. Without a first frame (0 or less) the order stays as
    // the kit gave it.
    if (first > 0) {
        frames.erase(std::remove(frames.begin(), frames.end(), first), frames.end());
        frames.insert(frames.begin(), first);
    }
    // Needed here because the result is given directly below, not through giveUnlessKitFailed.
    if (kitFailed())
        return Outcome::Failed;
    std::vector<Value> items;
    // A frame is named by its number alone, without a body, so elementList, which wants a body,
    // does not fit.
    for (int frame : frames)
        items.push_back(currentElement(Kind::Frame, frame));
    call.result(Value::ofList(std::move(items)));
    return Outcome::Done;
}

Outcome bodyLoops(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    return giveList(call, Kind::Loop, body,
                    liveNumbers(rbBLoopNumber(body), [body](int n) { return rbLStatus(body, n); }));
}

Outcome bodyEdges(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    return giveList(call, Kind::Edge, body,
                    liveNumbers(rbBEdgeNumber(body), [body](int n) { return rbEStatus(body, n); }));
}

Outcome bodySeams(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    return giveList(call, Kind::Seam, body,
                    liveNumbers(rbBSeamNumber(body), [body](int n) { return rbSStatus(body, n); }));
}

Outcome bodyPoints(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    return giveList(call, Kind::Point, body,
                    liveNumbers(rbBPointNumber(body), [body](int n) { return rbPStatus(body, n); }));
}

// The centre of the body's box.
Outcome bodyCentre(WordCall& call)
{
    double box[6] = {};
    raBBoundBox(bodyOf(call.input(0)), box);
    // Entries 0 to 2 are one corner of the box and 3 to 5 the opposite one. A box from x = 2 to x
    // = 10 gives 6. This is the middle of the extent, not a centre of mass.
    const double centre[3] = {(box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2};
    return giveCoord(call, centre);
}

// ---- Shells -------------------------------------------------------------------------------------------------------

Outcome shellBody(WordCall& call)
{
    // The shell's value already carries its body number, so no kit query is made and nothing here
    // can report a shell that is gone.
    call.result(currentElement(Kind::Body, bodyOf(call.input(0))));
    return Outcome::Done;
}

Outcome shellEdges(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    int count = 0;
    const std::vector<int> edges = takeKitArray(rbShEdge(body, entityOf(call.input(0)), &count), count);
    return giveList(call, Kind::Edge, body, edges);
}

std::vector<int> shellLoops(int body, int shell)
{
    int count = 0;
    return takeKitArray(rbShLoop(body, shell, &count), count);
}

Outcome shellLoopsWord(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    return giveList(call, Kind::Loop, body, shellLoops(body, entityOf(call.input(0))));
}

Outcome shellCentre(WordCall& call)
{
    double centre[3] = {};
    raShCenter(bodyOf(call.input(0)), entityOf(call.input(0)), centre);
    return giveCoord(call, centre);
}

Outcome shellFaces(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    std::vector<int> faces = shellLoops(body, entityOf(call.input(0)));
    // A shell's loops include those that bound holes, which are not faces, so they are dropped;
    // the remaining loops keep their order.
    faces.erase(std::remove_if(faces.begin(), faces.end(), [body](int loop) { return !isFace(body, loop); }),
                faces.end());
    // The members stay of kind Loop and just the list is relabelled. firstFaceShell relies on this
    // when it tests the kind of the first item.
    return giveUnlessKitFailed(call, setValue(Kind::FaceSet, elementList(Kind::Loop, body, faces)));
}

// ---- Loops --------------------------------------------------------------------------------------------------------

Outcome loopShell(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    const int shell = shellOfLoop(body, entityOf(call.input(0)));
    if (!shell)
        return Outcome::Failed;
    call.result(shellValue(body, shell));
    return Outcome::Done;
}

// A loop, a list of loops or a face set: the shell holding the first face.
Outcome firstFaceShell(WordCall& call)
{
    const Value& given = call.input(0);
    const Value* first = &given;
    // The word is declared with <any>, so the interpreter does not narrow the kind and it is
    // sorted out here. Of a list or set just the first item is looked at; the kinds and shells of
    // the rest do not matter.
    if (given.kind == Kind::List || given.kind == Kind::FaceSet) {
        if (given.items.empty() || given.items.front().kind != Kind::Loop)
            return Outcome::ArgumentError;
        first = &given.items.front();
    } else if (given.kind != Kind::Loop) {
        return Outcome::ArgumentError;
    }
    // shellOfLoop searches the current model. A loop of another model could share its numbers with
    // a loop here and would then be answered with an unrelated shell.
    if (first->element.model != rbMCurrent())
        return Outcome::ArgumentError;
    const int shell = shellOfLoop(bodyOf(*first), entityOf(*first));
    if (!shell)
        return Outcome::Failed;
    call.result(shellValue(bodyOf(*first), shell));
    return Outcome::Done;
}

Outcome faceCentre(WordCall& call)
{
    double centre[3] = {};
    raLSfCenter(bodyOf(call.input(0)), entityOf(call.input(0)), centre);
    return giveCoord(call, centre);
}

Outcome faceSet(WordCall& call)
{
    const std::vector<Value>& loops = call.input(0).items;
    if (loops.empty())
        return Outcome::ArgumentError;
    // One loop that is not a face refuses the whole list; nothing is filtered out silently, unlike
    // in shellFaces.
    for (const Value& loop : loops)
        if (!isFace(bodyOf(loop), entityOf(loop)))
            return Outcome::ArgumentError;
    call.result(setValue(Kind::FaceSet, call.input(0)));
    return Outcome::Done;
}

Outcome faceNormalWord(WordCall& call)
{
    const int body = bodyOf(call.input(0)), loop = entityOf(call.input(0));
    // The class is tested before the normal is asked for, so a hole loop is an argument error and
    // not a kit failure.
    if (!isFace(body, loop))
        return Outcome::ArgumentError;
    double normal[3] = {};
    rbLNormal(body, loop, normal);
    return giveUnlessKitFailed(call, Value::ofVector(Kind::UnitVector, normal));
}

// The loops whose class is switched on; the four modes stand for the classes 4, 3, 2 and 1.
Outcome loopsOfClasses(WordCall& call)
{
    const int classes[4] = {4, 3, 2, 1};
    std::vector<Value> kept;
    for (const Value& loop : call.input(0).items) {
        const int cls = rbLGCType(bodyOf(loop), entityOf(loop));
        // Input 1 + i is the switch for classes[i], so the modes 1 0 0 1 keep the loops of classes
        // 4 and 1. A loop has one class and so is added at most once; a class outside 1 to 4 is
        // dropped. The order is kept and an empty result is allowed.
        for (int i = 0; i < 4; ++i)
            if (cls == classes[i] && call.input(1 + i).integer != 0)
                kept.push_back(loop);
    }
    return giveUnlessKitFailed(call, Value::ofList(std::move(kept)));
}

// ---- Edges and edge sequences -------------------------------------------------------------------------------------

Outcome edgeOfPair(WordCall& call)
{
    const Value& pair = call.input(0);
    // The vertex is dropped, but the pair's own model is kept rather than replaced by the current
    // one.
    call.result(Value::ofElement(Kind::Edge, pair.element.model, bodyOf(pair), entityOf(pair)));
    return Outcome::Done;
}

// The vertex should be an end of the edge: any vertex other than v1 gives v1. On a closed edge,
// where both ends are one vertex, the same vertex comes back.
int otherEnd(int body, int edge, int vertex)
{
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    return vertex == v1 ? v2 : v1;
}

bool touches(int body, int edge, int vertex)
{
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    return vertex == v1 || vertex == v2;
}

// The picked items name each edge with the vertex where it meets the next one. The sequence records, as every edge
// sequence does, the vertex where the chain enters each edge.
Outcome edgeChain(WordCall& call)
{
    const std::vector<Value>& items = call.input(0).items;
    if (items.empty())
        return Outcome::ArgumentError;
    // The body is read from the first item and used for the whole chain; the word's samebody style
    // asks for items of one body.
    const int body = bodyOf(items.front());
    std::vector<Value> chain;
    // The chain enters its first edge at the end the second edge does not touch; the picked vertex decides when
    // it touches both or there is no second edge.
    const int firstEdge = entityOf(items.front());
    int v1 = 0, v2 = 0;
    rbEVertex(body, firstEdge, &v1, &v2);
    // The picked vertex is where the first edge is left, so the entry is its opposite end.
    int entry = otherEnd(body, firstEdge, items.front().element.sub);
    if (items.size() > 1) {
        const int second = entityOf(items[1]);
        const bool atFirst = touches(body, second, v1), atSecond = touches(body, second, v2);
        // When exactly one end is shared, the geometry overrides the pick. With edges 1-2 and 2-3
        // the second touches just vertex 2, so the chain enters the first edge at 1. When both
        // ends or neither are shared, the entry from the pick stands.
        if (atFirst != atSecond)
            entry = atFirst ? v2 : v1;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const int edge = entityOf(items[i]);
        // From the second edge on, the vertex where the previous edge was left must lie on this
        // one, or the items do not form a chain. The vertices picked on these later items are not
        // consulted.
        if (i > 0 && !touches(body, edge, entry))
            return Outcome::ArgumentError;
        chain.push_back(Value::ofElement(Kind::EdgeVertex, items[i].element.model, body, edge, entry));
        // Leaving at the far end sets the entry of the next edge: for 1-2 and 2-3 the recorded
        // entries are 1, then 2.
        entry = otherEnd(body, edge, entry);
    }
    return giveUnlessKitFailed(call, setValue(Kind::EdgeSeq, Value::ofList(std::move(chain))));
}

Outcome edgeWithVertex(WordCall& call)
{
    const int body = bodyOf(call.input(0)), edge = entityOf(call.input(0));
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    // Mode 0 picks v1, the end tangentAt places at curve parameter 0, and mode 1 picks v2, at
    // parameter 1.
    return giveUnlessKitFailed(call,
                               currentElement(Kind::EdgeVertex, body, edge, call.input(1).integer == 0 ? v1 : v2));
}

// A curve record of an edge or seam, freed on every path.
struct CurveRecord {
    // The destructor runs even when the kit gave no curve, so the record starts zeroed and not
    // with stray pointers. Pass it by reference: a copy would free the same data a second time.
    dbCurve curve{};
    ~CurveRecord() { cv_FreeCurve(&curve); }
};

Outcome edgeMiddle(WordCall& call)
{
    CurveRecord record;
    if (!rbECurve(bodyOf(call.input(0)), entityOf(call.input(0)), &record.curve))
        return Outcome::Failed;
    double p[3] = {};
    // Curve parameters run from 0 to 1, so this is the middle by parameter, which need not halve
    // the length on a curve of uneven speed.
    cvPosition(&record.curve, 0.5, p);
    return giveCoord(call, p);
}

Outcome arcCentre(WordCall& call, CurveRecord& record)
{
    // The curve's data is untyped and its layout depends on the kind, so the kind has to be tested
    // before the cast below. The caller owns the record, which stays alive while the centre is
    // read from it.
    if (record.curve.kind != dbCurveArc) {
        raiseError(kErrNoCurve);
        return Outcome::Failed;
    }
    return giveCoord(call, static_cast<const dbCvArc*>(record.curve.data)->centre);
}

Outcome edgeArcCentre(WordCall& call)
{
    CurveRecord record;
    if (!rbECurve(bodyOf(call.input(0)), entityOf(call.input(0)), &record.curve))
        return Outcome::Failed;
    return arcCentre(call, record);
}

Outcome sequenceItems(WordCall& call)
{
    // The reverse of edgeChain's relabelling: the same pairs as a plain list, each still holding
    // the vertex where its edge is entered.
    call.result(Value::ofList(call.input(0).items));
    return Outcome::Done;
}

Outcome faceSetLoops(WordCall& call)
{
    call.result(Value::ofList(call.input(0).items));
    return Outcome::Done;
}

// The tangent of the edge at the vertex, along the edge's parameter.
bool tangentAt(const Value& pair, double origin[3], double tangent[3])
{
    const int body = bodyOf(pair), edge = entityOf(pair), vertex = pair.element.sub;
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    CurveRecord record;
    // An edge whose ends could not be read stops here, before its curve is asked for, since the
    // vertex could not be matched to an end of the curve.
    if (kitFailed() || !rbECurve(body, edge, &record.curve))
        return false;
    // The direction follows the parameter at both ends: at v1 it points into the edge, at v2 out
    // of it. A closed edge has v1 equal to v2 and is taken at its start.
    cvDeriv(&record.curve, vertex == v1 ? 0.0 : 1.0, tangent);
    rbVPosition(body, vertex, origin);
    // The derivative's length depends on the parametrisation, so it is scaled to 1: (0, 3, 4) has
    // length 5 and becomes (0, 0.6, 0.8). A length near zero gives no direction and would make the
    // division meaningless.
    const double length = std::sqrt(tangent[0] * tangent[0] + tangent[1] * tangent[1] + tangent[2] * tangent[2]);
    if (length <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    for (int i = 0; i < 3; ++i)
        tangent[i] /= length;
    return !kitFailed();
}

Outcome tangentLine(WordCall& call)
{
    Vec3 origin, tangent;
    if (!tangentAt(call.input(0), origin.data(), tangent.data()))
        return Outcome::Failed;
    // A line value is given by two points, so the tangent becomes a segment one unit long: from
    // (1, 2, 3) along (0, 0, 1) it ends at (1, 2, 4).
    call.result(lineValue(origin, {origin[0] + tangent[0], origin[1] + tangent[1], origin[2] + tangent[2]}));
    return Outcome::Done;
}

Outcome normalPlane(WordCall& call)
{
    Vec3 origin, tangent;
    if (!tangentAt(call.input(0), origin.data(), tangent.data()))
        return Outcome::Failed;
    // The unit tangent serves as the plane's normal, so the plane cuts the edge squarely at the
    // picked vertex.
    call.result(planeAcross(origin, tangent));
    return Outcome::Done;
}

// The shell holding the edge.
Outcome edgeShell(WordCall& call)
{
    const int bodyNumber = bodyOf(call.input(0)), edge = entityOf(call.input(0));
    int l1 = 0, l2 = 0;
    rbELoop(bodyNumber, edge, &l1, &l2);
    // The two loops along an edge belong to the same shell, so looking up the first is enough.
    // After a kit error l1 cannot be relied on, and the lookup is skipped.
    const int shell = kitFailed() ? 0 : shellOfLoop(bodyNumber, l1);
    if (!shell)
        return Outcome::Failed;
    call.result(shellValue(bodyNumber, shell));
    return Outcome::Done;
}

// ---- Seams, points, vertices --------------------------------------------------------------------------------------

Outcome seamArcCentre(WordCall& call)
{
    CurveRecord record;
    if (!rbSCurve(bodyOf(call.input(0)), entityOf(call.input(0)), &record.curve))
        return Outcome::Failed;
    return arcCentre(call, record);
}

Outcome seamLine(WordCall& call)
{
    CurveRecord record;
    if (!rbSCurve(bodyOf(call.input(0)), entityOf(call.input(0)), &record.curve))
        return Outcome::Failed;
    // The curve must be a straight line; an arc also has end points, but the line between them
    // would be its chord.
    if (record.curve.kind != dbCurveLine) {
        raiseError(kErrNoCurve);
        return Outcome::Failed;
    }
    Vec3 p, q;
    cvStartPoint(&record.curve, p.data());
    cvEndPoint(&record.curve, q.data());
    call.result(lineValue(p, q));
    // The end point queries are not tested one by one; an error from either shows in the outcome
    // here, although the result has already been set.
    return kitOutcome();
}

Outcome pointPosition(WordCall& call)
{
    double p[3] = {};
    rbPPosition(bodyOf(call.input(0)), entityOf(call.input(0)), p);
    return giveCoord(call, p);
}

Outcome vertexPosition(WordCall& call)
{
    double p[3] = {};
    // A vertex given on its own has its number in entity, while in an edge and vertex pair entity
    // is the edge and the vertex sits in sub.
    rbVPosition(bodyOf(call.input(0)), entityOf(call.input(0)), p);
    return giveCoord(call, p);
}

}  // namespace

void registerConversionWords(Interpreter& interpreter)
{
    // The text after a word's name lists its inputs in the order the handler reads them with
    // input(0), input(1) and so on; an & marks what it gives and a * a list. Changing the order or
    // a kind here means changing the handler too.
    interpreter.define("$B2S <body> <&shell*>", bodyShells);
    interpreter.define("$B2F <body> <&frame*>", bodyFrames);
    interpreter.define("$B2G <body> <&seam*>", bodySeams);
    interpreter.define("$B2P <body> <&point*>", bodyPoints);
    interpreter.define("$B2L <body> <&loop*>", bodyLoops);
    interpreter.define("$B2E <body> <&edge*>", bodyEdges);
    interpreter.define("$B2c <body> <&coord>", bodyCentre);
    interpreter.define("$S2B <shell> <&body>", shellBody);
    interpreter.define("$S2E <shell> <&edge*>", shellEdges);
    interpreter.define("$S2L <shell> <&loop*>", shellLoopsWord);
    interpreter.define("$S2c <shell> <&coord>", shellCentre);
    interpreter.define("$S2fs <shell> <&faceset>", shellFaces);
    interpreter.define("$L2S1 <loop> <&shell>", loopShell);
    interpreter.define("$L2S2 <any> <&shell>", firstFaceShell);
    interpreter.define("$L2c1 <loop> <&coord>", faceCentre);
    interpreter.define("$L2fs <loop*[currentstyle=samebody]> <&faceset>", faceSet);
    interpreter.define("$L2u <loop> <&unitvector>", faceNormalWord);
    interpreter.define("$Lx2L <loop*> <mode> <mode> <mode> <mode> <&loop*>", loopsOfClasses);
    interpreter.define("$J2E <edgevertex> <&edge>", edgeOfPair);
    // The range admits just the mode 2, and edgeChain does not read it.
    interpreter.define("$J2es <edgevertex*[currentstyle=samebody]> <mode[moderange=2_2]> <&edgeseq>", edgeChain);
    interpreter.define("$J2d1 <edgevertex> <&line>", tangentLine);
    interpreter.define("$J2h1 <edgevertex> <&plane>", normalPlane);
    interpreter.define("$E2J <edge> <mode[moderange=0_1]> <&edgevertex>", edgeWithVertex);
    interpreter.define("$E2S1 <edge> <&shell>", edgeShell);
    interpreter.define("$E2c1 <edge> <&coord>", edgeMiddle);
    interpreter.define("$E2c2 <edge> <&coord>", edgeArcCentre);
    interpreter.define("$es2J <edgeseq> <&edgevertex*>", sequenceItems);
    interpreter.define("$fs2L <faceset> <&loop*>", faceSetLoops);
    interpreter.define("$G2c <seam> <&coord>", seamArcCentre);
    interpreter.define("$G2d <seam> <&line>", seamLine);
    interpreter.define("$P2c <point> <&coord>", pointPosition);
    interpreter.define("$V2c <vertex> <&coord>", vertexPosition);
}

}  // namespace kit::lang
