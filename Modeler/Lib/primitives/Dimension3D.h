// CDimension3D: a dimension annotation of the 3D model (a length, angle, diameter or radius, or a
// leader note). It keeps only its defining points, directions and sizes and its label; the model
// keeps the finished ones in its dimension list, which is saved with the document.
#pragma once

#include "Coord.h"
#include "Plane.h"
#include "Primitive.h"
#include "PrimitiveText.h"
#include "Vector.h"


class CDimension3D : public CPrimitive {
    DECLARE_SERIAL(CDimension3D)
public:
    // The "3D Dimension" settings a new dimension starts from; the system settings copy theirs here.
    struct Style {
        double stringHeight = 60.0;
        double stringWidth = 40.0;
        double arrowSize = 50.0;
        double legOffset = 20.0;
        double headOffset = 20.0;
        int arrowStart = 1;
        int arrowEnd = 1;
    };
    static Style newStyle;

    CDimension3D();
    // The primitive part, then the defining data and the label.
    CDimension3D(const CDimension3D& other);
    CDimension3D& operator=(const CDimension3D&) = delete;

    CPrimitive* Clone() const override;
    int GetType() const override;

    // The primitive part, the kind, the label, the arrow flags, the points and directions, the five
    // sizes and the plane-bound flag. A loaded plane-bound dimension rebuilds its plane from the
    // first measured point and the first two directions.
    void Serialize(CArchive& ar) override;

    int m_nKind = 0;   // 1 length, 2 angle, 3 diameter, 4 radius, 16 leader note
    CText m_text;
    int m_bArrowStart = 1;
    int m_bArrowEnd = 1;
    CCoord m_ptOrigin;
    CCoord m_ptFirst;
    CCoord m_ptSecond;
    CCoord m_ptText;
    CVector m_vecDirection{1.0, 0.0, 0.0};
    CVector m_vecNormal{0.0, 0.0, 1.0};
    CVector m_vecTextDirection{1.0, 0.0, 0.0};
    CVector m_vecTextNormal{0.0, 0.0, 1.0};
    double m_dOffset = 0.0;
    double m_dValue = 0.0;
    double m_dArrowSize = 0.0;
    double m_dLegOffset = 0.0;
    double m_dHeadOffset = 0.0;
    CPlane m_plane;
    int m_bAxisAligned = 0;   // a length measured in m_plane
};
