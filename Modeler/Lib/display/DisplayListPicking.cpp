// CDisplayList: the hit lists, picking by GL selection with pick modes and refinement, annotation picks,
// and the solid drag preview.
#include "Lib/DisplayList.h"

#include "Lib/GLViewport.h"
#include "KitGeometry.h"
#include "Lib/KitScopes.h"
#include "Lib/Loop.h"
#include "Lib/MirrorBody.h"
#include "Lib/MirrorModel.h"
#include "PickContext.h"
#include "Lib/Primitive.h"
#include "Lib/Shell.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Counted in GLuint words, for the vector and for BeginPick alike. A hit with four names takes 3 +
// 4 = 7 words, so 1170 such hits fit; a selection that overflows yields no records.
constexpr int kSelectionBufferSize = 8192;
// Annotations are picked within this many pixels of the point.
constexpr int kAnnotationReach = 3;

// Element kinds of pair references.
constexpr int kEdgeAndLoop = 16;
// In a finished pair the kind named first is in the reference's entity and the second in its sub.
// RefinePick fills them this way and SetHitState reads them this way.
constexpr int kEdgeAndVertex = 17;
constexpr int kLoopAndVertex = 18;
constexpr int kNoModelKind = 129;

// What a pick mode does with each hit.
enum class KindRule {
    Keep,             // unchanged
    SetKind,          // the kind becomes the mode's
    DropZero,         // dropped when the entity number is 0
    DropZeroRefine,   // dropped when 0; else the mode's pair kind, refined by the centre ray
};

// One row per mode. The kind is read only with SetKind and DropZeroRefine, and nearestOnly takes
// effect only if the view meets further conditions in Pick.
struct PickMode {
    int mode;
    unsigned switches;   // bits of PickFilter, and kExtraSwitch
    bool nearestOnly;
    KindRule rule;
    int kind;
};

constexpr unsigned Bit(int filter)
{
    // Filter numbers have to stay below 31, because the top bit is kExtraSwitch.
    return 1u << unsigned(filter);
}
constexpr unsigned kExtraSwitch = 1u << 31;
constexpr unsigned kBodies = Bit(PF_BODIES);

// Modes 9 to 12 draw one kind of entity and work out its partner afterwards: mode 12 draws loops,
// and RefinePick adds the edge. Modes 19 and 20 carry the extra switch, with which Pick and
// PickSimple draw nothing of the model. A mode without a row leaves the filters off and its hits
// as they come.
const PickMode kPickModes[] = {
    {2, 0, true, KindRule::SetKind, ELEM_MODEL},
    {3, Bit(PF_FRAMES), false, KindRule::SetKind, ELEM_FRAME},
    {4, kBodies, true, KindRule::SetKind, ELEM_BODY},
    {5, kBodies | Bit(PF_SHELLS), true, KindRule::DropZero, 0},
    {6, kBodies | Bit(PF_LOOPS), true, KindRule::DropZero, 0},
    {7, kBodies | Bit(PF_EDGES), false, KindRule::DropZero, 0},
    {8, kBodies | Bit(PF_VERTICES), false, KindRule::DropZero, 0},
    {9, kBodies | Bit(PF_LOOPS), true, KindRule::DropZeroRefine, kLoopAndVertex},
    {10, kBodies | Bit(PF_EDGES), false, KindRule::DropZeroRefine, kEdgeAndVertex},
    {11, kBodies | Bit(PF_EDGES), false, KindRule::DropZeroRefine, kEdgeAndVertex},
    {12, kBodies | Bit(PF_LOOPS), true, KindRule::DropZeroRefine, kEdgeAndLoop},
    {13, kBodies | Bit(PF_LOOPS), true, KindRule::DropZero, 0},
    {14, 0, false, KindRule::DropZero, 0},
    {15, kBodies | Bit(PF_GUIDESEAMS), false, KindRule::DropZero, 0},
    {16, kBodies | Bit(PF_GUIDEPOINTS), false, KindRule::DropZero, 0},
    {17, kBodies | Bit(PF_ROLES), false, KindRule::DropZero, 0},
    {18, kBodies | Bit(PF_EDGES) | Bit(PF_GUIDESEAMS), false, KindRule::DropZero, 0},
    {19, kExtraSwitch, false, KindRule::SetKind, kNoModelKind},
    {20, kExtraSwitch, false, KindRule::DropZero, 0},
};

const PickMode* FindPickMode(int mode)
{
    for (const PickMode& entry : kPickModes)
        if (entry.mode == mode)
            return &entry;
    return nullptr;
}

// One hit record of the selection buffer.
struct HitRecord {
    CId id;
    // The smaller of the two depths GL records for a hit; a lower value is nearer to the viewer.
    unsigned minimumDepth = 0;
};

// The records of a selection: with 1 to 4 names, names 1, 2, 3 and 4 fill the words given (the rest
// stay 0); more names give a reference of zeros. A count that the buffer cannot hold (GL reports an
// overflow as a negative count) gives no records.
std::vector<HitRecord> ReadHitRecords(const std::vector<GLuint>& buffer, int hits, int CId::*const words[4])
{
    std::vector<HitRecord> records;
    std::size_t at = 0;
    // A negative count ends the loop before its first pass, so an overflow needs no test of its
    // own.
    for (int h = 0; h < hits; ++h) {
        if (at + 3 > buffer.size())
            break;
        // A record is the number of names, the minimum depth, the maximum depth and then the
        // names. With 4 names at position 0, the next record starts at 7.
        const GLuint names = buffer[at];
        // The whole record has to lie within the buffer before its names are read.
        if (at + 3 + names > buffer.size())
            break;
        HitRecord record;
        record.minimumDepth = buffer[at + 1];
        if (names >= 1 && names <= 4)
            for (GLuint n = 0; n < names; ++n)
                record.id.*words[n] = int(buffer[at + 3 + n]);
        records.push_back(std::move(record));
        at += 3 + names;
    }
    return records;
}

// The names a drawing pushes have to come in this order. The fourth tells the two tables apart:
// for the model it is the kind, for annotations the sub number.
int CId::*const kModelPickWords[4] = {&CId::model, &CId::body, &CId::entity, &CId::kind};
int CId::*const kAnnotationPickWords[4] = {&CId::model, &CId::body, &CId::entity, &CId::sub};

void Put(const CCoord& p, double out[3])
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

double DistanceToRay(const double p[3], const GLRay& ray)
{
    double a[3];
    double b[3];
    Put(ray.start, a);
    Put(ray.end, b);
    return clDistLine(p, a, b);
}

// The loop's (edge, vertex) pairs in loop order.
std::vector<std::pair<int, int>> LoopEdgesAndVertices(int body, int loop)
{
    // The kernel returns one flat array, with edge i at 2i and its vertex at 2i + 1. It is copied
    // so that it can be freed here; a null array gives an empty list.
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    std::vector<std::pair<int, int>> out;
    for (int i = 0; pairs && i < count; ++i)
        out.emplace_back(pairs[2 * i], pairs[2 * i + 1]);
    if (pairs)
        db_Free(pairs);
    return out;
}

// The point of the edge's curve nearest the ray: a crossing nearest the ray's far end, else the curve's
// point nearest the ray. False when the edge has no curve.
bool EdgePointNearRay(int body, int edge, const GLRay& ray, double point[3])
{
    // The one early return comes before the line is allocated. From there on both curves and both
    // parameter lists have to reach the calls at the end that free them.
    dbCurve curve{};
    if (!rbECurve(body, edge, &curve))
        return false;
    dbCurve line{};
    cv_MallocCurve(&line, 16);
    auto* data = static_cast<dbCvLine*>(line.data);
    Put(ray.start, data->start);
    Put(ray.end, data->end);
    ParamList onCurve{};
    ParamList onLine{};
    const int crossed = crCurveCurve(&curve, &line, &onCurve, &onLine, 1);
    bool found = false;
    // Results other than 1 and 6 are treated as no crossing and go on to the distance search
    // below.
    if (crossed == 1 || crossed == 6) {
        double best = 0.0;
        double far[3];
        Put(ray.end, far);
        for (int i = 0; i < onCurve.count; ++i) {
            double p[3];
            cvPosition(&curve, onCurve.params[i], p);
            // Squared distance is enough, since the values are only compared with each other.
            const double d = (p[0] - far[0]) * (p[0] - far[0]) + (p[1] - far[1]) * (p[1] - far[1]) +
                             (p[2] - far[2]) * (p[2] - far[2]);
            if (!found || d < best) {
                best = d;
                std::memcpy(point, p, sizeof p);
                found = true;
            }
        }
    }
    // Also reached when a crossing was reported but the list of parameters is empty. A pick has
    // some width, so an edge can be hit without meeting the ray exactly.
    if (!found) {
        double distance = 0.0;
        double onRay[3];
        found = cvDistCurve(&curve, &line, &distance, point, onRay) == 1;
    }
    cr_FreeCvParam(&onCurve);
    cr_FreeCvParam(&onLine);
    cv_FreeCurve(&line);
    cv_FreeCurve(&curve);
    return found;
}

}  // namespace

// ---- Hit lists ----------------------------------------------------------------------------------------------

int CDisplayList::SetHitState(const CId& id, int bit, CPickHit& hit)
{
    CElement* primary = nullptr;
    CElement* secondary = nullptr;
    switch (id.kind) {
    case kEdgeAndLoop:
        primary = FindElement(ELEM_EDGE, id.body, id.entity);
        secondary = FindElement(ELEM_LOOP, id.body, id.sub);
        break;
    case kEdgeAndVertex:
        primary = FindElement(ELEM_EDGE, id.body, id.entity);
        secondary = FindElement(ELEM_VERTEX, id.body, id.sub);
        break;
    case kLoopAndVertex:
        primary = FindElement(ELEM_LOOP, id.body, id.entity);
        secondary = FindElement(ELEM_VERTEX, id.body, id.sub);
        break;
    default:
        primary = FindElementById(id);
        break;
    }
    for (CElement* element : {primary, secondary})
        if (element)
            element->SetState(bit);
    // RemoveHitsFrom clears the state through these pointers without searching again, so the
    // elements have to live as long as the hit stays in a list.
    hit.m_pPrimary = primary;
    hit.m_pSecondary = secondary;
    if (!primary)
        return 0;
    hit.SetHitPoint(id.hit.get());
    return 1;
}

// Appends a hit for each id, even when no element was found for it. With firstIsPrimary the bit is
// not used: the first id gets STATE_TARGET and the others STATE_CANDIDATE.
void CDisplayList::AddHitsTo(CPickHitList& list, const CIdArray& ids, int bit, bool skipPresent, bool firstIsPrimary)
{
    // The counter rises once per call and not once per hit, and stays put for an empty array.
    if (ids.GetSize() > 0)
        ++m_nHitChanges;
    for (int i = 0; i < ids.GetSize(); ++i) {
        const CId id = ids.GetAt(i);
        if (skipPresent && list.Contains(id))
            continue;
        CPickHit hit;
        hit.m_id = id;
        SetHitState(id, firstIsPrimary ? (i == 0 ? STATE_TARGET : STATE_CANDIDATE) : bit, hit);
        list.AddTail(hit);
    }
}

// References may occur more than once in this list. The bit has to match the one RemoveHits
// clears.
void CDisplayList::AddHits(const CIdArray& ids)
{
    AddHitsTo(*m_pExtraHits, ids, STATE_REFERENCE, false, false);
}

void CDisplayList::AddSelectionHits(const CIdArray& ids)
{
    AddHitsTo(*m_pSelectionHits, ids, STATE_TARGET, false, true);
}

// An id that is already in the list is passed over, so repeated calls do not pile up hits.
void CDisplayList::AddOverrideHits(const CIdArray& ids)
{
    AddHitsTo(*m_pOverrideHits, ids, STATE_SELECT, true, false);
}

// Without ids the whole list is emptied, otherwise just the ids given, and those not in the list
// are ignored. An empty list returns early and does not count as a change.
void CDisplayList::RemoveHitsFrom(CPickHitList& list, const CIdArray* ids, int bits)
{
    if (list.IsEmpty())
        return;
    ++m_nHitChanges;
    const auto clear = [bits](CPickHit& hit) {
        for (CElement* element : {hit.m_pPrimary, hit.m_pSecondary})
            if (element)
                element->ClearState(bits);
    };
    if (!ids) {
        for (CPickHit& hit : list)
            clear(hit);
        list.RemoveAll();
        return;
    }
    for (int i = 0; i < ids->GetSize(); ++i) {
        const CId id = ids->GetAt(i);
        CPickHit hit;
        // The stored hit is fetched before it is removed, because it holds the element pointers
        // whose state has to be cleared.
        if (list.Find(id, hit)) {
            clear(hit);
            list.Remove(id);
        }
    }
    // The selection keeps a primary element: the first one left.
    if ((bits & STATE_TARGET) && !list.IsEmpty()) {
        CPickHit& head = list.GetHead();
        for (CElement* element : {head.m_pPrimary, head.m_pSecondary}) {
            if (!element)
                continue;
            element->ClearState(STATE_CANDIDATE);
            element->SetState(STATE_TARGET);
        }
    }
}

// Returns 1 even when nothing was there to remove, as do the two functions below.
int CDisplayList::RemoveHits(const CIdArray* ids)
{
    RemoveHitsFrom(*m_pExtraHits, ids, STATE_REFERENCE);
    return 1;
}

int CDisplayList::RemoveSelectionHits(const CIdArray* ids)
{
    RemoveHitsFrom(*m_pSelectionHits, ids, STATE_TARGET);
    return 1;
}

int CDisplayList::RemoveOverrideHits(const CIdArray* ids)
{
    RemoveHitsFrom(*m_pOverrideHits, ids, STATE_SELECT);
    return 1;
}

// ---- Picking ------------------------------------------------------------------------------------------------

int CDisplayList::SetPickFilter(int mode)
{
    ClearPickFilter();
    const PickMode* entry = FindPickMode(mode);
    if (!entry)
        return 0;
    for (int filter = 0; filter < PF_COUNT; ++filter)
        pickFilter[filter] = (entry->switches & Bit(filter)) ? 1 : 0;
    m_bPickExtra = (entry->switches & kExtraSwitch) ? 1 : 0;
    return entry->nearestOnly ? 1 : 0;
}

void CDisplayList::ClearPickFilter()
{
    std::fill(std::begin(pickFilter), std::end(pickFilter), 0);
    m_bPickExtra = 0;
}

// Draws the filtered model in selection mode, turns the hit records into references and appends
// them to output. The result tells whether GL reported hits, so it can be 1 although the mode's
// rule dropped them all; an overflow gives 0.
int CDisplayList::Pick(int mode, int x1, int y1, int x2, int y2, CGLViewport* view, CIdArray& output, int extra)
{
    if (view->IsImageMode())
        return 0;
    const ModelCoordinates modelCoordinates;
    PickRays rays;
    // Ray 0 goes through the centre, the others through the corners. For (10, 20) to (14, 30) the
    // centre is (12, 25). RefinePick measures against ray 0.
    const int points[5][2] = {{(x1 + x2) / 2, (y1 + y2) / 2}, {x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
    for (int i = 0; i < 5; ++i)
        rays.rays[i] = view->MakePickRay(view->ScreenToWorkPlane(points[i][0], points[i][1]));
    // SetPickFilter has to stay the first operand: it also sets the filters, and behind one of the
    // view tests it would be skipped when that test fails. If a condition does not hold, all hits
    // are kept.
    const bool nearestOnly = SetPickFilter(mode) && view->GetDisplayMode() == 1 && view->GetOption(1) == 1;

    std::vector<GLuint> buffer(kSelectionBufferSize);
    // GL writes into the vector's memory until EndPick, so it must not be resized in between.
    view->BeginPick(x1, y1, x2, y2, kSelectionBufferSize, buffer.data());
    // Declared outside the condition so that the scope lasts to the end of the function:
    // RefinePick still asks the kernel about edges and vertices after the drawing.
    std::unique_ptr<KernelScope> kernel;
    if (m_pModel)
        kernel = std::make_unique<KernelScope>(m_pModel->number, false);
    if (m_pModel && !m_bPickExtra) {
        CPickContext pick;
        // The first three values are the start of the centre ray, the next three its end.
        Put(rays.rays[0].start, pick.line);
        Put(rays.rays[0].end, pick.line + 3);
        m_pModel->DrawPickFiltered(this, view, &pick, extra);
    }
    const int hits = view->EndPick();
    // The filters belong to this one drawing and are cleared before the hits are looked at; the
    // mode's row is therefore looked up again below.
    ClearPickFilter();

    const PickMode* entry = FindPickMode(mode);
    int nearest = -1;
    unsigned nearestDepth = 0;
    for (HitRecord& record : ReadHitRecords(buffer, hits, kModelPickWords)) {
        CId& id = record.id;
        if (entry) {
            if ((entry->rule == KindRule::DropZero || entry->rule == KindRule::DropZeroRefine) && id.entity == 0)
                continue;
            // The kind has to be set before RefinePick, which chooses its case by it.
            if (entry->rule != KindRule::Keep && entry->rule != KindRule::DropZero)
                id.kind = entry->kind;
            if (entry->rule == KindRule::DropZeroRefine)
                RefinePick(rays, id);
        }
        output.ElementAt(output.GetSize()) = id;
        // The position is one in output, which may have held entries before the call. At equal
        // depth the earlier hit stays.
        if (nearest < 0 || record.minimumDepth < nearestDepth) {
            nearest = output.GetSize() - 1;
            nearestDepth = record.minimumDepth;
        }
    }
    // Only the nearest remains, wherever it came in the selection.
    if (nearestOnly && nearest >= 0) {
        // Copied out first, since SetSize(0) drops the entry. Entries from before the call go as
        // well.
        const CId kept = output.GetAt(nearest);
        output.SetSize(0);
        output.ElementAt(0) = kept;
    }
    return hits > 0 ? 1 : 0;
}

// A pick without rays: pairs are not completed and hits are not reduced to the nearest, whatever
// the mode's row says. Like Pick, it returns 1 when GL reported hits, even if none is left in
// output.
int CDisplayList::PickSimple(int mode, int x1, int y1, int x2, int y2, CGLViewport* view, CIdArray& output)
{
    if (view->IsImageMode())
        return 0;
    SetPickFilter(mode);
    std::vector<GLuint> buffer(kSelectionBufferSize);
    view->BeginPick(x1, y1, x2, y2, kSelectionBufferSize, buffer.data());
    std::unique_ptr<KernelScope> kernel;
    if (m_pModel) {
        kernel = std::make_unique<KernelScope>(m_pModel->number, false);
        if (!m_bPickExtra)
            m_pModel->DrawForPick(this, view);
    }
    const int hits = view->EndPick();
    ClearPickFilter();
    const bool dropsZero = (mode >= 5 && mode <= 8) || (mode >= 13 && mode <= 18);
    for (HitRecord& record : ReadHitRecords(buffer, hits, kModelPickWords)) {
        CId& id = record.id;
        // Modes 2, 3 and 4 give the kinds 0, 1 and 2. Here this is computed, while Pick takes the
        // kind from the table.
        if (mode >= 2 && mode <= 4)
            id.kind = mode - 2;
        else if (dropsZero && id.entity == 0)
            continue;
        output.ElementAt(output.GetSize()) = id;
    }
    return hits > 0 ? 1 : 0;
}

// Completes a pair from the one entity that was drawn. On entry the kind is already the pair's and
// entity holds the picked number; other kinds are left as they are.
void CDisplayList::RefinePick(const PickRays& rays, CId& id)
{
    const GLRay& ray = rays.rays[0];
    switch (id.kind) {
    case kEdgeAndLoop: {
        int chosen = 0;
        double best = 0.0;
        // Each edge is judged by the point at the middle of its parameter range, and the one
        // nearest the centre ray wins. A chosen value of 0 means none so far, as 0 is no entity
        // number.
        for (const auto& [edge, vertex] : LoopEdgesAndVertices(id.body, id.entity)) {
            double middle[3];
            raEParamPosition(id.body, edge, 0.5, middle);
            const double d = DistanceToRay(middle, ray);
            if (chosen == 0 || d < best) {
                chosen = edge;
                best = d;
            }
        }
        // The drawn entity was the loop, but the pair wants the edge first. The loop has to move
        // to sub before entity is overwritten.
        id.sub = id.entity;
        id.entity = chosen;
        break;
    }
    case kEdgeAndVertex: {
        double point[3];
        // Without such a point sub stays as it was, and the hit is still reported.
        if (!EdgePointNearRay(id.body, id.entity, ray, point))
            break;
        int v1 = 0;
        int v2 = 0;
        rbEVertex(id.body, id.entity, &v1, &v2);
        double p1[3];
        double p2[3];
        rbVPosition(id.body, v1, p1);
        rbVPosition(id.body, v2, p2);
        const auto distance = [&](const double p[3]) {
            return (p[0] - point[0]) * (p[0] - point[0]) + (p[1] - point[1]) * (p[1] - point[1]) +
                   (p[2] - point[2]) * (p[2] - point[2]);
        };
        // Takes the end of the edge closer to the picked point; at equal distance it is the first
        // one.
        id.sub = distance(p2) < distance(p1) ? v2 : v1;
        break;
    }
    case kLoopAndVertex: {
        int chosen = 0;
        double best = 0.0;
        for (const auto& [edge, vertex] : LoopEdgesAndVertices(id.body, id.entity)) {
            double p[3];
            rbVPosition(id.body, vertex, p);
            const double d = DistanceToRay(p, ray);
            if (chosen == 0 || d < best) {
                chosen = vertex;
                best = d;
            }
        }
        // Here the loop was drawn and stays in entity, so only the vertex is added. A loop without
        // pairs gives 0.
        id.sub = chosen;
        break;
    }
    default:
        break;
    }
}

// Takes the first record in selection order, without comparing depths. Output is left alone when
// there is no record.
int CDisplayList::PickAnnotationAt(int x, int y, CGLViewport* view, CId& output)
{
    CIdArray hits;
    if (!PickAnnotationsAt(x, y, view, hits))
        return 0;
    if (hits.GetSize() > 0)
        output = hits.GetAt(0);
    return 1;
}

int CDisplayList::PickAnnotationsAt(int x, int y, CGLViewport* view, CIdArray& output)
{
    if (view->IsImageMode())
        return 0;
    std::vector<GLuint> buffer(kSelectionBufferSize);
    // At (100, 50) the pick covers 97 to 103 across and 47 to 53 down.
    view->BeginPick(x - kAnnotationReach, y - kAnnotationReach, x + kAnnotationReach, y + kAnnotationReach,
                    kSelectionBufferSize, buffer.data());
    for (CPrimitive* annotation : annotations)
        annotation->DrawForPick(view);
    const int hits = view->EndPick();
    for (HitRecord& record : ReadHitRecords(buffer, hits, kAnnotationPickWords))
        output.ElementAt(output.GetSize()) = record.id;
    return hits > 0 ? 1 : 0;
}

// ---- Solid drag preview -------------------------------------------------------------------------------------

int CDisplayList::BuildDragLists(const CIdArray& ids, CGLViewport* view, int take)
{
    // Has to come first, while the ownership flag and the view still describe the previous lists.
    DeleteDragLists();
    std::vector<CLoop*> loops;
    for (int i = 0; i < ids.GetSize(); ++i) {
        const CId id = ids.GetAt(i);
        if (id.kind == ELEM_BODY) {
            if (auto* body = static_cast<CBody*>(FindElement(ELEM_BODY, id.body, 0)))
                body->shells.ForEach([&](CElement* s) {
                    auto* shell = static_cast<CShell*>(s);
                    for (int l = 0; l < shell->LoopCount(); ++l)
                        loops.push_back(shell->LoopAt(l));
                });
        } else if (id.kind == ELEM_SHELL) {
            if (auto* shell = static_cast<CShell*>(FindElement(ELEM_SHELL, id.body, id.entity)))
                for (int l = 0; l < shell->LoopCount(); ++l)
                    loops.push_back(shell->LoopAt(l));
        }
    }
    if (loops.empty())
        return 0;
    // With take set, the lists pass to this object, which deletes them later, and the loops give
    // up theirs. Otherwise they stay with the loops and are merely referred to here.
    m_bOwnDragLists = take;
    m_pDragView = view;
    {
        const std::unique_ptr<KernelScope> kernel =
            m_pModel ? std::make_unique<KernelScope>(m_pModel->number, true) : nullptr;
        const bool current = view->BeginGL();
        for (CLoop* loop : loops) {
            m_pDragLayers.push_back(loop->layer);
            // A loop without a list still gets a 0, so that layers and lists match by index. The
            // number has to be stored before the loop releases its list.
            m_pDragLists.push_back(current ? loop->CompileFaceList() : 0);
            if (take)
                loop->ReleaseFaceList();
        }
        if (current)
            view->EndGL();
    }
    // The count is still 0 at this point, so the call below clears the vectors without deleting a
    // GL list.
    if (std::none_of(m_pDragLists.begin(), m_pDragLists.end(), [](unsigned list) { return list != 0; })) {
        DeleteDragLists();
        return 0;
    }
    m_nDragLists = int(m_pDragLists.size());
    return 1;
}

void CDisplayList::DeleteDragLists()
{
    // The lists live in the views' shared list space: the master viewport's, or the view they were built in.
    CGLViewport* context = MasterViewport() ? MasterViewport() : m_pDragView;
    // Lists can be deleted only with a GL context current. Those that belong to the loops are just
    // forgotten, and so are all when no context can be made current.
    if (m_bOwnDragLists && m_nDragLists > 0 && context && context->BeginGL()) {
        for (unsigned list : m_pDragLists)
            if (list)
                glDeleteLists(list, 1);
        context->EndGL();
    }
    m_pDragView = nullptr;
    m_pDragLayers.clear();
    m_pDragLists.clear();
    m_nDragLists = 0;
}
