// Body words: defining, deleting, copying, combining, placing and mapping bodies, their clean-ups, and the stack of
// saved current bodies ($PUNEWCURBD $POCURBD $PUCURBD).
#include <algorithm>
#include <cmath>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include "GeometryConvert.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ModelWordSupport.h"
#include "Placement.h"

namespace kit::lang {

namespace {

int bodyOf(const Value& v)
{
    return v.element.body;
}

Value bodyValue(int body)
{
    return currentElement(Kind::Body, body);
}

// The body, or with a kit error none, as the word's result.
Outcome giveBody(WordCall& call, int body)
{
    return giveUnlessKitFailed(call, bodyValue(body));
}

// Maps the body by a map given in the coordinates of the current mode and gives it as the result.
Outcome mapBody(WordCall& call, int body, const gp_Trsf& map)
{
    dbMatrix m;
    storePlacementMatrix(map, m);
    gmTransformBody(body, m);
    return giveBody(call, body);
}

Outcome defineBody(WordCall& call)
{
    int body = 0;
    prCreCurBody(&body);
    return giveBody(call, body);
}

// Mode 0 deletes the bodies; mode 1 keeps them and deletes every other body of the model.
Outcome deleteBodies(WordCall& call)
{
    std::vector<int> named;
    for (const Value& item : call.input(0).items)
        named.push_back(bodyOf(item));
    if (call.input(1).integer == 0) {
        for (int body : named)
            if (rbBInStatus(body) == 1)
                gmDelBody(body, 1);
        return kitOutcome();
    }
    const int highest = rbBNumber();
    for (int body = 1; body <= highest; ++body)
        if (rbBInStatus(body) == 1 && std::find(named.begin(), named.end(), body) == named.end())
            gmDelBody(body, 1);
    return kitOutcome();
}

Outcome currentBodyWord(WordCall& call)
{
    const int body = rbBCurrent();
    if (body <= 0) {
        raiseError(kErrNoBody);
        return Outcome::Failed;
    }
    return giveBody(call, body);
}

// The body that owns the current frame; a frame that owns none is given a new body bound to it, as
// "$defbd $dup $bndfrm" would, so that a working frame made for a step has a body to hold it.
Outcome frameOwnerWord(WordCall& call)
{
    const int frame = rbFCurrent();
    const int saved = dbErrCode;
    const bool free = frame > 1 && rbFBody(frame) == 0;
    dbErrCode = saved;
    if (!free)
        return currentBodyWord(call);
    int body = 0;
    prCreCurBody(&body);
    if (kitFailed() || body <= 0)
        return Outcome::Failed;
    prAddFrame(frame, &body);
    if (kitFailed())
        return Outcome::Failed;
    return giveBody(call, body);
}

// Copies every shell of the body, moved by the vector, into the current body.
Outcome copyInto(WordCall& call, int body, Vec3 offset, bool giveResult)
{
    db_Free(gmCopyBody(body, 0, offset.data()));
    if (kitFailed())
        return Outcome::Failed;
    return giveResult ? giveBody(call, rbBCurrent()) : Outcome::Done;
}

Outcome copyBody(WordCall& call)
{
    return copyInto(call, bodyOf(call.input(0)), part(call.input(1)), true);
}

Outcome copyBodyPlain(WordCall& call)
{
    return copyInto(call, bodyOf(call.input(0)), {0, 0, 0}, false);
}

// Moves every shell of the body, moved by the vector, into the current body; the emptied body goes.
Outcome combineInto(WordCall& call, int body, const Vec3& offset, bool giveResult)
{
    const int target = rbBCurrent();
    if (target <= 0) {
        raiseError(kErrNoBody);
        return Outcome::Failed;
    }
    if (offset != Vec3{0, 0, 0}) {
        gp_Trsf move;
        move.SetTranslation(toVec(offset.data()));
        dbMatrix m;
        storePlacementMatrix(move, m);
        gmTransformBody(body, m);
    }
    if (body != target && !kitFailed()) {
        int moved = 0, everything = 0;
        if (raBNoTopology(body) == 0)
            prAdd(target, body, &moved, &everything);
        if (!kitFailed())
            gmDelBody(body, 1);
    }
    if (kitFailed())
        return Outcome::Failed;
    return giveResult ? giveBody(call, target) : Outcome::Done;
}

Outcome combineBody(WordCall& call)
{
    return combineInto(call, bodyOf(call.input(0)), part(call.input(1)), true);
}

Outcome combineBodyPlain(WordCall& call)
{
    return combineInto(call, bodyOf(call.input(0)), {0, 0, 0}, false);
}

Outcome moveBody(WordCall& call)
{
    gp_Trsf move;
    move.SetTranslation(toVec(call.input(1).geometry.data()));
    return mapBody(call, bodyOf(call.input(0)), move);
}

Outcome rotateBody(WordCall& call)
{
    const Value& line = call.input(1);
    const gp_Vec axis = toVec(&line.geometry[3]) - toVec(&line.geometry[0]);
    if (axis.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(toPnt(&line.geometry[0]), gp_Dir(axis)), call.input(2).real * kDegree);
    return mapBody(call, bodyOf(call.input(0)), turn);
}

Outcome mirrorBody(WordCall& call)
{
    const Value& plane = call.input(1);
    gp_Trsf mirror;
    mirror.SetMirror(gp_Ax2(toPnt(&plane.geometry[0]), gp_Dir(toVec(&plane.geometry[3]))));
    return mapBody(call, bodyOf(call.input(0)), mirror);
}

Outcome scaleBody(WordCall& call)
{
    const double factor = call.input(2).real;
    if (std::abs(factor) <= dbEps0) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    gp_Trsf scale;
    scale.SetScale(toPnt(call.input(1).geometry.data()), factor);
    return mapBody(call, bodyOf(call.input(0)), scale);
}

// Scales along the unit vector about the point: p' = c + (I + (k - 1) u u^T)(p - c).
Outcome scaleBodyAlong(WordCall& call)
{
    const int body = bodyOf(call.input(0));
    const Vec3 c = part(call.input(1));
    const Vec3 u = part(call.input(2));
    const double k = call.input(3).real;
    if (std::abs(k) <= dbEps0) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    dbMatrix m = {};
    for (int row = 0; row < 3; ++row) {
        double shift = c[row];
        for (int col = 0; col < 3; ++col) {
            const double l = (row == col ? 1.0 : 0.0) + (k - 1.0) * u[row] * u[col];
            m[col * 4 + row] = l;
            shift -= l * c[col];
        }
        m[12 + row] = shift;
    }
    m[15] = 1.0;
    gmTransformBody(body, m);
    return giveBody(call, body);
}

// Every shell of the bodies turned inside out; the first body is the result.
Outcome reverseBodies(WordCall& call)
{
    const std::vector<Value>& bodies = call.input(0).items;
    if (bodies.empty())
        return Outcome::ArgumentError;
    for (const Value& item : bodies) {
        int count = 0;
        for (int shell : takeKitArray(rbBShell(bodyOf(item), &count), count))
            prNegate(bodyOf(item), shell);
        if (kitFailed())
            return Outcome::Failed;
    }
    call.result(bodies.front());
    return Outcome::Done;
}

// The placement taking frame `from` onto frame `to`, in the coordinates of the current mode. The target frame
// may lie in another model: its placement is read as the same coordinates.
bool placementBetween(const Value& from, const Value& to, gp_Trsf& placement)
{
    const Frame* a = liveFrame(from.element.body);
    const Model* other = a ? liveModel(to.element.model) : nullptr;
    const Frame* b = other ? liveFrame(*other, to.element.body) : nullptr;
    if (!b)
        return false;
    gp_Trsf inModel;
    inModel.SetDisplacement(a->axes, b->axes);
    placement = modelToOutput() * inModel * inputToModel();
    return true;
}

Outcome placeBody(WordCall& call, int body, const Value& from, const Value& to)
{
    gp_Trsf placement;
    if (!placementBetween(from, to, placement))
        return Outcome::Failed;
    return mapBody(call, body, placement);
}

Outcome placeCurrentBody(WordCall& call)
{
    const int body = rbBCurrent();
    if (body <= 0) {
        raiseError(kErrNoBody);
        return Outcome::Failed;
    }
    return placeBody(call, body, call.input(0), call.input(1));
}

Outcome placeFrameOwner(WordCall& call)
{
    const int body = rbFBody(call.input(0).element.body);
    if (kitFailed())
        return Outcome::Failed;
    if (body <= 0) {
        raiseError(kErrNoBody);
        return Outcome::Failed;
    }
    return placeBody(call, body, call.input(0), call.input(1));
}

Outcome placeGivenBody(WordCall& call)
{
    return placeBody(call, bodyOf(call.input(0)), call.input(1), call.input(2));
}

Outcome compactBody(WordCall& call)
{
    prCompact(bodyOf(call.input(0)));
    return giveBody(call, bodyOf(call.input(0)));
}

Outcome simplifyBody(WordCall& call)
{
    gmSimplifyBody(bodyOf(call.input(0)));
    return giveBody(call, bodyOf(call.input(0)));
}

Outcome removeSelfIntersections(WordCall& call)
{
    gmMergeShells(bodyOf(call.input(0)));
    return giveBody(call, bodyOf(call.input(0)));
}

// Leaves the frame that was current on the stack, which the texts select again once the new body's work is done.
Outcome pushNewCurrentBody(WordCall& call)
{
    const int frame = rbFCurrent();
    int body = 0;
    prPushNewCurBody(&body);
    return giveUnlessKitFailed(call, currentElement(Kind::Frame, frame));
}

Outcome popCurrentBody(WordCall&)
{
    prPopCurBody();
    return kitOutcome();
}

Outcome pushCurrentBody(WordCall& call)
{
    prPushCurBody(bodyOf(call.input(0)));
    return kitOutcome();
}

}  // namespace

void registerBodyWords(Interpreter& interpreter)
{
    interpreter.define("$defbd <&body>", defineBody);
    interpreter.define("$delbd <body*> <mode[moderange=0_1]>", deleteBodies);
    interpreter.define("$getbd2 <&body>", currentBodyWord);
    interpreter.define("$getbd3 <&body>", frameOwnerWord);
    interpreter.define("$cpybd <body> <vector> <&body>", copyBody);
    interpreter.define("$CPYBD <body>", copyBodyPlain);
    interpreter.define("$cmbbd <body> <vector> <&body>", combineBody);
    interpreter.define("$CMBBD <body>", combineBodyPlain);
    interpreter.define("$mvbd <body> <vector> <&body>", moveBody);
    interpreter.define("$rotbd <body> <line> <angle> <mode[moderange=0_0]> <&body>", rotateBody);
    interpreter.define("$mirbd <body> <plane> <mode[moderange=0_0]> <&body>", mirrorBody);
    interpreter.define("$sclbd1 <body> <coord> <factor> <&body>", scaleBody);
    interpreter.define("$sclbd2 <body> <coord> <unitvector> <factor> <&body>", scaleBodyAlong);
    interpreter.define("$revbd <body*> <&body>", reverseBodies);
    interpreter.define("$posbd <frame> <frame> <&body>", placeCurrentBody);
    interpreter.define("$posbd1 <frame> <frame[currentstyle=intermodel]> <&body>", placeFrameOwner);
    interpreter.define("$posbd2 <body> <frame> <frame> <&body>", placeGivenBody);
    interpreter.define("$compact <body> <&body>", compactBody);
    interpreter.define("$smplfy <body> <&body>", simplifyBody);
    interpreter.define("$rmself2 <body> <&body>", removeSelfIntersections);
    interpreter.define("$PUNEWCURBD <&frame>", pushNewCurrentBody);
    interpreter.define("$POCURBD", popCurrentBody);
    interpreter.define("$PUCURBD <body>", pushCurrentBody);
}

}  // namespace kit::lang
