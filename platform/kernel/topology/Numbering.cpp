#include "Numbering.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_IncAllocator.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

#include "Model.h"
#include "ShellShapes.h"
#include "Topology.h"

namespace kit {

namespace {

struct NewWireLoop {
    int cls = kWireLoop;
    TopoDS_Face face;
    TopoDS_Wire wire;
    bool open = false;
    bool boundary = false;
    int shell = 0;
};

// The sub-shapes of the shells being renumbered, in a fixed order. Made where it stays: its maps have no move, and
// a copy would enter every shape again.
struct Enumeration {
    Enumeration() = default;
    Enumeration(const Enumeration&) = delete;
    Enumeration& operator=(const Enumeration&) = delete;

    // The maps live as long as one renumbering: their entries come from one allocator, released at once.
    Handle(NCollection_IncAllocator) allocator = new NCollection_IncAllocator;
    TopTools_IndexedMapOfShape faces{64, allocator}, edges{64, allocator}, vertices{64, allocator};
    std::vector<TopoDS_Shape> faceShapes;  // as the shells run them
    std::vector<TopoDS_Wire> outerWires;   // of each face
    std::vector<int> faceShell, edgeShell, vertexShell;  // the position of the first shell holding each
    std::vector<NewWireLoop> wireLoops;
    bool sharedShapes = false;  // two of the shells hold one face, edge or vertex
};

// Enters the shape and what it holds: faces, edges and vertices each in the order a TopExp_Explorer of their kind
// finds them, in one walk. A face or edge met again is not walked again, since all it holds is entered already.
class Enumerator {
public:
    Enumerator(Enumeration& en, int position) : en_(en), position_(position) {}

    void enter(const TopoDS_Shape& shape)
    {
        switch (shape.ShapeType()) {
        case TopAbs_FACE:
            sawFace = true;
            if (add(en_.faces, en_.faceShell, shape))
                enterFace(TopoDS::Face(shape));
            break;
        case TopAbs_EDGE:
            if (BRep_Tool::Degenerated(TopoDS::Edge(shape)) || add(en_.edges, en_.edgeShell, shape))
                enterChildren(shape);
            break;
        case TopAbs_VERTEX:
            add(en_.vertices, en_.vertexShell, shape);
            break;
        default:
            enterChildren(shape);
            break;
        }
    }

    bool sawFace = false;

private:
    // True when the shape is new to the map.
    bool add(TopTools_IndexedMapOfShape& map, std::vector<int>& owners, const TopoDS_Shape& shape)
    {
        const int i = map.Add(shape);
        if (i > static_cast<int>(owners.size())) {
            owners.push_back(position_);
            return true;
        }
        if (owners[i - 1] != position_)
            en_.sharedShapes = true;
        return false;
    }

    void enterFace(const TopoDS_Face& face)
    {
        en_.faceShapes.push_back(face);
        wires_.clear();
        for (TopoDS_Iterator w(face); w.More(); w.Next())
            if (w.Value().ShapeType() == TopAbs_WIRE)
                wires_.push_back(TopoDS::Wire(w.Value()));
        // The outer wire of a face of one wire is that wire; only holes need BRepTools to tell it.
        const TopoDS_Wire outer = wires_.size() == 1 ? wires_.front() : BRepTools::OuterWire(face);
        en_.outerWires.push_back(outer);
        for (const TopoDS_Wire& wire : wires_)
            if (!wire.IsSame(outer))
                en_.wireLoops.push_back({kInnerLoop, face, wire, false, false, position_});
        enterChildren(face);
    }

    void enterChildren(const TopoDS_Shape& shape)
    {
        for (TopoDS_Iterator it(shape); it.More(); it.Next())
            enter(it.Value());
    }

    Enumeration& en_;
    int position_;
    std::vector<TopoDS_Wire> wires_;  // of the face being entered
};

// Fills the empty enumeration with the shells at the positions.
void enumerate(const std::vector<TopoDS_Shape>& shells, const std::vector<int>& positions, Enumeration& en)
{
    for (int position : positions) {
        const TopoDS_Shape& shell = shells[position];
        Enumerator enumerator(en, position);
        enumerator.enter(shell);
        if (!enumerator.sawFace) {
            for (TopExp_Explorer w(shell, TopAbs_WIRE); w.More(); w.Next()) {
                TopoDS_Vertex first, last;
                TopExp::Vertices(TopoDS::Wire(w.Current()), first, last);
                const bool open = first.IsNull() || !first.IsSame(last);
                en.wireLoops.push_back({kWireLoop, TopoDS_Face(), TopoDS::Wire(w.Current()), open, false, position});
            }
        } else if (shell.ShapeType() != TopAbs_SOLID) {
            for (const TopoDS_Wire& wire : freeBoundaries(shell))
                en.wireLoops.push_back({kWireLoop, TopoDS_Face(), wire, false, true, position});
        }
    }
}

// What one new sub-shape gets: an old number, or attributes to start a new entity with.
struct Claim {
    int number = 0;
    int code = kUnchanged;
    std::optional<SharedAttributes> inherited;
};

template <class Entry>
struct KindPass {
    EntityTable<Entry>& table;
    const TopTools_IndexedMapOfShape& fresh;
    std::vector<Claim> claims;
    std::vector<int> dying;

    KindPass(EntityTable<Entry>& t, const TopTools_IndexedMapOfShape& f) : table(t), fresh(f), claims(f.Extent()) {}

    const Entry& entry(int number) const { return std::as_const(table).at(number); }

    Claim* claimOf(const TopoDS_Shape& shape)
    {
        const int i = fresh.FindIndex(shape);
        return i > 0 ? &claims[i - 1] : nullptr;
    }

    void inheritInto(const TopoDS_Shape& shape, const Entry& source)
    {
        Claim* claim = claimOf(shape);
        if (claim && !claim->number && !claim->inherited)
            claim->inherited = source.attrs;
    }

    // The body's own entries named by the candidates (live, in increasing number): kept when found, handed to the
    // first image when modified, else dying. orientationCounts: a kept shape run the other way (a face of a
    // negated shell) counts as changed.
    template <class ShapeOf>
    void claimOwn(const std::vector<int>& candidates, ShapeOf shapeOf, const Handle(BRepTools_History)& history,
                  bool orientationCounts)
    {
        for (int n : candidates) {
            const TopoDS_Shape old = shapeOf(entry(n));
            if (Claim* claim = claimOf(old); claim && !claim->number) {
                claim->number = n;
                const TopoDS_Shape& now = fresh(fresh.FindIndex(old));
                claim->code = orientationCounts && now.Orientation() != old.Orientation() ? kChanged : kUnchanged;
                continue;
            }
            bool handedOn = false;
            if (!history.IsNull() && !history->IsRemoved(old)) {
                for (const TopoDS_Shape& image : history->Modified(old)) {
                    Claim* claim = claimOf(image);
                    if (!claim || claim->number)
                        continue;
                    if (!handedOn) {
                        claim->number = n;
                        claim->code = kChanged;
                        handedOn = true;
                    } else if (!claim->inherited) {
                        claim->inherited = entry(n).attrs;
                    }
                }
            }
            if (!handedOn)
                dying.push_back(n);
        }
    }

    // Entries of another body (the live ones named, those takes accepts) that reached these shells unchanged or
    // modified.
    template <class ShapeOf, class Takes>
    void claimForeign(const EntityTable<Entry>& other, const std::vector<int>& numbers, ShapeOf shapeOf, Takes takes,
                      const Handle(BRepTools_History)& history)
    {
        for (int n : numbers) {
            const Entry& source = other.at(n);
            if (!takes(source))
                continue;
            const TopoDS_Shape old = shapeOf(source);
            inheritInto(old, source);
            if (!history.IsNull())
                for (const TopoDS_Shape& image : history->Modified(old))
                    inheritInto(image, source);
        }
    }

    template <class ShapeOf>
    void inheritGenerated(const Entry& source, ShapeOf shapeOf, const Handle(BRepTools_History)& history)
    {
        if (!history.IsNull())
            for (const TopoDS_Shape& image : history->Generated(shapeOf(source)))
                inheritInto(image, source);
    }

    void killDying(Model& model, int body, int kind)
    {
        for (int n : dying) {
            table.kill(n);
            noteEntity(model, body, kind, n, kDeleted);
        }
    }

    // Applies the claims: kept entries take their new shape, new ones are appended in the shells' order.
    template <class MakeEntry>
    std::vector<int> apply(Model& model, int body, int kind, MakeEntry makeEntry)
    {
        std::vector<int> numbers(claims.size());
        for (size_t i = 0; i < claims.size(); ++i) {
            Claim& claim = claims[i];
            if (claim.number) {
                // A shape the result keeps as it was would be written as it stands: the entry stays shared with
                // the versions before.
                if (claim.code != kUnchanged)
                    makeEntry(table.at(claim.number), fresh(static_cast<int>(i) + 1), claim);
            } else {
                Entry made;
                if (claim.inherited)
                    made.attrs = *claim.inherited;
                makeEntry(made, fresh(static_cast<int>(i) + 1), claim);
                claim.number = table.append(std::move(made));
                claim.code = kNew;
            }
            if (claim.code != kUnchanged)
                noteEntity(model, body, kind, claim.number, claim.code);
            numbers[i] = claim.number;
        }
        return numbers;
    }
};

std::set<int> edgeNumbersOf(const TopoDS_Wire& wire, const TopTools_IndexedMapOfShape& edges,
                            const std::vector<int>& numbers)
{
    std::set<int> result;
    for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next())
        if (const int i = edges.FindIndex(e.Current()); i > 0)
            result.insert(numbers[i - 1]);
    return result;
}

struct OldWireLoop {
    int number = 0;
    int cls = 0;
    TopoDS_Wire wire;
    std::set<int> edges;
};

void addConnectedFaces(const std::vector<TopoDS_Shape>& faces, std::vector<TopoDS_Shape>& out)
{
    // Loose faces that share edges form one sheet.
    std::vector<int> group(faces.size());
    for (size_t i = 0; i < faces.size(); ++i)
        group[i] = static_cast<int>(i);
    auto root = [&](int i) {
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    TopTools_IndexedDataMapOfShapeListOfShape owners;
    for (size_t i = 0; i < faces.size(); ++i)
        for (TopExp_Explorer e(faces[i], TopAbs_EDGE); e.More(); e.Next()) {
            if (!owners.Contains(e.Current()))
                owners.Add(e.Current(), TopTools_ListOfShape());
            owners.ChangeFromKey(e.Current()).Append(faces[i]);
        }
    for (int k = 1; k <= owners.Extent(); ++k) {
        int first = -1;
        for (const TopoDS_Shape& f : owners(k)) {
            const int i = static_cast<int>(std::find_if(faces.begin(), faces.end(),
                                                        [&](const TopoDS_Shape& g) { return g.IsSame(f); }) -
                                           faces.begin());
            if (first < 0)
                first = i;
            else
                group[root(i)] = root(first);
        }
    }
    BRep_Builder builder;
    std::vector<int> done;
    for (size_t i = 0; i < faces.size(); ++i) {
        const int r = root(static_cast<int>(i));
        if (std::find(done.begin(), done.end(), r) != done.end())
            continue;
        done.push_back(r);
        TopoDS_Shell sheet;
        builder.MakeShell(sheet);
        for (size_t j = 0; j < faces.size(); ++j)
            if (root(static_cast<int>(j)) == r)
                builder.Add(sheet, faces[j]);
        out.push_back(sheet);
    }
}

void collectShells(const TopoDS_Shape& shape, std::vector<TopoDS_Shape>& out, std::vector<TopoDS_Shape>& looseFaces)
{
    BRep_Builder builder;
    switch (shape.ShapeType()) {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
        for (TopoDS_Iterator it(shape); it.More(); it.Next())
            collectShells(it.Value(), out, looseFaces);
        break;
    case TopAbs_SOLID:
    case TopAbs_SHELL:
    case TopAbs_WIRE:
        out.push_back(shape);
        break;
    case TopAbs_FACE:
        looseFaces.push_back(shape);
        break;
    case TopAbs_EDGE: {
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        builder.Add(wire, shape);
        out.push_back(wire);
        break;
    }
    default:
        break;
    }
}

}  // namespace

TopoDS_Shape imageAfter(const Handle(BRepTools_History)& history, const TopoDS_Shape& shape)
{
    if (history.IsNull() || shape.IsNull())
        return shape;
    const TopTools_ListOfShape& modified = history->Modified(shape);
    if (!modified.IsEmpty())
        return modified.First();
    return history->IsRemoved(shape) ? TopoDS_Shape() : shape;
}

std::vector<TopoDS_Shape> shellsOf(const TopoDS_Shape& result)
{
    std::vector<TopoDS_Shape> shells, looseFaces;
    if (!result.IsNull())
        collectShells(result, shells, looseFaces);
    addConnectedFaces(looseFaces, shells);
    return shells;
}

namespace {

// The shells an operation renumbers. A shell handed back unchanged (the same shape, placed and oriented alike) keeps
// its number and every entity without being looked at, so an operation costs what it changed. That holds while no
// face, edge or vertex lies in two shells and every entity lies in one; otherwise every shell is renumbered.
struct Scope {
    bool whole = false;
    std::vector<int> keptNumbers;  // per new position: the number of the old shell it repeats, 0 when renumbered
    std::vector<int> renumbered;   // new positions to renumber, in order
    std::vector<int> retired;      // numbers of the old shells not repeated
    std::vector<int> loops, edges, vertices;  // the live entities the renumbering reconsiders, in increasing number
};

std::vector<int> liveNumbers(int highest, const auto& table)
{
    std::vector<int> numbers;
    for (int n = 1; n <= highest; ++n)
        if (table.isLive(n))
            numbers.push_back(n);
    return numbers;
}

struct LiveEntities {
    std::vector<int> loops, edges, vertices;
};

// The body's live loops, edges and vertices in increasing number. Its index lists them by shell, so a body whose
// tables hold many dead numbers (a body that takes and loses shells again and again) is not walked through; a
// version the history keeps has no index, and none is built for it.
LiveEntities liveEntities(const Body& body)
{
    LiveEntities live;
    if (!body.hasIndex() || body.index().unplaced) {
        live.loops = liveNumbers(body.loops.highest(), body.loops);
        live.edges = liveNumbers(body.edges.highest(), body.edges);
        live.vertices = liveNumbers(body.vertices.highest(), body.vertices);
        return live;
    }
    for (const auto& [shell, members] : body.index().members) {
        live.loops.insert(live.loops.end(), members.loops.begin(), members.loops.end());
        live.edges.insert(live.edges.end(), members.edges.begin(), members.edges.end());
        live.vertices.insert(live.vertices.end(), members.vertices.begin(), members.vertices.end());
    }
    for (std::vector<int>* numbers : {&live.loops, &live.edges, &live.vertices})
        std::sort(numbers->begin(), numbers->end());
    return live;
}

Scope wholeScope(const Body& body, size_t newShells)
{
    Scope scope;
    scope.whole = true;
    scope.keptNumbers.assign(newShells, 0);
    for (size_t p = 0; p < newShells; ++p)
        scope.renumbered.push_back(static_cast<int>(p));
    for (const Shell& shell : body.shells)
        scope.retired.push_back(shell.number);
    scope.loops = liveNumbers(body.loops.highest(), body.loops);
    scope.edges = liveNumbers(body.edges.highest(), body.edges);
    scope.vertices = liveNumbers(body.vertices.highest(), body.vertices);
    return scope;
}

Scope scopeOf(Body& body, const std::vector<TopoDS_Shape>& shells)
{
    const TopologyIndex& index = body.index();
    if (index.sharedShapes || index.unplaced || !body.ownIndex())
        return wholeScope(body, shells.size());

    Scope scope;
    scope.keptNumbers.assign(shells.size(), 0);
    // Callers mostly hand the old shells back in their place; the others are looked up by shape.
    std::vector<bool> repeated(body.shells.size(), false);
    std::unordered_multimap<const void*, size_t> oldPositions;
    for (size_t i = 0; i < shells.size(); ++i) {
        if (i < body.shells.size() && body.shells[i].shape.IsEqual(shells[i])) {
            repeated[i] = true;
            scope.keptNumbers[i] = body.shells[i].number;
        }
    }
    for (size_t p = 0; p < body.shells.size(); ++p)
        if (!repeated[p])
            oldPositions.emplace(body.shells[p].shape.TShape().get(), p);
    for (size_t i = 0; i < shells.size(); ++i) {
        if (scope.keptNumbers[i])
            continue;
        auto [first, last] = oldPositions.equal_range(shells[i].TShape().get());
        for (auto it = first; it != last && !scope.keptNumbers[i]; ++it) {
            if (!repeated[it->second] && body.shells[it->second].shape.IsEqual(shells[i])) {
                repeated[it->second] = true;
                scope.keptNumbers[i] = body.shells[it->second].number;
            }
        }
        if (!scope.keptNumbers[i])
            scope.renumbered.push_back(static_cast<int>(i));
    }
    for (size_t p = 0; p < body.shells.size(); ++p) {
        if (repeated[p])
            continue;
        const int number = body.shells[p].number;
        scope.retired.push_back(number);
        auto members = index.members.find(number);
        if (members == index.members.end())
            continue;
        scope.loops.insert(scope.loops.end(), members->second.loops.begin(), members->second.loops.end());
        scope.edges.insert(scope.edges.end(), members->second.edges.begin(), members->second.edges.end());
        scope.vertices.insert(scope.vertices.end(), members->second.vertices.begin(),
                              members->second.vertices.end());
    }
    for (std::vector<int>* numbers : {&scope.loops, &scope.edges, &scope.vertices})
        std::sort(numbers->begin(), numbers->end());
    return scope;
}

// True when every face, edge and vertex of the renumbered shells is new to the body or held by a retired shell.
bool touchesOnlyRetired(const Body& body, const Scope& scope, const Enumeration& en)
{
    const TopologyIndex& index = body.index();
    const std::set<int> retired(scope.retired.begin(), scope.retired.end());
    auto heldElsewhere = [&](const TopTools_IndexedMapOfShape& fresh, const TopTools_DataMapOfShapeInteger& numbers,
                             auto ownerOf) {
        for (int i = 1; i <= fresh.Extent(); ++i) {
            int n = 0;
            if (numbers.Find(fresh(i), n) && !retired.count(ownerOf(n)))
                return true;
        }
        return false;
    };
    return !heldElsewhere(en.faces, index.faceLoops, [&](int n) { return index.loopShell[n - 1]; }) &&
           !heldElsewhere(en.edges, index.edges, [&](int n) { return index.edgeShell[n - 1]; }) &&
           !heldElsewhere(en.vertices, index.vertices, [&](int n) { return index.vertexShell[n - 1]; });
}

// The body's shells lose the retired ones and take the renumbered ones, keeping increasing number. A shell that
// keeps a retired number takes its place and shells made above every old number are appended, so what stays is
// shared with older versions of the body.
void storeShells(Body& body, const std::vector<int>& retired, std::vector<Shell> renumbered)
{
    std::sort(renumbered.begin(), renumbered.end(),
              [](const Shell& a, const Shell& b) { return a.number < b.number; });
    std::set<int> gone(retired.begin(), retired.end());
    std::vector<Shell> added;
    for (Shell& shell : renumbered) {
        if (gone.erase(shell.number))
            body.shells.set(body.shellPosition(shell.number), std::move(shell));
        else
            added.push_back(std::move(shell));
    }
    if (gone.empty() && (body.shells.empty() || added.empty() || added.front().number > body.shells.back().number)) {
        for (Shell& shell : added)
            body.shells.push_back(std::move(shell));
        return;
    }
    renumbered = std::move(added);
    std::vector<Shell> shells;
    for (const Shell& shell : body.shells)
        if (!gone.count(shell.number))
            shells.push_back(shell);
    shells.insert(shells.end(), std::make_move_iterator(renumbered.begin()),
                  std::make_move_iterator(renumbered.end()));
    std::sort(shells.begin(), shells.end(), [](const Shell& a, const Shell& b) { return a.number < b.number; });
    body.shells = PersistentVector<Shell>(std::move(shells));
}

}  // namespace

std::vector<int> replaceShells(Model& model, int bodyNumber, const std::vector<TopoDS_Shape>& shells,
                               const Handle(BRepTools_History)& history, const std::vector<const Body*>& sources)
{
    Body& body = editBodyRecords(model, bodyNumber);
    Scope scope = scopeOf(body, shells);
    std::optional<Enumeration> walk(std::in_place);
    enumerate(shells, scope.renumbered, *walk);
    if (!scope.whole && !touchesOnlyRetired(body, scope, *walk)) {
        scope = wholeScope(body, shells.size());
        // Made anew in place: filling the first walk's maps again would keep its entries and their allocator.
        walk.emplace();
        enumerate(shells, scope.renumbered, *walk);
    }
    Enumeration& en = *walk;
    const Body& before = body;

    // What the old tables say, taken before anything changes.
    std::vector<int> oldFaces;
    std::vector<OldWireLoop> oldWireLoops;
    for (int n : scope.loops) {
        const LoopEntry& loop = before.loops.at(n);
        if (loop.isFace()) {
            oldFaces.push_back(n);
            continue;
        }
        OldWireLoop old{n, loop.cls, loop.wire, {}};
        for (TopExp_Explorer e(loop.wire, TopAbs_EDGE); e.More(); e.Next())
            if (const int edge = before.edgeOf(e.Current()))
                old.edges.insert(edge);
        oldWireLoops.push_back(std::move(old));
    }
    const std::set<int> oldShellNumbers(scope.retired.begin(), scope.retired.end());

    auto faceOf = [](const LoopEntry& l) -> TopoDS_Shape { return l.face; };
    auto edgeOf = [](const EdgeEntry& e) -> TopoDS_Shape { return e.edge; };
    auto vertexOf = [](const VertexEntry& v) -> TopoDS_Shape { return v.vertex; };
    auto anyEntry = [](const auto&) { return true; };

    KindPass<LoopEntry> faces(body.loops, en.faces);
    KindPass<EdgeEntry> edges(body.edges, en.edges);
    KindPass<VertexEntry> vertices(body.vertices, en.vertices);

    faces.claimOwn(oldFaces, faceOf, history, true);
    edges.claimOwn(scope.edges, edgeOf, history, false);
    vertices.claimOwn(scope.vertices, vertexOf, history, false);
    for (const Body* source : sources) {
        auto isFace = [](const LoopEntry& loop) { return loop.isFace(); };
        const LiveEntities live = liveEntities(*source);
        faces.claimForeign(source->loops, live.loops, faceOf, isFace, history);
        for (int n : live.loops)
            if (source->loops.at(n).isFace())
                faces.inheritGenerated(source->loops.at(n), faceOf, history);
        edges.claimForeign(source->edges, live.edges, edgeOf, anyEntry, history);
        vertices.claimForeign(source->vertices, live.vertices, vertexOf, anyEntry, history);
    }
    // A face of a shell handed back unchanged may still have generated faces of the renumbered ones.
    if (!history.IsNull() && history->HasGenerated()) {
        for (int n : scope.whole ? scope.loops : liveEntities(before).loops)
            if (before.loops.at(n).isFace())
                faces.inheritGenerated(before.loops.at(n), faceOf, history);
    }

    // A new face with no source of its own takes the attributes of its first numbered neighbour.
    const auto hasNumber = [](const Claim& claim) { return claim.number != 0; };
    const auto hasNoSource = [](const Claim& claim) { return !claim.number && !claim.inherited; };
    if (std::any_of(faces.claims.begin(), faces.claims.end(), hasNumber) &&
        std::any_of(faces.claims.begin(), faces.claims.end(), hasNoSource)) {
        TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
        for (int p : scope.renumbered)
            TopExp::MapShapesAndAncestors(shells[p], TopAbs_EDGE, TopAbs_FACE, edgeFaces);
        for (size_t i = 0; i < faces.claims.size(); ++i) {
            Claim& claim = faces.claims[i];
            if (claim.number || claim.inherited)
                continue;
            for (TopExp_Explorer e(en.faceShapes[i], TopAbs_EDGE); e.More() && !claim.inherited; e.Next()) {
                if (!edgeFaces.Contains(e.Current()))
                    continue;
                for (const TopoDS_Shape& neighbour : edgeFaces.FindFromKey(e.Current())) {
                    const Claim* other = faces.claimOf(neighbour);
                    if (other && other->number) {
                        claim.inherited = before.loops.at(other->number).attrs;
                        break;
                    }
                }
            }
        }
    }

    // From here on the tables change: the index lets go of the retired shells first, while it can still find
    // their entities' shapes.
    const bool keepIndex = !scope.whole && !en.sharedShapes;
    if (keepIndex)
        body.forgetShells(scope.retired);

    faces.killDying(model, bodyNumber, kLoopKind);
    edges.killDying(model, bodyNumber, kEdgeKind);
    vertices.killDying(model, bodyNumber, kVertexKind);

    std::vector<int> faceNumbers(faces.claims.size());
    for (size_t i = 0; i < faces.claims.size(); ++i) {
        Claim& claim = faces.claims[i];
        const TopoDS_Face face = TopoDS::Face(en.faceShapes[i]);
        if (claim.number) {
            const LoopEntry& kept = std::as_const(body.loops).at(claim.number);
            if (!kept.face.IsEqual(face) || !kept.wire.IsEqual(en.outerWires[i])) {
                LoopEntry& entry = body.loops.at(claim.number);
                entry.face = face;
                entry.wire = en.outerWires[i];
            }
        } else {
            LoopEntry entry;
            entry.cls = kFaceLoop;
            entry.face = face;
            entry.wire = en.outerWires[i];
            if (claim.inherited)
                entry.attrs = *claim.inherited;
            claim.number = body.loops.append(std::move(entry));
            claim.code = kNew;
        }
        if (claim.code != kUnchanged)
            noteEntity(model, bodyNumber, kLoopKind, claim.number, claim.code);
        faceNumbers[i] = claim.number;
    }
    const std::vector<int> edgeNumbers = edges.apply(model, bodyNumber, kEdgeKind,
        [](EdgeEntry& entry, const TopoDS_Shape& shape, const Claim&) {
            entry.edge = TopoDS::Edge(shape.Oriented(TopAbs_FORWARD));
        });
    std::vector<int> edgeCodes(edges.claims.size());
    for (size_t i = 0; i < edges.claims.size(); ++i)
        edgeCodes[i] = edges.claims[i].code;
    const std::vector<int> vertexNumbers = vertices.apply(model, bodyNumber, kVertexKind,
        [](VertexEntry& entry, const TopoDS_Shape& shape, const Claim&) {
            entry.vertex = TopoDS::Vertex(shape.Oriented(TopAbs_FORWARD));
        });

    // Holes and wire cycles follow their edges.
    std::vector<int> wireNumbers(en.wireLoops.size(), 0);
    std::vector<std::set<int>> wireEdges;
    for (const NewWireLoop& loop : en.wireLoops)
        wireEdges.push_back(edgeNumbersOf(loop.wire, en.edges, edgeNumbers));
    auto edgesUnchanged = [&](const TopoDS_Wire& wire) {
        for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next())
            if (const int i = en.edges.FindIndex(e.Current()); i > 0 && edgeCodes[i - 1] != kUnchanged)
                return false;
        return true;
    };
    for (const OldWireLoop& old : oldWireLoops) {
        size_t match = en.wireLoops.size();
        for (size_t i = 0; i < en.wireLoops.size() && match == en.wireLoops.size(); ++i) {
            if (wireNumbers[i] || en.wireLoops[i].cls != old.cls)
                continue;
            for (int e : old.edges)
                if (wireEdges[i].count(e)) {
                    match = i;
                    break;
                }
        }
        if (match == en.wireLoops.size()) {
            body.loops.kill(old.number);
            noteEntity(model, bodyNumber, kLoopKind, old.number, kDeleted);
            continue;
        }
        const NewWireLoop& now = en.wireLoops[match];
        LoopEntry& entry = body.loops.at(old.number);
        const bool same = wireEdges[match] == old.edges && edgesUnchanged(now.wire) &&
                          (now.boundary || now.wire.IsSame(old.wire));
        entry.face = now.face;
        entry.wire = now.wire;
        entry.open = now.open;
        entry.boundary = now.boundary;
        wireNumbers[match] = old.number;
        if (!same)
            noteEntity(model, bodyNumber, kLoopKind, old.number, kChanged);
    }
    for (size_t i = 0; i < en.wireLoops.size(); ++i) {
        if (wireNumbers[i])
            continue;
        const NewWireLoop& now = en.wireLoops[i];
        LoopEntry entry;
        entry.cls = now.cls;
        entry.face = now.face;
        entry.wire = now.wire;
        entry.open = now.open;
        entry.boundary = now.boundary;
        for (const Body* source : sources)
            if (const int n = source->loopOf(now.wire))
                entry.attrs = source->loops.at(n).attrs;
        wireNumbers[i] = body.loops.append(std::move(entry));
        noteEntity(model, bodyNumber, kLoopKind, wireNumbers[i], kNew);
    }

    // Shells keep their number while that loop lives in them.
    std::vector<ShellMembers> renumbered(shells.size());
    for (size_t i = 0; i < faceNumbers.size(); ++i)
        renumbered[en.faceShell[i]].loops.push_back(faceNumbers[i]);
    for (size_t i = 0; i < en.wireLoops.size(); ++i)
        renumbered[en.wireLoops[i].shell].loops.push_back(wireNumbers[i]);
    for (size_t i = 0; i < edgeNumbers.size(); ++i)
        renumbered[en.edgeShell[i]].edges.push_back(edgeNumbers[i]);
    for (size_t i = 0; i < vertexNumbers.size(); ++i)
        renumbered[en.vertexShell[i]].vertices.push_back(vertexNumbers[i]);
    std::vector<int> shellNumbers(shells.size(), 0);
    std::vector<Shell> renumberedShells;
    std::map<int, ShellMembers> entered;
    for (size_t p = 0; p < shells.size(); ++p) {
        if (scope.keptNumbers[p]) {
            shellNumbers[p] = scope.keptNumbers[p];
            continue;
        }
        ShellMembers& members = renumbered[p];
        std::vector<int>& loops = members.loops;
        if (loops.empty())
            continue;
        std::sort(loops.begin(), loops.end());
        auto kept = std::find_if(loops.begin(), loops.end(), [&](int n) { return oldShellNumbers.count(n) > 0; });
        shellNumbers[p] = kept != loops.end() ? *kept : loops.front();
        renumberedShells.push_back({shellNumbers[p], shells[p], {}});
        std::sort(members.edges.begin(), members.edges.end());
        std::sort(members.vertices.begin(), members.vertices.end());
        entered[shellNumbers[p]] = std::move(members);
    }
    const PersistentVector<Shell> oldShells = body.shells;
    storeShells(body, scope.retired, std::move(renumberedShells));
    // A whole renumbering may hand every shell back as it was.
    const bool shellsChanged =
        !scope.whole ? !scope.retired.empty() || !scope.renumbered.empty()
                     : oldShells.size() != body.shells.size() ||
                           !std::equal(oldShells.begin(), oldShells.end(), body.shells.begin(),
                                       [](const Shell& a, const Shell& b) {
                                           return a.number == b.number && a.shape.IsEqual(b.shape);
                                       });
    if (keepIndex)
        body.enterShells(entered);
    else
        body.dropIndex();
    if (shellsChanged)
        noteBody(model, bodyNumber, kChanged);
    return shellNumbers;
}

void mapShellInPlace(Model& model, int bodyNumber, const Body& body, int position, const gp_Trsf& map)
{
    std::vector<TopoDS_Shape> shapes = shellShapes(body);
    BRepBuilderAPI_Transform mapper(shapes[position], map, kCopyMovedGeometry);
    TopTools_ListOfShape arguments;
    arguments.Append(shapes[position]);
    Handle(BRepTools_History) history = new BRepTools_History(arguments, mapper);
    shapes[position] = mapper.Shape();
    replaceShells(model, bodyNumber, shapes, history);
}

}  // namespace kit
