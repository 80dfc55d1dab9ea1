/*
 * Answers questions about a body's shells, loops, edges and vertices from an index that is built
 * on the first question and then kept. The index leads from shapes to numbers, from numbers to the
 * owning shell, and from edges and vertices to what meets there. When only some shells change,
 * forgetShells takes the old ones out while the tables still hold them, and enterShells puts the
 * new ones in once the tables have them. Both work on an index that already exists. Numbers start
 * at 1, slots at 0, and a 0 stands for none.
 */
#include "Body.h"

#include <algorithm>

#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include "Topology.h"

namespace kit {

namespace {

// Records the loop at each of its edges, with the direction it runs along them. The edges must
// already be in the index, because one that isn't found there is passed over.
void addLoopSides(int number, const LoopEntry& loop, TopologyIndex& index)
{
    auto addSide = [&](const TopoDS_Shape& edge, bool forward) {
        int e = 0;
        // The map compares shapes without their orientation, so an edge met reversed still finds
        // its number.
        if (index.edges.Find(edge, e))
            index.edgeSides[e - 1].push_back({number, forward});
    };
    if (loop.cls == kWireLoop && !loop.boundary) {
        // A wire's cycle lies on both sides of its edges.
        for (TopExp_Explorer it(loop.wire, TopAbs_EDGE); it.More(); it.Next()) {
            addSide(it.Current(), true);
            addSide(it.Current(), false);
        }
        return;
    }
    const TopoDS_Wire wire = loop.cls == kWireLoop ? loop.wire : wireInFace(loop.face, loop.wire);
    // The wire's own entries are walked one by one. A seam edge stands in the wire twice, once
    // each way, so it gets two sides with the same loop number.
    for (TopoDS_Iterator it(wire); it.More(); it.Next())
        addSide(it.Value(), it.Value().Orientation() == TopAbs_FORWARD);
}

// Enters the edge at its vertices; callers go through edges in increasing number.
void addVertexEdges(int number, const EdgeEntry& edge, TopologyIndex& index)
{
    // Either vertex can be missing, as on an edge without an end, and comes back null. A closed
    // edge has one vertex at both ends and is entered there once, not twice.
    TopoDS_Vertex first, last;
    TopExp::Vertices(edge.edge, first, last);
    int v = 0;
    if (!first.IsNull() && index.vertices.Find(first, v))
        index.vertexEdges[v - 1].push_back(number);
    if (!last.IsNull() && !last.IsSame(first) && index.vertices.Find(last, v))
        index.vertexEdges[v - 1].push_back(number);
}

}  // namespace

// Builds the index in a fixed order, since later steps use earlier ones: shapes to numbers, then
// owners, then members, then sides. The result is kept in index_ only when complete, so a failure
// halfway leaves no partial index behind.
const TopologyIndex& Body::index() const
{
    if (index_)
        return *index_;
    auto index = std::make_shared<TopologyIndex>();

    for (int n = 1; n <= edges.highest(); ++n)
        if (const EdgeEntry* e = edges.find(n))
            index->edges.Bind(e->edge, n);
    for (int n = 1; n <= vertices.highest(); ++n)
        if (const VertexEntry* v = vertices.find(n))
            index->vertices.Bind(v->vertex, n);
    for (int n = 1; n <= loops.highest(); ++n) {
        if (const LoopEntry* l = loops.find(n)) {
            if (l->isFace())
                index->faceLoops.Bind(l->face, n);
            else
                index->wireLoops.Bind(l->wire, n);
        }
    }

    // Each face, edge and vertex belongs to the first shell that holds it.
    TopTools_DataMapOfShapeInteger faceShell;
    index->edgeShell.assign(edges.highest(), 0);
    index->vertexShell.assign(vertices.highest(), 0);
    // The first shell to reach an entity keeps it. Meeting it again in the same shell, as with an
    // edge between two faces, changes nothing; meeting it in another shell sets sharedShapes. If
    // shells 3 and 7 hold the same edge, 3 owns it and the flag is set.
    auto claim = [&](NumberSlots<int>& owners, const TopTools_DataMapOfShapeInteger& numbers,
                     const TopoDS_Shape& shape, int shell) {
        int n = 0;
        if (!numbers.Find(shape, n))
            return;
        if (!owners[n - 1])
            owners[n - 1] = shell;
        else if (owners[n - 1] != shell)
            index->sharedShapes = true;
    };
    for (const Shell& shell : shells) {
        for (TopExp_Explorer it(shell.shape, TopAbs_FACE); it.More(); it.Next()) {
            int owner = 0;
            if (!faceShell.Find(it.Current(), owner))
                faceShell.Bind(it.Current(), shell.number);
            else if (owner != shell.number)
                index->sharedShapes = true;
        }
        for (TopExp_Explorer it(shell.shape, TopAbs_EDGE); it.More(); it.Next())
            claim(index->edgeShell, index->edges, it.Current(), shell.number);
        for (TopExp_Explorer it(shell.shape, TopAbs_VERTEX); it.More(); it.Next())
            claim(index->vertexShell, index->vertices, it.Current(), shell.number);
    }

    // Loops to shells: faces and inner wires through their face, wire cycles through their first edge.
    index->loopShell.assign(loops.highest(), 0);
    // Wire cycles ask for the owner of an edge, so this has to come after the edges were claimed.
    // A loop whose face or edge isn't found keeps shell 0.
    for (int n = 1; n <= loops.highest(); ++n) {
        const LoopEntry* l = loops.find(n);
        if (!l)
            continue;
        int shell = 0;
        if (l->cls != kWireLoop) {
            faceShell.Find(l->face, shell);
        } else {
            TopExp_Explorer it(l->wire, TopAbs_EDGE);
            int edge = 0;
            if (it.More() && index->edges.Find(it.Current(), edge))
                shell = index->edgeShell[edge - 1];
        }
        index->loopShell[n - 1] = shell;
    }
    // Slots are read in order, so each shell's lists come out in increasing number, which the
    // order of the sides in enterShells builds on.
    auto gather = [&](const NumberSlots<int>& owners, std::vector<int> ShellMembers::*list) {
        for (size_t i = 0; i < owners.size(); ++i) {
            if (owners[i])
                (index->members[owners[i]].*list).push_back(static_cast<int>(i) + 1);
        }
    };
    gather(index->loopShell, &ShellMembers::loops);
    gather(index->edgeShell, &ShellMembers::edges);
    gather(index->vertexShell, &ShellMembers::vertices);
    // A live loop, edge or vertex that no shell holds sets the flag; the first one found ends all
    // three searches.
    for (int n = 1; n <= loops.highest() && !index->unplaced; ++n)
        index->unplaced = loops.isLive(n) && !index->loopShell[n - 1];
    for (int n = 1; n <= edges.highest() && !index->unplaced; ++n)
        index->unplaced = edges.isLive(n) && !index->edgeShell[n - 1];
    for (int n = 1; n <= vertices.highest() && !index->unplaced; ++n)
        index->unplaced = vertices.isLive(n) && !index->vertexShell[n - 1];

    index->edgeSides.assign(edges.highest(), {});
    // Going through the loops in increasing number leaves the sides at each edge in that order
    // too.
    for (int n = 1; n <= loops.highest(); ++n)
        if (const LoopEntry* l = loops.find(n))
            addLoopSides(n, *l, *index);

    index->vertexEdges.assign(vertices.highest(), {});
    for (int n = 1; n <= edges.highest(); ++n)
        if (const EdgeEntry* e = edges.find(n))
            addVertexEdges(n, *e, *index);
    index->dropLeadingEmpty();
    index_ = index;
    return *index_;
}

// Takes the given shells out of an index that must already exist. The tables have to hold the old
// entries still, because the shapes to unbind are read from them. An edge's sides are cleared
// whole, so this suits shells that share no edges with those staying.
void Body::forgetShells(const std::vector<int>& numbers)
{
    TopologyIndex& index = *index_;
    const Body& self = *this;
    for (int number : numbers) {
        auto it = index.members.find(number);
        // A number the index has no members for is passed over.
        if (it == index.members.end())
            continue;
        const ShellMembers& members = it->second;
        for (int n : members.loops) {
            const LoopEntry& loop = self.loops.at(n);
            if (loop.isFace())
                index.faceLoops.UnBind(loop.face);
            else
                index.wireLoops.UnBind(loop.wire);
            index.loopShell[n - 1] = 0;
        }
        for (int n : members.edges) {
            index.edges.UnBind(self.edges.at(n).edge);
            index.edgeShell[n - 1] = 0;
            index.edgeSides[n - 1] = std::vector<EdgeSide>();
        }
        for (int n : members.vertices) {
            index.vertices.UnBind(self.vertices.at(n).vertex);
            index.vertexShell[n - 1] = 0;
            index.vertexEdges[n - 1] = std::vector<int>();
        }
        // Comes last, since members refers into the entry erased here.
        index.members.erase(it);
    }
    index.dropLeadingEmpty();
}

// Puts the given shells into the existing index from their entries in the tables. Sides and vertex
// edges are appended, so the slots used must be empty beforehand or they would be listed twice.
void Body::enterShells(const std::map<int, ShellMembers>& shells)
{
    TopologyIndex& index = *index_;
    const Body& self = *this;
    // New entities may have numbers above the old highest. If the edges grew from 12 to 24, the
    // slots for 13 to 24 have to exist before they are written.
    index.loopShell.resize(loops.highest());
    index.edgeShell.resize(edges.highest());
    index.vertexShell.resize(vertices.highest());
    index.edgeSides.resize(edges.highest());
    index.vertexEdges.resize(vertices.highest());
    for (const auto& [number, members] : shells) {
        for (int n : members.edges) {
            index.edges.Bind(self.edges.at(n).edge, n);
            index.edgeShell[n - 1] = number;
        }
        for (int n : members.vertices) {
            index.vertices.Bind(self.vertices.at(n).vertex, n);
            index.vertexShell[n - 1] = number;
        }
        for (int n : members.loops) {
            const LoopEntry& loop = self.loops.at(n);
            if (loop.isFace())
                index.faceLoops.Bind(loop.face, n);
            else
                index.wireLoops.Bind(loop.wire, n);
            index.loopShell[n - 1] = number;
        }
        index.members[number] = members;
    }
    // The sides of these shells' edges come from their own loops only, in increasing loop number as a full build
    // gives them; the same for the edges at their vertices.
    for (const auto& [number, members] : shells) {
        // A second pass, because addLoopSides and addVertexEdges look their edges and vertices up
        // in the maps filled by the first.
        for (int n : members.loops)
            addLoopSides(n, self.loops.at(n), index);
        for (int n : members.edges)
            addVertexEdges(n, self.edges.at(n), index);
    }
}

// True only while all four tables are still the versions last remembered; a change to one of them
// is enough to make it false, as is never having remembered any.
bool Body::checkedTables() const
{
    return checked_ && shells.sameVersion(checked_->shells) && loops.sameVersion(checked_->loops) &&
           edges.sameVersion(checked_->edges) && vertices.sameVersion(checked_->vertices);
}

void Body::rememberCheckedTables() const
{
    // Keeps its own copies of the tables for checkedTables to compare with. Call it only after the
    // present tables have been checked.
    checked_ = std::make_shared<const CheckedTables>(CheckedTables{shells, loops, edges, vertices});
}

// The shells are added in the order they stand and share their geometry with the body; a body
// without shells gives an empty compound.
TopoDS_Compound Body::compound() const
{
    BRep_Builder builder;
    TopoDS_Compound result;
    builder.MakeCompound(result);
    for (const Shell& shell : shells)
        builder.Add(result, shell.shape);
    return result;
}

// Turns a loop number into a position in shells, not a shell number. Out of range, dead and
// unplaced loops all give -1.
int Body::shellOfLoop(int loop) const
{
    const auto& loopShell = index().loopShell;
    if (loop < 1 || loop > static_cast<int>(loopShell.size()) || !loopShell[loop - 1])
        return -1;
    return shellPosition(loopShell[loop - 1]);
}

// Finds the first shell whose number isn't smaller, then checks that it matches, so shells must
// stand in increasing number. With shells 1, 7 and 13, looking for 7 ends at position 1, while 8
// ends at position 2, finds 13 there and gives -1.
int Body::shellPosition(int number) const
{
    size_t low = 0, high = shells.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (shells[middle].number < number)
            low = middle + 1;
        else
            high = middle;
    }
    return low < shells.size() && shells[low].number == number ? static_cast<int>(low) : -1;
}

// Remembers the present shape of each named solid in its madeOutward. Zeros, unknown numbers and
// shells that aren't solids are skipped before the edit, so they are left untouched.
void Body::markMadeOutward(const std::vector<int>& numbers)
{
    for (const int number : numbers) {
        const int position = number ? shellPosition(number) : -1;
        if (position >= 0 && shells[position].shape.ShapeType() == TopAbs_SOLID) {
            Shell& shell = shells.edit(position);
            shell.madeOutward = shell.shape;
        }
    }
}

// Faces are tried first, then wires. A face loop is entered by its face alone, so asking with that
// face's outer wire gives 0.
int Body::loopOf(const TopoDS_Shape& faceOrWire) const
{
    int n = 0;
    if (index().faceLoops.Find(faceOrWire, n) || index().wireLoops.Find(faceOrWire, n))
        return n;
    return 0;
}

int Body::edgeOf(const TopoDS_Shape& edge) const
{
    int n = 0;
    return index().edges.Find(edge, n) ? n : 0;
}

int Body::vertexOf(const TopoDS_Shape& vertex) const
{
    int n = 0;
    return index().vertices.Find(vertex, n) ? n : 0;
}

// Lists the loop's edges in the order they connect, each with the vertex where it is entered and
// its direction. An unknown loop gives no steps.
std::vector<LoopStep> Body::loopSteps(int loop) const
{
    std::vector<LoopStep> steps;
    const LoopEntry* entry = loops.find(loop);
    if (!entry)
        return steps;
    BRepTools_WireExplorer it;
    if (entry->cls == kWireLoop)
        it.Init(entry->wire);
    else
        it.Init(wireInFace(entry->face, entry->wire), entry->face);
    for (; it.More(); it.Next()) {
        const TopoDS_Edge& edge = it.Current();
        // A degenerated edge, such as at a sphere's pole, has no length in space and is no step of
        // the loop.
        if (BRep_Tool::Degenerated(edge))
            continue;
        steps.push_back({edgeOf(edge), vertexOf(it.CurrentVertex()), it.Orientation() == TopAbs_FORWARD});
    }
    if (entry->cls == kWireLoop && entry->open) {
        // An open chain is run along and back: on the way back each edge is entered at its other end.
        const size_t along = steps.size();
        // The way back runs from the last edge to the first. A chain A-B, B-C goes along entering
        // at A and B, then back entering B-C at C and A-B at B, four steps in all.
        for (size_t i = along; i-- > 0;) {
            const LoopStep& there = steps[i];
            const EdgeEntry* e = edges.find(there.edge);
            TopoDS_Vertex first, last;
            TopExp::Vertices(e->edge, first, last);
            const int other = vertexOf(there.vertex == vertexOf(first) ? last : first);
            steps.push_back({there.edge, other, !there.forward});
        }
    }
    return steps;
}

// Takes a position, as shellOfLoop gives it, so its -1 simply leads to an empty list. The loops
// come as a copy in increasing number, which stays valid when the index changes.
std::vector<int> Body::shellLoops(int position) const
{
    if (position < 0 || position >= static_cast<int>(shells.size()))
        return {};
    const auto& members = index().members;
    auto it = members.find(shells[position].number);
    return it != members.end() ? it->second.loops : std::vector<int>();
}

}  // namespace kit
