// The joints of a radial surface: overlapping bands trimmed where their offset edges cross, then each joint closed
// by extending both bands and trimming the extensions against each other, by a blend curve, or by a ruled
// triangle; finally every face glued into one.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CustomCommand.h"
#include "EdgeCurve.h"
#include "KitLists.h"
#include "RadialSheet.h"
#include "SurfaceBodies.h"

#include "KernelTolerance.h"
#include "KitEdits.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

constexpr int kErrOverlapTrim = 3855;
constexpr int kErrExtend = 3856;
constexpr int kErrExtensionTrim = 3857;
constexpr int kErrTangent = 3858;
constexpr int kErrBlend = 3859;
constexpr int kErrRuled = 3860;
constexpr int kBoundary = 2;
constexpr int kBareFace = 3;
constexpr int kSurfaceFace = 4;
constexpr int kPlane = 16;
constexpr int kFirstQuadric = 32;
constexpr int kLastQuadric = 64;
constexpr int kLine = 16;
constexpr int kArc = 32;
constexpr int kBothWithinEnds = 3;
constexpr int kWhole = 0;
constexpr int kFreeFormPlane = 80;
constexpr int kFreeFormQuadric = 96;

bool Coincide(const Position& a, const Position& b)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > dbEps)
            return false;
    return true;
}

// Crossing parameters of two curves, freed with the object; result as crCurveCurve gives it.
struct Crossings {
    ParamList onA{}, onB{};
    int result = 0;

    Crossings(const dbCurve* a, const dbCurve* b, int mode)
    {
        result = crCurveCurve(a, b, &onA, &onB, mode);
        if (dbErrPending())
            dbErrCode = 0, result = 0;
    }
    ~Crossings()
    {
        cr_FreeCvParam(&onA);
        cr_FreeCvParam(&onB);
    }
    Crossings(const Crossings&) = delete;
    Crossings& operator=(const Crossings&) = delete;
};

// A straight line record between two points.
class LineRecord {
public:
    LineRecord(const Position& from, const Position& to)
    {
        cv_MallocCurve(&m_curve, dbCurveLine);
        auto& line = *static_cast<dbCvLine*>(m_curve.data);
        std::copy(from.begin(), from.end(), line.start);
        std::copy(to.begin(), to.end(), line.end);
    }
    ~LineRecord() { cv_FreeCurve(&m_curve); }
    LineRecord(const LineRecord&) = delete;
    LineRecord& operator=(const LineRecord&) = delete;
    dbCurve* Get() { return &m_curve; }

private:
    dbCurve m_curve{};
};

// The other edge at a vertex that joins exactly two edges; 0 otherwise.
int OtherEdgeAt(int body, int vertex, int edge)
{
    const std::vector<int> edges = EdgesAt(body, vertex);
    if (edges.size() != 2)
        return 0;
    return edges[0] == edge ? edges[1] : edges[1] == edge ? edges[0] : 0;
}

// The vertex on the curve's crossing at parameter t: an end near 0 or 1, else a new vertex there; 0 on failure.
int VertexAt(int body, int edge, double t)
{
    int first = 0, second = 0;
    rbEVertex(body, edge, &first, &second);
    if (t < dbEps)
        return first;
    if (std::fabs(t - 1) <= dbEps)
        return second;
    int made = 0;
    moMakeVertex(body, edge, t, &made);
    return dbErrPending() ? 0 : made;
}

// The body's live faces.
std::vector<int> LiveFaces(int body)
{
    std::vector<int> faces;
    for (int l = 1; l <= rbBLoopNumber(body); ++l)
        if (rbLStatus(body, l) == 1 && rbLGCType(body, l) >= kBareFace)
            faces.push_back(l);
    return faces;
}

bool FaceHasEdge(int body, int face, int edge)
{
    const std::vector<int> edges = LoopEdgesOnce(body, face);
    return std::find(edges.begin(), edges.end(), edge) != edges.end();
}

// One face of a pair to trim: its edge from the shared corner toward the crossing (the side), that corner, and the
// edge whose piece stays.
struct TrimSide {
    int face;
    int side;
    int shared;
    int kept;
};

// The edge of the face at the side's far end other than the side: the edge that reaches the crossing.
int OuterEdge(int body, const TrimSide& side)
{
    const int far = OtherVertex(body, side.side, side.shared);
    for (const int edge : LoopEdgesOnce(body, side.face)) {
        int a = 0, b = 0;
        rbEVertex(body, edge, &a, &b);
        if (edge != side.side && (a == far || b == far))
            return edge;
    }
    return 0;
}

// Cuts two faces whose outer edges cross along the line from the shared corner to the crossing, and takes away
// the pieces that do not hold the kept edges. The faces are found again as the pieces that stay.
bool TrimAtCrossing(int body, TrimSide& p, TrimSide& q)
{
    const int outerP = OuterEdge(body, p), outerQ = OuterEdge(body, q);
    if (!outerP || !outerQ)
        return false;
    double tP = 0, tQ = 0;
    {
        const EdgeCurve curveP(body, outerP), curveQ(body, outerQ);
        const Crossings crossing(curveP.Get(), curveQ.Get(), kBothWithinEnds);
        if (crossing.result != 1 || crossing.onA.count != 1 || crossing.onB.count != 1)
            return false;
        tP = crossing.onA.params[0];
        tQ = crossing.onB.params[0];
    }
    const int vertexP = VertexAt(body, outerP, tP);
    const int vertexQ = vertexP ? VertexAt(body, outerQ, tQ) : 0;
    if (!vertexQ)
        return false;
    const std::vector<int> before = LiveFaces(body);
    gmDivFace2Vert(body, p.face, p.shared, vertexP);
    if (!dbErrPending())
        gmDivFace2Vert(body, q.face, q.shared, vertexQ);
    if (dbErrPending())
        return false;
    std::vector<int> pieces;
    for (const int face : LiveFaces(body))
        if (face == p.face || face == q.face || std::find(before.begin(), before.end(), face) == before.end())
            pieces.push_back(face);
    for (TrimSide* trimmed : {&p, &q}) {
        trimmed->face = 0;
        for (const int piece : pieces)
            if (FaceHasEdge(body, piece, trimmed->kept))
                trimmed->face = piece;
    }
    if (!p.face || !q.face)
        return false;
    for (const int piece : pieces)
        if (piece != p.face && piece != q.face) {
            gmDelFace(body, piece);
            if (dbErrPending())
                return false;
        }
    return true;
}

class JointCloser {
public:
    JointCloser(RadialSheet& sheet, JointMethod method) : m_sheet(sheet), m_method(method), m_body(sheet.body) {}

    int Run()
    {
        const int n = int(m_sheet.chain.size());
        if (n == 1)
            return FaceBeside(m_body, m_sheet.chain[0].edge);
        m_sheet.faces.clear();
        for (const EdgeStart& link : m_sheet.chain)
            m_sheet.faces.push_back(FaceBeside(m_body, link.edge));

        m_error = kErrOverlapTrim;
        for (int i = 1; i < n; ++i)
            if (!TrimOverlap(i - 1, i))
                return Fail();
        if (Closed() && !TrimOverlap(n - 1, 0))
            return Fail();

        m_edgesBefore = rbBEdgeNumber(m_body);
        for (int i = 1; i < n; ++i)
            if (!CloseJoint(i - 1, i))
                return Fail();
        if (Closed() && !CloseJoint(n - 1, 0))
            return Fail();

        m_error = 0;
        const int glued = GlueIntoOneFace(m_body, m_sheet.faces);
        if (!glued)
            return Fail();
        if (m_method == JointMethod::TangentExtension && !RefineExtensions()) {
            m_error = kErrTangent;
            return Fail();
        }
        return rbLStatus(m_body, glued) == 1 ? glued : 0;
    }

private:
    int Fail()
    {
        if (m_error)
            dbErrCode = CustomErrorWord(m_error);
        return 0;
    }

    // The chain closes when its last edge ends where its first starts.
    bool Closed() const
    {
        const EdgeStart& last = m_sheet.chain.back();
        return Coincide(VertexPosition(m_body, OtherVertex(m_body, last.edge, last.vertex)),
                        VertexPosition(m_body, m_sheet.chain.front().vertex));
    }

    Position EndOfOffset(int band) const
    {
        const EdgeStart& offset = m_sheet.offsets[band];
        return VertexPosition(m_body, OtherVertex(m_body, offset.edge, offset.vertex));
    }

    // The vertex of band b's chain edge at the joint with band b + 1 (its end) or b - 1 (its start).
    int ChainVertexAt(int band, bool atEnd) const
    {
        const EdgeStart& link = m_sheet.chain[band];
        return atEnd ? OtherVertex(m_body, link.edge, link.vertex) : link.vertex;
    }

    // The band's edge that leaves the chain vertex other than the chain edge.
    int SideOf(int band, int chainVertex) const
    {
        return OtherEdgeAt(m_body, chainVertex, m_sheet.chain[band].edge);
    }

    bool TrimOverlap(int before, int after)
    {
        const EdgeStart a = m_sheet.offsets[before], b = m_sheet.offsets[after];
        {
            const EdgeCurve ca(m_body, a.edge), cb(m_body, b.edge);
            const Crossings crossing(ca.Get(), cb.Get(), kBothWithinEnds);
            if (crossing.result != 1)
                return true;
        }
        double a0[3], a1[3], b0[3], b1[3];
        raEVertexPosition(m_body, a.edge, a0, a1);
        raEVertexPosition(m_body, b.edge, b0, b1);
        for (const double* x : {a0, a1})
            for (const double* y : {b0, b1})
                if (Coincide({x[0], x[1], x[2]}, {y[0], y[1], y[2]}))
                    return true;
        const int jointBefore = ChainVertexAt(before, true), jointAfter = ChainVertexAt(after, false);
        TrimSide p{m_sheet.faces[before], SideOf(before, jointBefore), jointBefore, m_sheet.chain[before].edge};
        TrimSide q{m_sheet.faces[after], SideOf(after, jointAfter), jointAfter, m_sheet.chain[after].edge};
        if (!p.side || !q.side || !TrimAtCrossing(m_body, p, q))
            return false;
        m_sheet.faces[before] = p.face;
        m_sheet.faces[after] = q.face;
        return RenewOffset(before) && RenewOffset(after);
    }

    // The edge bounding the band opposite the chain: along the side edge from the chain's start to its far
    // vertex, then the other edge there.
    bool RenewOffset(int band)
    {
        const EdgeStart& link = m_sheet.chain[band];
        const int side = SideOf(band, link.vertex);
        const int far = side ? OtherVertex(m_body, side, link.vertex) : 0;
        const int offset = far ? OtherEdgeAt(m_body, far, side) : 0;
        if (!offset)
            return false;
        m_sheet.offsets[band] = {offset, far};
        return true;
    }

    bool CloseJoint(int before, int after)
    {
        const Position a = EndOfOffset(before);
        const Position b = VertexPosition(m_body, m_sheet.offsets[after].vertex);
        const Position j = VertexPosition(m_body, m_sheet.chain[after].vertex);
        if (Coincide(a, b) || clIsLine(a.data(), b.data(), j.data()) == 1)
            return true;
        switch (m_method) {
        case JointMethod::Extension:
        case JointMethod::TangentExtension:
            return ExtendJoint(before, after);
        case JointMethod::Blend:
            m_error = kErrBlend;
            return BlendJoint(before, after, a, b, j);
        case JointMethod::Ruled:
            m_error = kErrRuled;
            return RuledJoint(a, b, j);
        }
        return false;
    }

    // A face closing the wire that runs from the vertex at A through B to J and back to A.
    bool CloseTriangleFrom(int loop, int vertexA, int vertexB, const Position& b, const Position& j, const Position& a)
    {
        LineRecord toJ(b, j), back(j, a);
        int edge = 0, vertexJ = 0;
        prMev(m_body, &edge, &vertexJ, vertexB, loop, toJ.Get());
        if (dbErrPending())
            return false;
        int face = 0;
        prMel(m_body, &edge, &face, vertexJ, vertexA, loop, back.Get());
        if (dbErrPending() || !face)
            return false;
        m_sheet.faces.push_back(face);
        return true;
    }

    bool RuledJoint(const Position& a, const Position& b, const Position& j)
    {
        LineRecord across(a, b);
        int edge = 0, vertexA = 0, vertexB = 0, loop = 0;
        prMevvl(m_body, &edge, &vertexA, &vertexB, &loop, across.Get());
        if (dbErrPending())
            return false;
        return CloseTriangleFrom(loop, vertexA, vertexB, b, j, a);
    }

    // The copy's vertex at the position.
    int CopyVertexAt(int copy, const Position& at) const
    {
        int first = 0, second = 0;
        rbEVertex(m_body, copy, &first, &second);
        return Coincide(VertexPosition(m_body, first), at) ? first : second;
    }

    int CopyOf(int edge)
    {
        int loop = 0;
        smCopyEdge(m_body, edge, m_body, &loop);
        if (dbErrPending())
            return 0;
        const std::vector<int> edges = LoopEdgesOnce(m_body, loop);
        return edges.empty() ? 0 : edges.front();
    }

    bool BlendJoint(int before, int after, const Position& a, const Position& b, const Position& j)
    {
        const int copyA = CopyOf(m_sheet.offsets[before].edge);
        const int copyB = copyA ? CopyOf(m_sheet.offsets[after].edge) : 0;
        if (!copyB)
            return false;
        int blend = 0;
        smBlendCvEdgeEdge(m_body, copyA, CopyVertexAt(copyA, a), copyB, CopyVertexAt(copyB, b), 1, &blend);
        if (dbErrPending())
            return false;
        moKillEdge(m_body, copyA);
        moKillEdge(m_body, copyB);
        if (dbErrPending())
            return false;
        int loop = 0, unused = 0;
        rbELoop(m_body, blend, &loop, &unused);
        return CloseTriangleFrom(loop, CopyVertexAt(blend, a), CopyVertexAt(blend, b), b, j, a);
    }

    // How far a band's offset curve must be extended to reach the other's: from where their whole lines or circles
    // cross; 2L where that cannot be told.
    double ExtensionLength(const EdgeCurve& curve, const ParamList& params) const
    {
        double largest = 0;
        for (int i = 0; i < params.count; ++i) {
            double p = params.params[i];
            if (p < dbEps)
                p -= 1;
            if (curve.Kind() == kArc && std::fabs(p) > 2)
                continue;
            largest = std::max(largest, std::fabs(p));
        }
        double length = 0;
        if (largest > 0.9)
            cvCurveLen(curve.Get(), 0, largest - 0.9, &length);
        return length < dbEps ? 2 * m_sheet.length : length;
    }

    // Gives the face beside the side edge a surface the extension can continue.
    bool PrepareForExtension(int face)
    {
        const int kind = rbLGCType(m_body, face);
        int flag = 0;
        if (kind == kBareFace)
            smAddSfLoop(m_body, face);
        else if (kind == kSurfaceFace && rbLType(m_body, face) == kPlane)
            moConvPlane(m_body, face, kFreeFormPlane, &flag);
        else if (kind == kSurfaceFace && rbLType(m_body, face) >= kFirstQuadric &&
                 rbLType(m_body, face) <= kLastQuadric)
            moConvQuad(m_body, face, kFreeFormQuadric, &flag);
        return !dbErrPending();
    }

    // Extends the face beside the side edge across it by the length; the new face, 0 on failure.
    int ExtendAcross(int side, int atVertex, double length)
    {
        if (!PrepareForExtension(FaceBeside(m_body, side)))
            return 0;
        int pair[2] = {side, atVertex};
        EdgeSeq edges{1, pair};
        EdgeSeqTable made{};
        smExtSfLength(m_body, &edges, 1, length, &made);
        int face = 0;
        if (!dbErrPending() && made.count >= 3 && made.sequences[2].count > 0)
            face = FaceBeside(m_body, made.sequences[2].pairs[0]);
        rb_FreeEstab(&made);
        return face;
    }

    bool ExtendJoint(int before, int after)
    {
        m_error = kErrExtend;
        double lengthBefore = 2 * m_sheet.length, lengthAfter = 2 * m_sheet.length;
        {
            const EdgeCurve c1(m_body, m_sheet.offsets[before].edge), c2(m_body, m_sheet.offsets[after].edge);
            const bool straightOrRound = c1.Kind() == kLine || c1.Kind() == kArc || c2.Kind() == kLine ||
                                         c2.Kind() == kArc;
            if (straightOrRound) {
                const Crossings crossing(c1.Get(), c2.Get(), kWhole);
                if (crossing.result == 1) {
                    lengthBefore = ExtensionLength(c1, crossing.onA);
                    lengthAfter = ExtensionLength(c2, crossing.onB);
                }
            }
        }
        const int jointBefore = ChainVertexAt(before, true), jointAfter = ChainVertexAt(after, false);
        const int sideBefore = SideOf(before, jointBefore), sideAfter = SideOf(after, jointAfter);
        if (!sideBefore || !sideAfter)
            return false;
        const int extendedBefore = ExtendAcross(sideBefore, jointBefore, lengthBefore);
        const int extendedAfter = extendedBefore ? ExtendAcross(sideAfter, jointAfter, lengthAfter) : 0;
        if (!extendedAfter)
            return false;

        m_error = kErrExtensionTrim;
        TrimSide p{extendedBefore, sideBefore, jointBefore, sideBefore};
        TrimSide q{extendedAfter, sideAfter, jointAfter, sideAfter};
        if (!TrimAtCrossing(m_body, p, q))
            return false;
        m_sheet.faces.push_back(p.face);
        m_sheet.faces.push_back(q.face);
        m_extensions.push_back({p.face, q.face});
        return true;
    }

    // Every edge made for the joints between two faces of one extension pair is made tangent-continuous.
    bool RefineExtensions()
    {
        for (int edge = m_edgesBefore + 1; edge <= rbBEdgeNumber(m_body); ++edge) {
            if (rbEStatus(m_body, edge) != 1)
                continue;
            int a = 0, b = 0;
            rbELoop(m_body, edge, &a, &b);
            const bool neighbours = std::any_of(m_extensions.begin(), m_extensions.end(), [&](const auto& pair) {
                return (pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a);
            });
            if (!neighbours)
                continue;
            smRfnLpG0ToG1(m_body, edge);
            if (dbErrPending())
                return false;
        }
        return true;
    }

    RadialSheet& m_sheet;
    JointMethod m_method;
    int m_body;
    int m_edgesBefore = 0;
    int m_error = 0;
    std::vector<std::array<int, 2>> m_extensions;
};

}  // namespace

int CloseJointsAndGlue(RadialSheet& sheet, JointMethod method)
{
    return JointCloser(sheet, method).Run();
}

Position VertexPosition(int body, int vertex)
{
    Position p{};
    rbVPosition(body, vertex, p.data());
    return p;
}

int FaceBeside(int body, int edge)
{
    int a = 0, b = 0;
    rbELoop(body, edge, &a, &b);
    if (a && rbLGCType(body, a) != kBoundary && rbLGCType(body, a) >= kBareFace)
        return a;
    if (b && rbLGCType(body, b) != kBoundary && rbLGCType(body, b) >= kBareFace)
        return b;
    return 0;
}

std::vector<int> EdgesAt(int body, int vertex)
{
    int count = 0;
    int* pairs = rbVEdgeLoop(body, vertex, &count);
    std::vector<int> edges;
    for (int i = 0; pairs && i < count; ++i)
        if (std::find(edges.begin(), edges.end(), pairs[2 * i]) == edges.end())
            edges.push_back(pairs[2 * i]);
    db_Free(pairs);
    return edges;
}
