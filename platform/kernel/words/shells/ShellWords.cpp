// Shell maps: mirrors ($mirshl $mirshl2 $mirshlX), moves on the work plane ($mvshlX), scales ($sclshl1 $sclshl2),
// reversal ($revshl) and placement between frames ($posshl). Each maps the shell in place; numbers follow.
#include <cmath>

#include <gp_Ax2.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Coordinates.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "operations/shells/ShellMaps.h"
#include "words/ModelWordSupport.h"

namespace kit::lang {

namespace {

// The shell's body, model and position; false with the kit's error.
struct ShellAt {
    Model* model = nullptr;
    int body = 0;
    int loop = 0;
    int position = -1;
};

bool locate(const Value& v, ShellAt& at)
{
    const auto [model, body] = currentModelBody(v.element.body);
    at.model = model;
    at.body = v.element.body;
    at.loop = v.element.entity;
    at.position = body ? liveShell(*body, v.element.entity) : -1;
    return at.position >= 0;
}

Outcome giveShell(WordCall& call, const ShellAt& at)
{
    if (kitFailed())
        return Outcome::Failed;
    call.result(shellValue(at.body, shellHolding(at.body, at.loop)));
    return Outcome::Done;
}

// The mirror in a plane value; 2009 for a plane without a normal.
bool mirrorIn(const Value& plane, gp_Trsf& mirror)
{
    const gp_Pnt origin = inputPoint(&plane.geometry[0]);
    const gp_Vec normal = inputVector(&plane.geometry[3]);
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    mirror.SetMirror(gp_Ax2(origin, gp_Dir(normal)));
    return true;
}

// The mirror of the work-plane words: a plane as it is, a line standing for the plane through it upright on the work
// plane (the current frame's XY plane); 2009 for a line along the frame's Z or without length.
Outcome mirrorOnWorkPlane(const Value& v, gp_Trsf& mirror)
{
    if (v.kind == Kind::Plane)
        return mirrorIn(v, mirror) ? Outcome::Done : Outcome::Failed;
    if (v.kind != Kind::Line)
        return Outcome::ArgumentError;
    const gp_Pnt from = inputPoint(&v.geometry[0]);
    const gp_Pnt to = inputPoint(&v.geometry[3]);
    gp_Vec up(0, 0, 1);
    if (const Model* model = currentModel())
        up.Transform(frameToModel(currentFrame(*model)));
    const gp_Vec normal = gp_Vec(from, to).Crossed(up);
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    mirror.SetMirror(gp_Ax2(from, gp_Dir(normal)));
    return Outcome::Done;
}

Outcome mapShell(WordCall& call, const gp_Trsf& map)
{
    ShellAt at;
    if (!locate(call.input(0), at))
        return Outcome::Failed;
    mapShellInPlace(*at.model, at.body, *at.model->content.bodies[at.body - 1], at.position, map);
    return giveShell(call, at);
}

// shell plane mode -> shell: mode 0 mirrors the shell itself, mode 1 adds its image joined to it.
Outcome mirrorShell(WordCall& call)
{
    gp_Trsf mirror;
    if (!mirrorIn(call.input(1), mirror))
        return Outcome::Failed;
    if (call.input(2).integer == 0)
        return mapShell(call, mirror);
    ShellAt at;
    if (!locate(call.input(0), at))
        return Outcome::Failed;
    // The joined shell has numbers of its own: the shell's old one may be gone with the faces the join replaced.
    const std::vector<int> joined = mirrorAndJoin(*at.model, at.body, at.position, mirror);
    if (joined.empty() || kitFailed())
        return Outcome::Failed;
    call.result(shellValue(at.body, joined.front()));
    return Outcome::Done;
}

// shell plane mode -> shell: the shell mirrored itself.
Outcome mirrorShellItself(WordCall& call)
{
    gp_Trsf mirror;
    return mirrorIn(call.input(1), mirror) ? mapShell(call, mirror) : Outcome::Failed;
}

// shell* (plane or line) ->
Outcome mirrorShells(WordCall& call)
{
    gp_Trsf mirror;
    if (const Outcome found = mirrorOnWorkPlane(call.input(1), mirror); found != Outcome::Done)
        return found;
    for (const Value& item : call.input(0).items) {
        ShellAt at;
        if (!locate(item, at))
            return Outcome::Failed;
        mapShellInPlace(*at.model, at.body, *at.model->content.bodies[at.body - 1], at.position, mirror);
        if (kitFailed())
            return Outcome::Failed;
    }
    return Outcome::Done;
}

// shell* vector -> shell*
Outcome moveShells(WordCall& call)
{
    std::vector<Value> moved;
    for (const Value& item : call.input(0).items) {
        double v[3] = {call.input(1).geometry[0], call.input(1).geometry[1], call.input(1).geometry[2]};
        prMove(item.element.body, item.element.entity, v);
        if (kitFailed())
            return Outcome::Failed;
        moved.push_back(shellValue(item.element.body, shellHolding(item.element.body, item.element.entity)));
    }
    call.result(Value::ofList(std::move(moved)));
    return Outcome::Done;
}

// shell coord factor -> shell
Outcome scaleShell(WordCall& call)
{
    const double factor = call.input(2).real;
    if (std::abs(factor) <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    gp_Trsf scale;
    scale.SetScale(inputPoint(call.input(1).geometry.data()), factor);
    return mapShell(call, scale);
}

// shell coord unitvector factor -> shell: p' = c + (I + (k - 1) u u^T)(p - c).
Outcome scaleShellAlong(WordCall& call)
{
    const double k = call.input(3).real;
    if (std::abs(k) <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    ShellAt at;
    if (!locate(call.input(0), at))
        return Outcome::Failed;
    const gp_XYZ c = inputPoint(call.input(1).geometry.data()).XYZ();
    const gp_XYZ u = inputVector(call.input(2).geometry.data()).Normalized().XYZ();
    gp_Mat linear;
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            linear.SetValue(row, col, (row == col ? 1.0 : 0.0) + (k - 1.0) * u.Coord(row) * u.Coord(col));
    gp_XYZ shift = c;
    shift -= c.Multiplied(linear);
    gp_GTrsf map;
    map.SetVectorialPart(linear);
    map.SetTranslationPart(shift);
    mapShellAffine(*at.model, at.body, at.position, map);
    return giveShell(call, at);
}

// (shell | shell*) -> shell: each shell turned inside out; the first is the result.
Outcome reverseShells(WordCall& call)
{
    const std::vector<Value>& shells = call.input(0).items;
    if (shells.empty())
        return Outcome::ArgumentError;
    for (const Value& item : shells) {
        prNegate(item.element.body, item.element.entity);
        if (kitFailed())
            return Outcome::Failed;
    }
    const dbElemId& first = shells.front().element;
    call.result(shellValue(first.body, shellHolding(first.body, first.entity)));
    return Outcome::Done;
}

// shell frame frame -> shell: moved by the placement that takes the first frame onto the second.
Outcome placeShell(WordCall& call)
{
    const Frame* from = liveFrame(call.input(1).element.body);
    const Frame* to = from ? liveFrame(call.input(2).element.body) : nullptr;
    if (!to)
        return Outcome::Failed;
    gp_Trsf placement;
    placement.SetDisplacement(from->axes, to->axes);
    return mapShell(call, placement);
}

}  // namespace

void registerShellWords(Interpreter& interpreter)
{
    interpreter.define("$mirshl <shell> <plane> <mode[moderange=0_1]> <&shell>", mirrorShell);
    interpreter.define("$mirshl2 <shell> <plane> <mode[moderange=0_1]> <&shell>", mirrorShellItself);
    interpreter.define("$mirshlX <shell*> <any>", mirrorShells);
    interpreter.define("$mvshlX <shell*> <vector> <&shell*>", moveShells);
    interpreter.define("$sclshl1 <shell> <coord> <factor> <&shell>", scaleShell);
    interpreter.define("$sclshl2 <shell> <coord> <unitvector> <factor> <&shell>", scaleShellAlong);
    interpreter.define("$revshl <shell*> <&shell>", reverseShells);
    interpreter.define("$posshl <shell> <frame> <frame> <&shell>", placeShell);
}

}  // namespace kit::lang
