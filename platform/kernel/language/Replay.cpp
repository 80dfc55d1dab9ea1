#include "Replay.h"

#include <algorithm>

#include "HistoryEdits.h"
#include "KitError.h"
#include "Model.h"

namespace kit::lang {

std::vector<ReplayStep> recordedSteps(const std::vector<HistoryNode*>& nodes)
{
    std::vector<ReplayStep> steps;
    for (const HistoryNode* node : nodes)
        steps.push_back({node, false, node->commands});
    return steps;
}

namespace {

// Runs one step's texts; the roles each text makes take its new id. False when a text fails.
bool runStep(Interpreter& interpreter, Model& model, const ReplayStep& step, std::vector<CommandPart>& ran)
{
    for (const CommandPart& part : step.commands) {
        dbErrCode = 0;
        const Outcome outcome = interpreter.runRecorded(part.text);
        if (outcome != Outcome::Done || kitFailed() || !model.live)
            return false;
        ran.push_back({stampWaitingRoles(model), part.text});
    }
    return true;
}

}  // namespace

bool replaySteps(Interpreter& interpreter, Model& model, HistoryNode* from, const std::vector<ReplayStep>& steps)
{
    HistoryTree& tree = model.history;
    HistoryNode* const original = tree.current;
    // The last step that runs: left-out steps after it need not keep their numbers.
    auto lastRun = std::find_if(steps.rbegin(), steps.rend(), [](const ReplayStep& s) { return !s.leftOut; });
    const bool runnable = std::all_of(steps.begin(), steps.end(), [](const ReplayStep& s) {
        return s.leftOut || !s.commands.empty();
    });
    if (!runnable) {
        raiseError(kErrReplayFailed);
        return false;
    }

    // The steps run on the content exactly as the node left it: going back keeps later numbers taken, but the steps
    // must give out the numbers they gave before. Counts come back to what they were afterwards.
    const size_t bodies = model.content.bodies.size(), frames = model.content.frames.size();
    goToNode(model, from);
    model.content = *from->snapshot;
    std::set<HistoryNode*> added;
    bool failed = false;
    for (auto step = steps.begin(); step != steps.end() && step != lastRun.base(); ++step) {
        if (step->leftOut) {
            keepNumbersOf(model, *step->node);
            continue;
        }
        std::vector<CommandPart> ran;
        if (!runStep(interpreter, model, *step, ran)) {
            failed = true;
            break;
        }
        if (model.content.revision == tree.current->snapshot->revision)
            continue;
        HistoryNode* node = addHistoryNode(model, step->node->label, std::move(ran));
        if (state().stepWaits.alteredModels.count(model.number))
            node->bits |= kAlterationBit;
        dropStepWaits();
        added.insert(node);
    }
    dropStepWaits();
    if (failed) {
        for (HistoryNode* node : added)
            std::erase(node->parent->children, node);
        tree.erase(added);
        if (model.live)
            goToNode(model, original);
        raiseError(kErrReplayFailed);
        return false;
    }
    while (model.content.bodies.size() < bodies)
        model.content.bodies.push_back(std::make_shared<Body>());
    while (model.content.frames.size() < frames)
        model.content.frames.push_back(Frame());
    if (!added.empty()) {
        HistoryNode* first = tree.current;
        while (first->parent != from)
            first = first->parent;
        makeMainLine(first);
    }
    interpreter.noteHistoryMoved();
    return true;
}

}  // namespace kit::lang
