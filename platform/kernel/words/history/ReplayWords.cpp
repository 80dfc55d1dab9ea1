// Words that run recorded steps again: $DELETE_FEATURE (one step left out), $reexec2 (retracted steps left out),
// $delstX1 and $delstX2 (the last step that changed a body or shell left out), and the dimensions: $alter0-$alter3
// set the pending change of a role, $remodel2 runs the steps again from the first one whose literal a pending
// change alters.
#include <algorithm>
#include <cmath>
#include <map>

#include "HistoryEdits.h"
#include "HistoryWordSupport.h"
#include "KernelText.h"
#include "KitModel.h"
#include "Lookup.h"
#include "language/Replay.h"
#include "words/ModelWordSupport.h"

namespace kit::lang {

namespace {

// Leaves the step out and runs the steps after it again: those down to the current node when it lies below the
// step, else the step's main line.
bool deleteStep(WordCall& call, Model& model, HistoryNode* node)
{
    if (node == model.history.root) {
        raiseError(kErrNoNode);
        return false;
    }
    std::vector<HistoryNode*> later = stepsBelow(node, model.history.current);
    if (later.empty() && model.history.current != node)
        later = mainLineBelow(node);
    std::vector<ReplayStep> steps{ReplayStep{node, true, {}}};
    for (const ReplayStep& step : recordedSteps(later))
        steps.push_back(step);
    HistoryNode* const before = model.history.current;
    if (!replaySteps(call.interpreter(), model, node->parent, steps))
        return false;
    // The model with the step is on a branch the main line no longer reaches: one undo brings it back.
    if (model.history.current != before)
        model.history.setUndoJump(before);
    return true;
}

Outcome deleteFeature(WordCall& call)
{
    return onTree([&](Model& model) {
        HistoryNode* node = nodeOf(call.input(0));
        return node && deleteStep(call, model, node) ? Outcome::Done : Outcome::Failed;
    });
}

// node node mode: the steps below the first node down to the second run again, retracted ones left out; mode 0
// from the current node, mode 1 from the first node.
Outcome reexecute(WordCall& call)
{
    return onTree([&](Model& model) {
        HistoryNode* first = nodeOf(call.input(0));
        HistoryNode* last = first ? nodeOf(call.input(1)) : nullptr;
        if (!last)
            return Outcome::Failed;
        const std::vector<HistoryNode*> below = stepsBelow(first, last);
        if (below.empty() && first != last) {
            raiseError(kErrNoNode);
            return Outcome::Failed;
        }
        std::vector<ReplayStep> steps = recordedSteps(below);
        for (ReplayStep& step : steps)
            step.leftOut = (step.node->bits & kRetractedBit) != 0;
        HistoryNode* from = call.input(2).integer == 1 ? first : model.history.current;
        return replaySteps(call.interpreter(), model, from, steps) ? Outcome::Done : Outcome::Failed;
    });
}

// The last step on the way to the current node whose content differs from its parent's as changed says.
template <class Changed>
HistoryNode* lastStepThat(Model& model, Changed changed)
{
    for (HistoryNode* node = model.history.current; node && node->parent; node = node->parent)
        if (changed(*node->parent->snapshot, *node->snapshot))
            return node;
    raiseError(kErrNoNode);
    return nullptr;
}

const Body* bodyIn(const ModelContent& content, int number)
{
    return number >= 1 && number <= static_cast<int>(content.bodies.size()) ? content.bodies[number - 1].get()
                                                                            : nullptr;
}

// body ->
Outcome deleteLastBodyStep(WordCall& call)
{
    return onTree([&](Model& model) {
        const int body = call.input(0).element.body;
        HistoryNode* node = lastStepThat(model, [&](const ModelContent& before, const ModelContent& after) {
            return bodyIn(before, body) != bodyIn(after, body);
        });
        return node && deleteStep(call, model, node) ? Outcome::Done : Outcome::Failed;
    });
}

// The shape of the shell holding the loop in the content, null when there is none.
TopoDS_Shape shellShape(const ModelContent& content, int body, int loop)
{
    const Body* b = bodyIn(content, body);
    const int position = b && b->live ? b->shellOfLoop(loop) : -1;
    return position >= 0 ? b->shells[position].shape : TopoDS_Shape();
}

// shell ->
Outcome deleteLastShellStep(WordCall& call)
{
    return onTree([&](Model& model) {
        const dbElemId& shell = call.input(0).element;
        HistoryNode* node = lastStepThat(model, [&](const ModelContent& before, const ModelContent& after) {
            const TopoDS_Shape then = shellShape(before, shell.body, shell.entity);
            const TopoDS_Shape now = shellShape(after, shell.body, shell.entity);
            return !now.IsNull() && !now.IsEqual(then);
        });
        return node && deleteStep(call, model, node) ? Outcome::Done : Outcome::Failed;
    });
}

// ---- Dimensions -----------------------------------------------------------------------------------------------------

// Sets the role's pending change so that its value becomes the target; 2066 when it already is.
Outcome alterTo(WordCall& call, double target)
{
    const dbElemId& id = call.input(0).element;
    const BodyInModel found = currentModelBody(id.body);
    const RoleEntry* role = found ? liveEntry(found.body->roles, id.entity) : nullptr;
    if (!role)
        return Outcome::Failed;
    const RoleDim& dim = role->dimension;
    if (std::abs(dim.value + dim.change - target) <= dbEps) {
        raiseError(kErrAlterSameValue);
        return Outcome::Failed;
    }
    editBodyRecords(*found.model, id.body).roles.at(id.entity).dimension.change = target - dim.value;
    noteEntity(*found.model, id.body, kRoleKind, id.entity, kChanged);
    noteDimensionsAltered(*found.model);
    return Outcome::Done;
}

// role mode: mode 0 the stored value again, mode 1 the value 0.
Outcome alterBack(WordCall& call)
{
    const dbElemId& id = call.input(0).element;
    RoleDim dim{};
    rbRDimension(id.body, id.entity, &dim);
    if (kitFailed())
        return Outcome::Failed;
    return alterTo(call, call.input(1).integer == 1 ? 0.0 : dim.value);
}

// A role waiting for a rebuild: where its literal stands and the value it is to take.
struct PendingRole {
    int text = 0;
    int literal = -1;
    double value = 0.0;
};

// Writes the value over the literal at the offset ("#l{100}" becomes "#l{120}"); false when no literal stands
// there.
bool alterLiteral(std::string& text, int offset, double value)
{
    if (offset < 0 || static_cast<size_t>(offset) + 3 > text.size() || text[offset] != '#')
        return false;
    const size_t open = static_cast<size_t>(offset) + 2;
    if (text[open] != '{')
        return false;
    const size_t close = text.find('}', open);
    const std::optional<std::string> number = KernelReal(value);
    if (close == std::string::npos || !number)
        return false;
    text.replace(open + 1, close - open - 1, *number);
    return true;
}

// mode: every pending change of the current model becomes part of it: the steps from the first one whose literal
// a change alters run again with the altered literals; steps that only altered dimensions are left out.
Outcome remodel(WordCall& call)
{
    return onTree([&](Model& model) {
        std::vector<PendingRole> pending;
        for (size_t b = 0; b < model.content.bodies.size(); ++b) {
            const Body& body = *model.content.bodies[b];
            if (!body.live)
                continue;
            for (const RoleEntry& role : body.roles.entries())
                if (role.live && std::abs(role.dimension.change) > dbEps)
                    pending.push_back({role.originText, role.originLiteral,
                                       role.dimension.value + role.dimension.change});
        }
        if (pending.empty()) {
            raiseError(kErrNoAlteration);
            return Outcome::Failed;
        }
        // The steps from the root to the current node, and where each text id stands among them.
        const std::vector<HistoryNode*> path = stepsBelow(model.history.root, model.history.current);
        std::map<int, std::pair<size_t, size_t>> texts;
        for (size_t s = 0; s < path.size(); ++s)
            for (size_t p = 0; p < path[s]->commands.size(); ++p)
                texts[path[s]->commands[p].id] = {s, p};
        std::vector<ReplayStep> steps = recordedSteps(path);
        size_t first = path.size();
        // Later literals of a text first, so earlier offsets stay valid.
        std::sort(pending.begin(), pending.end(), [](const PendingRole& a, const PendingRole& b) {
            return a.text != b.text ? a.text < b.text : a.literal > b.literal;
        });
        for (const PendingRole& role : pending) {
            auto at = texts.find(role.text);
            if (role.text == 0 || at == texts.end() ||
                !alterLiteral(steps[at->second.first].commands[at->second.second].text, role.literal, role.value)) {
                raiseError(kErrRoleWithoutCommand);
                return Outcome::Failed;
            }
            first = std::min(first, at->second.first);
        }
        steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(first));
        for (ReplayStep& step : steps)
            step.leftOut = (step.node->bits & kAlterationBit) != 0;
        return replaySteps(call.interpreter(), model, path[first]->parent, steps) ? Outcome::Done
                                                                                   : Outcome::Failed;
    });
}

}  // namespace

void registerReplayWords(Interpreter& interpreter)
{
    interpreter.define("$DELETE_FEATURE <node>", deleteFeature, kRefusedInPartPrograms);
    interpreter.define("$reexec2 <node> <node> <mode[moderange=0_1]>", reexecute, kRefusedInPartPrograms);
    interpreter.define("$delstX1 <body>", deleteLastBodyStep, kRefusedInPartPrograms);
    interpreter.define("$delstX2 <shell>", deleteLastShellStep, kRefusedInPartPrograms);
    interpreter.define("$alter0 <role> <mode[moderange=0_1]>", alterBack);
    interpreter.define("$alter1 <role[rolestyle=length]> <length>",
                       [](WordCall& call) { return alterTo(call, call.input(1).real); });
    interpreter.define("$alter2 <role[rolestyle=radius]> <radius>",
                       [](WordCall& call) { return alterTo(call, call.input(1).real); });
    interpreter.define("$alter3 <role[rolestyle=angle]> <angle>",
                       [](WordCall& call) { return alterTo(call, call.input(1).real); });
    interpreter.define("$remodel2 <mode[moderange=0_0]>", remodel, kRefusedInPartPrograms);
}

}  // namespace kit::lang
