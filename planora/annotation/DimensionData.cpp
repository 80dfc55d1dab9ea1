/*
 * Keeps a dimension as point lists, lengths, angles and two owned lists of marks and pickups, and
 * builds its lines and arcs only when it is drawn or listed. The type and count together fix how
 * many marks and pickups are allocated, so both must be set before _AllocateParameter runs.
 * EachPart turns the data into parts, and EntityDraw and EntityAll differ only in the receiver
 * they pass it and in the layer test. Each and EachLength carry the transforms. Loading takes the
 * marks and pickups from the archive, so their number can differ from what the count implies, and
 * loops over them check both.
 */
#include "DimensionData.h"

#include "AnnotationParts.h"
#include "Archive.h"
#include "ArcData.h"
#include "CADOption.h"
#include "CrossPoints.h"
#include "DumpLine.h"
#include "LineData.h"
#include "ListData.h"
#include "PlanoraMath.h"
#include "RecordLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using namespace planora;

IMPLEMENT_SERIAL(CDimensionData, CPrimitive, 0)

namespace {

// The unit vector at an angle in radians; multiplied by a length it gives an offset.
CDPoint Dir(double angle) { return CDPoint(std::cos(angle), std::sin(angle)); }

}  // namespace

// Type and count are set in the initialisers because _AllocateParameter sizes the new lists from
// them. The copy owns its own marks and pickups.
CDimensionData::CDimensionData(const CDimensionData& other)
    : CPrimitive(other, 0), m_nType(other.m_nType), m_nCount(other.m_nCount)
{
    _AllocateParameter();
    _CopyParameter(other);
}

CDimensionData& CDimensionData::operator=(const CDimensionData& other)
{
    // Without this return, RemoveAll would empty the very object about to be copied.
    if (this == &other) return *this;
    CPrimitive::operator=(other);
    RemoveAll();
    m_nType = other.m_nType;
    m_nCount = other.m_nCount;
    _AllocateParameter();
    _CopyParameter(other);
    return *this;
}

CDimensionData::~CDimensionData()
{
    RemoveAll();
}

// Types 5 and 6 have two points whatever the count, and type 7 has none. A type above 9 or a count
// of 0 or less gives 0 here and in the three methods below.
int CDimensionData::_GetPointCount() const
{
    if (m_nCount <= 0) return 0;
    switch (m_nType) {
    case 5:
    case 6: return 2;
    case 7: return 0;
    default: return m_nType <= 9 ? m_nCount : 0;
    }
}

int CDimensionData::_GetMarkCount() const
{
    if (m_nCount <= 0) return 0;
    switch (m_nType) {
    // Two marks for each line of the stack: a count of 4 gives 6. The product is taken in 64 bits
    // and capped, since doubling a count above 1073741823 would overflow an int.
    case 2: return int(std::min<long long>(2LL * m_nCount - 2, INT_MAX));
    case 5:
    case 6: return 2;
    case 7: return 1;
    default: return m_nType <= 9 ? m_nCount : 0;
    }
}

int CDimensionData::_GetPickupCount() const
{
    if (m_nCount <= 0) return 0;
    switch (m_nType) {
    case 5:
    case 6:
    case 7: return 1;
    // One pickup for each gap between neighbouring points, so a count of 4 gives 3 and a count of
    // 1 gives none.
    default: return m_nType <= 9 ? m_nCount - 1 : 0;
    }
}

int CDimensionData::_GetEdgeCount() const
{
    if (m_nCount <= 0) return 0;
    switch (m_nType) {
    // These types draw one straight line, so they have two ends whatever the count.
    case 0:
    case 1:
    case 6:
    case 7:
    case 8: return 2;
    case 2: return m_nCount;
    case 5: return 1;
    default: return 0;
    }
}

// Starts afresh: marks and pickups held before are lost, so they must be filled in after this
// call. A list with no entries stays null, which is why users of the pointers test them first.
void CDimensionData::_AllocateParameter()
{
    const int marks = _GetMarkCount(), pickups = _GetPickupCount();
    m_pMarks.reset();
    m_pPickUps.reset();
    if (marks > 0) {
        m_pMarks = std::make_unique<CMarks>();
        m_pMarks->SetSize(marks);
    }
    if (pickups > 0) {
        m_pPickUps = std::make_unique<CPickups>();
        m_pPickUps->SetSize(pickups);
    }
}

// Leaves type and count to the caller, which must have set them and allocated the lists already.
void CDimensionData::_CopyParameter(const CDimensionData& source)
{
    SetPenAttribute(source.cAttribute());
    m_dRadius = source.m_dRadius;
    m_dTopDistance = source.m_dTopDistance;
    m_dLegDistance = source.m_dLegDistance;
    m_dLeftLength = source.m_dLeftLength;
    m_dRightLength = source.m_dRightLength;
    m_Base = source.m_Base;
    m_Angle.value = source.m_Angle.value;
    m_LegAngle.value = source.m_LegAngle.value;
    m_TopPoints = source.m_TopPoints;
    m_ArrowPoints = source.m_ArrowPoints;
    m_LegPoints = source.m_LegPoints;
    m_SnapPoints = source.m_SnapPoints;
    m_EdgePoints = source.m_EdgePoints;
    // Bounded by the size of the source's list as well as by its count, since the list may be
    // shorter than the count implies.
    if (source.m_pMarks)
        for (int i = 0; i < std::min(source._GetMarkCount(), source.m_pMarks->GetSize()); ++i) Marks(i) = *source.m_pMarks->GetAt(i);
    if (source.m_pPickUps)
        for (int i = 0; i < std::min(source._GetPickupCount(), source.m_pPickUps->GetSize()); ++i)
            PickUps(i) = *source.m_pPickUps->GetAt(i);
}

// The type, base point, lengths and angles stay; only the lists and the count go. Callers that
// rebuild the object therefore set the count afterwards.
void CDimensionData::RemoveAll()
{
    m_TopPoints.RemoveAll();
    m_ArrowPoints.RemoveAll();
    m_LegPoints.RemoveAll();
    m_SnapPoints.RemoveAll();
    m_EdgePoints.RemoveAll();
    m_pMarks.reset();
    m_pPickUps.reset();
    m_nCount = 0;
}

// Only grows. The argument is a position, so the count becomes one more: position 3 in type 2
// gives a count of 4, 6 marks and 3 pickups. Unlike _AllocateParameter it resizes the lists in
// place, and it leaves the point lists alone.
void CDimensionData::ReallocParameter(int index)
{
    if (index < m_nCount) return;
    m_nCount = index + 1;
    const int marks = _GetMarkCount(), pickups = _GetPickupCount();
    if (marks == 0) {
        m_pMarks.reset();
    } else {
        if (!m_pMarks) m_pMarks = std::make_unique<CMarks>();
        m_pMarks->SetSize(marks);
    }
    if (pickups == 0) {
        m_pPickUps.reset();
    } else {
        if (!m_pPickUps) m_pPickUps = std::make_unique<CPickups>();
        m_pPickUps->SetSize(pickups);
    }
}

void CDimensionData::SetSize(int size)
{
    if (m_nCount < size) ReallocParameter(size - 1);
    // Shrinking changes the count alone, so surplus marks and pickups stay in their lists;
    // EachPart stops at the number the count allows.
    m_nCount = size;
}

// Makes the list on first use, so a mark can be set before any allocation. A later
// _AllocateParameter would discard it.
CMarkData& CDimensionData::Marks(int i)
{
    if (!m_pMarks) m_pMarks = std::make_unique<CMarks>();
    return (*m_pMarks)[i];
}

CPickupData& CDimensionData::PickUps(int i)
{
    if (!m_pPickUps) m_pPickUps = std::make_unique<CPickups>();
    return (*m_pPickUps)[i];
}

// Covers whatever has a position. Lengths and m_Angle are not included, so the operators that
// affect them handle them separately.
template <typename Operation> CPrimitive& CDimensionData::Each(Operation operation)
{
    operation(m_Base);
    for (CDPoints* points : {&m_TopPoints, &m_ArrowPoints, &m_LegPoints, &m_SnapPoints, &m_EdgePoints}) operation(*points);
    if (m_pMarks)
        for (int i = 0; i < m_pMarks->GetSize(); ++i) operation(static_cast<CPrimitive&>(*m_pMarks->GetAt(i)));
    if (m_pPickUps)
        for (int i = 0; i < m_pPickUps->GetSize(); ++i) operation(static_cast<CPrimitive&>(*m_pPickUps->GetAt(i)));
    return *this;
}

// Scaling must reach these along with the points, or the arcs and line extensions would no longer
// fit. Shifts and turns leave them as they are.
template <typename Operation> void CDimensionData::EachLength(Operation operation)
{
    for (double* length : {&m_dRadius, &m_dTopDistance, &m_dLegDistance, &m_dLeftLength, &m_dRightLength})
        operation(*length);
}

CPrimitive& CDimensionData::operator+=(const CDOffset& o) { return Each([&](auto& x) { x += o; }); }
CPrimitive& CDimensionData::operator-=(const CDOffset& o) { return Each([&](auto& x) { x -= o; }); }

CPrimitive& CDimensionData::operator+=(const CDAngle& a)
{
    // The dimension's own angle must turn with the points, because EachPart extends straight lines
    // along it. m_LegAngle is added to another angle wherever it is used, so it stays.
    m_Angle += a;
    return Each([&](auto& x) { x += a; });
}

CPrimitive& CDimensionData::operator-=(const CDAngle& a)
{
    m_Angle -= a;
    return Each([&](auto& x) { x -= a; });
}

CPrimitive& CDimensionData::operator*=(double k)
{
    EachLength([&](double& v) { v *= k; });
    return Each([&](auto& x) { x *= k; });
}

CPrimitive& CDimensionData::operator/=(double k)
{
    EachLength([&](double& v) { v /= k; });
    return Each([&](auto& x) { x /= k; });
}

CPrimitive& CDimensionData::operator*=(const CRatio& r)
{
    // A length takes the X factor alone: radius 5 with X 2 and Y 3 becomes 10.
    EachLength([&](double& v) { v *= r.X; });
    return Each([&](auto& x) { x *= r; });
}

CPrimitive& CDimensionData::operator/=(const CRatio& r)
{
    EachLength([&](double& v) { v /= r.X; });
    return Each([&](auto& x) { x /= r; });
}

// Gives the direction in which EachPart shifts the strokes of a kind 6 mark off its centre.
double CDimensionData::StrokeDirection(int i, const CMarkData& mark) const
{
    const CDPoint top = m_TopPoints[i];
    switch (m_nType) {
    case 1:
    case 4:
        // The extension direction runs from snap point to top. When the two coincide there is no
        // direction to measure, so the stored angles stand in.
        if (top != m_SnapPoints[i]) return CDAngle(m_SnapPoints[i], top).value;
        return m_Angle.value + m_LegAngle.value;
    case 3:
    case 5: {
        const double outward = CDAngle(m_Base, top).value;
        // The middle is taken from the first two tops, not from point i, so both marks of an arc
        // are flipped or kept together.
        CDAngle middle = CDAngle(m_Base, m_TopPoints[0]).Middle(CDAngle(m_Base, m_TopPoints[1])) + kHalfPi;
        return IsLeftwardAngle(middle.Within2PI().value) ? outward : outward + kPi;
    }
    default: {
        // Follows the text of the first pickup, or angle 0 when there is none.
        const double textAngle = m_pPickUps && m_pPickUps->GetSize() > 0 ? m_pPickUps->GetAt(0)->cString().cAngle().value : 0;
        return textAngle + m_LegAngle.value;
    }
    }
}

// Hands over the pickups, the marks, the extension lines and then the dimension line or arcs. It
// writes the pen into the held pickups and marks, so drawing changes them.
template <typename Parts> void CDimensionData::EachPart(Parts& parts)
{
    const CStanderdAttribute& pen = cAttribute();
    // Points read without growing the lists: a point missing reads as (0, 0).
    const CDPoints &tops = m_TopPoints, &legs = m_LegPoints, &arrows = m_ArrowPoints, &edges = m_EdgePoints;
    auto line = [&](const CDPoint& from, const CDPoint& to, const CStanderdAttribute& attribute) {
        auto made = std::make_unique<CLineData>(from, to);
        made->SetPenAttribute(attribute);
        parts.Made(std::move(made));
    };
    for (int i = 0; m_pPickUps && i < _GetPickupCount() && i < m_pPickUps->GetSize(); ++i) {
        CPickupData& pickup = *m_pPickUps->GetAt(i);
        pickup.SetPenAttribute(pen);
        parts.Whole(pickup);
    }
    for (int i = 0; m_pMarks && i < _GetMarkCount() && i < m_pMarks->GetSize(); ++i) {
        CMarkData& mark = *m_pMarks->GetAt(i);
        mark.SetPenAttribute(pen);
        // Marks other than kind 6 are handed over whole; kind 6 is built here from one or two
        // lines.
        if (mark.Kind() != 6) {
            parts.Whole(mark);
            continue;
        }
        const double s = StrokeDirection(i, mark);
        const double size = mark.cParameter();
        // The strokes sit an eighth of the size off the centre. Centre (10, 10), size 8, s of pi/2
        // and direction 0 give a line from (10, 11) to (18, 11), and bit 0x80 adds one from (10,
        // 11) to (2, 11).
        const CDPoint from = mark.cCenter() + Dir(s) * (size / 8);
        const CDPoint along = Dir(mark.cDirection().value) * size;
        line(from, from + along, mark.cAttribute());
        if (mark.cType() & 0x80) line(from, from - along, mark.cAttribute());
    }
    // Parts are drawn for the points the dimension holds, whatever its count says.
    const int extensions = std::min({_GetPointCount(), tops.GetSize(), legs.GetSize()});
    // Equal top and leg mean no extension line; DimToDimLin relies on this for inner ends.
    for (int i = 0; i < extensions; ++i)
        if (tops[i] != legs[i]) line(tops[i], legs[i], pen);
    switch (m_nType) {
    case 2:
        // Entry 0 is skipped, and the far ends follow the near ones in the same list. With a count
        // of 3 and 5 edges the lines run 1-3 and 2-4; without that second group they end at the
        // arrow points.
        for (int m = 1; m < std::min(m_nCount, edges.GetSize()); ++m)
            line(edges[m], edges.GetSize() > m_nCount ? edges[m + m_nCount - 1] : arrows[m], pen);
        break;
    case 3:
    case 4:
    case 5:
    case 9:
        // One arc for each pair of neighbouring arrow points. With radius 10 a left length of 5
        // moves the start back by 0.5 radians; the radius tests below prevent a division by 0.
        for (int j = 0; j + 1 < std::min(m_nCount, arrows.GetSize()); ++j) {
            CDPoint start = arrows[j], end = arrows[j + 1];
            // A length along the arc is the angle length / radius.
            if (m_dLeftLength > 0 && m_dRadius > 0)
                start = m_Base + Dir(CDAngle(m_Base, start).value - m_dLeftLength / m_dRadius) * m_dRadius;
            if (m_dRightLength > 0 && m_dRadius > 0)
                end = m_Base + Dir(CDAngle(m_Base, end).value + m_dRightLength / m_dRadius) * m_dRadius;
            auto arc = std::make_unique<CArcData>(m_Base, m_dRadius, start, end);
            arc->SetPenAttribute(pen);
            parts.Made(std::move(arc));
        }
        break;
    case 0:
    case 1:
    case 6:
    case 7:
    case 8:
        // Equal ends draw nothing, whatever the extension lengths. Ends (0, 0) and (10, 0) at
        // angle 0 with lengths 2 and 3 give a line from (-2, 0) to (13, 0).
        if (edges.GetSize() >= 2 && edges[0] != edges[1]) {
            CDPoint from = edges[0], to = edges[1];
            if (m_dLeftLength > 0) from -= Dir(m_Angle.value) * m_dLeftLength;
            if (m_dRightLength > 0) to += Dir(m_Angle.value) * m_dRightLength;
            line(from, to, pen);
        }
        break;
    default: break;
    }
}

int CDimensionData::EntityDraw(CDC& dc, CCADOption& options)
{
    options.m_ScreenEnv.FlushPolyPoly(dc);
    // A hidden layer draws nothing and returns 0, but the flush above has already happened.
    if (!CheckDisplay(&options.m_LayerDataBase)) return 0;
    DrawnParts parts(dc, options);
    EachPart(parts);
    return parts.Result();
}

// Makes no layer test, so a dimension on a hidden layer is listed too, and the result is 1 even if
// nothing was added.
int CDimensionData::EntityAll(CListData& list)
{
    ListedParts parts(list);
    EachPart(parts);
    return 1;
}

void CDimensionData::Serialize(CArchive& ar)
{
    // Runs in both directions, so storing also sets this object's pen style to 0.
    SetPenStyle(0);
    SerializePrefix(ar, false);
    if (ar.IsStoring()) {
        WriteByte(ar, m_nType);
        // The five lengths are read back below in this same order; a change to one list needs the
        // same change in the other.
        for (double value : {m_dRadius, m_dTopDistance, m_dLegDistance, m_dLeftLength, m_dRightLength}) WriteDouble(ar, value);
        WriteDWord(ar, DWORD(m_nCount));
    } else {
        // Has to come before the count is read, because it sets the count to 0.
        RemoveAll();
        m_nType = RequiredByte(ar);
        for (double* value : {&m_dRadius, &m_dTopDistance, &m_dLegDistance, &m_dLeftLength, &m_dRightLength})
            *value = RequiredDouble(ar);
        // A stored value above 2147483647 turns negative here, and the counting methods then give
        // 0.
        m_nCount = int(RequiredDWord(ar));
        // A count must be backed by the records of its marks and leaders before they cost memory.
        CheckRecordCount(ar, ULONGLONG(_GetMarkCount()) + ULONGLONG(_GetPickupCount()), kRecHeaderSize);
        _AllocateParameter();
    }
    m_Base.Serialize(ar);
    m_Angle.Serialize(ar);
    m_LegAngle.Serialize(ar);
    for (CDPoints* points : {&m_TopPoints, &m_ArrowPoints, &m_LegPoints, &m_SnapPoints, &m_EdgePoints}) points->Serialize(ar);
    if (ar.IsStoring()) {
        (m_pMarks ? *m_pMarks : CMarks()).Serialize(ar);
        (m_pPickUps ? *m_pPickUps : CPickups()).Serialize(ar);
        return;
    }
    // These lists replace the ones just allocated, so their sizes come from the archive. An empty
    // list becomes null, as after _AllocateParameter.
    auto marks = std::make_unique<CMarks>();
    marks->Serialize(ar);
    auto pickups = std::make_unique<CPickups>();
    pickups->Serialize(ar);
    m_pMarks = marks->GetSize() > 0 ? std::move(marks) : nullptr;
    m_pPickUps = pickups->GetSize() > 0 ? std::move(pickups) : nullptr;
}

void CDimensionData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "寸法");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "種別:%d 内部個数:%d", m_nType, m_nCount);
    DumpLine(level + 1, file, "半径 (%.20f)", m_dRadius);
    DumpLine(level + 1, file, "頭:%.20f 左:%.20f 右:%.20f 足:%.20f", m_dTopDistance, m_dLeftLength, m_dRightLength,
             m_dLegDistance);
    DumpLine(level + 1, file, "配置点(%.20f, %.20f)", m_Base.x, m_Base.y);
    DumpLine(level + 1, file, "角度:%.20f, 足角度:%.20f", m_Angle.value, m_LegAngle.value);
    const std::pair<const char*, const CDPoints*> lists[] = {{"頭位置", &m_TopPoints},
                                                               {"矢印位置", &m_ArrowPoints},
                                                               {"足位置", &m_LegPoints},
                                                               {"指示点", &m_SnapPoints},
                                                               {"端点", &m_EdgePoints}};
    // The lists are written at their full length rather than up to the count, so a mismatch
    // between the two shows in the dump.
    for (const auto& [heading, points] : lists) {
        DumpLine(level + 1, file, "%s", heading);
        for (int i = 0; i < points->GetSize(); ++i)
            DumpLine(level + 2, file, "%3d:(%.20f, %.20f)", i, points->GetAt(i)->x, points->GetAt(i)->y);
    }
    DumpLine(level + 1, file, "記号部");
    for (int i = 0; m_pMarks && i < m_pMarks->GetSize(); ++i) m_pMarks->GetAt(i)->DebugDump(level + 2, file);
    DumpLine(level + 1, file, "引出部");
    for (int i = 0; m_pPickUps && i < m_pPickUps->GetSize(); ++i) m_pPickUps->GetAt(i)->DebugDump(level + 2, file);
}
