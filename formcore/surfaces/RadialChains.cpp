/*
 * Orders picked edges into one directed chain, and from such a chain works out either a sideways
 * unit vector for each edge or one normal and centre for the whole. The link between the steps is
 * the chain record: its sub holds the vertex at which the chain enters the edge, and every
 * direction taken later is read from it. ScArgToEdgeSeq3 builds these records; the two vector
 * functions only read them. For a chain of several edges the normal and centre come from a
 * temporary wire of copies, which is removed before the result is returned.
 */
#include "RadialChains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "EdgeChain.h"
#include "EdgeChainCopy.h"
#include "KitLists.h"
#include "MessageService.h"
#include "SurfaceBodies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

constexpr int kChainItem = 17;
constexpr const char* kOtherModel = "複数モデルは指定できません。";
constexpr const char* kTooFew = "指定した稜線が少なすぎます。";
constexpr const char* kNoMemory = "メモリー領域が不足しています。";
constexpr const char* kNotConnected = "指定した稜線群は繋がっていません。";

// Returns 0 so that a caller can report and leave in one statement; dbErrCode is not set here.
int Refuse(const char* message)
{
    MessageBeep(1);
    AfxMessageBox(message, MB_OK, 0);
    return 0;
}

// Compacts the list in place and keeps the first of equal records, so A, B, A, C becomes A, B, C
// and the order of picking survives. The model is not compared because the caller has already
// checked that all records share one.
void RemoveDuplicates(ScIdList& list)
{
    int kept = 0;
    for (int i = 0; i < list.count; ++i) {
        const dbElemId& record = list.records[i];
        const bool seen = std::any_of(list.records, list.records + kept, [&](const dbElemId& earlier) {
            return earlier.body == record.body && earlier.entity == record.entity && earlier.sub == record.sub;
        });
        if (!seen)
            list.records[kept++] = record;
    }
    list.count = kept;
}

// The chain runs from its first pick toward its second when those are neighbours; false when they are not.
bool TurnTowardSecondPick(const std::vector<ChainLink>& links, std::vector<dbElemId>& chain)
{
    // A single edge has no second pick to turn toward.
    if (links.size() < 2)
        return true;
    const auto position = [&](int pick) {
        return int(std::find_if(links.begin(), links.end(), [&](const ChainLink& l) { return l.index == pick; }) -
                   links.begin());
    };
    const int r = position(0), j = position(1), last = int(links.size()) - 1;
    // Positions 0 and last also count as neighbours, which lets a ring run backwards from its
    // first link.
    const bool neighbours = r == 0 ? (j == 1 || j == last) : (j == r + 1 || r == j + 1);
    if (!neighbours)
        return false;
    // The chain is reversed but not rotated. Of four links, picks at positions 2 and 1 move to 1
    // and 2; picks at 0 and 3 move to 3 and 0, where the second follows the first round the ring.
    if (j != r + 1) {
        std::reverse(chain.begin(), chain.end());
        // Run backwards, the chain enters each edge at the vertex where it used to leave it.
        for (dbElemId& record : chain)
            record.sub = OtherVertex(record.body, record.entity, record.sub);
    }
    return true;
}

bool Unit(double v[3])
{
    // A vector of zero length is left as it is, which avoids a division by zero.
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length <= 0)
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
    return true;
}

// Tests each component by itself, not the length.
bool AboveEps(const double v[3])
{
    return std::fabs(v[0]) > dbEps || std::fabs(v[1]) > dbEps || std::fabs(v[2]) > dbEps;
}

void Cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// Copies of the chain's edges joined into one wire in a work body, taken away again when done.
class ProfileWire {
public:
    // The current body is noted before CurrentOrDefaultBody runs, so that the destructor can tell
    // whether the work body is a different one.
    explicit ProfileWire(const ScIdList& chain) : m_currentAtStart(rbBCurrent())
    {
        m_body = CurrentOrDefaultBody();
        if (!m_body)
            return;
        for (int i = 0; i < chain.count && m_wire >= 0; ++i)
            Join(CopyOf(chain.records[i]));
        // If the closing edge cannot be made, Join receives 0 and the whole wire counts as failed.
        if (m_wire > 0 && rbLShape(m_body, m_wire) == 0)
            Join(ClosingEdge(chain));
    }

    ~ProfileWire()
    {
        // The list can name loops that a later glue used up, or one loop twice, so the status is
        // checked before each deletion.
        for (const int loop : m_made)
            if (rbLStatus(m_body, loop) == 1)
                moDelBody(m_body, loop);
        if (m_body && m_body != m_currentAtStart)
            moDelBody(m_body, 0);
        dbErrCode = 0;
    }

    ProfileWire(const ProfileWire&) = delete;
    ProfileWire& operator=(const ProfileWire&) = delete;

    // The joined wire's loop; 0 when a join failed.
    int Wire() const { return m_wire > 0 ? m_wire : 0; }
    int Body() const { return m_body; }

private:
    int CopyOf(const dbElemId& record)
    {
        int loop = 0;
        smCopyEdge(record.body, record.entity, m_body, &loop);
        if (dbErrPending() || !loop)
            return 0;
        const std::vector<int> edges = LoopEdgesOnce(m_body, loop);
        if (!edges.empty()) {
            int a = 0, b = 0;
            rbELoop(m_body, edges.front(), &a, &b);
            prMng(m_body, a);
            prMng(m_body, b);
        }
        return loop;
    }

    // A straight edge from the first record's vertex to the far end of the last record's edge.
    int ClosingEdge(const ScIdList& chain)
    {
        const dbElemId& first = chain.records[0];
        const dbElemId& last = chain.records[chain.count - 1];
        dbCurve line{};
        cv_MallocCurve(&line, dbCurveLine);
        auto& ends = *static_cast<dbCvLine*>(line.data);
        double start[3], end[3];
        raEVertexPosition(first.body, first.entity, start, end);
        int v1 = 0, v2 = 0;
        rbEVertex(first.body, first.entity, &v1, &v2);
        // The line ends where the chain begins and starts where the chain leaves its last edge, so
        // it carries on in the chain's direction. That is why the choice of vertex is the opposite
        // for the last record.
        std::copy(first.sub == v1 ? start : end, (first.sub == v1 ? start : end) + 3, ends.end);
        raEVertexPosition(last.body, last.entity, start, end);
        rbEVertex(last.body, last.entity, &v1, &v2);
        std::copy(last.sub == v1 ? end : start, (last.sub == v1 ? end : start) + 3, ends.start);
        int edge = 0, a = 0, b = 0, loop = 0;
        prMevvl(m_body, &edge, &a, &b, &loop, &line);
        cv_FreeCurve(&line);
        if (dbErrPending())
            return 0;
        prMng(m_body, loop);
        return loop;
    }

    // Takes ownership of the loop and glues it to the wire so far. A loop of 0 or a failed glue
    // sets m_wire to -1, which stops the constructor's loop, and clears the error.
    void Join(int loop)
    {
        if (!loop) {
            dbErrCode = 0;
            m_wire = -1;
            return;
        }
        m_made.push_back(loop);
        if (!m_wire) {
            m_wire = loop;
            return;
        }
        int joined = 0;
        gmGlueTwoCvShell(m_body, m_wire, loop, &joined);
        if (dbErrPending() || !joined) {
            dbErrCode = 0;
            m_wire = -1;
            return;
        }
        m_made.push_back(joined);
        m_wire = joined;
    }

    int m_currentAtStart;
    int m_body = 0;
    int m_wire = 0;  // -1 after a failed join
    std::vector<int> m_made;
};

}  // namespace

extern "C" {

int ScArgToEdgeSeq3(ScIdList* input, ScIdList* output)
{
    output->count = 0;
    output->records = nullptr;
    const int model = rbMCurrent();
    for (int i = 0; i < input->count; ++i)
        if (input->records[i].model != model)
            return Refuse(kOtherModel);
    RemoveDuplicates(*input);
    if (input->count <= 0)
        return Refuse(kTooFew);
    const CoordinateModeScope frameCoordinates(1);
    // Entry i belongs to input record i, so a link's index leads back to its pick.
    std::vector<std::array<ChainPoint, 2>> ends(input->count);
    for (int i = 0; i < input->count; ++i)
        raEVertexPosition(input->records[i].body, input->records[i].entity, ends[i][0].data(), ends[i][1].data());
    std::vector<ChainLink> links;
    if (dbErrPending() || ChainEdgeEnds(ends, links) != 0)
        return Refuse(kNotConnected);
    std::vector<dbElemId> chain;
    for (const ChainLink& link : links) {
        const dbElemId& pick = input->records[link.index];
        int first = 0, second = 0;
        rbEVertex(pick.body, pick.entity, &first, &second);
        chain.push_back({kChainItem, model, pick.body, pick.entity, link.enteredAtFirst ? first : second});
    }
    if (!TurnTowardSecondPick(links, chain))
        return Refuse(kNotConnected);
    // The array comes from db_Malloc and passes to the caller through output.
    auto* records = static_cast<dbElemId*>(db_Malloc(chain.size() * sizeof(dbElemId)));
    if (!records)
        return Refuse(kNoMemory);
    std::copy(chain.begin(), chain.end(), records);
    output->records = records;
    output->count = int(chain.size());
    // Reached only once the chain is built; a refused list keeps its models, though its duplicates
    // may be gone.
    for (int i = 0; i < input->count; ++i)
        input->records[i].model = 0;
    return dbErrPending() ? 0 : 1;
}

// Needs room in out for one vector per record. Returns 0 with out untouched when the given vector
// is zero within dbEps.
int ScGetRadialSweepVector(const ScIdList* chain, double vx, double vy, double vz, double (*out)[3])
{
    double v[3] = {vx, vy, vz};
    if (!AboveEps(v))
        return 0;
    Unit(v);
    const CoordinateModeScope modelCoordinates(0);
    int result = 1;
    for (int i = 0; i < chain->count; ++i) {
        const dbElemId& record = chain->records[i];
        double t[3] = {};
        raEParamDeriv(record.body, record.entity, 0.5, t);
        Unit(t);
        int first = 0, second = 0;
        rbEVertex(record.body, record.entity, &first, &second);
        // Turns the derivative against the chain's travel, taking it to run from the first vertex
        // to the second. With v = (0,0,1) and travel along +x, t is (-1,0,0) and the cross product
        // is (0,-1,0), to the right of travel.
        if (record.sub == first)
            for (double& c : t)
                c = -c;
        Cross(v, t, out[i]);
        // An edge parallel to v has no sideways direction; the result becomes 0, but the other
        // edges are still worked out.
        if (AboveEps(out[i]))
            Unit(out[i]);
        else
            result = 0;
    }
    // The first bend settles the sign for all vectors. Travel along +x then +y gives (0,-1,0) and
    // (1,0,0), whose cross product (0,0,1) agrees with v, so they stay; a turn to -y gives the
    // opposite and all are flipped, so they point to the outside of that bend. Parallel neighbours
    // decide nothing, and a straight chain keeps its signs.
    for (int i = 0; i + 1 < chain->count; ++i) {
        double n[3];
        Cross(out[i], out[i + 1], n);
        if (!AboveEps(n))
            continue;
        Unit(n);
        if (clSameVector(v, n) != 1)
            for (int k = 0; k < chain->count; ++k)
                for (double& c : out[k])
                    c = -c;
        break;
    }
    dbErrCode = 0;
    return result;
}

// Returns 1 with both outputs set, or 0 with both zero.
int ScGetRadialNrmVector(const ScIdList* chain, double normal[3], double centre[3])
{
    std::fill(normal, normal + 3, 0.0);
    std::fill(centre, centre + 3, 0.0);
    if (chain->count <= 0)
        return 0;
    const CoordinateModeScope modelCoordinates(0);
    // One edge needs no wire: its unit tangent at parameter 0.5 serves as the normal and the
    // middle of its bounding box as the centre.
    if (chain->count == 1) {
        const dbElemId& record = chain->records[0];
        double box[6] = {};
        raEParamDeriv(record.body, record.entity, 0.5, normal);
        Unit(normal);
        raEBoundBox(record.body, record.entity, box);
        for (int i = 0; i < 3; ++i)
            centre[i] = (box[i] + box[i + 3]) / 2;
        if (dbErrPending()) {
            dbErrCode = 0;
            std::fill(normal, normal + 3, 0.0);
            std::fill(centre, centre + 3, 0.0);
            return 0;
        }
        return 1;
    }
    trOpen();
    int found = 0;
    {
        // The inner block makes the destructor delete the copies before trClose.
        const ProfileWire profile(*chain);
        if (profile.Wire() && rbLShape(profile.Body(), profile.Wire()) == 1) {
            // Read into locals first, so a kit error leaves the outputs at zero.
            double n[3] = {}, c[3] = {};
            rbLNormal(profile.Body(), profile.Wire(), n);
            raLCenter(profile.Body(), profile.Wire(), c);
            if (!dbErrPending()) {
                std::copy(n, n + 3, normal);
                std::copy(c, c + 3, centre);
                found = 1;
            }
        }
    }
    dbErrCode = 0;
    trClose();
    return found;
}

}  // extern "C"
