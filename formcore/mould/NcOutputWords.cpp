// The NC program words: $MoldOutLoop writes a loop of a body from the vertex nearest a point, $MoldOutLine an edge
// sequence in its order; both through one writer that projects every edge onto the XY plane.
#include <optional>

#include "CustomCommand.h"
#include "EdgeChain.h"
#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "MouldFile.h"
#include "MouldGeometry.h"
#include "MouldWords.h"
#include "NcProgram.h"
#include "WordArguments.h"

namespace {

// Custom errors: the chain cannot be ordered or an edge not written; a loop of shape 2.
constexpr int kErrNcChain = 3900;
constexpr int kErrNcLoopShape = 3901;

constexpr int kOpenChain = 0;
constexpr int kOtherShape = 2;

// The vertex's position with z set to 0, measured to the point.
double FlatDistance(int body, int vertex, const double point[3])
{
    double position[3];
    rbVPosition(body, vertex, position);
    position[2] = 0.0;
    return clDistPoint(position, point);
}

// An open chain walked from its end nearer the point; nullopt with 3900.
std::optional<EdgeChain> WalkOpenChain(int body, int loop, const EdgeChain& pairs, const double point[3])
{
    int ends[2] = {0, 0};
    int found = 0;
    for (const ChainStep& pair : pairs) {
        if (found == 2)
            break;
        if (rbVEdgeNum(body, pair.exit) == 1 && (found == 0 || ends[0] != pair.exit))
            ends[found++] = pair.exit;
    }
    if (found < 2) {
        FailWith(kErrNcChain);
        return std::nullopt;
    }
    int vertex = FlatDistance(body, ends[1], point) < FlatDistance(body, ends[0], point) ? ends[1] : ends[0];
    EdgeChain chain;
    int previous = 0;
    for (std::size_t step = 0; step < pairs.size() / 2; ++step) {
        int count = 0;
        int* around = rbVEdgeLoop(body, vertex, &count);
        int edge = 0;
        for (int i = 0; around && i < count && !edge; ++i)
            if (around[2 * i + 1] == loop && around[2 * i] != previous)
                edge = around[2 * i];
        db_Free(around);
        if (!edge) {
            FailWith(kErrNcChain);
            return std::nullopt;
        }
        vertex = OtherVertex(body, edge, vertex);
        chain.push_back({edge, vertex});
        previous = edge;
    }
    return chain;
}

// A closed loop from the pair after the one ending nearest the point, once round.
EdgeChain RoundFromNearest(int body, const EdgeChain& pairs, const double point[3])
{
    std::size_t nearest = 0;
    double best = 1e15;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double distance = FlatDistance(body, pairs[i].exit, point);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    EdgeChain chain;
    for (std::size_t k = 1; k <= pairs.size(); ++k)
        chain.push_back(pairs[(nearest + k) % pairs.size()]);
    return chain;
}

// Writes the chain's program to the file as it is made; 3900 when an edge cannot be projected or simplified, 3898
// when the file cannot be written. Either way the file is left as it was.
void WriteChain(const char* path, int mode, int body, const EdgeChain& chain)
{
    bool edgeFailed = false;
    WriteMouldFile(path, [&](const AfxFileWriter& write) {
        NcProgram program(mode != 0, write);
        for (const ChainStep& step : chain) {
            dbCurve curve{};
            rbECurve(body, step.edge, &curve);
            const bool added = !dbErrPending() && program.Add(curve, RunsBackwards(body, step));
            cv_FreeCurve(&curve);
            if (!added) {
                edgeFailed = true;
                return false;
            }
        }
        return program.Flush();
    });
    if (edgeFailed)
        FailWith(kErrNcChain);
}

}  // namespace

// $MoldOutLoop <file> <mode> <loop> <coord>.
int MoldOutLoopWord(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId loop = args.Element(2);
    const double point[3] = {args.Doubles(3)[0], args.Doubles(3)[1], args.Doubles(3)[2]};
    int shape = 0;
    rbLShape(loop.body, loop.entity, &shape);
    if (dbErrPending())
        return 0;
    if (shape == kOtherShape) {
        return FailWith(kErrNcLoopShape);
    }
    const ModeZero mode;
    const EdgeChain exits = LoopExitChain(loop.body, loop.entity);
    if (dbErrPending())
        return 0;
    const std::optional<EdgeChain> chain = shape == kOpenChain
                                               ? WalkOpenChain(loop.body, loop.entity, exits, point)
                                               : RoundFromNearest(loop.body, exits, point);
    if (chain)
        WriteChain(args.Text(0), args.Integer(1), loop.body, *chain);
    return 0;
}

// $MoldOutLine <file> <mode> <edgeseq>.
int MoldOutLineWord(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    int body = 0;
    EdgeSeq sequence{};
    agIDset2Edseq(const_cast<ArgRecord*>(&args.Record(2)), &body, &sequence);
    if (dbErrPending()) {
        rb_FreeEdseq(&sequence);
        return 0;
    }
    const ModeZero mode;
    const EdgeChain chain = ExitChain(body, sequence.pairs, sequence.count);
    rb_FreeEdseq(&sequence);
    WriteChain(args.Text(0), args.Integer(1), body, chain);
    return 0;
}

