// What a step made, shown and erased ($DISP_ESUB, $DISP_ERASE), and the kit's temporary processes ($getproc,
// $delproc).
#include "HistoryWordSupport.h"
#include "KitDrawing.h"
#include "TemporaryProcesses.h"

namespace kit::lang {

namespace {

// The highlight of what a step made.
constexpr DrawAttribute kStepHighlight = {2, 1, 2};

// An edge of a step's content, as the hooks name it.
struct StepEdge {
    int body = 0;
    int number = 0;
    TopoDS_Edge edge;
};

// The edges the step made or changed: those of its content that its parent's content does not hold as they are.
// What a step made shows in them: the rim of a hole, a new outline, a moved stone.
std::vector<StepEdge> madeByStep(const HistoryNode& node)
{
    std::vector<StepEdge> made;
    if (!node.parent)
        return made;
    const ModelContent& after = *node.snapshot;
    const ModelContent& before = *node.parent->snapshot;
    for (size_t b = 0; b < after.bodies.size(); ++b) {
        const Body& now = *after.bodies[b];
        const Body* then = b < before.bodies.size() ? before.bodies[b].get() : nullptr;
        if (!now.live || then == &now)
            continue;
        for (int n = 1; n <= now.edges.highest(); ++n) {
            const EdgeEntry* edge = now.edges.find(n);
            const EdgeEntry* old = then && then->live ? then->edges.find(n) : nullptr;
            if (edge && (!old || !old->edge.IsSame(edge->edge)))
                made.push_back({static_cast<int>(b) + 1, n, edge->edge});
        }
    }
    return made;
}

void eraseStep(const std::vector<StepEdge>& made)
{
    for (const StepEdge& edge : made)
        eraseDrawings(kDrawAttached, kDrawEdge, edge.body, edge.number);
}

// node x6: the composers pass one node six times.
Outcome showStep(WordCall& call)
{
    return onTree([&](Model&) {
        HistoryNode* node = nodeOf(call.input(0));
        if (!node)
            return Outcome::Failed;
        const std::vector<StepEdge> made = madeByStep(*node);
        for (const StepEdge& edge : made)
            drawEdges(kDrawAttached, {edge.edge}, kStepHighlight, kDrawEdge, edge.body, edge.number);
        startProcess(kStepHighlightProcess, [made] { eraseStep(made); });
        return Outcome::Done;
    });
}

Outcome eraseStepWord(WordCall& call)
{
    return onTree([&](Model&) {
        HistoryNode* node = nodeOf(call.input(0));
        if (!node)
            return Outcome::Failed;
        eraseStep(madeByStep(*node));
        forgetProcess(kStepHighlightProcess);
        return Outcome::Done;
    });
}

// kind -> handle: the kind when such a process runs, else 0.
Outcome getProcess(WordCall& call)
{
    const int kind = call.input(0).integer;
    call.result(Value::ofInteger(Kind::Integer, processRunning(kind) ? kind : 0));
    return Outcome::Done;
}

// handle ->: ends the process; 0 (none) does nothing.
Outcome deleteProcess(WordCall& call)
{
    endProcess(call.input(0).integer);
    return Outcome::Done;
}

}  // namespace

void registerStepDisplayWords(Interpreter& interpreter)
{
    constexpr const char* sixNodes = "<node> <node> <node> <node> <node> <node>";
    interpreter.define(std::string("$DISP_ESUB ") + sixNodes, showStep);
    interpreter.define(std::string("$DISP_ERASE ") + sixNodes, eraseStepWord);
    interpreter.define("$getproc <mode[moderange=1_2]> <&integer>", getProcess);
    interpreter.define("$delproc <integer>", deleteProcess);
}

}  // namespace kit::lang
