/*
 * Scatters sparse random marks, triangle edges or centre points, over a hatch boundary. Horizontal
 * rows at pitch a are clipped to the boundary, and each position along the resulting pieces gets
 * its pattern's random draws. The work is counted before the first draw, so a refusal leaves the
 * marks empty.
 */
#include "2D/StoneTexture.h"

#include "2D/HatchRandom.h"

#include <cmath>

namespace {

bool OneIn(int n) { return HatchRandomDraw() % n == 0; }

void AddTriangle(StoneMarks* pMarks, Geo2dPoint p0, Geo2dPoint p1, Geo2dPoint p2)
{
    pMarks->edges.push_back({p0, p1});
    pMarks->edges.push_back({p1, p2});
    pMarks->edges.push_back({p2, p0});
}

void MarksAt(int pattern, double x, double y, double b, StoneMarks* pMarks)
{
    switch (pattern) {
    case 0:
        if (OneIn(1000)) AddTriangle(pMarks, {x, y, 0}, {x + 2 * b, y, 0}, {x + b, y + b, 0});
        if (OneIn(1000)) AddTriangle(pMarks, {x, y, 0}, {x, y + 3 * b, 0}, {x + 3 * b, y + b, 0});
        // Keeps three draws per position, so removing it would shift the random sequence for the
        // positions that follow.
        HatchRandomDraw();   // the third draw of the pattern adds nothing
        break;
    case 1:
        if (OneIn(500)) {
            pMarks->centres.push_back({x + 2 * b, y + 2 * b, 0});
            pMarks->centres.push_back({x + b, y + b, 0});
        }
        if (OneIn(250)) pMarks->centres.push_back({x + 2 * b, y + 2 * b, 0});
        break;
    case 2:
        if (OneIn(500)) pMarks->centres.push_back({x + 2 * b, y + 2 * b, 0});
        if (OneIn(500)) pMarks->centres.push_back({x + 2 * b, y + 2 * b, 0});
        break;
    default: break;
    }
}

// Positions from x0 at the pitch while below the end.
long long PositionCount(const HatchSegment& piece, double a, double b)
{
    // Stops 4b short of the right end, leaving room for marks, which reach at most 3b from their
    // position. From 0 to 10 with a = 2 and b = 0.5, end is 8 and the count 4: 0, 2, 4 and 6.
    const double end = piece.q.x - 4 * b;
    return piece.p.x < end ? (long long)(std::ceil((end - piece.p.x) / a)) : 0;
}

}   // namespace

StoneTextureResult GenerateStoneTexture(const HatchBoundary& boundary, int pattern, double a, double b,
                                        StoneMarks* pMarks)
{
    *pMarks = {};
    if (!std::isfinite(a) || !(a > 0) || !std::isfinite(b) || !(b > 0)) return StoneTextureResult::refused;
    const double top = boundary.MaxY() - 4 * b;
    const double rows = std::ceil((top - boundary.MinY()) / a);
    // Bounds the clipping loop before it runs. A boundary lower than 4b gives no rows and still
    // returns made, without marks.
    if (rows > double(kStoneMaxPositions)) return StoneTextureResult::refused;

    HatchSegments pieces;
    for (long long i = 0; boundary.MinY() + double(i) * a < top; ++i) {
        const double y = boundary.MinY() + double(i) * a;
        boundary.Clip({{boundary.MinX(), y, 0}, {boundary.MaxX(), y, 0}}, &pieces);
    }
    long long positions = 0;
    for (const HatchSegment& piece : pieces) positions += PositionCount(piece, a, b);
    if (positions > kStoneMaxPositions) return StoneTextureResult::refused;

    for (const HatchSegment& piece : pieces) {
        const long long count = PositionCount(piece, a, b);
        for (long long i = 0; i < count; ++i) MarksAt(pattern, piece.p.x + double(i) * a, piece.p.y, b, pMarks);
    }
    return StoneTextureResult::made;
}
