// Thin walls, tapers and drafts: $twall3 $twall4 $deldup, $spang1 $spang2 (tapers stored on edges), $draft1 $draft3.
#include <vector>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/walls/Walls.h"
#include "words/ModelWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

bool sameValue(const Value& a, const Value& b)
{
    if (a.kind != b.kind)
        return false;
    if (isElementKind(a.kind)) {
        const dbElemId &x = a.element, &y = b.element;
        return x.model == y.model && x.body == y.body && x.entity == y.entity && x.sub == y.sub;
    }
    return a.integer == b.integer && a.real == b.real && a.geometry == b.geometry && a.numbers == b.numbers &&
           a.text.str() == b.text.str();
}

// list -> list
Outcome dropRepeats(WordCall& call)
{
    std::vector<Value> kept;
    for (const Value& item : call.input(0).items) {
        bool seen = false;
        for (const Value& k : kept)
            seen = seen || sameValue(k, item);
        if (!seen)
            kept.push_back(item);
    }
    call.result(Value::ofList(std::move(kept)));
    return Outcome::Done;
}

// The open faces, the thickness, tolerances and mode follow them: length length length mode mode.
Outcome wall(WordCall& call, const std::vector<int>& faces, int body)
{
    const std::vector<int> shells =
        thinWall(body, faces, call.input(1).real, call.input(2).real, call.input(4).integer);
    if (kitFailed())
        return Outcome::Failed;
    call.result(elementList(Kind::Shell, body, shells));
    return Outcome::Done;
}

// loop* length length length mode mode -> shell*
Outcome wallOpenFaces(WordCall& call)
{
    std::vector<int> faces;
    int body = 0;
    for (const Value& item : call.input(0).items) {
        if (body && item.element.body != body) {
            raiseError(kErrWallFaceSet);
            return Outcome::Failed;
        }
        body = item.element.body;
        faces.push_back(item.element.entity);
    }
    return wall(call, faces, body);
}

// faceset* length length length mode mode -> shell*
Outcome wallOpenFaceSets(WordCall& call)
{
    std::vector<int> faces;
    int body = 0;
    for (const Value& set : call.input(0).items) {
        int setBody = 0;
        for (int loop : faceSetLoops(set, setBody))
            faces.push_back(loop);
        if (body && setBody != body) {
            raiseError(kErrWallFaceSet);
            return Outcome::Failed;
        }
        body = setBody;
    }
    return wall(call, faces, body);
}

// edgevertex mode angle ->
Outcome taperEdge(WordCall& call)
{
    const dbElemId& pair = call.input(0).element;
    setTaper(pair.body, pair.entity, pair.sub, call.input(1).integer, call.input(2).real * kDegree);
    return kitOutcome();
}

// edgeseq mode angle ->
Outcome taperChain(WordCall& call)
{
    for (const Value& pair : call.input(0).items)
        if (!setTaper(pair.element.body, pair.element.entity, pair.element.sub, call.input(1).integer,
                      call.input(2).real * kDegree))
            return Outcome::Failed;
    return Outcome::Done;
}

// loop plane -> loop
// The free boundary of a sheet made of a closed wire is the wire's other side: drafted from there into the side the
// sheet's face looks to, the solid comes out turned inside out, as the face's back would give it; drafted away from
// that side it is sound.
Outcome draft(WordCall& call, bool round)
{
    const dbElemId& loop = call.input(0).element;
    const Value& plane = call.input(1);
    const gp_Pnt origin = inputPoint(&plane.geometry[0]);
    const gp_Vec normal = inputVector(&plane.geometry[3]);
    const auto [model, body] = currentModelBody(loop.body);
    const bool backSide = body && body->loops.isLive(loop.entity) && body->loops.at(loop.entity).cls == kWireLoop &&
                          body->loops.at(loop.entity).boundary;
    bool alongFace = false;
    const int far = draftToPlane(loop.body, loop.entity, gp_Pln(origin, gp_Dir(normal)), round, &alongFace);
    if (kitFailed() || !far)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;
    if (backSide && alongFace) {
        prNegate(loop.body, far);
        if (kitFailed())
            return Outcome::Failed;
    }
    call.result(loopValue(loop.body, far));
    return Outcome::Done;
}

}  // namespace

void registerWallWords(Interpreter& interpreter)
{
    interpreter.define("$twall3 <loop*> <length> <length> <length> <mode> <mode> <&shell*>", wallOpenFaces);
    interpreter.define("$twall4 <faceset*> <length> <length> <length> <mode> <mode> <&shell*>", wallOpenFaceSets);
    interpreter.define("$deldup <any*> <&any*>", dropRepeats);
    interpreter.define("$spang1 <edgevertex> <mode[moderange=0_1]> <angle>", taperEdge);
    interpreter.define("$spang2 <edgeseq> <mode[moderange=0_1]> <angle>", taperChain);
    interpreter.define("$draft3 <loop> <plane> <&loop>", [](WordCall& call) { return draft(call, false); });
    interpreter.define("$draft1 <loop> <plane> <&loop>", [](WordCall& call) { return draft(call, true); });
}

}  // namespace kit::lang
