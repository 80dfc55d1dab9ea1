// Loops from edges and faces glued along edges: picked edges chained, copied and glued into one wire loop ($E2L,
// $E2LC, $E2LD); the faces along picked free edges glued to a face into one face ($glulp1-3).
#include <algorithm>
#include <vector>

#include "ChainedEdgeCopies.h"
#include "CustomCommand.h"
#include "SurfaceWordFamilies.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrEmptyList = 3849;

// The picked edges with duplicates removed; empty (with 3849) when none is left or the arguments failed.
std::vector<dbElemId> PickedEdges(int inputCount, void* records)
{
    agDelDupElm(&static_cast<ArgRecord*>(records)[0]);
    const WordArguments args(inputCount, records);
    std::vector<dbElemId> edges = ElementItems(args, 0);
    if (edges.empty()) {
        dbErrCode = CustomErrorWord(kErrEmptyList);
        return {};
    }
    if (dbErrPending())
        return {};
    return edges;
}

// Glues the copies' wires in chain order into one loop; 0 on a kit error.
int GlueCopies(const ChainedCopies& copies)
{
    const std::vector<int> loops = CopyLoops(copies);
    int loop = loops.front();
    for (std::size_t i = 1; i < loops.size(); ++i) {
        int glued = 0;
        gmGlueTwoCvShell(copies.body, loop, loops[i], &glued);
        if (dbErrPending())
            return 0;
        loop = glued;
    }
    return loop;
}

// The loop glued from the chained copies of the edges; 0 on failure.
int LoopOfEdges(const std::vector<dbElemId>& edges, int mode, bool mustClose, ChainedCopies& copies)
{
    if (!ChainAndCopyEdges(edges, mode != 0, mustClose, copies))
        return 0;
    return GlueCopies(copies);
}

int ReturnLoop(int body, int loop)
{
    int handle = 0;
    agRetMLoop(&handle, rbMCurrent(), body, loop);
    return handle;
}

// $E2L: the picked edges, the mode (1: into their own body); the new wire loop.
int EdgesToLoop(int inputCount, void* records)
{
    const std::vector<dbElemId> edges = PickedEdges(inputCount, records);
    if (edges.empty())
        return 0;
    ChainedCopies copies;
    const int loop = LoopOfEdges(edges, WordArguments(inputCount, records).Integer(1), false, copies);
    return loop ? ReturnLoop(copies.body, loop) : 0;
}

bool IsWireLoop(int body, int loop)
{
    return rbLNGType(body, loop) == 1;
}

// The number of (edge, vertex) steps round the loop: an open wire's cycle runs each edge twice.
int LoopSteps(int body, int loop)
{
    int count = 0;
    db_Free(rbLEdgeVertex(body, loop, &count));
    return count;
}

// The closed wire loop that the picked edges make up exactly, each with that loop on one side and a face or the
// same loop (a closed wire's cycle) on the other; 0 for none.
int ExistingClosedLoop(const std::vector<dbElemId>& edges)
{
    const dbElemId& first = edges.front();
    int a = 0, b = 0;
    rbELoop(first.body, first.entity, &a, &b);
    const bool aWire = IsWireLoop(first.body, a), bWire = IsWireLoop(first.body, b);
    if (aWire == bWire && a != b)
        return 0;
    const int loop = aWire ? a : b;
    if (!IsWireLoop(first.body, loop) || rbLEdgeNum(first.body, loop) != int(edges.size()) ||
        LoopSteps(first.body, loop) != int(edges.size()))
        return 0;
    for (const dbElemId& edge : edges) {
        if (edge.model != first.model || edge.body != first.body)
            return 0;
        rbELoop(edge.body, edge.entity, &a, &b);
        const int other = a == loop ? b : b == loop ? a : 0;
        if (!other || (other != loop && IsWireLoop(edge.body, other)))
            return 0;
    }
    return loop;
}

// $E2LC: as $E2L for a closed chain; edges that make up an existing closed loop give that loop.
int EdgesToClosedLoop(int inputCount, void* records)
{
    const std::vector<dbElemId> edges = PickedEdges(inputCount, records);
    if (edges.size() < 2)
        return 0;
    if (const int existing = ExistingClosedLoop(edges))
        return ReturnLoop(edges.front().body, existing);
    ChainedCopies copies;
    const int loop = LoopOfEdges(edges, WordArguments(inputCount, records).Integer(1), true, copies);
    return loop ? ReturnLoop(copies.body, loop) : 0;
}

// $E2LD: as $E2L; the picked free wire edges are deleted afterwards.
int EdgesToLoopDeletingThem(int inputCount, void* records)
{
    const std::vector<dbElemId> edges = PickedEdges(inputCount, records);
    if (edges.empty())
        return 0;
    ChainedCopies copies;
    const int loop = LoopOfEdges(edges, WordArguments(inputCount, records).Integer(1), false, copies);
    if (!loop)
        return 0;
    for (const dbElemId& pick : copies.chain) {
        int a = 0, b = 0;
        rbELoop(pick.body, pick.entity, &a, &b);
        if (!IsWireLoop(pick.body, a) || !IsWireLoop(pick.body, b))
            continue;
        moKillEdge(pick.body, pick.entity);
        if (dbErrPending())
            break;
    }
    return ReturnLoop(copies.body, loop);
}

int ReturnGlued(bool glued, const GluedFace& face)
{
    if (!glued || face.face <= 0)
        return 0;
    int handle = 0;
    agRetMLoop(&handle, face.model, face.body, face.face);
    return handle;
}

// $glulp1: the picked edges, the face, the mode (1 glues); the glued face.
int GlueToLoop(int inputCount, void* records)
{
    const std::vector<dbElemId> edges = PickedEdges(inputCount, records);
    if (edges.empty())
        return 0;
    const WordArguments args(inputCount, records);
    GluedFace face;
    return ReturnGlued(GlueEdgeFaces(edges, args.Element(1), args.Integer(2), face), face);
}

// The edge-with-vertex items of an edge sequence record.
std::vector<dbElemId> SequenceItems(const ArgRecord& sequence)
{
    std::vector<dbElemId> items;
    for (int i = 0; i < sequence.count && sequence.value; ++i)
        items.push_back(*static_cast<const dbElemId*>(static_cast<void* const*>(sequence.value)[i]));
    return items;
}

// $glulp2: the picked edges, an edge sequence whose first edge's first loop is the face, the mode; the glued face.
int GlueToSequenceFace(int inputCount, void* records)
{
    const std::vector<dbElemId> edges = PickedEdges(inputCount, records);
    if (edges.empty())
        return 0;
    const WordArguments args(inputCount, records);
    const std::vector<dbElemId> sequence = SequenceItems(args.Record(1));
    if (sequence.empty())
        return 0;
    int first = 0, second = 0;
    rbELoop(sequence.front().body, sequence.front().entity, &first, &second);
    const dbElemId face{0, rbMCurrent(), sequence.front().body, first, 0};
    GluedFace glued;
    return ReturnGlued(GlueEdgeFaces(edges, face, args.Integer(2), glued), glued);
}

// $glulp3: the picked edges, edge sequences whose faces are glued with the faces along the edges, the mode.
int GlueToSequencesFaces(int inputCount, void* records)
{
    const std::vector<dbElemId> edges = PickedEdges(inputCount, records);
    if (edges.empty())
        return 0;
    const WordArguments args(inputCount, records);
    std::vector<int> faces;
    int body = edges.front().body;
    for (void* item : args.Items(1))
        for (const dbElemId& edge : SequenceItems(*static_cast<const ArgRecord*>(item))) {
            body = edge.body;
            int sides[2] = {};
            rbELoop(edge.body, edge.entity, &sides[0], &sides[1]);
            for (const int side : sides)
                if (side && !IsWireLoop(edge.body, side) && std::find(faces.begin(), faces.end(), side) == faces.end())
                    faces.push_back(side);
        }
    const int mode = faces.empty() ? 0 : args.Integer(2);
    GluedFace glued;
    const bool done =
        GlueEdgeFacesToLoops(edges, rbMCurrent(), body, faces.empty() ? 0 : faces.front(), faces, mode, glued);
    return ReturnGlued(done, glued);
}

constexpr WordCallback kCallbacks[] = {
    {"$E2L", EdgesToLoop},
    {"$E2LC", EdgesToClosedLoop},
    {"$E2LD", EdgesToLoopDeletingThem},
    {"$glulp1", GlueToLoop},
    {"$glulp2", GlueToSequenceFace},
    {"$glulp3", GlueToSequencesFaces},
};

}  // namespace

std::span<const WordCallback> LoopWordCallbacks()
{
    return kCallbacks;
}
