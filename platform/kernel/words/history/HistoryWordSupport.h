// What the history words share: the tree of the current model, nodes named by values, and the families registered
// beside the moves along the tree.
#pragma once

#include "History.h"
#include "KitCore.h"
#include "KitError.h"
#include "Model.h"
#include "language/Interpreter.h"

namespace kit::lang {

void registerReplayWords(Interpreter& interpreter);       // ReplayWords.cpp: $DELETE_FEATURE $reexec2 ... $remodel2
void registerStepDisplayWords(Interpreter& interpreter);  // StepDisplayWords.cpp: $DISP_ESUB ... $delproc

// The current model when it keeps a design tree.
inline Model* treeModel()
{
    Model* model = currentModel();
    return model && trHasTree(model->number) ? model : nullptr;
}

// Null with kErrNoNode, so that a missing node, parent or child fails as a kit error.
inline HistoryNode* existing(HistoryNode* node)
{
    if (!node)
        raiseError(kErrNoNode);
    return node;
}

// The node a value names, or null with kErrNoNode.
inline HistoryNode* nodeOf(const Value& v)
{
    return existing(static_cast<HistoryNode*>(trGetNode(v.numbers[0], v.numbers[1])));
}

inline Value nodeValue(const HistoryNode* node)
{
    Value v;
    v.kind = Kind::Node;
    v.numbers = {node->stage, node->step, 0};
    return v;
}

// Runs a history word on the current model's tree; a model without one cannot open its design tree.
template <class Action>
Outcome onTree(Action action)
{
    Model* model = treeModel();
    if (!model)
        return Outcome::DesignTreeError;
    return action(*model);
}

}  // namespace kit::lang
