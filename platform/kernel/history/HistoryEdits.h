// Moves along the design history and edits of its tree, as the history words use them.
#pragma once

#include <vector>

#include "History.h"

namespace kit {

// Makes the node current and puts the model into the state the node records.
void goToNode(Model& model, HistoryNode* node);

// Deletes the node and its subtree. False with the error raised for the root (2010) or when the current node
// lies in the subtree (3771); the marked node is forgotten when it goes. Body and frame numbers that only the
// subtree held are given out again.
bool pruneNode(Model& model, HistoryNode* node);

// Numbers that no step of the history and no fence of the model hold are free again: the present's dead bodies and
// frames beyond every number they hold go. A definition undone and pruned at once thus leaves the tables as they
// were, however often it is repeated.
void freeUnheldNumbers(Model& model);

// The steps from below the ancestor down to the node, in order; empty when the node does not lie below it.
std::vector<HistoryNode*> stepsBelow(HistoryNode* ancestor, HistoryNode* node);

// The main line below the node: its first child, that one's first child and so on.
std::vector<HistoryNode*> mainLineBelow(HistoryNode* node);

// Keeps the numbers the step gave out unused in the present model: counts of bodies, frames and every table of a
// body grow to what the step left, with dead entries.
void keepNumbersOf(Model& model, const HistoryNode& step);

// Makes the child the first of its parent's children, so the main line runs through it.
void makeMainLine(HistoryNode* child);

// Deletes every branch off the main line through the current node: the path from the root to it and the first
// children below it stay.
void trimTree(Model& model);

}  // namespace kit
