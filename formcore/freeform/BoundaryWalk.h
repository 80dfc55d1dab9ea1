// The walk that gives a trimmed face its natural boundary back where trimming edges cut it: the face's edges in
// loop order against the closed chain of curves that bounds its whole surface. It works on curve records alone;
// UntrimFace turns its plan into edges.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "KitGeometry.h"

// A curve record owned by the object.
class OwnedCurve {
public:
    OwnedCurve() = default;
    ~OwnedCurve() { cv_FreeCurve(&m_curve); }
    OwnedCurve(OwnedCurve&& other) noexcept : m_curve(other.m_curve) { other.m_curve = dbCurve{}; }
    OwnedCurve& operator=(OwnedCurve&& other) noexcept
    {
        std::swap(m_curve, other.m_curve);
        return *this;
    }
    OwnedCurve(const OwnedCurve&) = delete;
    OwnedCurve& operator=(const OwnedCurve&) = delete;

    dbCurve* get() { return &m_curve; }
    const dbCurve* get() const { return &m_curve; }
    bool empty() const { return m_curve.data == nullptr; }

private:
    dbCurve m_curve{};
};

using WalkPoint = std::array<double, 3>;

// One edge of the face as the loop runs it.
struct WalkEdge {
    int edge = 0;
    WalkPoint start{}, end{};
    bool trimming = false;
    bool picked = true;  // along picked edges only: whether the sequence picked it
};

// One edge of the new boundary: a kept edge, or a piece of the natural boundary.
struct WalkPiece {
    int edge = 0;       // the kept edge; 0 for a piece
    OwnedCurve curve;   // the piece, running with the loop
};

struct WalkPlan {
    enum class Outcome { Done, Failed, PartlyPicked };
    Outcome outcome = Outcome::Failed;
    std::vector<WalkPiece> pieces;  // the new boundary in loop order
    std::vector<int> deleted;       // the trimming edges it replaces
};

// The plan for a face that touches its natural boundary: edges that do not trim stay; each trimming edge, or run of
// trimming edges, is replaced by the natural boundary between where it leaves and where it rejoins it. The chain
// may wrap from its last curve to its first once. pickedOnly: only picked trimming edges are replaced, the others
// stay; a run partly picked gives PartlyPicked. At least one edge must not trim.
WalkPlan WalkBoundary(std::span<const WalkEdge> edges, std::span<const dbCurve> boundary, bool pickedOnly);

// Whether the point lies on the curve within the length tolerance; its parameter there.
bool PointOnCurve(const dbCurve& curve, const WalkPoint& point, double* parameter = nullptr);
