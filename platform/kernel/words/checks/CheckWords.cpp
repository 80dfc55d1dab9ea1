// The model checks: topology ($chktopl, repaired by $rfntopl) and geometry against a tolerance ($chkgeom, repaired
// by $rfngeom). The checks draw the faults attached to their elements and change nothing.
#include "CheckWords.h"

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/checks/Checks.h"

namespace kit::lang {

namespace {

// The tolerance of a check; 2007 unless positive.
bool positiveTolerance(const Value& v)
{
    if (v.real > 0.0)
        return true;
    raiseError(kErrOutOfRange);
    return false;
}

// body attribute ->
Outcome checkTopology(WordCall& call)
{
    const BodyInModel found = currentModelBody(call.input(0).element.body);
    if (!found)
        return Outcome::Failed;
    drawFindings(call.input(0).element.body, topologyFaults(*found.body), drawAttribute(call.input(1)));
    return Outcome::Done;
}

// body ->
Outcome repairTopologyWord(WordCall& call)
{
    const BodyInModel found = currentModelBody(call.input(0).element.body);
    return found && repairTopology(*found.model, call.input(0).element.body) ? Outcome::Done : Outcome::Failed;
}

// body tolerance attribute ->
Outcome checkGeometry(WordCall& call)
{
    const BodyInModel found = currentModelBody(call.input(0).element.body);
    if (!found || !positiveTolerance(call.input(1)))
        return Outcome::Failed;
    drawFindings(call.input(0).element.body, geometryFaults(*found.body, call.input(1).real),
                 drawAttribute(call.input(2)));
    return Outcome::Done;
}

// body tolerance ->
Outcome repairGeometryWord(WordCall& call)
{
    const BodyInModel found = currentModelBody(call.input(0).element.body);
    if (!found || !positiveTolerance(call.input(1)))
        return Outcome::Failed;
    return repairGeometry(*found.model, call.input(0).element.body, call.input(1).real) ? Outcome::Done
                                                                                         : Outcome::Failed;
}

}  // namespace

void registerCheckWords(Interpreter& interpreter)
{
    interpreter.define("$chktopl <body> <attribute>", checkTopology);
    interpreter.define("$rfntopl <body>", repairTopologyWord);
    interpreter.define("$chkgeom <body> <tolerance> <attribute>", checkGeometry);
    interpreter.define("$rfngeom <body> <tolerance>", repairGeometryWord);
    registerAnalysisWords(interpreter);
}

}  // namespace kit::lang
