/*
 * Lets a set of 2D elements act as one element. Moving and drawing are passed on to the members,
 * picking reports the group as a whole, and the archive holds the members as a nested list after
 * the group's own fields.
 */
#include "Lib/C2DGroup.h"

#include "Archive.h"
#include "Lib/C2DDataBase.h"
#include "RecordStream.h"

#include <GL/gl.h>

IMPLEMENT_SERIAL(C2DGroup, C2DPrimitive, 0)

namespace {

// Returns 1 when at least one member drew. The loop does not stop at the first success, so the
// remaining members are drawn too.
template <class Draw> int DrawMembers(C2DList& members, Draw draw)
{
    if (members.IsEmpty()) return 0;
    int drawn = 0;
    for (POSITION pos = members.GetHeadPosition(); pos;)
        if (draw(*static_cast<C2DPrimitive*>(members.GetNext(pos)))) drawn = 1;
    return drawn;
}

}  // namespace

// Each member is duplicated rather than shared, so either group can move its members without the
// other.
C2DGroup::C2DGroup(const C2DGroup& other)
    : C2DPrimitive(other), m_strTitle(other.m_strTitle), m_extent(other.m_extent), m_nExtra(other.m_nExtra)
{
    for (POSITION pos = other.m_elements.GetHeadPosition(); pos;)
        m_elements.AddTail(static_cast<const C2DPrimitive*>(other.m_elements.GetNext(pos))->Duplicate());
}

void C2DGroup::Translate(const C2DPoint& v)
{
    // The extent is kept, not recomputed from the members, so it has to move by the same vector.
    m_extent.Offset(v);
    for (POSITION pos = m_elements.GetHeadPosition(); pos;)
        static_cast<C2DPrimitive*>(m_elements.GetNext(pos))->Translate(v);
}

void C2DGroup::TranslateBack(const C2DPoint& v)
{
    m_extent.OffsetBack(v);
    for (POSITION pos = m_elements.GetHeadPosition(); pos;)
        static_cast<C2DPrimitive*>(m_elements.GetNext(pos))->TranslateBack(v);
}

int C2DGroup::DrawGdi(CDC* pDC, const C2DDeviceMap& map)
{
    return DrawMembers(m_elements, [&](C2DPrimitive& member) { return member.DrawGdi(pDC, map); });
}

int C2DGroup::DrawGL(CGLViewport* pView, const dbMatrix transform)
{
    return DrawMembers(m_elements, [&](C2DPrimitive& member) { return member.DrawGL(pView, transform); });
}

int C2DGroup::DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color)
{
    return DrawMembers(m_elements,
                       [&](C2DPrimitive& member) { return member.DrawGLColored(pView, transform, color); });
}

// Members are drawn with DrawGL under the group's number, so a hit leads to the group. The result
// is 1 for a non-empty group even if no member drew.
int C2DGroup::DrawGLPick(CGLViewport* pView, const dbMatrix transform)
{
    if (m_elements.IsEmpty()) return 0;
    glPushName(m_nNumber);
    glPushName(k2DPickName);
    DrawMembers(m_elements, [&](C2DPrimitive& member) { return member.DrawGL(pView, transform); });
    glPopName();
    glPopName();
    return 1;
}

void C2DGroup::Serialize(CArchive& ar)
{
    // The member list comes last, and a group among the members runs through this method again.
    SerializeHead(ar);
    if (ar.IsStoring()) {
        RecWriteString(ar, m_strTitle);
        RecWriteByte(ar, m_nExtra);
    } else {
        RecReadString(ar, m_strTitle);
        RecReadByte(ar, m_nExtra);
    }
    ExchangeDouble(ar, m_extent.top);
    ExchangeDouble(ar, m_extent.right);
    ExchangeDouble(ar, m_extent.bottom);
    ExchangeDouble(ar, m_extent.left);
    if (ar.IsStoring())
        WriteElementList(ar, m_elements);
    else
        ReadElementList(ar, m_elements);
}
