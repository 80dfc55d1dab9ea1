// Gluing and welding: $glushl1-$glushl3 (shells), $glusf1-$glusf3 (sheets), $glucv1-$glucv3 (wires), $setwld and
// $wldsf1-$wldsf5 (sheets sewn at given tolerances).
#include <set>
#include <vector>

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/gluing/Gluing.h"
#include "words/ModelWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

Outcome giveShells(WordCall& call, int body, const std::vector<int>& shells)
{
    if (kitFailed())
        return Outcome::Failed;
    call.result(elementList(Kind::Shell, body, shells));
    return Outcome::Done;
}

// The shells of a list, all of one body; false with 2005 for shells of two bodies.
bool shellsOfList(const Value& list, int& body, std::vector<int>& shells)
{
    body = 0;
    for (const Value& item : list.items) {
        if (body && item.element.body != body) {
            raiseError(kErrWrongKind);
            return false;
        }
        body = item.element.body;
        shells.push_back(item.element.entity);
    }
    if (!body) {
        raiseError(kErrOutOfRange);
        return false;
    }
    return true;
}

Outcome glueBody(WordCall& call, unsigned kinds)
{
    const int body = call.input(0).element.body;
    return giveShells(call, body, glueShells(body, {}, kinds, kGlueTolerance, kGlueTolerance, true));
}

Outcome glueList(WordCall& call, unsigned kinds)
{
    int body = 0;
    std::vector<int> shells;
    if (!shellsOfList(call.input(0), body, shells))
        return Outcome::Failed;
    return giveShells(call, body, glueShells(body, shells, kinds, kGlueTolerance, kGlueTolerance, true));
}

Outcome glueOne(WordCall& call, unsigned kinds)
{
    const dbElemId& shell = call.input(0).element;
    return giveShells(call, shell.body,
                      glueShells(shell.body, {shell.entity}, kinds, kGlueTolerance, kGlueTolerance, true));
}

Outcome glueCurvesOfBody(WordCall& call)
{
    const int body = call.input(0).element.body;
    return giveShells(call, body, glueWires(body, {}));
}

Outcome glueCurveList(WordCall& call)
{
    int body = 0;
    std::vector<int> shells;
    if (!shellsOfList(call.input(0), body, shells))
        return Outcome::Failed;
    return giveShells(call, body, glueWires(body, shells));
}

Outcome glueCurve(WordCall& call)
{
    const dbElemId& shell = call.input(0).element;
    return giveShells(call, shell.body, glueWires(shell.body, {shell.entity}));
}

// mode length -> mode length: the new weld options in, the previous ones out.
Outcome setWeld(WordCall& call)
{
    const double interval = call.input(1).real;
    if (interval <= 0.0) {
        raiseError(kErrOutOfRange);
        return Outcome::Failed;
    }
    KitState& kit = state();
    call.result(Value::ofInteger(Kind::Mode, kit.weldMode));
    call.result(Value::ofReal(Kind::Length, kit.weldKnotInterval));
    kit.weldMode = call.input(0).integer;
    kit.weldKnotInterval = interval;
    return Outcome::Done;
}

// The welds: sheets sewn where their edges lie within the curve tolerance, gaps up to the surface tolerance closed;
// weld mode 1 makes a sheet that closes a solid. Inputs: what, then length length mode.
Outcome weld(WordCall& call, int body, const std::vector<int>& shells)
{
    const double curve = call.input(1).real;
    const double surface = call.input(2).real;
    if (curve <= 0.0 || surface <= 0.0) {
        raiseError(kErrOutOfRange);
        return Outcome::Failed;
    }
    return giveShells(call, body, glueShells(body, shells, kGlueSheets, curve, surface, call.input(3).integer == 1));
}

// The shells holding faces, each once.
bool shellsOfFaces(const std::vector<Value>& faces, int& body, std::vector<int>& shells)
{
    std::set<int> seen;
    body = 0;
    for (const Value& face : faces) {
        if (body && face.element.body != body) {
            raiseError(kErrWrongKind);
            return false;
        }
        body = face.element.body;
        const Body* b = liveBody(body);
        const int position = b ? liveShell(*b, face.element.entity) : -1;
        if (position < 0)
            return false;
        if (seen.insert(position).second)
            shells.push_back(b->shells[position].number);
    }
    return body != 0;
}

}  // namespace

void registerGlueWords(Interpreter& interpreter)
{
    const unsigned shellsAndSolids = kGlueSheets | kGlueSolids;
    interpreter.define("$glushl1 <body> <&shell*>", [=](WordCall& call) { return glueBody(call, shellsAndSolids); });
    interpreter.define("$glushl2 <shell*> <&shell*>", [=](WordCall& call) { return glueList(call, shellsAndSolids); });
    interpreter.define("$glushl3 <shell> <&shell*>", [=](WordCall& call) { return glueOne(call, shellsAndSolids); });
    interpreter.define("$glusf1 <body> <&shell*>", [](WordCall& call) { return glueBody(call, kGlueSheets); });
    interpreter.define("$glusf2 <shell*> <&shell*>", [](WordCall& call) { return glueList(call, kGlueSheets); });
    interpreter.define("$glusf3 <shell> <&shell*>", [](WordCall& call) { return glueOne(call, kGlueSheets); });
    interpreter.define("$glucv1 <body> <&shell*>", glueCurvesOfBody);
    interpreter.define("$glucv2 <shell*> <&shell*>", glueCurveList);
    interpreter.define("$glucv3 <shell> <&shell*>", glueCurve);
    interpreter.define("$setwld <mode[moderange=0_1]> <length> <&mode> <&length>", setWeld);

    const char* tolerances = "<length> <length> <mode[moderange=0_1]> <&shell*>";
    interpreter.define(std::string("$wldsf1 <body> ") + tolerances,
                       [](WordCall& call) { return weld(call, call.input(0).element.body, {}); });
    interpreter.define(std::string("$wldsf2 <shell*> ") + tolerances, [](WordCall& call) {
        int body = 0;
        std::vector<int> shells;
        return shellsOfList(call.input(0), body, shells) ? weld(call, body, shells) : Outcome::Failed;
    });
    interpreter.define(std::string("$wldsf3 <shell> ") + tolerances, [](WordCall& call) {
        return weld(call, call.input(0).element.body, {call.input(0).element.entity});
    });
    interpreter.define(std::string("$wldsf4 <loop*> ") + tolerances, [](WordCall& call) {
        int body = 0;
        std::vector<int> shells;
        return shellsOfFaces(call.input(0).items, body, shells) ? weld(call, body, shells) : Outcome::Failed;
    });
    interpreter.define(std::string("$wldsf5 <loop> ") + tolerances, [](WordCall& call) {
        int body = 0;
        std::vector<int> shells;
        return shellsOfFaces({call.input(0)}, body, shells) ? weld(call, body, shells) : Outcome::Failed;
    });
}

}  // namespace kit::lang
