// Sheets and lifts: $laminaX $LaminaX1 (closed wires filled), $intpol1 $intpol2 $addsf1 (loops given surfaces),
// $Liffa2 (a sheet extruded), $liffa1-$liffa4 (faces lifted), $cpysf1 $cpysf2 (faces copied).
#include <vector>

#include "KitError.h"
#include "KitFeatures.h"
#include "Model.h"
#include "operations/sheets/Lifts.h"
#include "operations/sheets/Sheets.h"
#include "words/ModelWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

Outcome giveLoop(WordCall& call, int body, int loop)
{
    if (kitFailed() || !loop)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;
    call.result(loopValue(body, loop));
    return Outcome::Done;
}

Outcome giveLifted(WordCall& call, int body, const LiftedFaces& lifted)
{
    if (kitFailed() || !lifted.first)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;
    call.result(loopValue(body, lifted.first));
    call.result(loopValue(body, lifted.second));
    return Outcome::Done;
}

// shell mode -> loop faceset: mode 1 takes the body's wires inside the outline as holes, mode 0 fills the outline
// alone. The sheet is given twice: as its face, for the words that sweep or extrude a face, and as the face set of
// its one face, for the words that lift face sets or name their shell.
Outcome lamina(WordCall& call)
{
    const dbElemId& shell = call.input(0).element;
    const int face = makeLamina(shell.body, shell.entity, call.input(1).integer == 1, true);
    const Outcome given = giveLoop(call, shell.body, face);
    if (given != Outcome::Done)
        return given;
    Value set = elementList(Kind::Loop, shell.body, {face});
    set.kind = Kind::FaceSet;
    call.result(std::move(set));
    return Outcome::Done;
}

// shell -> loop
Outcome laminaWithHoles(WordCall& call)
{
    const dbElemId& shell = call.input(0).element;
    return giveLoop(call, shell.body, makeLamina(shell.body, shell.entity, true, true));
}

// body -> loop*: every face still without a surface and every closed wire gets one.
Outcome surfacesForBody(WordCall& call)
{
    const int body = call.input(0).element.body;
    const Body* b = liveBody(body);
    if (!b)
        return Outcome::Failed;
    std::vector<int> open;
    for (int n = 1; n <= b->loops.highest(); ++n) {
        const LoopEntry* loop = b->loops.find(n);
        if (loop && (loop->cls == kBareFace || (loop->cls == kWireLoop && !loop->boundary && !loop->open)))
            open.push_back(n);
    }
    std::vector<int> faces;
    for (int loop : open) {
        faces.push_back(addSurface(body, loop));
        if (kitFailed())
            return Outcome::Failed;
    }
    call.result(elementList(Kind::Loop, body, faces));
    return Outcome::Done;
}

// The loop a word on a closed wire's side works on (its slot is unchecked): the loop, or for the loop of a wire
// filled before and gone since, the face made of it; 0 for a loop of another model or nothing live.
int wireSide(const dbElemId& loop)
{
    if (loop.model != rbMCurrent())
        return 0;
    return sideOfWire(loop.body, loop.entity);
}

// loop -> loop
Outcome surfaceForLoop(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    return giveLoop(call, loop.body, addSurface(loop.body, loop.entity));
}

// loop -> loop, the loop of a closed wire filled before giving the face made of it.
Outcome surfaceForWireSide(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    const int side = wireSide(loop);
    if (!side)
        return Outcome::ArgumentError;
    return giveLoop(call, loop.body, addSurface(loop.body, side));
}

// loop unitvector length -> loop loop: the loop of a closed wire extruded before names the wire's other side, the
// face left where the wire was.
Outcome extrude(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    const int side = wireSide(loop);
    if (!side)
        return Outcome::ArgumentError;
    const gp_Vec v = modelVector(call.input(1)) * call.input(2).real;
    return giveLifted(call, loop.body, extrudeSheet(loop.body, side, v));
}

// The lifts take the face's (or the face set's mean) normal when no direction is given.
Outcome lift(WordCall& call, const std::vector<int>& loops, int body, const Value* direction, double length)
{
    gp_Vec v;
    if (direction) {
        v = modelVector(*direction) * length;
    } else {
        const gp_Vec normal = meanNormal(body, loops);
        if (kitFailed())
            return Outcome::Failed;
        if (normal.Magnitude() == 0.0) {
            raiseError(kErrLiftZeroNormal);
            return Outcome::Failed;
        }
        v = normal * length;
    }
    return giveLifted(call, body, liftFaces(body, loops, v));
}

// loop length -> loop loop
Outcome liftFace(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    return lift(call, {loop.entity}, loop.body, nullptr, call.input(1).real);
}

// loop unitvector length -> loop loop
Outcome liftFaceAlong(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    return lift(call, {loop.entity}, loop.body, &call.input(1), call.input(2).real);
}

// faceset length -> loop loop
Outcome liftFaceSet(WordCall& call)
{
    int body = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    return lift(call, loops, body, nullptr, call.input(1).real);
}

// faceset unitvector length -> loop loop
Outcome liftFaceSetAlong(WordCall& call)
{
    int body = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    return lift(call, loops, body, &call.input(1), call.input(2).real);
}

// loop vector -> loop: the copy goes into the current body.
Outcome copyFace(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    double v[3] = {call.input(1).geometry[0], call.input(1).geometry[1], call.input(1).geometry[2]};
    int copy = 0;
    smCopyLoop(loop.body, loop.entity, 0, v, &copy);
    return giveLoop(call, rbBCurrent(), copy);
}

// faceset vector -> faceset
Outcome copyFaceSet(WordCall& call)
{
    int body = 0;
    std::vector<int> loops = faceSetLoops(call.input(0), body);
    FaceSet set{body, static_cast<int>(loops.size()), loops.data()};
    double v[3] = {call.input(1).geometry[0], call.input(1).geometry[1], call.input(1).geometry[2]};
    int* copies = smCopyFcset(&set, 0, v);
    if (kitFailed() || !copies)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;
    const std::vector<int> copied = takeKitArray(copies, set.count);
    Value result = elementList(Kind::Loop, rbBCurrent(), copied);
    result.kind = Kind::FaceSet;
    call.result(std::move(result));
    return Outcome::Done;
}

}  // namespace

void registerSheetWords(Interpreter& interpreter)
{
    interpreter.define("$laminaX <shell> <mode[moderange=0_1]> <&loop> <&faceset>", lamina);
    interpreter.define("$LaminaX1 <shell> <&loop>", laminaWithHoles);
    interpreter.define("$intpol1 <body> <&loop*>", surfacesForBody);
    interpreter.define("$intpol2 <loop-> <&loop>", surfaceForWireSide);
    interpreter.define("$addsf1 <loop> <&loop>", surfaceForLoop);
    interpreter.define("$Liffa2 <loop-> <unitvector> <length> <&loop> <&loop>", extrude);
    interpreter.define("$liffa1 <loop> <length> <&loop> <&loop>", liftFace);
    interpreter.define("$liffa2 <loop> <unitvector> <length> <&loop> <&loop>", liftFaceAlong);
    interpreter.define("$liffa3 <faceset> <length> <&loop> <&loop>", liftFaceSet);
    interpreter.define("$liffa4 <faceset> <unitvector> <length> <&loop> <&loop>", liftFaceSetAlong);
    interpreter.define("$cpysf1 <loop> <vector> <&loop>", copyFace);
    interpreter.define("$cpysf2 <faceset> <vector> <&faceset>", copyFaceSet);
}

}  // namespace kit::lang
