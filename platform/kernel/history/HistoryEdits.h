// Moves along the design history and edits of its tree, as the history words use them.
#pragma once

#include "History.h"

namespace kit {

// Makes the node current and puts the model into the state the node records.
void goToNode(Model& model, HistoryNode* node);

// Deletes the node and its subtree. False with the error raised for the root (2010) or when the current node
// lies in the subtree (3771); the marked node is forgotten when it goes.
bool pruneNode(Model& model, HistoryNode* node);

// Deletes every branch off the main line through the current node: the path from the root to it and the first
// children below it stay.
void trimTree(Model& model);

}  // namespace kit
