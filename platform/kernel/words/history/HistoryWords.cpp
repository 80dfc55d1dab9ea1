// History words: marks, moves along the design tree, pruning, and display suspension spans.
#include "DrawSuspension.h"
#include "HistoryEdits.h"
#include "KitError.h"
#include "KitModel.h"
#include "Model.h"
#include "HistoryWordSupport.h"
#include "WordFamilies.h"
#include "language/Interpreter.h"

namespace kit::lang {

namespace {

Outcome moveTo(WordCall& call, Model& model, HistoryNode* node)
{
    if (!node)
        return Outcome::Failed;
    goToNode(model, node);
    call.interpreter().noteHistoryMoved();
    return Outcome::Done;
}

Outcome markNode(WordCall& call)
{
    return onTree([&](Model&) {
        HistoryNode* node = nodeOf(call.input(0));
        if (!node)
            return Outcome::Failed;
        trSetMark(node);
        return Outcome::Done;
    });
}

// mode 1 the current node, 2 the marked node.
Outcome getNode(WordCall& call)
{
    return onTree([&](Model& model) {
        HistoryNode* node = existing(call.input(0).integer == 1 ? model.history.current : model.history.marked);
        if (!node)
            return Outcome::Failed;
        call.result(nodeValue(node));
        return Outcome::Done;
    });
}

Outcome gotoNode(WordCall& call)
{
    return onTree([&](Model& model) { return moveTo(call, model, nodeOf(call.input(0))); });
}

// The current node's parent, or null with kErrUndoAtRoot.
HistoryNode* parentOfCurrent(Model& model)
{
    HistoryNode* parent = model.history.current->parent;
    if (!parent)
        raiseError(kErrUndoAtRoot);
    return parent;
}

// The step's own undo target when it has one (the redo there comes back), else its parent.
Outcome undo(WordCall& call)
{
    return onTree([&](Model& model) {
        HistoryTree& h = model.history;
        if (HistoryNode* target = h.takeJump(h.undoJump, h.redoJump))
            return moveTo(call, model, target);
        return moveTo(call, model, parentOfCurrent(model));
    });
}

// Back where the last undo jumped from; else the latest child: the step made last from here.
Outcome redo(WordCall& call)
{
    return onTree([&](Model& model) {
        HistoryTree& h = model.history;
        if (HistoryNode* target = h.takeJump(h.redoJump, h.undoJump))
            return moveTo(call, model, target);
        const auto& children = model.history.current->children;
        if (children.empty()) {
            raiseError(kErrRedoAtLeaf);
            return Outcome::Failed;
        }
        return moveTo(call, model, children.front());
    });
}

// The current step's undo goes to the node instead of its parent.
Outcome undoTo(WordCall& call)
{
    return onTree([&](Model& model) {
        HistoryNode* node = nodeOf(call.input(0));
        if (!node)
            return Outcome::Failed;
        model.history.setUndoJump(node);
        return Outcome::Done;
    });
}

// mode 0: the node and its subtree go.
Outcome prune(WordCall& call)
{
    return onTree([&](Model& model) {
        HistoryNode* node = nodeOf(call.input(0));
        return node && pruneNode(model, node) ? Outcome::Done : Outcome::Failed;
    });
}

// Back to the parent, and the step left behind is deleted: no redo.
Outcome cancel(WordCall& call)
{
    return onTree([&](Model& model) {
        HistoryNode* last = model.history.current;
        if (moveTo(call, model, parentOfCurrent(model)) != Outcome::Done)
            return Outcome::Failed;
        return pruneNode(model, last) ? Outcome::Done : Outcome::Failed;
    });
}

Outcome setRetracted(WordCall& call, bool retracted)
{
    return onTree([&](Model&) {
        HistoryNode* node = nodeOf(call.input(0));
        if (!node)
            return Outcome::Failed;
        node->bits = retracted ? node->bits | kRetractedBit : node->bits & ~kRetractedBit;
        return Outcome::Done;
    });
}

Outcome trim(WordCall&)
{
    return onTree([&](Model& model) {
        trimTree(model);
        return Outcome::Done;
    });
}

// mode 0: the node's parent.
Outcome relatedNode(WordCall& call)
{
    return onTree([&](Model&) {
        HistoryNode* node = nodeOf(call.input(0));
        HistoryNode* parent = node ? existing(node->parent) : nullptr;
        if (!parent)
            return Outcome::Failed;
        call.result(nodeValue(parent));
        return Outcome::Done;
    });
}

}  // namespace

void registerHistoryWords(Interpreter& interpreter)
{
    interpreter.define("$mark <node>", markNode);
    interpreter.define("$getnod <mode[moderange=1_2]> <&node>", getNode);
    interpreter.define("$goto <node>", gotoNode, kRefusedInPartPrograms);
    interpreter.define("$undo", undo, kRefusedInPartPrograms);
    interpreter.define("$redo", redo, kRefusedInPartPrograms);
    interpreter.define("$undoto <node>", undoTo, kRefusedInPartPrograms);
    interpreter.define("$prune <node> <mode[moderange=0_0]>", prune, kRefusedInPartPrograms);
    interpreter.define("$cancel", cancel, kRefusedInPartPrograms);
    interpreter.define("$retract <node>", [](WordCall& call) { return setRetracted(call, true); });
    interpreter.define("$expose <node>", [](WordCall& call) { return setRetracted(call, false); });
    interpreter.define("$trimtr", trim, kRefusedInPartPrograms);
    interpreter.define("$N2N <node> <mode[moderange=0_0]> <&node>", relatedNode);

    interpreter.define("$strdis", [](WordCall&) {
        suspendDrawing();
        return Outcome::Done;
    });
    interpreter.define("$enddis", [](WordCall&) {
        resumeDrawing();
        return Outcome::Done;
    });
    registerReplayWords(interpreter);
    registerStepDisplayWords(interpreter);
}

}  // namespace kit::lang
