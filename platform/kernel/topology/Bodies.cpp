// Bodies and shells as wholes: creation, deletion, compaction, moving, copying and negation.
#include <algorithm>
#include <utility>
#include <set>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shell.hxx>

#include "Arguments.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"

using namespace kit;

namespace {

// The positions of the shell holding a shell or loop number, or of every shell for 0; false with an error.
bool shellPositions(const Body& body, int shellOrZero, std::vector<int>& positions)
{
    // An unknown number still leaves a negative position in the list, so callers must go by the
    // answer and not by the list.
    if (shellOrZero != 0) {
        const int position = liveShell(body, shellOrZero);
        positions.assign(1, position);
        return position >= 0;
    }
    // A body without shells gives an empty list and true, so callers have to cope with having no
    // position at all.
    positions.clear();
    for (size_t p = 0; p < body.shells.size(); ++p)
        positions.push_back(static_cast<int>(p));
    return true;
}

// Empties the body's slot but keeps the slot itself, so the numbers of other bodies don't shift.
// The frames the body owns go with it.
void deleteBody(int number)
{
    const auto [model, body] = currentModelBody(number);
    if (!model)
        return;
    for (int frame : ownedFrames(*model, number)) {
        // Frame numbers start at 1 and slots at 0. If the current frame is among those deleted,
        // frame 1 takes over, so the model isn't left pointing at a deleted one.
        model->content.frames.set(frame - 1, Frame());
        noteFrame(*model, frame, kDeleted);
        if (model->content.currentFrame == frame)
            model->content.currentFrame = 1;
    }
    // A version the history keeps builds its shape index again if it is ever restored and asked.
    body->dropIndex();
    model->content.bodies.set(number - 1, std::make_shared<Body>());
    touch(*model);
    noteBody(*model, number, kDeleted);
}

// Closes the gaps in a table and returns the new number for each old one, 0 for a number that
// wasn't live. With only 2 and 5 live, 2 becomes 1, 5 becomes 2 and the other entries are 0. The
// order of the live entries is kept.
template <class Entry>
std::vector<int> compactTable(EntityTable<Entry>& table)
{
    // One slot more than the highest number lets old numbers serve as indices directly; slot 0
    // stays 0.
    std::vector<int> renumber(table.highest() + 1, 0);
    EntityTable<Entry> dense;
    for (int n = 1; n <= table.highest(); ++n)
        if (table.isLive(n))
            renumber[n] = dense.append(std::as_const(table).at(n));
    table = std::move(dense);
    return renumber;
}

// Throws away the old codes, which belonged to the old numbers. It suits a table just made dense,
// where all numbers from 1 to count are live.
void flagLive(std::vector<int>& codes, int count)
{
    codes.assign(count, kNew);
}

// Runs the loop-copied callback for every loop of the source shell whose image the history names.
void reportCopiedLoops(const Body& source, int sourceNumber, int position, const Body& target, int targetNumber,
                       const Handle(BRepTools_History)& history)
{
    const LoopCopiedFn copied = state().loopCopied;
    if (!copied)
        return;
    for (int loop : source.shellLoops(position)) {
        const LoopEntry& entry = source.loops.at(loop);
        // The history is asked with the shape the loop stands for: the face for a face loop,
        // otherwise the wire.
        const TopoDS_Shape key = entry.isFace() ? TopoDS_Shape(entry.face) : TopoDS_Shape(entry.wire);
        for (const TopoDS_Shape& image : history->Modified(key)) {
            // Only an image that has a loop number in the target is reported, and the first such
            // image ends the search, so a loop is reported once at most.
            if (const int copy = target.loopOf(image)) {
                copied(sourceNumber, loop, kLoopKind, targetNumber, copy, kLoopKind);
                break;
            }
        }
    }
}

// Copies the shells at the positions into the target body, moved by the transformation; returns the copies'
// shell numbers.
std::vector<int> copyShells(Model& model, int sourceNumber, const std::vector<int>& positions, int targetNumber,
                            const gp_Trsf& move)
{
    // Source and target can be the same body. Holding this version keeps the source's shells and
    // loops readable after replaceShells has changed the model.
    const std::shared_ptr<const Body> source = model.content.bodies[sourceNumber - 1].shared();
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[targetNumber - 1]);
    const size_t firstCopy = shapes.size();
    BRep_Builder builder;
    // All shells go through one transformation as a single compound, so one history covers them
    // and parts they share stay shared among the copies.
    TopoDS_Compound originals;
    builder.MakeCompound(originals);
    for (int position : positions)
        builder.Add(originals, source->shells[position].shape);
    // The last argument asks for copied geometry. Without it a plain move, or the identity
    // prDuplicate passes, would give shapes that still share their geometry with the originals.
    BRepBuilderAPI_Transform copier(originals, move, Standard_True);
    TopTools_ListOfShape arguments;
    arguments.Append(originals);
    Handle(BRepTools_History) history = new BRepTools_History(arguments, copier);
    for (int position : positions)
        shapes.push_back(copier.ModifiedShape(source->shells[position].shape));
    const std::vector<int> numbers = replaceShells(model, targetNumber, shapes, history, {source.get()});
    const Body& target = *model.content.bodies[targetNumber - 1];
    for (int position : positions)
        reportCopiedLoops(*source, sourceNumber, position, target, targetNumber, history);
    // The copies were appended behind the target's own shells, so their numbers stand at the end.
    // With three shells there before and two copied, firstCopy is 3 and entries 3 and 4 are
    // returned. This relies on replaceShells answering in the order of the shapes.
    return std::vector<int>(numbers.begin() + static_cast<long>(firstCopy), numbers.end());
}

// Shared by prMove and gmMoveBody. The vector is checked before the model is looked at, and a
// missing body or shell ends the call with nothing moved.
void moveShell(int bodyNumber, int shellOrLoop, const double v[3])
{
    if (!given(v))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    const int position = body ? liveShell(*body, shellOrLoop) : -1;
    if (position < 0)
        return;
    gp_Trsf move;
    move.SetTranslation(inputVector(v));
    mapShellInPlace(*model, bodyNumber, *body, position, move);
}

}  // namespace

extern "C" {

// The answer is set to 0 before the model is asked for, so the caller reads 0 when there is no
// current model.
void prCreBody(int* body, int zero)
try {
    if (!given(body))
        return;
    *body = 0;
    if (Model* model = requireCurrentModel())
        *body = createBody(*model);
} catch (...) {
    kit::failed();
}

void gmDelBody(int body, int flag)
try {
    deleteBody(body);
} catch (...) {
    kit::failed();
}

void prDelBody(int body)
try {
    deleteBody(body);
} catch (...) {
    kit::failed();
}

// Element 0 deletes the whole body. A free wire loop takes its shell with it, a face loop is cut
// out of its shell, and other loops are refused with kErrWrongKind before anything changes.
void moDelBody(int bodyNumber, int element)
try {
    if (element == 0) {
        deleteBody(bodyNumber);
        return;
    }
    const auto [model, body] = currentModelBody(bodyNumber);
    const LoopEntry* loop = body ? liveEntry(body->loops, element) : nullptr;
    if (!loop)
        return;
    const int position = body->shellOfLoop(element);
    std::vector<TopoDS_Shape> shapes = shellShapes(*body);
    if (loop->cls == kWireLoop && !loop->boundary) {
        shapes.erase(shapes.begin() + position);
    } else if (loop->isFace()) {
        // The shell without the face is an open sheet; a shell left without faces goes.
        BRep_Builder builder;
        TopoDS_Shell sheet;
        builder.MakeShell(sheet);
        int faces = 0;
        // IsSame ignores orientation, so the face is recognised whichever way it is met. A block
        // of six faces becomes a sheet of five; a shell whose only face this was counts 0 and is
        // removed.
        for (TopExp_Explorer f(shapes[position], TopAbs_FACE); f.More(); f.Next()) {
            if (!f.Current().IsSame(loop->face)) {
                builder.Add(sheet, f.Current());
                ++faces;
            }
        }
        if (faces > 0)
            shapes[position] = sheet;
        else
            shapes.erase(shapes.begin() + position);
    } else {
        raiseError(kErrWrongKind);
        return;
    }
    replaceShells(*model, bodyNumber, shapes, nullptr);
} catch (...) {
    kit::failed();
}

// Renumbers loops, edges and vertices without gaps, then carries the new numbers into whatever
// refers to them: the shells, the role members and the change flags. Numbers a caller kept from
// before no longer hold, which the kReset note records.
void prCompact(int bodyNumber)
try {
    Model* model = currentModelBody(bodyNumber).model;
    if (!model)
        return;
    Body& body = editBody(*model, bodyNumber);
    const std::vector<int> loops = compactTable(body.loops);
    const std::vector<int> edges = compactTable(body.edges);
    const std::vector<int> vertices = compactTable(body.vertices);
    std::vector<Shell> shells(body.shells.begin(), body.shells.end());
    // A shell goes by the number of one of its loops, so the loop table's renumbering applies to
    // it too.
    for (Shell& shell : shells)
        shell.number = loops[shell.number];
    // Body::shellPosition searches by halving and finds shells only while they stand in increasing
    // number.
    std::sort(shells.begin(), shells.end(), [](const Shell& a, const Shell& b) { return a.number < b.number; });
    body.shells = PersistentVector<Shell>(std::move(shells));
    for (size_t m = 0; m < body.roleMembers.size(); ++m) {
        std::vector<int>& member = body.roleMembers.edit(m);
        // Members are stored flat as pairs of kind and number. If loops 2 and 5 were the live
        // ones, the pair with loop 5 now names 2, and one with the dead loop 3 names 0.
        for (size_t i = 0; i + 1 < member.size(); i += 2) {
            const int kind = member[i];
            int& number = member[i + 1];
            const std::vector<int>* renumber =
                kind == kLoopKind ? &loops : kind == kEdgeKind ? &edges : kind == kVertexKind ? &vertices : nullptr;
            // Members of other kinds, and numbers outside the table, stay as they are.
            if (renumber && number >= 0 && number < static_cast<int>(renumber->size()))
                number = (*renumber)[number];
        }
    }
    BodyFlags& flags = bodyFlags(*model, bodyNumber);
    flagLive(flags.loops, body.loops.highest());
    flagLive(flags.edges, body.edges.highest());
    flagLive(flags.vertices, body.vertices.highest());
    noteBody(*model, bodyNumber, kReset);
} catch (...) {
    kit::failed();
}

// Moves one shell, or all of them for element 0, from the source body to the target. The shapes
// themselves are handed over, not copied, and the last number is reported back.
void prAdd(int target, int source, int* newNumber, int* element)
try {
    if (!given(newNumber, element))
        return;
    // Read before *newNumber is cleared, so a caller may pass the same variable for both.
    const int shell = *element;
    *newNumber = 0;
    const auto [model, from] = currentModelBody(source);
    std::vector<int> positions;
    if (!from || !liveBody(*model, target) || !shellPositions(*from, shell, positions))
        return;
    // Within one body there is nothing to move; the shell's present number is the answer, or that
    // of the last shell for 0.
    if (target == source) {
        if (!positions.empty())
            *newNumber = from->shells[positions.back()].number;
        return;
    }
    // The positions refer to the source as it is now. This version is kept because the steps below
    // change the model and still need its shapes.
    const std::shared_ptr<const Body> before = model->content.bodies[source - 1].shared();
    std::vector<TopoDS_Shape> shapes = shellShapes(*model->content.bodies[target - 1]);
    for (int position : positions)
        shapes.push_back(before->shells[position].shape);
    // The target takes the shells in before the source gives them up.
    const std::vector<int> numbers = replaceShells(*model, target, shapes, nullptr, {before.get()});
    replaceShells(*model, source, shellShapesWithout(*before, {positions.begin(), positions.end()}), nullptr);
    if (!numbers.empty())
        *newNumber = numbers.back();
} catch (...) {
    kit::failed();
}

// Copies one shell in place, through the identity transformation; the target may be the source
// body itself. The number is read before *copy is cleared, so both may be one variable.
void prDuplicate(int sourceBody, int targetBody, int* shell, int* copy)
try {
    if (!given(shell, copy))
        return;
    const int original = *shell;
    *copy = 0;
    const auto [model, source] = currentModelBody(sourceBody);
    if (!source || !liveBody(*model, targetBody))
        return;
    const int position = liveShell(*source, original);
    if (position < 0)
        return;
    const std::vector<int> copies = copyShells(*model, sourceBody, {position}, targetBody, gp_Trsf());
    if (!copies.empty())
        *copy = copies.front();
} catch (...) {
    kit::failed();
}

// Copies a shell, or the whole body for shell 0, into the current body, shifted by the offset. For
// one shell the array holds the target body and the copy's number; for a whole body it holds the
// target, the face loops of the copies and a closing 0. A block copied into body 4 thus gives
// eight entries: 4, six loops, 0.
int* gmCopyBody(int bodyNumber, int shell, double offset[3])
try {
    if (!given(offset))
        return nullptr;
    const auto [model, body] = currentModelBody(bodyNumber);
    // Without a source body the target stays 0, so the model is not used before it is known to be
    // there.
    const int target = body ? liveCurrentBody(*model) : 0;
    std::vector<int> positions;
    if (!target || !shellPositions(*body, shell, positions))
        return nullptr;
    gp_Trsf move;
    move.SetTranslation(inputVector(offset));
    const std::vector<int> copies = copyShells(*model, bodyNumber, positions, target, move);

    // Reported only for a whole body, and after copyShells has reported the single loops.
    if (shell == 0 && state().bodyCopied)
        state().bodyCopied(kBodyCopyOperation, bodyNumber, 0, kBodyKind, target, 0, kBodyKind);
    std::vector<int> record{target};
    if (shell != 0) {
        record.push_back(copies.empty() ? 0 : copies.front());
    } else {
        const Body& result = *model->content.bodies[target - 1];
        for (int copyShell : copies) {
            // A shell's number is also a loop number, so shellOfLoop finds the copy's position
            // from it.
            const int copyPosition = result.shellOfLoop(copyShell);
            for (int loop : result.shellLoops(copyPosition)) {
                if (result.loops.at(loop).isFace())
                    record.push_back(loop);
            }
        }
        record.push_back(0);
    }
    return kitArray(record, nullptr);
} catch (...) {
    return kit::failed(nullptr);
}

void prMove(int body, int shell, double v[3])
try {
    moveShell(body, shell, v);
} catch (...) {
    kit::failed();
}

void gmMoveBody(int body, int element, double v[3])
try {
    moveShell(body, element, v);
} catch (...) {
    kit::failed();
}

// The edge stays where it is. A shifted copy with its own geometry joins the body as a new wire
// behind the existing shells.
void gmMoveEdge(int bodyNumber, int edge, double v[3], int zero)
try {
    if (!given(v))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    const EdgeEntry* entry = body ? liveEntry(body->edges, edge) : nullptr;
    if (!entry)
        return;
    gp_Trsf move;
    move.SetTranslation(inputVector(v));
    BRepBuilderAPI_Transform copier(entry->edge, move, Standard_True);
    BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    builder.Add(wire, copier.Shape());
    std::vector<TopoDS_Shape> shapes = shellShapes(*body);
    shapes.push_back(wire);
    replaceShells(*model, bodyNumber, shapes, nullptr);
} catch (...) {
    kit::failed();
}

void prNegate(int bodyNumber, int shell)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    const int position = body ? liveShell(*body, shell) : -1;
    if (position < 0)
        return;
    std::vector<TopoDS_Shape> shapes = shellShapes(*body);
    // Only the orientation flag of this handle flips, not the geometry, so a second call restores
    // the shell. gmIsShNegate reads the same flag.
    shapes[position].Reverse();
    replaceShells(*model, bodyNumber, shapes, nullptr);
} catch (...) {
    kit::failed();
}

// A shell that can't be found also gives 0, so 0 alone doesn't prove that the shell exists.
int gmIsShNegate(int bodyNumber, int shell, int flag)
try {
    const Body* body = liveBody(bodyNumber);
    const int position = body ? liveShell(*body, shell) : -1;
    return position >= 0 && body->shells[position].shape.Orientation() == TopAbs_REVERSED ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

void gmDelShell(int bodyNumber, const int* shellsOrLoops, int n, int flag)
try {
    if (!listGiven(shellsOrLoops, n))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    // Positions are collected first and the shells removed in one go. One bad number ends the call
    // with the body unchanged, and two loops of the same shell count once.
    std::set<int> doomed;
    for (int i = 0; i < n; ++i) {
        const int position = liveShell(*body, shellsOrLoops[i]);
        if (position < 0)
            return;
        doomed.insert(position);
    }
    replaceShells(*model, bodyNumber, shellShapesWithout(*body, doomed), nullptr);
} catch (...) {
    kit::failed();
}

}  // extern "C"
