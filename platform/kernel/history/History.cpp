// The design history (a tree of snapshots), undo fences and transactions.
#include <algorithm>
#include <optional>

#include "Arguments.h"
#include "HistoryEdits.h"
#include "KitArrays.h"
#include "KitCore.h"
#include "KitError.h"
#include "KitModel.h"
#include "Model.h"

namespace kit {

namespace {

// Dropped fences kept for a later trUdGotoFence; the booleans go back at most a few fences.
constexpr size_t kDroppedFencesKept = 16;

// Copies the ModelContent object, so a later change to model.content leaves the node's version
// alone. Versions can still hold the same bodies, which lets restoreContent skip whatever two of
// them share.
std::shared_ptr<const ModelContent> snapshotOf(const Model& model)
{
    return std::make_shared<const ModelContent>(model.content);
}

// The node behind a handle of the current model's history, or null with an error.
HistoryNode* nodeOf(void* handle)
{
    Model* model = requireCurrentModel();
    if (!model)
        return nullptr;
    // The handle is only compared with the addresses the tree holds, not read, so null or a node
    // of another model ends in kErrNoNode. Functions that take handles go through here and test
    // for null, as the error is already raised by then.
    if (HistoryNode* node = model->history.nodeOf(handle))
        return node;
    raiseError(kErrNoNode);
    return nullptr;
}

// A body the mirror must rebuild reports every live entity new.
void flagAllEntitiesNew(Model& model, int number, const Body& body)
{
    BodyFlags& flags = bodyFlags(model, number);
    auto fill = [](std::vector<int>& codes, const auto& table) {
        codes.clear();
        codes.reserve(table.entries().size());
        // Dead entries get a code as well, so that place i in codes stays entry i of the table:
        // live, dead, live gives kNew, kDeleted, kNew.
        table.entries().forEach([&](const auto& entry) { codes.push_back(entry.live ? kNew : kDeleted); });
    };
    fill(flags.loops, body.loops);
    fill(flags.edges, body.edges);
    fill(flags.vertices, body.vertices);
    fill(flags.seams, body.seams);
    fill(flags.points, body.points);
    fill(flags.roles, body.roles);
}

}  // namespace

// The raw pointer is taken before the move, and the node keeps its address when nodes_ grows, so
// handles, parent links and children stay good until erase. With an id already in use, ids_ would
// lead to the new node and find could no longer reach the old one.
HistoryNode* HistoryTree::add(std::unique_ptr<HistoryNode> node)
{
    HistoryNode* added = node.get();
    ids_[{added->stage, added->step}] = added;
    held_.insert(added);
    nodes_.push_back(std::move(node));
    return added;
}

// Touches neither children lists nor root and current, so callers first unlink the doomed nodes
// from those that stay and make sure current is not among them.
void HistoryTree::erase(const std::set<HistoryNode*>& doomed)
{
    if (doomed.count(marked))
        marked = nullptr;
    if (doomed.count(lastTransaction))
        lastTransaction = nullptr;
    // A jump goes as a whole when either end is doomed, since takeJump hands its target out
    // without looking it up.
    for (Jump* jump : {&undoJump, &redoJump})
        if (doomed.count(jump->from) || doomed.count(jump->to))
            *jump = Jump();
    // Stage and step are read from the nodes here, so this loop has to run before the erase_if
    // below frees them.
    for (HistoryNode* node : doomed) {
        ids_.erase({node->stage, node->step});
        held_.erase(node);
    }
    // nodeOf accepts the remembered handle without asking held_, so it must be forgotten here, or
    // a deleted node would still be found.
    lastHeld_.handle = nullptr;
    std::erase_if(nodes_, [&](const std::unique_ptr<HistoryNode>& node) { return doomed.count(node.get()); });
}

// The jump starts at current, so the step being undone from must be current already. With current
// E and node B, undo at E goes to B; an older redo jump is dropped because it belongs to an undo
// made before this one.
void HistoryTree::setUndoJump(HistoryNode* node)
{
    undoJump = Jump{current, node, {}};
    redoJump = Jump();
}

// Only the jumps change here: the caller still has to move to the returned node, and the jump back
// takes effect once that node is current. An undo jump from E to B, taken at E, returns B, empties
// itself and leaves a redo jump from B to E with the same label.
HistoryNode* HistoryTree::takeJump(Jump& jump, Jump& back)
{
    if (!jumpFromCurrent(jump))
        return nullptr;
    HistoryNode* target = jump.to;
    back = Jump{target, current, jump.label};
    jump = Jump();
    return target;
}

// A jump stays stored while another node is current and counts again when its start becomes
// current. The test of jump.from keeps an empty jump from matching a tree without a current node.
const HistoryTree::Jump* HistoryTree::jumpFromCurrent(const Jump& jump) const
{
    return jump.from && jump.from == current && jump.to ? &jump : nullptr;
}

HistoryNode* HistoryTree::find(int stage, int step) const
{
    auto it = ids_.find({stage, step});
    return it != ids_.end() ? it->second : nullptr;
}

// A hit is remembered, so asking for stage, step and label of one node in turn searches the set
// once. The cast back is exact because held_ is filled from HistoryNode pointers alone.
HistoryNode* HistoryTree::nodeOf(const void* handle) const
{
    if (!handle || (handle != lastHeld_.handle && !held_.count(handle)))
        return nullptr;
    lastHeld_.handle = handle;
    return static_cast<HistoryNode*>(const_cast<void*>(handle));
}

HistoryNode* HistoryTree::firstChildOf(const HistoryNode* node) const
{
    HistoryNode* child = node->children.empty() ? nullptr : node->children.front();
    if (child)
        lastHeld_.handle = child;
    return child;
}

// Ids are sorted by stage first, so the last key has the highest one: (0, 0), (1, 3), (2, 2) gives
// 2.
int HistoryTree::highestStage() const
{
    return ids_.empty() ? 0 : ids_.rbegin()->first.first;
}

void startHistory(Model& model)
{
    HistoryTree& tree = model.history;
    // Assigning a fresh tree deletes the old nodes, so handles to them end here; the mark, the
    // jumps, an open transaction and the count of text ids start over too.
    tree = HistoryTree();
    auto root = std::make_unique<HistoryNode>();
    root->snapshot = snapshotOf(model);
    tree.root = tree.current = tree.add(std::move(root));
}

// The content must already be in its new state, since the snapshot is taken here. The node goes
// below current, so a caller that wants a branch first makes the branching node current.
HistoryNode* addHistoryNode(Model& model, const std::string& label, std::vector<CommandPart> commands)
{
    HistoryTree& tree = model.history;
    HistoryNode* parent = tree.current;
    auto node = std::make_unique<HistoryNode>();
    node->step = parent->step + 1;
    // The main line keeps its stage; a branch, or a step whose id is taken, opens a new stage. The step made last
    // is the first child, so the main line runs through the latest work and an undone branch stays beside it.
    node->stage = parent->stage == 0 ? 1 : parent->stage;
    // After (1, 1) and (1, 2), a new step made at (1, 1) finds a child there and becomes (2, 2),
    // placed before (1, 2). No node has a stage above the highest, so the new id is sure to be
    // free.
    if (!parent->children.empty() || tree.find(node->stage, node->step))
        node->stage = tree.highestStage() + 1;
    node->label = label;
    node->commands = std::move(commands);
    node->parent = parent;
    node->snapshot = snapshotOf(model);
    parent->children.insert(parent->children.begin(), node.get());
    tree.current = tree.add(std::move(node));
    return tree.current;
}

void restoreContent(Model& model, const ModelContent& snapshot)
{
    // This is a reference to the live content, so all comparing has to be done before the snapshot
    // is assigned below; the two counts are taken early for the same reason.
    const ModelContent& present = model.content;
    if (present.revision == snapshot.revision)
        return;

    // Only the bodies and frames the two versions do not share can differ.
    const size_t bodyCount = std::max(present.bodies.size(), snapshot.bodies.size());
    // Indexes start at 0 and numbers at 1, and a body past the end of either version counts as
    // null. With five live bodies now and three in the snapshot, bodies 4 and 5 are noted kDeleted
    // and then kept as dead entries, so the count stays 5.
    PersistentVector<BodyRef>::forEachDifference(present.bodies, snapshot.bodies, [&](size_t i) {
        const int number = static_cast<int>(i) + 1;
        const Body* before = i < present.bodies.size() ? present.bodies[i].get() : nullptr;
        const Body* after = i < snapshot.bodies.size() ? snapshot.bodies[i].get() : nullptr;
        const bool wasLive = before && before->live;
        const bool isLive = after && after->live;
        if (isLive && !wasLive) {
            noteBody(model, number, kNew);
            flagAllEntitiesNew(model, number, *after);
        } else if (wasLive && !isLive) {
            noteBody(model, number, kDeleted);
        } else if (isLive && before != after) {
            // Bodies are compared by address: two live versions of one number held in different
            // blocks count as changed. A body dead on both sides gets no note.
            noteBody(model, number, kReset);
            flagAllEntitiesNew(model, number, *after);
        }
        // Only the live version of a body keeps a shape index; the one left behind builds it again if it returns.
        if (before && before != after) {
            if (after)
                after->takeIndexOf(*before);
            else
                before->dropIndex();
        }
    });

    const size_t frameCount = std::max(present.frames.size(), snapshot.frames.size());
    // Frames are held by value and have no address to compare, so a frame live on both sides is
    // flagged only when sameFrame finds a difference.
    PersistentVector<Frame>::forEachDifference(present.frames, snapshot.frames, [&](size_t i) {
        const int number = static_cast<int>(i) + 1;
        const bool wasLive = i < present.frames.size() && present.frames[i].live;
        const bool isLive = i < snapshot.frames.size() && snapshot.frames[i].live;
        if (isLive && !wasLive)
            noteFrame(model, number, kNew);
        else if (wasLive && !isLive)
            noteFrame(model, number, kDeleted);
        else if (isLive && !sameFrame(present.frames[i], snapshot.frames[i]))
            noteFrame(model, number, kChanged);
    });

    // Numbers made after the snapshot stay taken as dead entries, so counts still cover them and no later body or
    // frame reuses them.
    model.content = snapshot;
    while (model.content.bodies.size() < bodyCount)
        model.content.bodies.push_back(std::make_shared<Body>());
    model.content.frames.resize(frameCount);
}

}  // namespace kit

using namespace kit;

namespace {

// Looks through the active fences first, then the dropped ones, so a fence is found until newer
// drops push it out. The pointer reaches into the store and must be used before a fence is added
// or removed.
Fence* findFence(int id)
{
    FenceStore& fences = state().fences;
    for (Fence& fence : fences.active)
        if (fence.id == id)
            return &fence;
    for (Fence& fence : fences.dropped)
        if (fence.id == id)
            return &fence;
    return nullptr;
}

// The active fence of the id, taken off the active ones; none, with kErrNoNode, when no active fence has it.
std::optional<Fence> takeActiveFence(int id)
{
    FenceStore& fences = state().fences;
    auto it = std::find_if(fences.active.begin(), fences.active.end(),
                           [id](const Fence& fence) { return fence.id == id; });
    if (it == fences.active.end()) {
        raiseError(kErrNoNode);
        return std::nullopt;
    }
    // Moved out before the erase, which shifts the later fences down over this place.
    Fence fence = std::move(*it);
    fences.active.erase(it);
    return fence;
}

// The nodes from a to b along first-child links; empty when b does not lie on a's main line.
std::vector<HistoryNode*> mainLinePath(HistoryNode* a, HistoryNode* b)
{
    // With A having children B and C, and B having child D, the path from A to D is A, B, D. From
    // A to C the walk runs down to D, misses C and gives an empty path. From A to A it is A alone.
    std::vector<HistoryNode*> path{a};
    while (path.back() != b && !path.back()->children.empty())
        path.push_back(path.back()->children.front());
    if (path.back() != b)
        path.clear();
    return path;
}

// Marker values of trTreeLayout: distinct addresses that no node can have.
char layoutMarkers[4];

// Kinds run from 1 to 4. Only the address matters: callers compare grid values with the four
// addresses trTreeLayout hands out.
void* marker(int kind)
{
    return &layoutMarkers[kind - 1];
}

struct LayoutCell {
    int col;
    int row;
    void* value;
};

// Lays out the subtree of node at (col, row); returns the highest column it used.
int layOut(HistoryNode* node, int col, int row, std::vector<LayoutCell>& cells, int& rows)
{
    // The first child goes straight below its node and each further one into a column right of
    // everything laid out so far, so subtrees do not overlap. A node at (0, 0) with three leaves
    // puts them at (0, 1), (1, 1) and (2, 1).
    cells.push_back({col, row, node});
    rows = std::max(rows, row + 1);
    int highest = col;
    for (size_t i = 0; i < node->children.size(); ++i) {
        if (i == 0) {
            highest = std::max(highest, layOut(node->children[0], col, row + 1, cells, rows));
            continue;
        }
        const int branchCol = highest + 1;
        // The connector runs along the node's row: through the cells between, down into the branch's column.
        for (int c = col + 1; c < branchCol; ++c) {
            // Marker 2 ends a connector above its branch, marker 3 is such an end that a later
            // connector runs on through, and marker 4 is a plain stretch. With three leaves,
            // column 1 of the node's row first gets marker 2, then turns to 3 when the third child
            // puts its own 2 in column 2. Marker 4 appears where the columns between belong to an
            // earlier child's subtree.
            auto existing = std::find_if(cells.begin(), cells.end(),
                                         [&](const LayoutCell& cell) { return cell.col == c && cell.row == row; });
            if (existing == cells.end())
                cells.push_back({c, row, marker(4)});
            else if (existing->value == marker(2))
                existing->value = marker(3);
        }
        cells.push_back({branchCol, row, marker(2)});
        highest = std::max(branchCol, layOut(node->children[i], branchCol, row + 1, cells, rows));
    }
    return highest;
}

}  // namespace

extern "C" {

int trHasTree(int model)
try {
    return rbMInStatus(model);
} catch (...) {
    return kit::failed(0);
}

void* trGetRootNode(void)
try {
    Model* model = requireCurrentModel();
    return model ? model->history.root : nullptr;
} catch (...) {
    return kit::failed(nullptr);
}

void* trGetCurrentNode(void)
try {
    Model* model = requireCurrentModel();
    return model ? model->history.current : nullptr;
} catch (...) {
    return kit::failed(nullptr);
}

void* trGetChildNode(void* handle)
try {
    HistoryNode* node = nodeOf(handle);
    // The model is known to be there, since nodeOf has just found the node in its history.
    return node ? requireCurrentModel()->history.firstChildOf(node) : nullptr;
} catch (...) {
    return kit::failed(nullptr);
}

void* trGetParentNode(void* handle)
try {
    HistoryNode* node = nodeOf(handle);
    return node ? node->parent : nullptr;
} catch (...) {
    return kit::failed(nullptr);
}

namespace {

// The text belongs to the node, so the pointer holds only until the label is changed or the node
// deleted. An empty label is reported as null.
const char* labelOf(const HistoryNode* node)
{
    return node && !node->label.empty() ? node->label.c_str() : nullptr;
}

// The label of an undo or a redo from the current node: its jump's own, where it has one with a label; else the
// label of the step the plain move takes back (the current node) or brings (the jump's target or the first child).
const char* moveLabel(bool redo)
{
    const Model* model = requireCurrentModel();
    if (!model)
        return nullptr;
    const HistoryTree& history = model->history;
    // An unlabelled redo jump answers with its target's label even when that is null. An
    // unlabelled undo jump falls through to the current node's label, since that is the step taken
    // back.
    if (const HistoryTree::Jump* jump = history.jumpFromCurrent(redo ? history.redoJump : history.undoJump)) {
        if (!jump->label.empty())
            return jump->label.c_str();
        if (redo)
            return labelOf(jump->to);
    }
    const HistoryNode* current = history.current;
    if (!current)
        return nullptr;
    if (redo)
        return current->children.empty() ? nullptr : labelOf(current->children.front());
    return current->parent ? labelOf(current) : nullptr;
}

}  // namespace

const char* trGetLabel(void* handle)
try {
    return labelOf(nodeOf(handle));
} catch (...) {
    return kit::failed(nullptr);
}

const char* trGetUndoLabel(void)
try {
    return moveLabel(false);
} catch (...) {
    return kit::failed(nullptr);
}

const char* trGetRedoLabel(void)
try {
    return moveLabel(true);
} catch (...) {
    return kit::failed(nullptr);
}

int trGetStage(void* handle)
try {
    HistoryNode* node = nodeOf(handle);
    return node ? node->stage : 0;
} catch (...) {
    return kit::failed(0);
}

int trGetStep(void* handle)
try {
    HistoryNode* node = nodeOf(handle);
    return node ? node->step : 0;
} catch (...) {
    return kit::failed(0);
}

void* trGetNode(int stage, int step)
try {
    Model* model = requireCurrentModel();
    return model ? model->history.find(stage, step) : nullptr;
} catch (...) {
    return kit::failed(nullptr);
}

void trSetMark(void* handle)
try {
    Model* model = requireCurrentModel();
    if (!model)
        return;
    // Null clears the mark, and is tested first because nodeOf would raise kErrNoNode for it.
    if (!handle) {
        model->history.marked = nullptr;
        return;
    }
    if (HistoryNode* node = nodeOf(handle))
        model->history.marked = node;
} catch (...) {
    kit::failed();
}

void* trGetMarkedNode(void)
try {
    Model* model = requireCurrentModel();
    return model ? model->history.marked : nullptr;
} catch (...) {
    return kit::failed(nullptr);
}

void** trGetPath(void* from, void* to, int* count)
try {
    clearOut(count);
    HistoryNode* a = nodeOf(from);
    HistoryNode* b = nodeOf(to);
    if (!a || !b)
        return nullptr;
    // Both ends are part of the path, so equal handles give an array of one.
    const std::vector<HistoryNode*> path = mainLinePath(a, b);
    if (path.empty()) {
        raiseError(kErrNoNode);
        return nullptr;
    }
    return kitArray(std::vector<void*>(path.begin(), path.end()), count);
} catch (...) {
    return kit::failed(nullptr);
}

int trGetDegree(void* handle)
try {
    HistoryNode* node = nodeOf(handle);
    return node ? static_cast<int>(node->children.size()) : 0;
} catch (...) {
    return kit::failed(0);
}

void** trTreeLayout(int* cols, int* rows, int* u1, int* u2, void** m1, void** m2, void** m3, void** m4)
try {
    // The marker addresses go out before the model is asked for, so they are filled even when no
    // grid follows; each of the four may be null.
    void** outs[] = {m1, m2, m3, m4};
    for (int i = 0; i < 4; ++i)
        if (outs[i])
            *outs[i] = marker(i + 1);
    for (int* out : {u1, u2, cols, rows})
        clearOut(out);
    Model* model = requireCurrentModel();
    if (!model)
        return nullptr;

    std::vector<LayoutCell> cells;
    int rowCount = 0;
    // layOut returns the highest column index, hence the one added, while rowCount is already a
    // count.
    const int colCount = layOut(model->history.root, 0, 0, cells, rowCount) + 1;
    auto** grid = static_cast<void**>(db_Malloc(sizeof(void*) * colCount * rowCount));
    if (!grid)
        return nullptr;
    std::fill(grid, grid + colCount * rowCount, nullptr);
    // The grid is stored row by row with null in unused cells: with 3 columns, column 2 of row 1
    // is at index 5.
    for (const LayoutCell& cell : cells)
        grid[cell.row * colCount + cell.col] = cell.value;
    if (cols)
        *cols = colCount;
    if (rows)
        *rows = rowCount;
    return grid;
} catch (...) {
    return kit::failed(nullptr);
}

void trOnNodeBit(void* handle, int bit)
try {
    if (HistoryNode* node = nodeOf(handle))
        node->bits |= bit;
} catch (...) {
    kit::failed();
}

void trOffNodeBit(void* handle, int bit)
try {
    if (HistoryNode* node = nodeOf(handle))
        node->bits &= ~bit;
} catch (...) {
    kit::failed();
}

int trIsOnNodeBit(void* handle, int bit)
try {
    HistoryNode* node = nodeOf(handle);
    // The argument is a mask, and one common bit is enough: bits 4 asked with 6 gives 1.
    return node && (node->bits & bit) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int trCompact(void* from, void* to, const char* label)
try {
    Model* model = requireCurrentModel();
    HistoryNode* a = nodeOf(from);
    HistoryNode* b = nodeOf(to);
    if (!model || !a || !b)
        return 0;
    const std::vector<HistoryNode*> path = mainLinePath(a, b);
    if (path.empty() || a == model->history.root) {
        raiseError(kErrNoNode);
        return 0;
    }
    // Everything is checked before the first change, so a refused fold leaves the tree as it was.
    // The last node is left out of the loop: b may be current or have branches, as a takes over
    // both.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (path[i] == model->history.current) {
            raiseError(kErrCompactCurrent);
            return 0;
        }
        if (path[i]->children.size() > 1) {
            raiseError(kErrCompactBranch);
            return 0;
        }
    }

    // a takes b's state and children and the texts of every step folded; the nodes after a up to b go.
    a->label = label ? label : "";
    // Folding (1, 2) to (1, 4) leaves one node with id (1, 2), the snapshot and children of (1, 4)
    // and the texts of all three in order.
    a->snapshot = b->snapshot;
    // A step without texts cannot run again, and neither can a fold holding one.
    const bool runnable = std::all_of(path.begin(), path.end(), [](const HistoryNode* n) { return !n->commands.empty(); });
    // Comes after the runnable test: once texts are appended, a step a that had none would look as
    // if it had. With a equal to b nothing is appended and only the label changes.
    for (size_t i = 1; i < path.size(); ++i)
        a->commands.insert(a->commands.end(), path[i]->commands.begin(), path[i]->commands.end());
    if (!runnable)
        a->commands.clear();
    if (a != b) {
        a->children = b->children;
        for (HistoryNode* child : a->children)
            child->parent = a;
        HistoryTree& tree = model->history;
        if (tree.current == b)
            tree.current = a;
        // The children must point to a and current must have moved before this, since b is deleted
        // here with the nodes between.
        tree.erase(std::set<HistoryNode*>(path.begin() + 1, path.end()));
    }
    return 1;
} catch (...) {
    return kit::failed(0);
}

int trMarkFence(void)
try {
    Model* model = requireCurrentModel();
    if (!model)
        return 0;
    FenceStore& fences = state().fences;
    Fence fence;
    // Ids start at 1, so a returned 0 means no fence was made.
    fence.id = ++fences.lastId;
    fence.model = model->number;
    // Copied from the live content, not from the current node, because the model may have changed
    // since that step. The fence adds no node to the history.
    fence.content = std::make_shared<const ModelContent>(model->content);
    fences.active.push_back(fence);
    return fence.id;
} catch (...) {
    return kit::failed(0);
}

void trUdGotoFence(int id)
try {
    const Fence* fence = findFence(id);
    if (!fence) {
        raiseError(kErrNoNode);
        return;
    }
    // The fence stays in the store, so the same id can be gone back to again. It names its model
    // by number, and when that model is no longer live nothing happens.
    if (Model* model = liveModel(fence->model))
        restoreContent(*model, *fence->content);
} catch (...) {
    kit::failed();
}

void trDeleteFence(int id)
try {
    std::optional<Fence> fence = takeActiveFence(id);
    if (!fence)
        return;
    FenceStore& fences = state().fences;
    // The model is not touched; the fence only changes lists, and the seventeenth one kept pushes
    // out the oldest.
    fences.dropped.push_back(std::move(*fence));
    if (fences.dropped.size() > kDroppedFencesKept)
        fences.dropped.pop_front();
} catch (...) {
    kit::failed();
}

void trUdDropFence(int id)
try {
    const std::optional<Fence> fence = takeActiveFence(id);
    if (!fence)
        return;
    if (Model* model = liveModel(fence->model)) {
        restoreContent(*model, *fence->content);
        // The fence has already left the store, so it no longer holds numbers itself. Marked at 3
        // bodies with 5 now, the restore leaves two dead entries, and this drops them unless a
        // history node or another fence of the model reaches that far.
        freeUnheldNumbers(*model);
    }
} catch (...) {
    kit::failed();
}

void trOpen(void)
try {
    Model* model = requireCurrentModel();
    if (!model)
        return;
    if (model->history.transactionOpen) {
        raiseError(kErrTransaction);
        return;
    }
    // Only the flag is set: the state to compare with at trClose is the current node's snapshot.
    // Transactions do not nest, so a second trOpen raises an error.
    model->history.transactionOpen = true;
} catch (...) {
    kit::failed();
}

void trClose(void)
try {
    Model* model = requireCurrentModel();
    if (!model)
        return;
    HistoryTree& tree = model->history;
    if (!tree.transactionOpen) {
        raiseError(kErrTransaction);
        return;
    }
    tree.transactionOpen = false;
    // Reset before the comparison, so after a transaction that changed nothing trPutLabel has no
    // step to name and does not rename an earlier one.
    tree.lastTransaction = nullptr;
    if (model->content.revision != tree.current->snapshot->revision)
        tree.lastTransaction = addHistoryNode(*model, "");
} catch (...) {
    kit::failed();
}

int trIsClose(void)
try {
    const Model* model = currentModel();
    // Having no current model counts as closed.
    return model && model->history.transactionOpen ? 0 : 1;
} catch (...) {
    return kit::failed(0);
}

void trPutLabel(const char* label)
try {
    Model* model = requireCurrentModel();
    if (model && model->history.lastTransaction)
        model->history.lastTransaction->label = label ? label : "";
} catch (...) {
    kit::failed();
}

void trCancel(void)
try {
    // The content goes back to the current step while the transaction flag stays as it is; a
    // trClose right after finds equal revisions and adds no step.
    if (Model* model = requireCurrentModel())
        restoreContent(*model, *model->history.current->snapshot);
} catch (...) {
    kit::failed();
}

}  // extern "C"
