// Running recorded steps of the design history again: what $DELETE_FEATURE, $reexec2, $delstX1, $delstX2 and
// $remodel2 share.
#pragma once

#include <vector>

#include "History.h"
#include "Interpreter.h"

namespace kit {
struct Model;
}

namespace kit::lang {

struct ReplayStep {
    const HistoryNode* node = nullptr;
    // Left out: the step is not run, but the numbers it gave out stay unused, so the ids later texts hold still
    // name the elements they named.
    bool leftOut = false;
    // The texts to run: the step's own, or altered ones.
    std::vector<CommandPart> commands;
};

// The steps as they were recorded, none left out.
std::vector<ReplayStep> recordedSteps(const std::vector<HistoryNode*>& nodes);

// Goes to the node and runs the steps from there as a new branch that becomes the main line: each step that changes
// the model adds a node with its label and the texts it ran, under new ids. On success the last node is current and
// the history moved (the command adds no node of its own); on failure 2108 is raised and the tree, its current
// node and the model are as before.
bool replaySteps(Interpreter& interpreter, Model& model, HistoryNode* from, const std::vector<ReplayStep>& steps);

}  // namespace kit::lang
