/*
 * Moves a model between the steps of its history and reshapes the tree: it cuts branches off,
 * changes which child leads the main line, trims the tree to one line and lists the steps between
 * nodes. Code that deletes nodes first gathers them in a set and unlinks them from the nodes that
 * stay, then hands the set to HistoryTree::erase. The rest looks after numbers, which are places
 * in tables: tables grow by blank entries to keep a number taken, and shrink only past what the
 * nodes and fences still hold.
 */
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

// Dead entries at the end of the table that no kept version holds are dropped, so their numbers are given out again.
template <class Table, class IsLive>
void dropUnheldTail(Table& table, size_t held, IsLive isLive)
{
    // A live entry stops the cut even above the held size: with 3 held and 6 in the table, of
    // which 4 is live, only 6 and 5 go.
    while (table.size() > held && !isLive(table.back()))
        table.pop_back();
}

}  // namespace

void freeUnheldNumbers(Model& model)
{
    size_t bodies = 0;
    size_t frames = 0;
    const auto hold = [&](const ModelContent& content) {
        bodies = std::max(bodies, content.bodies.size());
        frames = std::max(frames, content.frames.size());
    };
    for (const auto& node : model.history.nodes())
        hold(*node->snapshot);
    // Dropped fences count as well as active ones, since trUdGotoFence can still bring their
    // content back.
    const auto holdFence = [&](const Fence& fence) {
        if (fence.model == model.number)
            hold(*fence.content);
    };
    const FenceStore& fences = state().fences;
    std::for_each(fences.active.begin(), fences.active.end(), holdFence);
    std::for_each(fences.dropped.begin(), fences.dropped.end(), holdFence);
    dropUnheldTail(model.content.bodies, bodies, [](const BodyRef& body) { return body.live(); });
    dropUnheldTail(model.content.frames, frames, [](const Frame& frame) { return frame.live; });
}

// The node must belong to this model's tree. Numbers given out after it stay taken, as
// restoreContent keeps them as dead entries.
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
    // Current may lie anywhere below the node, so the whole subtree is gathered before the test;
    // up to here nothing has been changed.
    if (doomed.count(tree.current)) {
        raiseError(kErrCompactCurrent);
        return false;
    }
    // The parent is reached through the node, so the unlinking comes before the erase. The numbers
    // are freed last, because until then the doomed snapshots still hold them.
    std::erase(node->parent->children, node);
    tree.erase(doomed);
    freeUnheldNumbers(model);
    return true;
}

// Walks up from node and turns the list round, so the oldest step comes first and the ancestor is
// left out: in A, B, C the steps below A down to C are B, C. The result is empty both when the two
// are the same and when ancestor does not lie above node.
std::vector<HistoryNode*> stepsBelow(HistoryNode* ancestor, HistoryNode* node)
{
    std::vector<HistoryNode*> steps;
    for (HistoryNode* n = node; n; n = n->parent) {
        if (n == ancestor) {
            std::reverse(steps.begin(), steps.end());
            return steps;
        }
        steps.push_back(n);
    }
    return {};
}

std::vector<HistoryNode*> mainLineBelow(HistoryNode* node)
{
    std::vector<HistoryNode*> steps;
    for (HistoryNode* n = node; !n->children.empty(); n = n->children.front())
        steps.push_back(n->children.front());
    return steps;
}

namespace {

template <class Entry>
void growTable(EntityTable<Entry>& table, int highest)
{
    while (table.highest() < highest)
        table.appendAsIs(Entry());
}

template <class Entry>
bool fallsShort(const EntityTable<Entry>& table, const EntityTable<Entry>& other)
{
    return table.highest() < other.highest();
}

}  // namespace

void keepNumbersOf(Model& model, const HistoryNode& step)
{
    const ModelContent& made = *step.snapshot;
    ModelContent& present = model.content;
    bool changed = false;
    // Numbers the step gave out stay taken in the present content: with 7 bodies in the step and 5
    // here, two blank ones are added and the next body becomes 8. The loop further down also
    // relies on this, as it indexes the present bodies by the step's count.
    while (present.bodies.size() < made.bodies.size()) {
        present.bodies.push_back(std::make_shared<Body>());
        changed = true;
    }
    while (present.frames.size() < made.frames.size()) {
        present.frames.push_back(Frame());
        changed = true;
    }
    for (size_t i = 0; i < made.bodies.size(); ++i) {
        const Body& now = *present.bodies[i];
        const Body& then = *made.bodies[i];
        if (!now.live || !(fallsShort(now.loops, then.loops) || fallsShort(now.edges, then.edges) ||
                           fallsShort(now.vertices, then.vertices) || fallsShort(now.seams, then.seams) ||
                           fallsShort(now.points, then.points) || fallsShort(now.roles, then.roles)))
            continue;
        // Reached only for a live body with a table shorter than the step's, so other bodies are
        // not opened for editing. From here on the tables are reached through the returned body,
        // not through now.
        Body& body = editBody(model, static_cast<int>(i) + 1);
        growTable(body.loops, then.loops.highest());
        growTable(body.edges, then.edges.highest());
        growTable(body.vertices, then.vertices.highest());
        growTable(body.seams, then.seams.highest());
        growTable(body.points, then.points.highest());
        growTable(body.roles, then.roles.highest());
    }
    if (changed)
        touch(model);
}

// Needs a node with a parent, so not the root. The other siblings keep their order: A, B, C with C
// chosen becomes C, A, B.
void makeMainLine(HistoryNode* child)
{
    std::vector<HistoryNode*>& siblings = child->parent->children;
    std::erase(siblings, child);
    siblings.insert(siblings.begin(), child);
}

void trimTree(Model& model)
{
    HistoryTree& tree = model.history;
    std::set<HistoryNode*> kept;
    // What stays is the line from the root to current and the first children below it. If the root
    // has children B and A, current is A and A has child C, then root, A and C stay and B goes.
    for (HistoryNode* node = tree.current; node; node = node->parent)
        kept.insert(node);
    for (HistoryNode* node = tree.current; !node->children.empty(); node = node->children.front())
        kept.insert(node->children.front());

    std::set<HistoryNode*> doomed;
    for (const auto& node : tree.nodes())
        if (!kept.count(node.get()))
            doomed.insert(node.get());
    // Runs before the erase, so that no kept node is left with a child pointer to a deleted one.
    for (HistoryNode* node : kept)
        std::erase_if(node->children, [&](HistoryNode* child) { return !kept.count(child); });
    tree.erase(doomed);
}

}  // namespace kit
