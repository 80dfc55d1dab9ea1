// The two stored forms of a dimension: the native body (the fields, then the children with their roles) and
// record 264 of the drawing file (the interchange form: arrays, marks and leader items, from which the children
// are made again).
#include "AnnotationGeometry.h"
#include "AnnotationRecords.h"
#include "Archive.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Text.h"
#include "DimensionRecord.h"
#include "EntityKinds.h"
#include "EntityStorage.h"
#include "RecordStream.h"

#include <algorithm>
#include <climits>

using namespace annotation;

namespace {

// Frame type of a leader item nested in the dimension record. The writer stamps it on each text's
// frame, and the reader takes content from a frame only when the type matches and its length is
// not zero.
constexpr WORD kRecLeaderItem = 268;
// More points than an array of a dimension record holds.
constexpr int kMaxRecordPoints = 1000000;
// Least bytes of a native child: its type code and the three words of the base part.
constexpr int kNativeChildBytes = 16;
// Upper limit for the definition points taken over from a record. The angular kind uses
// m_defPoints up to index 4, so five covers the largest set.
constexpr int kMaxDefPoints = 5;

// Writes x and y but not z; LoadPoint mirrors this, so a loaded point keeps whatever z it had
// before.
void StorePoint(CArchive& ar, const Geo2dPoint& point)
{
    ar << point.x << point.y;
}

// Both coordinates go through the finite check as soon as they are read, so SerializeArchive's
// later check lists only the plain doubles.
void LoadPoint(CArchive& ar, Geo2dPoint& point)
{
    ar >> point.x >> point.y;
    Dr2dRequireFinite(ar, {point.x, point.y});
}

// The count comes first, then x and y of each point. ReadPoints must keep the same layout; an
// empty array is written as a bare zero count.
void WritePoints(CArchive& ar, const std::vector<Geo2dPoint>& points)
{
    RecWriteLong(ar, int(points.size()));
    for (const Geo2dPoint& point : points) {
        RecWriteDouble(ar, point.x);
        RecWriteDouble(ar, point.y);
    }
}

std::vector<Geo2dPoint> ReadPoints(CArchive& ar)
{
    int nCount = 0;
    RecReadLongToInt(ar, nCount);
    // The count is checked before the vector is sized, so a damaged number is met before memory is
    // taken for it. The 16 stands for the bytes of one point, two doubles.
    Dr2dCheckRecordCount(ar, nCount, kMaxRecordPoints, 16);
    std::vector<Geo2dPoint> points(static_cast<std::size_t>(nCount));
    for (Geo2dPoint& point : points) {
        RecReadDouble(ar, point.x);
        RecReadDouble(ar, point.y);
        Dr2dRequireFinite(ar, {point.x, point.y});
    }
    return points;
}

// The field's present value is passed in and handed to the read as its starting value, so callers
// write field = ReadFiniteDouble(ar, field). Marks have no earlier value and pass 0.0.
double ReadFiniteDouble(CArchive& ar, double dValue)
{
    RecReadDouble(ar, dValue);
    Dr2dRequireFinite(ar, {dValue});
    return dValue;
}

// Whether the arrays and marks hold every entry that the kind's reader takes.
bool RecordFitsKind(const CDR2D_DimensionRecord& record, BYTE nKind, int nCount)
{
    // The builders index these arrays without bounds checks, so each minimum here must match what
    // BuildSingleFromRecord or BuildChainFromRecord takes for that kind. Raise it when a builder
    // starts reading a further entry.
    const auto has = [](const auto& array, int nWanted) { return int(array.size()) >= nWanted; };
    const bool bLegs = has(record.RecTopPoints, 2) && has(record.RecArrowPoints, 2) && has(record.RecLegPoints, 2);
    // The stored count is one more than the number of members: 4 means 3 members and 4 joints.
    // Zero, one or a negative count gives no members, and the joints then stay at the minimum of 2
    // because the chain builder reads the first two marks and the last two snap points regardless.
    const int nMembers = nCount > 1 ? nCount - 1 : 0;   // a count read from the file, which may be any
    const int nJoints = std::max(2, nMembers + 1);
    switch (nKind) {
    case CDR2D_Dimension::kLinear: return bLegs && has(record.RecEdgePoints, 2) && has(record.RecMarks, 2);
    case CDR2D_Dimension::kDiameter:
        return bLegs && has(record.RecSnapPoints, 2) && has(record.RecEdgePoints, 2) && has(record.RecMarks, 2);
    case CDR2D_Dimension::kAngular: return bLegs && has(record.RecSnapPoints, 5) && has(record.RecMarks, 2);
    // Round and chamfer dimensions are stored as the radius kind, so this case covers them too:
    // two edge points and one mark.
    case CDR2D_Dimension::kRadius: return has(record.RecEdgePoints, 2) && has(record.RecMarks, 1);
    // Neighbouring members share a joint, so one mark for each joint is enough: 3 members need 4
    // marks.
    case CDR2D_Dimension::kContinuous:
        return has(record.RecSnapPoints, nJoints) && has(record.RecTopPoints, nJoints) &&
               has(record.RecLegPoints, nJoints) && has(record.RecArrowPoints, nJoints) &&
               has(record.RecMarks, nJoints);
    // A parallel member has two marks of its own, so 3 members need 6. The point arrays are tested
    // first: they can only be long enough when the count is within the limit on points, so 2 *
    // nMembers is not worked out for a huge count, where it would overflow.
    case CDR2D_Dimension::kParallel:
        return has(record.RecSnapPoints, nJoints) && has(record.RecTopPoints, nMembers + 1) &&
               has(record.RecLegPoints, nMembers + 1) && has(record.RecMarks, std::max(2, 2 * nMembers));
    // An unknown kind passes here because BuildFromRecord takes nothing from its arrays; it marks
    // the dimension as unbuilt and returns 0.
    default: return true;
    }
}

// The signed distance of the text position from the line through a and b, negative when the direction from the
// foot to the position, taken from the text angle on, lies more than a quarter turn past it; the foot goes out.
double SignedOffset(const Geo2dPoint& position, const Geo2dPoint& a, const Geo2dPoint& b, double dTextAngle,
                    Geo2dPoint* pFoot)
{
    *pFoot = Projection(position, a, b);
    // The inner fmod may leave a negative angle; adding a full turn and reducing again brings it
    // into the range from 0 up to 2 pi. For a horizontal text, a position straight below the line
    // at -pi/2 becomes 3 pi/2.
    const double dTurn = std::fmod(std::fmod(Direction(*pFoot, position) - dTextAngle, 2.0 * kPi) + 2.0 * kPi,
                                   2.0 * kPi);
    const double dDistance = Distance(*pFoot, position);
    // With text angle 0, a position above the line has a turn of pi/2, which is not past the
    // quarter turn, so the distance stays positive. Below the line the turn is 3 pi/2 and the
    // distance becomes negative.
    return dTurn - kPi / 2.0 > kEqual ? -dDistance : dDistance;
}

// The position a text of the record stands for: its reference point 1 (the middle of its baseline) when it
// carries more than two, else its insertion point.
Geo2dPoint TextPosition(const CDR2D_Text& text)
{
    // LeaderItemText moves the insertion point of a written text to the middle of the arrows, so
    // for such texts reference point 1 is what still tells where the text stood.
    const CDR2D_PointArray& references = text.GetReferencePoints();
    return Flat(references.GetSize() > 2 ? references[1] : *text.GetOrigin());
}

}  // namespace

// ---- native body

void CDR2D_Dimension::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    tagDimAttr& a = m_attr;
    if (ar.IsStoring()) {
        // The type code goes out as part of the body but is not read back in the loading branch:
        // the child loop below reads a child's code first, to know which entity to create, and
        // only then calls its SerializeArchive.
        ar << m_nType;
        ar << a.StrHeight << a.StrWidth << a.StrPitch << a.StrOffset;
        ar << a.Comma << a.Bold << a.Italic << a.ColPoint << a.ZeroSuppress;
        ar << a.StartMarkType << a.EndMarkType << a.InsideMarkType;
        ar << a.MarkCircle << a.MarkArrow << a.MarkLine << a.MarkSlant;
        ar << a.StartPickLine << a.EndPickLine << a.InsidePickLine;
        ar << a.TopDistance << a.LegDistance << a.LeftLength << a.RightLength << a.DimPitch;
        ar << a.ParentChild << a.AttrValid;
        ar << m_nDimKind << m_dRadius << m_nInnerCount;
        StorePoint(ar, m_origin);
        ar << m_dFirstAngle << m_dSecondAngle << m_dLegDirection << m_nMarkPlace;
        for (const Geo2dPoint& point : m_arrowPoints) StorePoint(ar, point);
        ar << m_markAngles[0] << m_markAngles[1];
        for (const Geo2dPoint& point : m_topPoints) StorePoint(ar, point);
        for (const Geo2dPoint& point : m_legPoints) StorePoint(ar, point);
        // The count is stored beside the points, but the whole fixed array is written whatever the
        // count is, so the body's length does not depend on it.
        ar << m_nDefPointCount;
        for (const Geo2dPoint& point : m_defPoints) StorePoint(ar, point);
        for (const Geo2dPoint& point : m_lineEnds) StorePoint(ar, point);
        ar << m_nTextMode;
        // The base part sits between the dimension's own fields and the children; loading calls it
        // at the same place.
        CDR2D_Entity::SerializeArchive(ar, pKernel);
        ar << int(m_children.size());
        for (CDR2D_Entity* pChild : m_children) {
            pChild->SerializeArchive(ar, pKernel);
            // The role follows the child's body, so the reader has a complete child in hand before
            // it learns what the child is for.
            ar << RoleNumber(pChild);
        }
        return;
    }

    // Held until the load returns, so it spans the member dimensions too, which come back into
    // this method through the child loop.
    const Dr2dGroupDepth depth(ar);
    ar >> a.StrHeight >> a.StrWidth >> a.StrPitch >> a.StrOffset;
    ar >> a.Comma >> a.Bold >> a.Italic >> a.ColPoint >> a.ZeroSuppress;
    ar >> a.StartMarkType >> a.EndMarkType >> a.InsideMarkType;
    ar >> a.MarkCircle >> a.MarkArrow >> a.MarkLine >> a.MarkSlant;
    ar >> a.StartPickLine >> a.EndPickLine >> a.InsidePickLine;
    ar >> a.TopDistance >> a.LegDistance >> a.LeftLength >> a.RightLength >> a.DimPitch;
    ar >> a.ParentChild >> a.AttrValid;
    ar >> m_nDimKind >> m_dRadius >> m_nInnerCount;
    LoadPoint(ar, m_origin);
    ar >> m_dFirstAngle >> m_dSecondAngle >> m_dLegDirection >> m_nMarkPlace;
    for (Geo2dPoint& point : m_arrowPoints) LoadPoint(ar, point);
    ar >> m_markAngles[0] >> m_markAngles[1];
    for (Geo2dPoint& point : m_topPoints) LoadPoint(ar, point);
    for (Geo2dPoint& point : m_legPoints) LoadPoint(ar, point);
    ar >> m_nDefPointCount;
    for (Geo2dPoint& point : m_defPoints) LoadPoint(ar, point);
    for (Geo2dPoint& point : m_lineEnds) LoadPoint(ar, point);
    ar >> m_nTextMode;
    // The doubles are checked together once all of them are read, before the base part and any
    // child. The points were already checked one by one in LoadPoint.
    Dr2dRequireFinite(ar, {a.StrHeight, a.StrWidth, a.StrPitch, a.StrOffset, a.MarkCircle, a.MarkArrow, a.MarkLine,
                           a.MarkSlant, a.TopDistance, a.LegDistance, a.LeftLength, a.RightLength, a.DimPitch,
                           m_dRadius, m_dFirstAngle, m_dSecondAngle, m_dLegDirection, m_markAngles[0],
                           m_markAngles[1]});
    CDR2D_Entity::SerializeArchive(ar, pKernel);
    int nCount = 0;
    ar >> nCount;
    // The count must fit the least size of a child before the loop starts creating entities.
    Dr2dCheckArchiveCount(ar, nCount, INT_MAX, kNativeChildBytes);
    try {
        // The text role is given to the last text read, not to the child that carries the role
        // number. A child of another type marked as the text therefore cannot end up where
        // GetTextEntity hands out a CDR2D_Text.
        CDR2D_Entity* pLastText = nullptr;
        // One end may have several mark entities, so they are gathered here and set as whole lists
        // after the loop.
        CDR2D_EntityList startMarks, endMarks;
        for (int i = 0; i < nCount; ++i) {
            int nType = 0;
            ar >> nType;
            // The type is tested before anything is created. Besides the annotation parts, a
            // dimension may be a child, because continuous and parallel dimensions are made of
            // linear ones.
            if (!IsAnnotationPartType(nType) && nType != DR2D_TYPE_DIMENSION) Dr2dThrowDamaged(ar);
            std::unique_ptr<CDR2D_Entity> child = CreateEntityOfType(nType);
            child->SerializeArchive(ar, pKernel);
            int nRole = 0;
            try {
                // The role is read even for a member that is then left out as empty; otherwise the
                // next child's type would be read from the wrong place.
                ar >> nRole;
            } catch (...) {
                // A member dimension read whole owns its children until it is adopted; they go with it.
                if (nType == DR2D_TYPE_DIMENSION) static_cast<CDR2D_Group&>(*child).DeleteChildren();
                // Goes on to the outer handler, which deletes the children already added; the
                // child being read is freed by its unique_ptr.
                throw;
            }
            // A member dimension that comes back empty is left out.
            if (nType == DR2D_TYPE_DIMENSION && static_cast<CDR2D_Group&>(*child).GetChildren().empty()) continue;
            // Ownership moves from the unique_ptr to the child list here, so a failure on a later
            // child is cleaned up by DeleteChildren in the handler below.
            CDR2D_Entity* pChild = child.release();
            AddChild(pChild);
            if (nType == DR2D_TYPE_TEXT) pLastText = pChild;
            switch (nRole) {
            case kRoleStartLeg: SetStartLeg(pChild); break;
            case kRoleEndLeg: SetEndLeg(pChild); break;
            case kRoleDimLine: SetDimLine(pChild); break;
            case kRoleText: SetTextEntity(pLastText); break;
            case kRoleStartMark: startMarks.push_back(pChild); break;
            case kRoleEndMark: endMarks.push_back(pChild); break;
            // A child with no known role stays in the list as a plain child.
            default: break;
            }
        }
        SetStartMarks(startMarks);
        SetEndMarks(endMarks);
    } catch (...) {
        // Until the dimension reaches a store its children belong to the load, which is abandoned.
        DeleteChildren();
        throw;
    }
}

// ---- interchange form

int CDR2D_Dimension::HasWritableMembers() const
{
    // all_of is true for an empty list, yet PrepareMembers reads the first and last member, so an
    // empty dimension has to be refused here.
    if (m_children.empty()) return false;
    return std::all_of(m_children.begin(), m_children.end(), [](const CDR2D_Entity* pChild) {
        if (pChild->GetType() != DR2D_TYPE_DIMENSION) return false;
        const auto* pMember = static_cast<const CDR2D_Dimension*>(pChild);
        // The text is required because PrepareMembers dereferences it for every member. The cast
        // above relies on the type test before it.
        return pMember->GetDimKind() == kLinear && pMember->GetTextEntity() != nullptr;
    });
}

int CDR2D_Dimension::IsRecordReadable() const
{
    // The kinds listed here are those BuildFromRecord can make again. Round and chamfer count
    // although they are stored as radius, since the place of the mark tells them apart; the two
    // chain kinds depend on their members.
    switch (m_nDimKind) {
    case kContinuous:
    case kParallel: return HasWritableMembers();
    case kAngular:
    case kDiameter:
    case kRadius:
    case kLinear:
    case kRound:
    case kChamfer: return 1;
    default: return 0;
    }
}

// A copy of the text, its reference points built where it stands and its insertion point moved to the middle of
// the two arrow points.
static std::unique_ptr<CDR2D_Text> LeaderItemText(const CDR2D_Text& text, const Geo2dPoint& a, const Geo2dPoint& b)
{
    // Works on a clone so that the text in the drawing keeps its insertion point. The reference
    // points must be built before SetOrigin, or they would describe the middle of the arrows
    // instead of the real position that TextPosition looks for.
    std::unique_ptr<CDR2D_Text> copy(static_cast<CDR2D_Text*>(text.Clone()));
    copy->BuildReferencePoints();
    const Geo2dPoint middle = Midpoint(a, b);
    copy->SetOrigin(&middle);
    return copy;
}

// Fills the arrays for a chain from its linear members. It needs at least one member, each a
// dimension with a text, which HasWritableMembers has confirmed before the call.
void CDR2D_Dimension::PrepareMembers(CDR2D_DimensionRecord& record, const CDR2D_EntityList& members)
{
    const int n = int(members.size());
    const auto member = [&members](int i) { return static_cast<const CDR2D_Dimension*>(members[std::size_t(i)]); };
    const CDR2D_Dimension& first = *member(0);
    const CDR2D_Dimension& last = *member(n - 1);
    const auto addMark = [&record](int nKind, const Geo2dPoint& centre, double dDirection) {
        // The size stays 0.0 here; PrepareRecord fills it in for all marks at its end.
        record.RecMarks.push_back(CDR2D_DimensionMark {centre, nKind, dDirection, 0.0});
    };
    if (m_nDimKind == kContinuous) {
        // Each member gives its start, and the last one also its end, so shared joints are written
        // once: 3 members give 4 top, arrow and leg points and 4 marks.
        for (int i = 0; i < n; ++i) {
            record.RecTopPoints.push_back(member(i)->m_topPoints[0]);
            record.RecArrowPoints.push_back(member(i)->m_arrowPoints[0]);
            record.RecLegPoints.push_back(member(i)->m_legPoints[0]);
            record.RecSnapPoints.push_back(member(i)->m_defPoints[0]);
            // The first mark keeps its member's start direction, while an inner joint's is turned
            // by half a turn, as the end mark of the member before it would point.
            addMark(i == 0 ? m_attr.StartMarkType : m_attr.InsideMarkType, member(i)->m_arrowPoints[0],
                    i == 0 ? member(i)->m_markAngles[0] : member(i)->m_markAngles[0] + kPi);
        }
        record.RecTopPoints.push_back(last.m_topPoints[1]);
        record.RecArrowPoints.push_back(last.m_arrowPoints[1]);
        record.RecLegPoints.push_back(last.m_legPoints[1]);
        record.RecSnapPoints.push_back(last.m_defPoints[1]);
        // The chain's own definition point 2 closes the snap points, so 3 members give 5.
        // BuildChainFromRecord relies on this order: the last entry is that point and the one
        // before it is the end of the last member.
        record.RecSnapPoints.push_back(m_defPoints[2]);
        record.RecEdgePoints = {record.RecArrowPoints.front(), record.RecArrowPoints.back()};
        addMark(m_attr.EndMarkType, last.m_arrowPoints[1], last.m_markAngles[1]);
    } else {
        // Holds the place of entry 0, whose value needs the top point of the last member and is
        // set after the loop. The entry must exist now so that member i lands at index i + 1.
        record.RecTopPoints.push_back(Geo2dPoint {});
        record.RecArrowPoints.push_back(last.m_arrowPoints[0]);
        record.RecLegPoints.push_back(first.m_legPoints[0]);
        record.RecSnapPoints.push_back(first.m_defPoints[0]);
        record.RecEdgePoints.push_back(first.m_arrowPoints[0]);
        for (int i = 0; i < n; ++i) {
            record.RecTopPoints.push_back(member(i)->m_topPoints[1]);
            record.RecArrowPoints.push_back(member(i)->m_arrowPoints[1]);
            record.RecLegPoints.push_back(member(i)->m_legPoints[1]);
            record.RecSnapPoints.push_back(member(i)->m_defPoints[1]);
            record.RecEdgePoints.push_back(member(i)->m_arrowPoints[0]);
            // Marks go out in pairs, start then end, so member i owns entries 2i and 2i + 1; the
            // rebuild finds them by the same rule.
            addMark(m_attr.StartMarkType, member(i)->m_arrowPoints[0], member(i)->m_markAngles[0]);
            addMark(m_attr.EndMarkType, member(i)->m_arrowPoints[1], member(i)->m_markAngles[1]);
        }
        for (int i = 0; i < n; ++i) record.RecEdgePoints.push_back(member(i)->m_arrowPoints[1]);
        record.RecSnapPoints.push_back(m_defPoints[2]);
        // The members share their first leg. Its top is the last member's top point projected onto
        // the first member's leg line, so one stored line serves them all; the rebuild projects
        // each member's own top back onto it.
        record.RecTopPoints[0] = Projection(record.RecTopPoints[std::size_t(n)], first.m_topPoints[0],
                                            first.m_legPoints[0]);
    }
    for (int i = 0; i < n; ++i)
        record.PickupTexts.push_back(
            LeaderItemText(*member(i)->GetTextEntity(), member(i)->m_arrowPoints[0], member(i)->m_arrowPoints[1]));
    record.RecPickUpCount = n;
}

// Returns 0 only for a continuous or parallel dimension whose members cannot be written; the
// caller then writes nothing. The record is expected to arrive empty, since the chain kinds and
// marks are appended.
int CDR2D_Dimension::PrepareRecord(CDR2D_DimensionRecord* pRecord)
{
    CDR2D_DimensionRecord& record = *pRecord;
    const auto addMark = [&](int i, int nKind) {
        record.RecMarks.push_back(CDR2D_DimensionMark {m_arrowPoints[i], nKind, m_markAngles[i], 0.0});
    };
    const std::vector<Geo2dPoint> arrows(std::begin(m_arrowPoints), std::end(m_arrowPoints));
    switch (m_nDimKind) {
    case kContinuous:
    case kParallel:
        if (!HasWritableMembers()) return 0;
        // Refreshes the stored count in the dimension itself from the present children: 3 members
        // give 4. SerializeQdw writes it afterwards, and the reader takes the number of members
        // from it.
        m_nInnerCount = int(m_children.size()) + 1;
        PrepareMembers(record, m_children);
        break;
    case kLinear:
    case kDiameter:
    case kAngular: {
        record.RecTopPoints.assign(std::begin(m_topPoints), std::end(m_topPoints));
        record.RecArrowPoints = arrows;
        record.RecLegPoints.assign(std::begin(m_legPoints), std::end(m_legPoints));
        // A linear dimension writes 3 definition points, a diameter 2 and an angular one 5, always
        // from the start of m_defPoints.
        const int nSnaps = m_nDimKind == kLinear ? 3 : m_nDimKind == kDiameter ? 2 : 5;
        record.RecSnapPoints.assign(m_defPoints, m_defPoints + nSnaps);
        // The edge points are the arrow points, not m_lineEnds, because the reader extends them by
        // LeftLength and RightLength itself. An angular dimension leaves the array empty, and its
        // reader starts from the arrow points.
        if (m_nDimKind != kAngular) record.RecEdgePoints = arrows;
        addMark(0, m_attr.StartMarkType);
        addMark(1, m_attr.EndMarkType);
        break;
    }
    case kRadius:
    case kRound:
    case kChamfer:
        record.RecEdgePoints.assign(std::begin(m_lineEnds), std::end(m_lineEnds));
        // A radius dimension has its mark at the second arrow point, round and chamfer at the
        // first. Since all three are stored as one kind, this difference is what BuildFromRecord
        // goes by.
        if (m_nDimKind == kRadius)
            addMark(1, m_attr.EndMarkType);
        else
            addMark(0, m_attr.StartMarkType);
        break;
    // Any other kind still gets a record, with empty arrays and no marks or texts.
    default: return 1;
    }
    if (m_nDimKind != kContinuous && m_nDimKind != kParallel) {
        // A dimension without text carries no leader item.
        if (const CDR2D_Text* pText = GetTextEntity())
            record.PickupTexts.push_back(LeaderItemText(*pText, m_arrowPoints[0], m_arrowPoints[1]));
        // Taken from the texts actually added, so it is 0 or 1 here and agrees with the items
        // SerializeQdw writes.
        record.RecPickUpCount = int(record.PickupTexts.size());
    }
    // The low four bits of the kind select the size. BuildFromRecord uses the same mask when it
    // puts the sizes back into the attributes.
    for (CDR2D_DimensionMark& mark : record.RecMarks) mark.parameter = MarkSize(mark.kind & 0xF);
    return 1;
}

void CDR2D_Dimension::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        CDR2D_DimensionRecord record;
        // Tested before the first byte goes out, so a dimension that cannot be written leaves no
        // partial body.
        if (!PrepareRecord(&record)) return;
        CDR2D_Entity::SerializeQdw(ar, pKernel);
        RecWriteByte(ar, m_nDimKind == kRound || m_nDimKind == kChamfer ? BYTE(kRadius) : m_nDimKind);
        // The record's TopDistance is the overshoot beyond the line, its LegDistance the gap at the object.
        for (double value : {m_dRadius, m_attr.LegDistance, m_attr.TopDistance, m_attr.LeftLength, m_attr.RightLength})
            RecWriteDouble(ar, value);
        RecWriteLong(ar, m_nInnerCount);
        RecWriteDouble(ar, m_origin.x);
        RecWriteDouble(ar, m_origin.y);
        RecWriteDouble(ar, m_dFirstAngle);
        // An angular dimension writes a fixed quarter turn instead of its second angle; on
        // reading, the angle is worked out again from definition point 0.
        RecWriteDouble(ar, m_nDimKind == kAngular ? kPi / 2.0 : m_dSecondAngle);
        // The order of the five arrays is part of the format and must match the loop in the
        // reading half.
        for (const auto* pPoints : {&record.RecTopPoints, &record.RecArrowPoints, &record.RecLegPoints,
                                    &record.RecSnapPoints, &record.RecEdgePoints})
            WritePoints(ar, *pPoints);
        RecWriteLong(ar, int(record.RecMarks.size()));
        for (const CDR2D_DimensionMark& mark : record.RecMarks)
            Dr2dWriteMark(ar, *this, pKernel, mark.kind, mark.centre.x, mark.centre.y, mark.direction, mark.parameter);
        RecWriteLong(ar, record.RecPickUpCount);
        for (auto& text : record.PickupTexts) {
            const RecWriteFrame item = RecBeginWrite(ar, kRecLeaderItem);
            CDR2D_Entity::SerializeQdw(ar, pKernel);
            // An empty polyline is written although there is no leader, because the reader passes
            // over one sub-record before it looks for the text.
            WriteLeaderPolyline(ar, *this, pKernel, LeaderMark {}, {});
            WriteTextSubRecord(ar, *text, pKernel);
            RecFinishWrite(ar, item);
            // Frees the copy as soon as its item is written.
            text.reset();
        }
        return;
    }

    CDR2D_Entity::SerializeQdw(ar, pKernel);
    int nKind = m_nDimKind;
    // Read into an int and narrowed afterwards. The kind seen here may be radius for a round or
    // chamfer dimension; BuildFromRecord settles that later.
    RecReadByteToInt(ar, nKind);
    m_nDimKind = BYTE(nKind);
    m_dRadius = ReadFiniteDouble(ar, m_dRadius);
    m_attr.LegDistance = ReadFiniteDouble(ar, m_attr.LegDistance);
    m_attr.TopDistance = ReadFiniteDouble(ar, m_attr.TopDistance);
    m_attr.LeftLength = ReadFiniteDouble(ar, m_attr.LeftLength);
    m_attr.RightLength = ReadFiniteDouble(ar, m_attr.RightLength);
    RecReadLongToInt(ar, m_nInnerCount);
    m_origin.x = ReadFiniteDouble(ar, m_origin.x);
    m_origin.y = ReadFiniteDouble(ar, m_origin.y);
    m_dFirstAngle = ReadFiniteDouble(ar, m_dFirstAngle);
    m_dSecondAngle = ReadFiniteDouble(ar, m_dSecondAngle);
    // Brings a negative angle up by one full turn: -pi/2 becomes 3 pi/2.
    if (m_dSecondAngle < 0.0) m_dSecondAngle += 2.0 * kPi;

    CDR2D_DimensionRecord record;
    for (auto* pPoints : {&record.RecTopPoints, &record.RecArrowPoints, &record.RecLegPoints, &record.RecSnapPoints,
                          &record.RecEdgePoints})
        *pPoints = ReadPoints(ar);
    int nMarks = 0;
    RecReadLongToInt(ar, nMarks);
    // Each mark needs at least a record header, which bounds the count before the array is
    // resized.
    record.RecMarks.resize(std::size_t(Dr2dCheckRecordCount(ar, nMarks, INT_MAX, int(kRecHeaderSize))));
    for (CDR2D_DimensionMark& mark : record.RecMarks) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        // A frame of another type or of zero length leaves its mark at the defaults, but the entry
        // stays in the array, so later marks keep their index.
        if (frame.type == DR2D_RECORD_MARK && frame.length != 0) {
            CDR2D_Entity::SerializeQdw(ar, pKernel);
            RecReadByteToInt(ar, mark.kind);
            mark.centre.x = ReadFiniteDouble(ar, 0.0);
            mark.centre.y = ReadFiniteDouble(ar, 0.0);
            mark.direction = ReadFiniteDouble(ar, 0.0);
            mark.parameter = ReadFiniteDouble(ar, 0.0);
        }
        // Called for every frame that was begun, whether or not its content was used, to close it
        // before the next one.
        RecFinishRead(ar, frame);
    }
    RecReadLongToInt(ar, record.RecPickUpCount);
    Dr2dCheckRecordCount(ar, record.RecPickUpCount, INT_MAX, int(kRecHeaderSize));
    for (int i = 0; i < record.RecPickUpCount; ++i) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        if (frame.type == kRecLeaderItem && frame.length != 0) {
            CDR2D_Entity::SerializeQdw(ar, pKernel);
            // Whatever polyline the item carries is passed over; only its text counts.
            Dr2dSkipSubRecord(ar);
            // Since an item without a text adds nothing, PickupTexts may be shorter than
            // RecPickUpCount; the builders go by the size of the list.
            if (std::unique_ptr<CDR2D_Text> text = ReadTextSubRecord(ar, pKernel))
                record.PickupTexts.push_back(std::move(text));
        }
        RecFinishRead(ar, frame);
    }
    // Must come before the build, which indexes the arrays directly and loops by the stored count.
    if (!RecordFitsKind(record, m_nDimKind, m_nInnerCount)) Dr2dThrowDamaged(ar);
    // A kind that cannot be rebuilt is left without children. The loop takes the first child each
    // time because the list shrinks as it goes.
    if (!BuildFromRecord(&record)) {
        while (!m_children.empty()) DiscardChild(m_children.front());
    }
}

// ---- rebuilding from the interchange form

void CDR2D_Dimension::TakeTextAttributes(const CDR2D_Text& text)
{
    // Called while the record still owns the text, before AdoptReadText takes it. In a chain, the
    // members receive these values through the attributes copied from the parent.
    m_attr.StrHeight = text.GetCharHeight();
    m_attr.StrWidth = text.GetCharWidth();
    m_attr.StrPitch = text.GetCharSpacing();
    m_attr.Bold = text.IsBold();
    m_attr.Italic = text.IsItalic();
    m_attr.Font = text.GetFontName();
}

CDR2D_Text* CDR2D_Dimension::AdoptReadText(std::unique_ptr<CDR2D_Text> text, Geo2dPoint* pPosition)
{
    // The text's baseline is centred on its position.
    const Geo2dPoint position = TextPosition(*text);
    // The extent is updated after the origin is set, because the baseline end measured next has to
    // belong to the new origin.
    text->SetOrigin(&position);
    text->UpdateExtent();
    const double dHalf = Distance(*text->GetOrigin(), *text->GetBaselineEnd()) / 2.0;
    // Moves the text back along its own angle by half its baseline. With position (10, 0), angle 0
    // and a baseline of 8, the origin goes to (6, 0) and the text runs from 6 to 14.
    const Geo2dVector back {-dHalf * std::cos(text->GetAngle()), -dHalf * std::sin(text->GetAngle()), 0.0};
    text->Move(&back);
    // The reference points have served their purpose in TextPosition and would no longer match the
    // moved text.
    text->ClearReferencePoints();
    CDR2D_Text* pText = text.release();
    AdoptInRole(pText, kRoleText);
    *pPosition = position;
    return pText;
}

// Turns the record back into fields and children, and returns 0 for a kind it does not know.
// RecordFitsKind must have accepted the record first. The texts are moved out of it, so it cannot
// be built from twice.
int CDR2D_Dimension::BuildFromRecord(CDR2D_DimensionRecord* pRecord)
{
    CDR2D_DimensionRecord& record = *pRecord;
    switch (m_nDimKind) {
    case kContinuous:
    case kParallel:
    case kAngular:
    case kDiameter:
    case kLinear: break;
    case kRadius: {
        // Written as 7, a round or chamfer dimension shows by where its mark sits: a radius dimension's mark is on
        // its second edge point, a chamfer's on its first, which is its origin; a round dimension's on its arc
        // point, which is the first edge point only when the line runs from there to the centre.
        const Geo2dPoint first = Flat(record.RecEdgePoints[0]);
        const Geo2dPoint mark = Flat(record.RecMarks[0].centre);
        // For example, with origin and first edge point at (0, 0) and the second at (50, 0), a
        // mark at (0, 0) means chamfer, one at (50, 0) radius and one at (20, 0) round.
        const bool bFromOrigin = SamePoint(Flat(m_origin), first);
        if (bFromOrigin && !SamePoint(mark, Flat(record.RecEdgePoints[1])))
            m_nDimKind = SamePoint(mark, first) ? kChamfer : kRound;
        else if (!bFromOrigin && SamePoint(mark, first))
            m_nDimKind = kRound;
        break;
    }
    default: m_nDimKind = kUnbuilt; return 0;
    }
    // The first two directions become the mark angles, and each size goes to the attribute of its
    // mark kind. If several marks share a kind, the last one sets the size.
    for (std::size_t m = 0; m < record.RecMarks.size(); ++m) {
        const CDR2D_DimensionMark& mark = record.RecMarks[m];
        if (m < 2) m_markAngles[m] = mark.direction;
        if (double* pSize = MarkSizeField(mark.kind & 0xF)) *pSize = mark.parameter;
    }
    if (m_nDimKind == kContinuous || m_nDimKind == kParallel)
        BuildChainFromRecord(record);
    else
        BuildSingleFromRecord(record);
    return 1;
}

// Rebuilds a dimension that has no members: first the points, angles and mark types, then the
// text, then the marks, dimension line and legs, which are made from those fields.
void CDR2D_Dimension::BuildSingleFromRecord(CDR2D_DimensionRecord& record)
{
    const auto& marks = record.RecMarks;
    const auto takeTwo = [](Geo2dPoint target[2], const std::vector<Geo2dPoint>& source) {
        target[0] = source[0];
        target[1] = source[1];
    };
    const auto takeSnaps = [&](int nWanted) {
        // The count follows the record, capped at the size of the array, while the copying may
        // stop earlier: a diameter takes two points and sets the third itself.
        m_nDefPointCount = std::min(int(record.RecSnapPoints.size()), kMaxDefPoints);
        for (int i = 0; i < std::min(m_nDefPointCount, nWanted); ++i) m_defPoints[i] = record.RecSnapPoints[i];
    };
    m_origin.z = 0.0;
    switch (m_nDimKind) {
    case kLinear:
    case kDiameter:
    case kAngular:
        takeTwo(m_topPoints, record.RecTopPoints);
        takeTwo(m_legPoints, record.RecLegPoints);
        takeTwo(m_arrowPoints, record.RecArrowPoints);
        m_attr.StartMarkType = marks[0].kind;
        m_attr.EndMarkType = marks[1].kind;
        if (m_nDimKind == kLinear) {
            // Set before the snap points are taken, so it is a fallback: a record with three or
            // more overwrites it, one with fewer keeps the middle of the arrows.
            m_defPoints[2] = Midpoint(m_arrowPoints[0], m_arrowPoints[1]);
            takeSnaps(kMaxDefPoints);
            takeTwo(m_lineEnds, record.RecEdgePoints);
        } else if (m_nDimKind == kDiameter) {
            m_dSecondAngle = kPi / 2.0;
            takeSnaps(2);
            m_defPoints[2] = m_arrowPoints[0];
            takeTwo(m_lineEnds, record.RecEdgePoints);
        } else {
            takeSnaps(kMaxDefPoints);
            // The angular record has no edge points, so the arrow points stand in until the arc's
            // ends are worked out below.
            takeTwo(m_lineEnds, record.RecArrowPoints);
        }
        if (m_nDimKind == kAngular) {
            // Both directions need the snap points just taken; entry 4 is why RecordFitsKind asks
            // for five of them here.
            m_dSecondAngle = Direction(m_origin, m_defPoints[0]);
            m_dLegDirection = Direction(m_origin, m_defPoints[4]);
            double s = m_dSecondAngle + kPi / 2.0;
            // Brings s near the mark angle before the comparison. With a second angle of 3 pi/2, s
            // is 2 pi; against a mark angle of 0 it is reduced to 0, and the place becomes 1.
            if (s - m_markAngles[0] > kPi / 2.0) s -= 2.0 * kPi;
            m_nMarkPlace = SameAngle(s, m_markAngles[0]) ? 1 : 2;
        } else {
            m_nMarkPlace = SameAngle(m_dFirstAngle, m_markAngles[0]) ? 1 : 2;
            m_dLegDirection = SumOfAngles(m_dFirstAngle, m_dSecondAngle);
        }
        break;
    case kRadius:
        m_defPoints[0] = m_origin;
        m_defPoints[1] = record.RecEdgePoints[1];
        m_defPoints[2] = record.RecEdgePoints[0];
        takeTwo(m_lineEnds, record.RecEdgePoints);
        takeTwo(m_arrowPoints, record.RecEdgePoints);
        m_attr.StartMarkType = 0;
        m_attr.EndMarkType = marks[0].kind;
        // BuildFromRecord put the direction of the only mark into slot 0, but a radius dimension's
        // mark is at its end. It is moved to slot 1, and slot 0 gets the opposite direction.
        m_markAngles[1] = marks[0].direction;
        m_markAngles[0] = m_markAngles[1] + kPi;
        // With a first angle of 0 and a mark direction of pi, slot 0 starts as 2 pi and is brought
        // back to 0, so the mark place becomes 1.
        if (m_markAngles[0] - m_dFirstAngle > kEqual) m_markAngles[0] -= 2.0 * kPi;
        m_nMarkPlace = SameAngle(m_dFirstAngle, m_markAngles[0]) ? 1 : 2;
        break;
    case kChamfer:
    case kRound: {
        m_defPoints[0] = m_origin;
        m_defPoints[2] = record.RecEdgePoints[1];
        takeTwo(m_lineEnds, record.RecEdgePoints);
        m_attr.StartMarkType = marks[0].kind;
        m_attr.EndMarkType = 0;
        if (m_nDimKind == kChamfer) {
            m_defPoints[1] = record.RecEdgePoints[1];
            takeTwo(m_arrowPoints, record.RecEdgePoints);
            m_nMarkPlace = SameAngle(m_dFirstAngle, m_markAngles[0]) ? 1 : 2;
        } else {
            // The round dimension's arc point is where its only mark sits.
            m_defPoints[1] = m_arrowPoints[0] = marks[0].centre;
            m_arrowPoints[1] = record.RecEdgePoints[1];
            double s = m_dFirstAngle + kPi;
            // Same adjustment as for the angular kind: a first angle of pi gives s = 2 pi, which
            // is reduced to 0 when the mark angle is 0.
            if (s - m_markAngles[0] > kPi / 2.0) s -= 2.0 * kPi;
            m_nMarkPlace = SameAngle(s, m_markAngles[0]) ? 1 : 2;
        }
        break;
    }
    default: break;
    }

    if (!record.PickupTexts.empty()) {
        // The attributes have to be read first, since the next step moves the text out of the
        // record.
        TakeTextAttributes(*record.PickupTexts.front());
        Geo2dPoint position;
        const CDR2D_Text* pText = AdoptReadText(std::move(record.PickupTexts.front()), &position);
        record.PickupTexts.erase(record.PickupTexts.begin());
        if (m_nDimKind == kAngular) {
            // An angular text is measured from the centre: the definition point lies on the
            // dimension arc in the text's direction, and the offset is the distance beyond it. A
            // text 55 from the origin with radius 50 gets an offset of 5.
            m_defPoints[3] = Polar(m_origin, Direction(m_origin, position), m_dRadius);
            m_nTextMode = 1;
            m_attr.StrOffset = Distance(m_origin, position) - m_dRadius;
        } else {
            m_attr.StrOffset =
                SignedOffset(position, m_arrowPoints[0], m_arrowPoints[1], pText->GetAngle(), &m_defPoints[3]);
        }
    }

    // Comes after the mark types, sizes, angles and arrow points are all in place, as the marks
    // are made from them.
    RebuildMarks();
    switch (m_nDimKind) {
    case kAngular:
        // The radius is tested because the extensions are divided by it to become angles: a length
        // of 5 at radius 50 widens the arc by 0.1 radian. Ends that coincide get no arc.
        if (!SamePoint(m_lineEnds[0], m_lineEnds[1]) && m_dRadius > kEqual) {
            m_lineEnds[0] = Polar(m_origin, m_dSecondAngle - m_attr.LeftLength / m_dRadius, m_dRadius);
            m_lineEnds[1] = Polar(m_origin, m_dLegDirection + m_attr.RightLength / m_dRadius, m_dRadius);
            AdoptAngularArc();
        }
        break;
    case kRound:
    case kChamfer: UpdateDimLine(); break;
    default:
        // The start moves against the first angle and the end along it, each by its own extension,
        // before the line is drawn between them.
        m_lineEnds[0] = Polar(m_lineEnds[0], m_dFirstAngle, -m_attr.LeftLength);
        m_lineEnds[1] = Polar(m_lineEnds[1], m_dFirstAngle, m_attr.RightLength);
        UpdateDimLine();
        break;
    }
    UpdateStartLeg();
    UpdateEndLeg();
}

// Makes one linear dimension for each pair of joints. The shared attributes are settled on the
// parent first, then copied into every member.
void CDR2D_Dimension::BuildChainFromRecord(CDR2D_DimensionRecord& record)
{
    for (auto* pPoints : {&record.RecTopPoints, &record.RecArrowPoints, &record.RecLegPoints, &record.RecSnapPoints,
                          &record.RecEdgePoints})
        for (Geo2dPoint& point : *pPoints) point.z = 0.0;
    for (CDR2D_DimensionMark& mark : record.RecMarks) {
        mark.centre.z = 0.0;
        if (m_nDimKind == kContinuous) mark.kind &= 0xF;
    }
    const bool bContinuous = m_nDimKind == kContinuous;
    const std::vector<Geo2dPoint>& snaps = record.RecSnapPoints;
    const auto& marks = record.RecMarks;
    m_dLegDirection = SumOfAngles(m_dFirstAngle, m_dSecondAngle);
    m_defPoints[0] = snaps[0];
    // Relies on the order PrepareMembers writes: the last snap point is the chain's own definition
    // point 2, the one before it the end of the last member. At least two entries are needed.
    m_defPoints[1] = snaps[snaps.size() - 2];
    m_defPoints[2] = snaps.back();
    m_attr.StartMarkType = marks[0].kind;
    m_attr.InsideMarkType = marks[1].kind;
    m_attr.EndMarkType = marks.back().kind;
    m_nMarkPlace = SameAngle(m_dFirstAngle, m_markAngles[0]) ? 1 : 2;
    if (!record.PickupTexts.empty()) {
        const CDR2D_Text& first = *record.PickupTexts.front();
        TakeTextAttributes(first);
        const Geo2dPoint& a = bContinuous ? record.RecArrowPoints[0] : marks[0].centre;
        const Geo2dPoint& b = bContinuous ? record.RecArrowPoints[1] : marks[1].centre;
        Geo2dPoint foot;
        // The offset is measured on the first text alone and then holds for the whole chain.
        m_attr.StrOffset = SignedOffset(TextPosition(first), a, b, first.GetAngle(), &foot);
    }
    // Marks 0 and 2 are the start marks of the first two parallel members, so their distance is
    // the pitch. With a single member there is no mark 2 and the pitch keeps its value.
    if (!bContinuous && marks.size() > 2) m_attr.DimPitch = Distance(marks[0].centre, marks[2].centre);

    tagDimAttr attr;
    // Taken after the text, mark and pitch values have been set, because every member starts from
    // this copy.
    GetAttributes(&attr);
    std::size_t nextText = 0;
    // Runs once for each member, one less than the stored count: a count of 4 gives m = 0, 1 and
    // 2, and a count of 1 or less gives none.
    for (int m = 0; m + 2 <= m_nInnerCount; ++m) {
        const std::size_t i = std::size_t(m);
        // Continuous members share marks and parallel ones have their own pair: the third member
        // uses marks 2 and 3 in the first case, 4 and 5 in the second.
        const std::size_t startMark = bContinuous ? i : 2 * i;
        auto member = std::make_unique<CDR2D_Dimension>(m_pLayer);
        member->SetPenWidth(m_nPenWidth);
        member->SetColor(m_nColor);
        attr.StartMarkType = marks[startMark].kind;
        attr.EndMarkType = marks[startMark + 1].kind;
        member->SetAttributes(attr);
        member->m_nDimKind = kLinear;
        member->m_nInnerCount = 2;
        member->m_nDefPointCount = 3;
        member->m_dFirstAngle = m_dFirstAngle;
        member->m_dSecondAngle = m_dSecondAngle;
        member->m_dLegDirection = m_dLegDirection;
        member->m_nMarkPlace = m_nMarkPlace;
        member->m_nTextMode = m_nTextMode;
        member->m_arrowPoints[0] = marks[startMark].centre;
        member->m_arrowPoints[1] = marks[startMark + 1].centre;
        if (bContinuous) {
            member->m_origin = snaps[i];
            member->m_topPoints[0] = record.RecTopPoints[i];
            member->m_topPoints[1] = record.RecTopPoints[i + 1];
            member->m_legPoints[0] = record.RecLegPoints[i];
            member->m_legPoints[1] = record.RecLegPoints[i + 1];
            member->m_defPoints[0] = snaps[i];
            member->m_defPoints[1] = snaps[i + 1];
            member->m_defPoints[2] = snaps.back();
            // All members take their directions from the first mark; the half-turned directions
            // written for the inner joints are not used.
            member->m_markAngles[0] = marks[0].direction;
            member->m_markAngles[1] = marks[0].direction + kPi;
            member->m_lineEnds[0] = Polar(record.RecArrowPoints[i], m_dFirstAngle, -member->m_attr.LeftLength);
            member->m_lineEnds[1] = Polar(record.RecArrowPoints[i + 1], m_dFirstAngle, member->m_attr.RightLength);
        } else {
            // Parallel members share the origin, the first leg point and the first snap point;
            // they differ in their second point and in the position of their line.
            member->m_origin = m_origin;
            member->m_topPoints[1] = record.RecTopPoints[i + 1];
            member->m_legPoints[0] = record.RecLegPoints[0];
            member->m_legPoints[1] = record.RecLegPoints[i + 1];
            member->m_defPoints[0] = snaps[0];
            member->m_defPoints[1] = snaps[i + 1];
            member->m_defPoints[2] = marks[startMark + 1].centre;
            member->m_markAngles[0] = marks[startMark].direction;
            member->m_markAngles[1] = marks[startMark + 1].direction;
            member->m_lineEnds[0] = Polar(marks[startMark].centre, m_dFirstAngle, -member->m_attr.LeftLength);
            member->m_lineEnds[1] = Polar(marks[startMark + 1].centre, m_dFirstAngle, member->m_attr.RightLength);
        }
        // Texts are matched to members by order alone. When they run out, the remaining members
        // are built without one.
        if (nextText < record.PickupTexts.size()) {
            Geo2dPoint position;
            member->AdoptReadText(std::move(record.PickupTexts[nextText++]), &position);
            member->m_defPoints[3] = Projection(position, member->m_arrowPoints[0], member->m_arrowPoints[1]);
        }
        member->RebuildMarks();
        member->UpdateDimLine();
        // The shared leg is cut at the height of this member's line. With the leg line running
        // from (0, 0) to (0, 30) and the member's top at (40, 10), its first top point becomes (0,
        // 10). It must be set before UpdateStartLeg.
        if (!bContinuous)
            member->m_topPoints[0] = Projection(record.RecTopPoints[i + 1], record.RecLegPoints[0],
                                                record.RecTopPoints[0]);
        member->UpdateStartLeg();
        member->UpdateEndLeg();
        // Handed over only when complete; until then the unique_ptr frees the member if a step
        // throws.
        AdoptChild(member.release());
    }
}
