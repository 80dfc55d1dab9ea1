// Keeping the pieces of surface shells: each operand's copy divided by the other, the pieces that repeat a face of
// the boolean's result dropped and the rest glued into sheets again.
#include "SurfacePieces.h"

#include <cmath>
#include <span>
#include <vector>

#include "ShellBooleans.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitModel.h"

namespace {

struct LoopShape {
    int edges = 0;
    double centre[3] = {};
    double box[6] = {};
};

LoopShape ShapeOf(int body, int loop)
{
    LoopShape shape;
    shape.edges = rbLEdgeNum(body, loop);
    raLCenter(body, loop, shape.centre);
    raLBoundBox(body, loop, shape.box);
    return shape;
}

bool Coincide(const LoopShape& x, const LoopShape& y)
{
    if (x.edges != y.edges)
        return false;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(x.centre[i] - y.centre[i]) > dbEps)
            return false;
    for (int i = 0; i < 6; ++i)
        if (std::fabs(x.box[i] - y.box[i]) > dbEps)
            return false;
    return true;
}

std::span<const int> Listed(const int* items, int count)
{
    return items && count > 0 ? std::span<const int>(items, static_cast<std::size_t>(count)) : std::span<const int>();
}

// The loops of the shell (db_Free'd with the object).
class ShellLoops {
public:
    ShellLoops(int body, int shell) { m_loops = rbShLoop(body, shell, &m_count); }
    ~ShellLoops() { db_Free(m_loops); }
    ShellLoops(const ShellLoops&) = delete;
    ShellLoops& operator=(const ShellLoops&) = delete;
    std::span<const int> Loops() const { return Listed(m_loops, m_count); }

private:
    int* m_loops = nullptr;
    int m_count = 0;
};

// The first loop of a result shell that coincides with the shape; 0 when none does.
int CoincidentResultLoop(const LoopShape& shape, int resultBody, std::span<const int> results)
{
    for (const int result : results) {
        const ShellLoops loops(resultBody, result);
        for (const int loop : loops.Loops())
            if (Coincide(shape, ShapeOf(resultBody, loop)))
                return loop;
    }
    return 0;
}

// Deletes from each piece the first face that coincides with a loop of the result shells, then glues the pieces
// still alive into sheets again.
void ScRemoveCoincidentLoops(int pieceBody, int pieceCount, const int* pieces, int resultBody, int resultCount,
                             const int* resultShells)
{
    const std::span<const int> results = Listed(resultShells, resultCount);
    for (const int piece : Listed(pieces, pieceCount)) {
        const ShellLoops loops(pieceBody, piece);
        for (const int loop : loops.Loops()) {
            if (rbLPCType(pieceBody, loop) != 0 || rbLNGType(pieceBody, loop) == 1)
                continue;
            if (CoincidentResultLoop(ShapeOf(pieceBody, loop), resultBody, results) != 0) {
                moDelBody(pieceBody, loop);
                break;
            }
        }
    }
    std::vector<int> alive;
    for (const int piece : Listed(pieces, pieceCount))
        if (rbLStatus(pieceBody, piece) == 1)
            alive.push_back(piece);
    if (alive.size() < 2)
        return;
    int* glued = nullptr;
    int gluedCount = 0;
    smApprGlueSurf(pieceBody, alive.data(), static_cast<int>(alive.size()), &glued, &gluedCount, dbEps, dbEps, 0, 0);
    db_Free(glued);
}

}  // namespace

int KeepDividedPieces(int bodyA, int copyA, int bodyB, int copyB, int resultCount, const int* resultShells)
{
    int countA = 0, countB = 0;
    int* piecesA = nullptr;
    int* piecesB = nullptr;
    nsDivShell(bodyA, copyA, bodyB, copyB, &countA, &piecesA, &countB, &piecesB);
    if (dbErrPending()) {
        db_Free(piecesA);
        db_Free(piecesB);
        ScTranslateBooleanError();
        return 0;
    }
    ScRemoveCoincidentLoops(bodyA, countA, piecesA, bodyA, resultCount, resultShells);
    ScRemoveCoincidentLoops(bodyB, countB, piecesB, bodyA, resultCount, resultShells);
    db_Free(piecesA);
    db_Free(piecesB);
    return 1;
}
