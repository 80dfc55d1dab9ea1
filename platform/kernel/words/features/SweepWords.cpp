// Revolutions, sweeps and laws: $Rvlfa1 $rvlfa1 $rvlfa2 $rvlsf, $swpfa1 $swpfa2 $sweep2 $bsweep1 $tabsf, $WW2g.
#include <vector>

#include "KitError.h"
#include "KitModel.h"
#include "Model.h"
#include "operations/sheets/Sheets.h"
#include "operations/sweeps/Sweeps.h"
#include "words/ModelWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

// The revolution of inputs line angle mode count mode starting at slot first.
bool revolutionFrom(const WordCall& call, std::size_t first, Revolution& revolution)
{
    const Value& line = call.input(first);
    return revolutionOf(inputPoint(&line.geometry[0]), inputPoint(&line.geometry[3]), call.input(first + 1).real,
                        call.input(first + 2).integer, call.input(first + 3).integer, call.input(first + 4).integer,
                        revolution);
}

Outcome giveElement(WordCall& call, Kind kind, int body, int entity)
{
    if (kitFailed() || !entity)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;
    call.result(currentElement(kind, body, entity));
    return Outcome::Done;
}

// loop line angle mode count mode -> loop: a sheet's face revolved into a solid. The loop of a closed wire
// revolved before names the wire's other side, the face left where the wire was, which grows the solid.
Outcome revolveSheet(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    const int side = loop.model == rbMCurrent() ? sideOfWire(loop.body, loop.entity) : 0;
    if (!side)
        return Outcome::ArgumentError;
    Revolution revolution;
    if (!revolutionFrom(call, 1, revolution))
        return Outcome::Failed;
    if (side != loop.entity && isFaceOfSolid(loop.body, side))
        return giveElement(call, Kind::Loop, loop.body, revolveFaces(loop.body, {side}, revolution).empty() ? 0 : side);
    return giveElement(call, Kind::Loop, loop.body, revolveSection(loop.body, side, revolution));
}

// loop line angle mode count mode -> loop: a face of a solid revolved; its loop after, where its revolution ends.
Outcome revolveFace(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    Revolution revolution;
    if (!revolutionFrom(call, 1, revolution))
        return Outcome::Failed;
    const std::vector<int> ends = revolveFaces(loop.body, {loop.entity}, revolution);
    return giveElement(call, Kind::Loop, loop.body, ends.empty() ? 0 : loop.entity);
}

// faceset line angle mode count mode -> faceset
Outcome revolveFaceSet(WordCall& call)
{
    int body = 0;
    const std::vector<int> loops = faceSetLoops(call.input(0), body);
    Revolution revolution;
    if (!revolutionFrom(call, 1, revolution))
        return Outcome::Failed;
    if (revolveFaces(body, loops, revolution).empty())
        return Outcome::Failed;
    Value set = elementList(Kind::Loop, body, loops);
    set.kind = Kind::FaceSet;
    call.result(std::move(set));
    return Outcome::Done;
}

// shell line angle mode count mode -> shell: a wire revolved into a sheet.
Outcome revolveWireShell(WordCall& call)
{
    const dbElemId& shell = call.input(0).element;
    Revolution revolution;
    if (!revolutionFrom(call, 1, revolution))
        return Outcome::Failed;
    return giveElement(call, Kind::Shell, shell.body, revolveWire(shell.body, shell.entity, revolution));
}

// The path shell must lie in the section's body.
bool sameBody(const dbElemId& a, const dbElemId& b)
{
    if (a.body == b.body)
        return true;
    raiseError(kErrWrongKind);
    return false;
}

// loop shell mode -> loop: the path wire is used up.
Outcome sweepFace(WordCall& call)
{
    const dbElemId& section = call.input(0).element;
    const dbElemId& path = call.input(1).element;
    if (!sameBody(section, path))
        return Outcome::Failed;
    return giveElement(call, Kind::Loop, section.body,
                       sweepSection(section.body, section.entity, path.entity, nullptr, call.input(2).integer, true));
}

// loop shell law mode -> loop
Outcome sweepFaceScaled(WordCall& call)
{
    const dbElemId& section = call.input(0).element;
    const dbElemId& path = call.input(1).element;
    SizeLaw scale;
    if (!sameBody(section, path) || !sizeLawOf(call.input(2), scale))
        return Outcome::Failed;
    return giveElement(call, Kind::Loop, section.body,
                       sweepSection(section.body, section.entity, path.entity, &scale, call.input(3).integer, false));
}

// shell shell law mode -> shell
Outcome sweepSurface(WordCall& call)
{
    const dbElemId& profile = call.input(0).element;
    const dbElemId& path = call.input(1).element;
    SizeLaw scale;
    if (!sameBody(profile, path) || !sizeLawOf(call.input(2), scale))
        return Outcome::Failed;
    return giveElement(call, Kind::Shell, profile.body,
                       sweepWire(profile.body, profile.entity, path.entity, &scale, call.input(3).integer, 0.0));
}

// shell shell mode mode length -> shell: unscaled, to the tolerance the length gives.
Outcome sweepSurfaceUnscaled(WordCall& call)
{
    const dbElemId& profile = call.input(0).element;
    const dbElemId& path = call.input(1).element;
    if (!sameBody(profile, path))
        return Outcome::Failed;
    return giveElement(call, Kind::Shell, profile.body,
                       sweepWire(profile.body, profile.entity, path.entity, nullptr, call.input(2).integer,
                                 call.input(4).real));
}

// shell unitvector length -> shell
Outcome tabulatedSurface(WordCall& call)
{
    const dbElemId& profile = call.input(0).element;
    return giveElement(call, Kind::Shell, profile.body,
                       tabulateWire(profile.body, profile.entity, modelVector(call.input(1)) * call.input(2).real));
}

// real* real* -> law
Outcome law(WordCall& call)
{
    Value result;
    result.kind = Kind::Law;
    for (const Value& item : call.input(0).items)
        result.law.parameters.push_back(item.real);
    for (const Value& item : call.input(1).items)
        result.law.values.push_back(item.real);
    SizeLaw checked;
    if (!sizeLawOf(result, checked))
        return Outcome::Failed;
    call.result(std::move(result));
    return Outcome::Done;
}

}  // namespace

void registerSweepWords(Interpreter& interpreter)
{
    const char* revolution = "<line> <angle> <mode[moderange=0_1]> <count> <mode[moderange=0_1]>";
    interpreter.define(std::string("$Rvlfa1 <loop-> ") + revolution + " <&loop>", revolveSheet);
    interpreter.define(std::string("$rvlfa1 <loop> ") + revolution + " <&loop>", revolveFace);
    interpreter.define(std::string("$rvlfa2 <faceset> ") + revolution + " <&faceset>", revolveFaceSet);
    interpreter.define(std::string("$rvlsf <shell> ") + revolution + " <&shell>", revolveWireShell);
    interpreter.define("$swpfa1 <loop> <shell> <mode[moderange=0_2]> <&loop>", sweepFace);
    interpreter.define("$swpfa2 <loop> <shell> <law> <mode[moderange=0_2]> <&loop>", sweepFaceScaled);
    interpreter.define("$sweep2 <shell> <shell> <law> <mode[moderange=0_2]> <&shell>", sweepSurface);
    interpreter.define("$bsweep1 <shell> <shell> <mode[moderange=0_2]> <mode> <length> <&shell>",
                       sweepSurfaceUnscaled);
    interpreter.define("$tabsf <shell> <unitvector> <length> <&shell>", tabulatedSurface);
    interpreter.define("$WW2g <real*> <real*> <&law>", law);
}

}  // namespace kit::lang
