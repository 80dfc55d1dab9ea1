// A body: its shells (each an Open CASCADE shape) and the numbered tables of its entities.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <Geom_Curve.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>

#include "EntityTable.h"
#include "FeatureData.h"
#include "PersistentVector.h"
#include "KitCore.h"

namespace kit {

// Element kinds as element ids, attribute holders and rbClrAccess name them.
enum ElementKind : int {
    kModelKind = 0,
    kFrameKind = 1,
    kBodyKind = 2,
    kLoopKind = 3,
    kEdgeKind = 4,
    kVertexKind = 5,
    kSeamKind = 7,
    kPointKind = 8,
    kRoleKind = 9,
};

enum LoopClass : int {
    kInnerLoop = 1,  // a hole of a face
    kWireLoop = 2,   // no surface: the cycle of a wire or the free boundary of an open sheet
    kBareFace = 3,   // a face outline that still needs its own surface
    kFaceLoop = 4,   // a face with its surface
};

enum ShellType : int {
    kPlaneWire = 0,
    kSpaceWire = 1,
    kSheet = 2,
    kSolid = 3,
};

struct LoopEntry : EntityState {
    int cls = 0;
    TopoDS_Face face;   // classes 1, 3, 4: the face as it lies in its shell
    TopoDS_Wire wire;   // the outer wire (3, 4), the hole (1), the cycle (2)
    bool open = false;      // class 2: the cycle is an open chain, run along and back
    bool boundary = false;  // class 2: the free boundary of a sheet, its edges oriented against their face

    bool isFace() const { return cls == kFaceLoop || cls == kBareFace; }
};

struct EdgeEntry : EntityState {
    TopoDS_Edge edge;  // oriented FORWARD: parameter 0 at its first vertex
    std::shared_ptr<const RoundData> round;  // round data waiting for a rounding run
    std::shared_ptr<const EdgeTaper> taper;  // the taper a draft gives the edge's side
};

struct VertexEntry : EntityState {
    TopoDS_Vertex vertex;
    int roundMode = 0;  // vertex round data, 0 for none
};

struct SeamEntry : EntityState {
    Handle(Geom_Curve) curve;  // model coordinates
    double first = 0.0;
    double last = 0.0;
    bool bounded = true;
    int display = 0;
    bool hidden = false;
};

struct PointEntry : EntityState {
    gp_Pnt position;  // model coordinates
    int display = 0;
    bool hidden = false;
};

struct RoleEntry : EntityState {
    RoleDim dimension{};
    int noSeed = 0;
    int pcType = 0;
    std::vector<int> members;  // numbers into Body::roleMembers
    // The command text (CommandPart id, 0 while its command runs or when none) and the place in it of the literal
    // that gave the value (-1 for none): what a rebuild from altered dimensions changes.
    int originText = 0;
    int originLiteral = -1;
};

struct Shell {
    int number = 0;  // the number of one of its loops
    TopoDS_Shape shape;
    // The shape as a primitive maker or a boolean of such solids made it: a closed solid whose faces, taken
    // forward, face outwards, which a boolean need not check for being inside out. It no longer counts once the
    // shell has another shape.
    TopoDS_Shape madeOutward;

    bool knownOutward() const { return !madeOutward.IsNull() && madeOutward.IsSame(shape); }
};

// One side of an edge: the loop beside it and whether that loop runs the edge forward.
struct EdgeSide {
    int loop = 0;
    bool forward = true;
};

// The loops, edges and vertices of one shell, each in increasing number.
struct ShellMembers {
    std::vector<int> loops, edges, vertices;

    bool operator==(const ShellMembers&) const = default;
};

// Values by number - 1, reading V() before the first slot kept. A body's numbers only grow and the older ones die,
// so the index drops a run of empty slots at the start instead of keeping a slot for every number ever used.
template <class V>
class NumberSlots {
public:
    std::size_t size() const { return first_ + slots_.size(); }
    const V& operator[](std::size_t i) const { return i < first_ ? blank() : slots_[i - first_]; }
    V& operator[](std::size_t i)
    {
        if (i < first_) {
            slots_.insert(slots_.begin(), first_ - i, V());
            first_ = i;
        }
        return slots_[i - first_];
    }
    void assign(std::size_t n, const V& value)
    {
        first_ = 0;
        slots_.assign(n, value);
    }
    // Grows to n slots, n at least the size.
    void resize(std::size_t n) { slots_.resize(n - first_); }
    // Drops the empty slots at the start once they are at least half of those kept, so the dropping costs no more
    // than the slots it drops.
    void dropLeadingEmpty()
    {
        std::size_t run = 0;
        while (run < slots_.size() && isEmpty(slots_[run]))
            ++run;
        if (run == 0 || 2 * run < slots_.size())
            return;
        slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(run));
        first_ += run;
    }

    friend bool operator==(const NumberSlots& a, const NumberSlots& b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }

private:
    static const V& blank()
    {
        static const V empty{};
        return empty;
    }
    static bool isEmpty(const V& value)
    {
        if constexpr (requires { value.empty(); })
            return value.empty();
        else
            return value == V();
    }

    std::size_t first_ = 0;
    std::vector<V> slots_;
};

// Reverse lookups from shapes to numbers and what each shell holds. Built on first use; renumbering keeps the live
// body's index up to date, any other change of its shapes drops it.
struct TopologyIndex {
    TopTools_DataMapOfShapeInteger faceLoops;
    TopTools_DataMapOfShapeInteger wireLoops;
    TopTools_DataMapOfShapeInteger edges;
    TopTools_DataMapOfShapeInteger vertices;
    NumberSlots<int> loopShell;                 // loop number - 1 -> number of the shell holding it, 0 none
    NumberSlots<int> edgeShell;                 // edge number - 1 -> number of the first shell holding it, 0 none
    NumberSlots<int> vertexShell;               // vertex number - 1 -> the same for vertices
    NumberSlots<std::vector<EdgeSide>> edgeSides;  // edge number - 1 -> its sides
    NumberSlots<std::vector<int>> vertexEdges;     // vertex number - 1 -> edge numbers in increasing order
    std::map<int, ShellMembers> members;        // shell number -> what it holds
    bool sharedShapes = false;  // a face, edge or vertex lies in more than one shell
    bool unplaced = false;      // a live loop, edge or vertex lies in no shell

    // Drops the empty slots before the first number whose slots hold something.
    void dropLeadingEmpty()
    {
        loopShell.dropLeadingEmpty();
        edgeShell.dropLeadingEmpty();
        vertexShell.dropLeadingEmpty();
        edgeSides.dropLeadingEmpty();
        vertexEdges.dropLeadingEmpty();
    }
};

// An edge of a loop in traversal order with the vertex where the traversal enters it.
struct LoopStep {
    int edge = 0;
    int vertex = 0;
    bool forward = true;
};

struct Body {
    bool live = false;
    std::string name;
    SharedAttributes attrs;
    int firstFrame = 0;
    PersistentVector<Shell> shells;  // in increasing number
    EntityTable<LoopEntry> loops;
    EntityTable<EdgeEntry> edges;
    EntityTable<VertexEntry> vertices;
    EntityTable<SeamEntry> seams;
    EntityTable<PointEntry> points;
    EntityTable<RoleEntry> roles;
    PersistentVector<std::vector<int>> roleMembers;  // member number - 1 -> (kind, number) pairs, flat
    // A closed wire's loop -> the face it was filled into. A closed wire has one loop lying on both of its sides;
    // once the wire is gone into a sheet or a solid, that face stands for the side the wire's loop still names.
    std::map<int, int> filledWires;

    const TopologyIndex& index() const;
    bool hasIndex() const { return index_ != nullptr; }
    // The index for renumbering to keep up to date, or null when the body has none of its own.
    TopologyIndex* ownIndex() { return index_ && index_.use_count() == 1 ? index_.get() : nullptr; }
    // The cache only: a version the history keeps may lose it and build it again when it is asked.
    void dropIndex() const { index_.reset(); }
    // A version leaving the model hands its index on to one that returns with the same shells, loops, edges and
    // vertices (an edit of names, attributes or frames between them), which need not build it again.
    void takeIndexOf(const Body& leaving) const
    {
        if (!index_ && shells.sameVersion(leaving.shells) && loops.sameVersion(leaving.loops) &&
            edges.sameVersion(leaving.edges) && vertices.sameVersion(leaving.vertices))
            index_ = std::move(leaving.index_);
        leaving.dropIndex();
    }
    // Renumbering's upkeep of an index the body owns: forgetShells, while the tables still hold the shells'
    // entities, takes the shells and everything they hold out of it; enterShells, once the tables hold the new
    // entities, puts the new shells in. Neither touches other shells, which share nothing with these.
    void forgetShells(const std::vector<int>& numbers);
    void enterShells(const std::map<int, ShellMembers>& shells);

    // What a check of the tables against the shells found, remembered for the versions of the shells, loops, edges
    // and vertices it saw (the only parts it reads): any change of them makes the body unchecked again.
    bool checkedTables() const;
    void rememberCheckedTables() const;

    TopoDS_Compound compound() const;
    bool hasTopology() const { return !shells.empty(); }

    // Position in shells of the shell holding the loop (shell numbers are loop numbers), or -1.
    int shellOfLoop(int loop) const;
    // Position in shells of the shell with the number, or -1.
    int shellPosition(int number) const;
    // Records that the shells with the numbers (0 for none), where solids, face outwards taken forward by how they
    // were made: by a primitive maker, or by a boolean of solids that did.
    void markMadeOutward(const std::vector<int>& numbers);

    int loopOf(const TopoDS_Shape& faceOrWire) const;
    int edgeOf(const TopoDS_Shape& edge) const;
    int vertexOf(const TopoDS_Shape& vertex) const;

    // The loop's edges in traversal order; an open chain runs along and back.
    std::vector<LoopStep> loopSteps(int loop) const;
    // Live loop numbers of the shell at the position, in increasing order.
    std::vector<int> shellLoops(int position) const;

private:
    struct CheckedTables {
        PersistentVector<Shell> shells;
        EntityTable<LoopEntry> loops;
        EntityTable<EdgeEntry> edges;
        EntityTable<VertexEntry> vertices;
    };

    mutable std::shared_ptr<TopologyIndex> index_;
    // Shares the versions it names, so that none of them is freed and its place taken by another.
    mutable std::shared_ptr<const CheckedTables> checked_;
};

}  // namespace kit
