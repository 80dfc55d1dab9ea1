// Design history and undo fences: both keep snapshots of a model's content.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kit {

struct Model;
struct ModelContent;

struct HistoryNode {
    int stage = 0;
    int step = 0;
    std::string label;
    HistoryNode* parent = nullptr;
    std::vector<HistoryNode*> children;  // the first child continues the main line
    int bits = 0;
    std::shared_ptr<const ModelContent> snapshot;  // the model as the node left it
};

class HistoryTree {
public:
    HistoryNode* root = nullptr;
    HistoryNode* current = nullptr;
    HistoryNode* marked = nullptr;
    bool transactionOpen = false;
    HistoryNode* lastTransaction = nullptr;

    // In the order they were made, so a parent always comes before its children.
    const std::vector<std::unique_ptr<HistoryNode>>& nodes() const { return nodes_; }
    // Takes the node in after the others; its id must be free.
    HistoryNode* add(std::unique_ptr<HistoryNode> node);
    // Deletes the nodes and forgets the marked node and the last transaction when they are among them.
    void erase(const std::set<HistoryNode*>& doomed);

    HistoryNode* find(int stage, int step) const;
    // The node behind a handle, or null when it is none of this tree's.
    HistoryNode* nodeOf(const void* handle) const;
    int highestStage() const;

private:
    std::vector<std::unique_ptr<HistoryNode>> nodes_;
    std::map<std::pair<int, int>, HistoryNode*> ids_;
    std::unordered_set<const void*> held_;
};

struct Fence {
    int id = 0;
    int model = 0;
    std::shared_ptr<const ModelContent> content;
};

// Fences stay usable after they are dropped: the shell booleans drop a fence and later go back to it.
struct FenceStore {
    int lastId = 0;
    std::vector<Fence> active;
    std::deque<Fence> dropped;  // the most recently dropped, bounded
};

// Starts the model's history: a root node (0, 0) holding the present content.
void startHistory(Model& model);
// Adds a child of the current node holding the present content and makes it current.
HistoryNode* addHistoryNode(Model& model, const std::string& label);
// Puts the model back into a snapshot and flags what differs: changed bodies 5, returning bodies 1, vanished
// bodies 2, changed frames 4. The model's own code stays, so the mirror rebuilds only what differs.
void restoreContent(Model& model, const ModelContent& snapshot);

}  // namespace kit
