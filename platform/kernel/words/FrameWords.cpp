// Work frame words: defining, selecting, binding, moving, turning and deleting frames, and the values a frame
// gives ($F2h $F2d $F2c $F2B). A frame value names its frame in element.body.
#include <cmath>

#include <gp_Ax1.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ModelWordSupport.h"

namespace kit::lang {

namespace {

int frameOf(const Value& v)
{
    return v.element.body;
}

Value frameValue(int frame)
{
    return currentElement(Kind::Frame, frame);
}

// The frame's axes in model coordinates, or null with the kit's error.
const gp_Ax3* axesOf(int frame)
{
    const Frame* f = liveFrame(frame);
    return f ? &f->axes : nullptr;
}

// Changes a frame of the current model in place and records the change.
template <class Change>
Outcome changeFrame(int frame, Change change)
{
    Frame* f = editFrame(frame);
    if (!f)
        return Outcome::Failed;
    change(f->axes);
    noteFrame(*currentModel(), frame, kChanged);
    return Outcome::Done;
}

// A frame on the plane: origin, x axis and y = normal x x axis.
int createFrame(const Value& plane)
{
    Vec3 origin = part(plane, 0), normal = part(plane, 1), xAxis = part(plane, 2);
    const gp_Vec y = gp_Vec(normal[0], normal[1], normal[2]).Crossed(gp_Vec(xAxis[0], xAxis[1], xAxis[2]));
    double yAxis[3] = {y.X(), y.Y(), y.Z()};
    int frame = 0;
    prCreFrame(&frame, 0, origin.data(), xAxis.data(), yAxis);
    return kitFailed() ? 0 : frame;
}

Outcome defineFreeFrame(WordCall& call)
{
    const int frame = createFrame(call.input(0));
    if (!frame)
        return Outcome::Failed;
    call.result(frameValue(frame));
    return Outcome::Done;
}

Outcome defineFrameInCurrentBody(WordCall& call)
{
    const int frame = createFrame(call.input(0));
    if (!frame)
        return Outcome::Failed;
    if (rbBCurrent() > 0)
        gmBindFrame(frame);
    call.result(frameValue(frame));
    return kitOutcome();
}

Outcome defineBodyFrame(WordCall& call)
{
    int body = call.input(0).element.body;
    const int frame = createFrame(call.input(1));
    if (!frame)
        return Outcome::Failed;
    prAddFrame(frame, &body);
    call.result(frameValue(frame));
    return kitOutcome();
}

Outcome selectFrame(WordCall& call)
{
    int frame = frameOf(call.input(0));
    int previous = 0;
    prChgFrame(&frame, &previous);
    return giveUnlessKitFailed(call, frameValue(previous));
}

// Frame 1, the current frame and a body's only frame stay: the word only warns.
Outcome deleteFrame(WordCall& call)
{
    const int frame = frameOf(call.input(0));
    const int owner = rbFBody(frame);
    int frames = 0;
    if (owner > 0)
        db_Free(rbBFrame(owner, &frames));
    if (frame == 1 || frame == rbFCurrent() || (owner > 0 && frames == 1)) {
        dbErrWord(1, kKitModule, kWarnFrameKept);
        return Outcome::Done;
    }
    gmDelFrame(frame);
    return kitOutcome();
}

Outcome currentFrameWord(WordCall& call)
{
    call.result(frameValue(rbFCurrent()));
    return Outcome::Done;
}

// The base frame never belongs to a body: every text relies on it as the world.
Outcome bindFrame(int frame, int body)
{
    if (frame == 1) {
        raiseError(kErrOutOfRange);
        return Outcome::Failed;
    }
    prAddFrame(frame, &body);
    return kitOutcome();
}

Outcome bindCurrentFrame(WordCall& call)
{
    return bindFrame(rbFCurrent(), call.input(0).element.body);
}

Outcome bindFrameKeep(WordCall& call)
{
    const Outcome outcome = bindFrame(frameOf(call.input(0)), call.input(1).element.body);
    if (outcome == Outcome::Done)
        call.result(call.input(0));
    return outcome;
}

Outcome bindFrameDrop(WordCall& call)
{
    return bindFrame(frameOf(call.input(0)), call.input(1).element.body);
}

Outcome moveOrigin(int frame, const Value& point)
{
    const gp_Pnt target = inputPoint(point.geometry.data());
    return changeFrame(frame, [&](gp_Ax3& axes) { axes.SetLocation(target); });
}

Outcome moveCurrentOrigin(WordCall& call)
{
    return moveOrigin(rbFCurrent(), call.input(0));
}

Outcome moveFrameOrigin(WordCall& call)
{
    const Outcome outcome = moveOrigin(frameOf(call.input(0)), call.input(1));
    if (outcome == Outcome::Done)
        call.result(call.input(0));
    return outcome;
}

// About the frame's own Z axis, moved to pass through the point.
Outcome turnAboutPoint(WordCall& call)
{
    const int frame = frameOf(call.input(0));
    const gp_Pnt centre = inputPoint(call.input(1).geometry.data());
    const double angle = call.input(2).real * kDegree;
    return changeFrame(frame, [&](gp_Ax3& axes) { axes.Rotate(gp_Ax1(centre, axes.Direction()), angle); });
}

Outcome turnCurrentFrame(WordCall& call)
{
    gmRotFrame(rbFCurrent(), call.input(0).integer, call.input(1).real * kDegree);
    return kitOutcome();
}

// Z reversed, X kept (so Y reverses too).
Outcome turnOver(WordCall& call)
{
    const Outcome outcome = changeFrame(frameOf(call.input(0)), [](gp_Ax3& axes) {
        axes = gp_Ax3(axes.Location(), axes.Direction().Reversed(), axes.XDirection());
    });
    if (outcome == Outcome::Done)
        call.result(call.input(0));
    return outcome;
}

// Moves the current frame by the placement that takes the first frame onto the second.
Outcome placeCurrentFrame(WordCall& call)
{
    const gp_Ax3* from = axesOf(frameOf(call.input(0)));
    const gp_Ax3* to = from ? axesOf(frameOf(call.input(1))) : nullptr;
    if (!to)
        return Outcome::Failed;
    gp_Trsf placement;
    placement.SetDisplacement(*from, *to);
    return changeFrame(rbFCurrent(), [&](gp_Ax3& axes) { axes.Transform(placement); });
}

// Mode 2: the XY plane, 0: YZ, 1: ZX; each with the frame's origin. The ZX plane keeps the frame's x axis, so
// that turned over ($rfnfrm3) it is the front plane: x along x, y along z, seen along +y.
Outcome framePlane(WordCall& call)
{
    const gp_Ax3* axes = axesOf(frameOf(call.input(0)));
    if (!axes)
        return Outcome::Failed;
    const gp_Dir x = axes->XDirection(), y = axes->YDirection(), z = axes->Direction();
    const gp_Dir normals[3] = {x, y, z}, xAxes[3] = {y, x, x};
    const int mode = call.input(1).integer;
    call.result(
        planeValue(outputOf(axes->Location()), outputOf(gp_Vec(normals[mode])), outputOf(gp_Vec(xAxes[mode]))));
    return Outcome::Done;
}

// Mode 0: the X axis, 1: Y, 2: Z, from the origin one unit along.
Outcome frameLine(WordCall& call)
{
    const gp_Ax3* axes = axesOf(frameOf(call.input(0)));
    if (!axes)
        return Outcome::Failed;
    const gp_Dir directions[3] = {axes->XDirection(), axes->YDirection(), axes->Direction()};
    const gp_Pnt origin = axes->Location();
    const gp_Pnt along = origin.Translated(gp_Vec(directions[call.input(1).integer]));
    call.result(lineValue(outputOf(origin), outputOf(along)));
    return Outcome::Done;
}

Outcome frameOrigin(WordCall& call)
{
    const gp_Ax3* axes = axesOf(frameOf(call.input(0)));
    if (!axes)
        return Outcome::Failed;
    call.result(vectorValue(Kind::Coord, outputOf(axes->Location())));
    return Outcome::Done;
}

Outcome frameOwner(WordCall& call)
{
    const int owner = rbFBody(frameOf(call.input(0)));
    if (kitFailed())
        return Outcome::Failed;
    if (owner <= 0) {
        raiseError(kErrNoBody);
        return Outcome::Failed;
    }
    call.result(currentElement(Kind::Body, owner));
    return Outcome::Done;
}

// mode: the current frame against its body. An owner that no longer lives leaves the frame free (mode 1); mode 0
// only checks and fails with 2003.
Outcome checkCurrentFrame(WordCall& call)
{
    Model* model = requireCurrentModel();
    const int frame = model ? model->content.currentFrame : 0;
    const Frame* f = model ? liveFrame(*model, frame) : nullptr;
    if (!f)
        return Outcome::Failed;
    if (f->owner == 0 || bodyIfLive(model, f->owner))
        return Outcome::Done;
    if (call.input(0).integer == 0) {
        raiseError(kErrNoBody);
        return Outcome::Failed;
    }
    editFrame(*model, frame).owner = 0;
    noteFrame(*model, frame, kChanged);
    return Outcome::Done;
}

}  // namespace

void registerFrameWords(Interpreter& interpreter)
{
    interpreter.define("$deffrm1 <plane> <&frame>", defineFreeFrame);
    interpreter.define("$deffrm2 <plane> <&frame>", defineFrameInCurrentBody);
    interpreter.define("$deffrm3 <body> <plane> <&frame>", defineBodyFrame);
    interpreter.define("$selfrm <frame> <&frame>", selectFrame);
    interpreter.define("$delfrm <frame>", deleteFrame);
    interpreter.define("$getfrm2 <&frame>", currentFrameWord);
    interpreter.define("$getfrm3 <&frame>", currentFrameWord);
    interpreter.define("$bndfrm <body>", bindCurrentFrame);
    interpreter.define("$bndfrm1 <frame> <body> <&frame>", bindFrameKeep);
    interpreter.define("$bndfrm2 <frame> <body>", bindFrameDrop);
    interpreter.define("$mvfrm1 <coord>", moveCurrentOrigin);
    interpreter.define("$mvfrm3 <frame> <coord> <&frame>", moveFrameOrigin);
    interpreter.define("$rotfrm1 <frame> <coord> <angle> <mode[moderange=0_0]>", turnAboutPoint);
    interpreter.define("$rotfrm2 <mode[moderange=0_2]> <angle> <mode[moderange=0_0]>", turnCurrentFrame);
    interpreter.define("$rfnfrm3 <frame> <&frame>", turnOver);
    interpreter.define("$posfrm <frame> <frame>", placeCurrentFrame);
    interpreter.define("$F2h <frame> <mode[moderange=0_2]> <&plane>", framePlane);
    interpreter.define("$F2d <frame> <mode[moderange=0_2]> <&line>", frameLine);
    interpreter.define("$F2c <frame> <&coord>", frameOrigin);
    interpreter.define("$F2B <frame> <&body>", frameOwner);
    interpreter.define("$chkfrm <mode[moderange=0_1]>", checkCurrentFrame);
}

}  // namespace kit::lang
