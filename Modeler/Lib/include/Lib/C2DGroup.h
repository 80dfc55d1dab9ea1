// A group of overlay elements (groups again among them) with a title and an extent; drawn member by member
// and picked as one element under its own number.
#pragma once

#include "Lib/C2DPrimitive.h"

#include "AfxString.h"

class C2DGroup : public C2DPrimitive {
    DECLARE_SERIAL(C2DGroup)
public:
    C2DGroup() = default;
    // A deep copy: every member duplicated.
    C2DGroup(const C2DGroup& other);

    // Moves the extent and every member.
    void Translate(const C2DPoint& v) override;
    void TranslateBack(const C2DPoint& v) override;
    C2DPrimitive* Duplicate() const override { return new C2DGroup(*this); }
    // 0 without members; else 1 when a member drew.
    int DrawGdi(CDC* pDC, const C2DDeviceMap& map) override;
    int DrawGL(CGLViewport* pView, const dbMatrix transform) override;
    int DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color) override;
    // The members drawn under the group's number and 130.
    int DrawGLPick(CGLViewport* pView, const dbMatrix transform) override;
    int GetType() const override { return 1024; }
    // Members that are empty groups or lie on guide layers are dropped as they are read.
    void Serialize(CArchive& ar) override;

    C2DList m_elements;
    CString m_strTitle;
    C2DRect m_extent{1.7976931348623157e308, 1.7976931348623157e308, -1.7976931348623157e308,
                     -1.7976931348623157e308};
    BYTE m_nExtra = 0;
};
