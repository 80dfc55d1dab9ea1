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

// One command text a step ran, under an id unique in its history: a role names the text and the place of the
// literal that gave its value, and keeps naming it when steps are folded into one.
struct CommandPart {
    int id = 0;
    std::string text;

    bool operator==(const CommandPart&) const = default;
};

// Node bits: 1 the history pane's highlight, 2 a retracted step (left out by re-execution), 4 a step that only
// altered dimensions (left out when the model is rebuilt from them).
enum NodeBit : int {
    kRetractedBit = 2,
    kAlterationBit = 4,
};

struct HistoryNode {
    int stage = 0;
    int step = 0;
    std::string label;
    // The command texts the step ran, in order; empty for the root, for steps of direct C calls and for steps of
    // files that kept no texts: such a step cannot be run again.
    std::vector<CommandPart> commands;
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
    // A step whose undo goes elsewhere than to its parent (a rebuild that branched off earlier, a step left out):
    // $undo at undoJump.from goes to undoJump.to, and $redo there comes back by redoJump. The label names what
    // the jump takes back (empty: the node's own label says it).
    struct Jump {
        HistoryNode* from = nullptr;
        HistoryNode* to = nullptr;
        std::string label;
    };
    Jump undoJump;
    Jump redoJump;
    // The current node's undo goes to the node (the redo there comes back).
    void setUndoJump(HistoryNode* node);
    // The jump's target when it starts at the current node: the jump is used up and the jump back set; null when
    // there is none.
    HistoryNode* takeJump(Jump& jump, Jump& back);
    // The jump that starts at the current node, or null.
    const Jump* jumpFromCurrent(const Jump& jump) const;
    bool transactionOpen = false;
    HistoryNode* lastTransaction = nullptr;
    int lastPart = 0;  // the highest command text id given out

    // In the order they were made, so a parent always comes before its children.
    const std::vector<std::unique_ptr<HistoryNode>>& nodes() const { return nodes_; }
    // Takes the node in after the others; its id must be free.
    HistoryNode* add(std::unique_ptr<HistoryNode> node);
    // Deletes the nodes and forgets the marked node and the last transaction when they are among them.
    void erase(const std::set<HistoryNode*>& doomed);

    HistoryNode* find(int stage, int step) const;
    // The node behind a handle, or null when it is none of this tree's.
    HistoryNode* nodeOf(const void* handle) const;
    // The node's first child (null when it has none), whose handle is then known to be held: a walk down the main
    // line asks for each node's label and child in turn without looking the handle up again.
    HistoryNode* firstChildOf(const HistoryNode* node) const;
    int highestStage() const;

private:
    std::vector<std::unique_ptr<HistoryNode>> nodes_;
    std::map<std::pair<int, int>, HistoryNode*> ids_;
    std::unordered_set<const void*> held_;
    // The handle found held last; a moved tree takes it along and leaves none behind.
    struct LastHeld {
        const void* handle = nullptr;
        LastHeld() = default;
        LastHeld(LastHeld&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
        LastHeld& operator=(LastHeld&& other) noexcept
        {
            handle = std::exchange(other.handle, nullptr);
            return *this;
        }
    };
    mutable LastHeld lastHeld_;
};

// What the running command leaves for the step it makes: roles whose value came from a literal of its text, and
// the models whose dimensions it altered.
struct StepWaits {
    struct Role {
        int model = 0;
        int body = 0;
        int role = 0;
    };
    std::vector<Role> roles;
    std::set<int> alteredModels;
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
// Adds a child of the current node holding the present content and the command texts, and makes it current.
HistoryNode* addHistoryNode(Model& model, const std::string& label, std::vector<CommandPart> commands = {});
// The role's value came from the literal at that place of the running command's text: the role waits for the id
// the text gets when the command's step is made.
void noteRoleLiteral(Model& model, int body, int role, int literal);
// The running command altered the model's dimensions.
void noteDimensionsAltered(const Model& model);
// Gives the model's waiting roles the id of a new command text and returns it.
int stampWaitingRoles(Model& model);
// Adds the step of a command that changed the model: the node with the text under a new id, which the roles made
// from its literals take; a command that only altered dimensions marks its step so.
HistoryNode* addCommandStep(Model& model, const std::string& label, const std::string& text);
// The running command ended or failed: nothing waits any more.
void dropStepWaits();

// Puts the model back into a snapshot and flags what differs: changed bodies 5, returning bodies 1, vanished
// bodies 2, changed frames 4. The model's own code stays, so the mirror rebuilds only what differs.
void restoreContent(Model& model, const ModelContent& snapshot);

}  // namespace kit
