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
    tree.erase(doomed);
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
    for (const auto& node : tree.nodes())
        if (!kept.count(node.get()))
            doomed.insert(node.get());
    for (HistoryNode* node : kept)
        std::erase_if(node->children, [&](HistoryNode* child) { return !kept.count(child); });
    tree.erase(doomed);
}

}  // namespace kit
