#include "HistoryEdits.h"

#include <algorithm>
#include <set>

#include "KitError.h"
#include "Model.h"

namespace kit {

namespace {

void collectSubtree(HistoryNode* node, std::set<HistoryNode*>& out)
{
    out.insert(node);
    for (HistoryNode* child : node->children)
        collectSubtree(child, out);
}

// Removes the nodes from the tree's store and clears the pointers that named them.
void eraseNodes(HistoryTree& tree, const std::set<HistoryNode*>& doomed)
{
    if (doomed.count(tree.marked))
        tree.marked = nullptr;
    if (doomed.count(tree.lastTransaction))
        tree.lastTransaction = nullptr;
    std::erase_if(tree.nodes, [&](const std::unique_ptr<HistoryNode>& node) { return doomed.count(node.get()); });
}

}  // namespace

void goToNode(Model& model, HistoryNode* node)
{
    model.history.current = node;
    restoreContent(model, *node->snapshot);
}

bool pruneNode(Model& model, HistoryNode* node)
{
    HistoryTree& tree = model.history;
    if (node == tree.root) {
        raiseError(kErrNoNode);
        return false;
    }
    std::set<HistoryNode*> doomed;
    collectSubtree(node, doomed);
    if (doomed.count(tree.current)) {
        raiseError(kErrCompactCurrent);
        return false;
    }
    std::erase(node->parent->children, node);
    eraseNodes(tree, doomed);
    return true;
}

void trimTree(Model& model)
{
    HistoryTree& tree = model.history;
    std::set<HistoryNode*> kept;
    for (HistoryNode* node = tree.current; node; node = node->parent)
        kept.insert(node);
    for (HistoryNode* node = tree.current; !node->children.empty(); node = node->children.front())
        kept.insert(node->children.front());

    std::set<HistoryNode*> doomed;
    for (const auto& node : tree.nodes)
        if (!kept.count(node.get()))
            doomed.insert(node.get());
    for (HistoryNode* node : kept)
        std::erase_if(node->children, [&](HistoryNode* child) { return !kept.count(child); });
    eraseNodes(tree, doomed);
}

}  // namespace kit
