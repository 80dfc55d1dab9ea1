#include "Numbering.h"

#include <algorithm>
#include <optional>
#include <set>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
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

// The sub-shapes of the new shells in a fixed order.
struct Enumeration {
    TopTools_IndexedMapOfShape faces, edges, vertices;
    std::vector<TopoDS_Shape> faceShapes;  // as the shells run them
    std::vector<int> faceShell;
    std::vector<NewWireLoop> wireLoops;
};

Enumeration enumerate(const std::vector<TopoDS_Shape>& shells)
{
    Enumeration en;
    for (size_t p = 0; p < shells.size(); ++p) {
        const TopoDS_Shape& shell = shells[p];
        const int position = static_cast<int>(p);
        for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next()) {
            if (en.faces.Add(f.Current()) <= static_cast<int>(en.faceShapes.size()))
                continue;
            en.faceShapes.push_back(f.Current());
            en.faceShell.push_back(position);
            const TopoDS_Face& face = TopoDS::Face(f.Current());
            const TopoDS_Wire outer = BRepTools::OuterWire(face);
            for (TopoDS_Iterator w(face); w.More(); w.Next())
                if (w.Value().ShapeType() == TopAbs_WIRE && !w.Value().IsSame(outer))
                    en.wireLoops.push_back({kInnerLoop, face, TopoDS::Wire(w.Value()), false, false, position});
        }
        for (TopExp_Explorer e(shell, TopAbs_EDGE); e.More(); e.Next())
            if (!BRep_Tool::Degenerated(TopoDS::Edge(e.Current())))
                en.edges.Add(e.Current());
        for (TopExp_Explorer v(shell, TopAbs_VERTEX); v.More(); v.Next())
            en.vertices.Add(v.Current());

        if (!hasFaces(shell)) {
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
    return en;
}

// What one new sub-shape gets: an old number, or attributes to start a new entity with.
struct Claim {
    int number = 0;
    int code = kUnchanged;
    std::optional<Attributes> inherited;
};

template <class Entry>
struct KindPass {
    EntityTable<Entry>& table;
    const TopTools_IndexedMapOfShape& fresh;
    std::vector<Claim> claims;
    std::vector<int> dying;

    KindPass(EntityTable<Entry>& t, const TopTools_IndexedMapOfShape& f) : table(t), fresh(f), claims(f.Extent()) {}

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

    // The body's own entries: kept when found, handed to the first image when modified, else dying.
    // orientationCounts: a kept shape run the other way (a face of a negated shell) counts as changed.
    template <class ShapeOf>
    void claimOwn(ShapeOf shapeOf, const Handle(BRepTools_History)& history, bool orientationCounts)
    {
        for (int n = 1; n <= table.highest(); ++n) {
            const Entry* entry = table.find(n);
            if (!entry)
                continue;
            const TopoDS_Shape old = shapeOf(*entry);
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
                        claim->inherited = entry->attrs;
                    }
                }
            }
            if (!handedOn)
                dying.push_back(n);
        }
    }

    // Entries of other bodies that reached these shells unchanged or modified.
    template <class ShapeOf>
    void claimForeign(const EntityTable<Entry>& other, ShapeOf shapeOf, const Handle(BRepTools_History)& history)
    {
        for (const Entry& entry : other.entries()) {
            if (!entry.live)
                continue;
            const TopoDS_Shape old = shapeOf(entry);
            inheritInto(old, entry);
            if (!history.IsNull())
                for (const TopoDS_Shape& image : history->Modified(old))
                    inheritInto(image, entry);
        }
    }

    template <class ShapeOf>
    void inheritGenerated(const EntityTable<Entry>& from, ShapeOf shapeOf, const Handle(BRepTools_History)& history)
    {
        if (history.IsNull())
            return;
        for (const Entry& entry : from.entries())
            if (entry.live)
                for (const TopoDS_Shape& image : history->Generated(shapeOf(entry)))
                    inheritInto(image, entry);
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
                makeEntry(table.at(claim.number), fresh(static_cast<int>(i) + 1), claim);
            } else {
                Entry entry;
                if (claim.inherited)
                    entry.attrs = *claim.inherited;
                makeEntry(entry, fresh(static_cast<int>(i) + 1), claim);
                claim.number = table.append(std::move(entry));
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

std::vector<TopoDS_Shape> shellsOf(const TopoDS_Shape& result)
{
    std::vector<TopoDS_Shape> shells, looseFaces;
    if (!result.IsNull())
        collectShells(result, shells, looseFaces);
    addConnectedFaces(looseFaces, shells);
    return shells;
}

std::vector<int> replaceShells(Model& model, int bodyNumber, const std::vector<TopoDS_Shape>& shells,
                               const Handle(BRepTools_History)& history, const std::vector<const Body*>& sources)
{
    Body& body = editBody(model, bodyNumber);
    const Enumeration en = enumerate(shells);

    // What the old tables say, taken before anything changes.
    std::vector<OldWireLoop> oldWireLoops;
    for (int n = 1; n <= body.loops.highest(); ++n) {
        const LoopEntry* loop = body.loops.find(n);
        if (!loop || (loop->cls != kInnerLoop && loop->cls != kWireLoop))
            continue;
        OldWireLoop old{n, loop->cls, loop->wire, {}};
        for (TopExp_Explorer e(loop->wire, TopAbs_EDGE); e.More(); e.Next())
            if (const int edge = body.edgeOf(e.Current()))
                old.edges.insert(edge);
        oldWireLoops.push_back(std::move(old));
    }
    std::set<int> oldShellNumbers;
    for (const Shell& shell : body.shells)
        oldShellNumbers.insert(shell.number);

    auto faceOf = [](const LoopEntry& l) -> TopoDS_Shape { return l.face; };
    auto edgeOf = [](const EdgeEntry& e) -> TopoDS_Shape { return e.edge; };
    auto vertexOf = [](const VertexEntry& v) -> TopoDS_Shape { return v.vertex; };

    // Faces (the loops of classes 3 and 4) are claimed through a table view of the face loops only.
    EntityTable<LoopEntry> faceView;
    for (const LoopEntry& loop : body.loops.entries()) {
        LoopEntry copy = loop;
        copy.live = loop.live && (loop.cls == kFaceLoop || loop.cls == kBareFace);
        faceView.entries().push_back(std::move(copy));
    }
    KindPass<LoopEntry> faces(faceView, en.faces);
    KindPass<EdgeEntry> edges(body.edges, en.edges);
    KindPass<VertexEntry> vertices(body.vertices, en.vertices);

    faces.claimOwn(faceOf, history, true);
    edges.claimOwn(edgeOf, history, false);
    vertices.claimOwn(vertexOf, history, false);
    for (const Body* source : sources) {
        EntityTable<LoopEntry> sourceFaces;
        for (const LoopEntry& loop : source->loops.entries()) {
            LoopEntry copy = loop;
            copy.live = loop.live && loop.cls != kInnerLoop && loop.cls != kWireLoop;
            sourceFaces.entries().push_back(std::move(copy));
        }
        faces.claimForeign(sourceFaces, faceOf, history);
        faces.inheritGenerated(sourceFaces, faceOf, history);
        edges.claimForeign(source->edges, edgeOf, history);
        vertices.claimForeign(source->vertices, vertexOf, history);
    }
    faces.inheritGenerated(faceView, faceOf, history);

    // A new face with no source of its own takes the attributes of its first numbered neighbour.
    {
        TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
        for (const TopoDS_Shape& shell : shells)
            TopExp::MapShapesAndAncestors(shell, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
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
                        claim.inherited = faceView.at(other->number).attrs;
                        break;
                    }
                }
            }
        }
    }

    // The face view mirrors the loop table; apply its claims to the real table.
    for (int n : faces.dying) {
        body.loops.kill(n);
        noteEntity(model, bodyNumber, kLoopKind, n, kDeleted);
    }
    edges.killDying(model, bodyNumber, kEdgeKind);
    vertices.killDying(model, bodyNumber, kVertexKind);

    std::vector<int> faceNumbers(faces.claims.size());
    for (size_t i = 0; i < faces.claims.size(); ++i) {
        Claim& claim = faces.claims[i];
        const TopoDS_Face face = TopoDS::Face(en.faceShapes[i]);
        if (claim.number) {
            LoopEntry& entry = body.loops.at(claim.number);
            entry.face = face;
            entry.wire = BRepTools::OuterWire(face);
        } else {
            LoopEntry entry;
            entry.cls = kFaceLoop;
            entry.face = face;
            entry.wire = BRepTools::OuterWire(face);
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
    vertices.apply(model, bodyNumber, kVertexKind, [](VertexEntry& entry, const TopoDS_Shape& shape, const Claim&) {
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
    std::vector<std::vector<int>> shellLoops(shells.size());
    for (size_t i = 0; i < faceNumbers.size(); ++i)
        shellLoops[en.faceShell[i]].push_back(faceNumbers[i]);
    for (size_t i = 0; i < en.wireLoops.size(); ++i)
        shellLoops[en.wireLoops[i].shell].push_back(wireNumbers[i]);
    std::vector<int> shellNumbers(shells.size(), 0);
    std::vector<Shell> newShells;
    for (size_t p = 0; p < shells.size(); ++p) {
        std::vector<int>& loops = shellLoops[p];
        if (loops.empty())
            continue;
        std::sort(loops.begin(), loops.end());
        auto kept = std::find_if(loops.begin(), loops.end(), [&](int n) { return oldShellNumbers.count(n) > 0; });
        shellNumbers[p] = kept != loops.end() ? *kept : loops.front();
        newShells.push_back({shellNumbers[p], shells[p]});
    }
    std::sort(newShells.begin(), newShells.end(), [](const Shell& a, const Shell& b) { return a.number < b.number; });
    const bool shellsChanged =
        newShells.size() != body.shells.size() ||
        !std::equal(newShells.begin(), newShells.end(), body.shells.begin(), [](const Shell& a, const Shell& b) {
            return a.number == b.number && a.shape.IsEqual(b.shape);
        });
    body.shells = std::move(newShells);
    body.dropIndex();
    if (shellsChanged)
        noteBody(model, bodyNumber, kChanged);
    return shellNumbers;
}

void mapShellInPlace(Model& model, int bodyNumber, const Body& body, int position, const gp_Trsf& map)
{
    std::vector<TopoDS_Shape> shapes = shellShapes(body);
    BRepBuilderAPI_Transform mapper(shapes[position], map, Standard_False);
    TopTools_ListOfShape arguments;
    arguments.Append(shapes[position]);
    Handle(BRepTools_History) history = new BRepTools_History(arguments, mapper);
    shapes[position] = mapper.Shape();
    replaceShells(model, bodyNumber, shapes, history);
}

}  // namespace kit
