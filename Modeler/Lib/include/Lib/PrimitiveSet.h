// PrimitiveSet: primitives of one class handled together, such as all edges or faces a command moves. The set
// keeps copies of its members, which never move once added, and a reference point for the command that its own
// operations never move.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Primitive.h"

#include <deque>

template <class Member>
class PrimitiveSet : public CPrimitive {
public:
    PrimitiveSet() = default;
    // The primitive part and copies of the members in order; the origin starts at (0, 0, 0).
    PrimitiveSet(const PrimitiveSet& other) : CPrimitive(other)
    {
        for (const Member& member : other.m_members)
            Add(member);
    }

    int Add(const Member& member)
    {
        AddCopy(member);
        return GetCount() - 1;
    }
    Member& AddCopy(const Member& member)
    {
        m_members.emplace_back();
        m_members.back() = member;
        return m_members.back();
    }
    int GetCount() const { return int(m_members.size()); }
    Member& ItemAt(int index) { return m_members[size_t(index)]; }
    void RemoveAll() { m_members.clear(); }

    void SetOrigin(double x, double y, double z)
    {
        m_origin[0] = x;
        m_origin[1] = y;
        m_origin[2] = z;
    }
    void GetOrigin(CCoord& out) const { out = CCoord(m_origin[0], m_origin[1], m_origin[2]); }

    void MoveAll(const CCoord& vector)
    {
        for (Member& member : m_members)
            member.Move(vector);
    }

    // The set's own attribute, when set, then every member.
    void Draw(CGLViewport* view) override
    {
        ApplyOwnAttribute();
        for (Member& member : m_members)
            member.Draw(view);
    }
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override
    {
        for (Member& member : m_members)
            member.DrawGdi(frame, dc, view);
    }
    void Transform(const CFrameTransform* frame) override
    {
        for (Member& member : m_members)
            member.Transform(frame);
    }

protected:
    std::deque<Member>& Members() { return m_members; }

private:
    double m_origin[3] = {0.0, 0.0, 0.0};
    std::deque<Member> m_members;
};
