// CDimension3D: a dimension annotation of the 3D model (a length, angle, diameter or radius, or a
// leader note). It keeps only its defining points, directions and sizes and its label; the model
// keeps the finished ones in its dimension list, which is saved with the document.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Plane.h"
#include "Lib/Primitive.h"
#include "Lib/PrimitiveArc.h"
#include "Lib/PrimitiveText.h"
#include "Lib/Vector.h"

#include <vector>

class CDisplayTables;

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
        int displayMode = 1;   // read at draw time: non-zero turns the label to face the screen
    };
    static Style newStyle;

    CDimension3D();
    // The primitive part, then the defining data and the label.
    CDimension3D(const CDimension3D& other);
    CDimension3D& operator=(const CDimension3D&) = delete;
    // The primitive part, then the defining data and the label; the pieces are built again when drawn.
    CDimension3D& Copy(const CDimension3D& source);

    CPrimitive* Clone() const override;
    int GetType() const override;

    // Generates the extension lines, the dimension line or arc, the arrowhead strokes and the label's frame from
    // the defining data; 1.
    int Rebuild() override;
    // Rebuilds, draws the pieces, the label and the arcs with lighting off, and forgets the pieces again. Nothing
    // while the view hides dimensions.
    void Draw(CGLViewport* view) override;
    // The pieces held and the arcs of an angle, projected; not the label.
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    // Moves the pieces, the arcs and the label; the defining data stays.
    void Transform(const CFrameTransform* frame) override;

    // The display list's dimension attribute becomes the dimension's own.
    void TakeDimensionAttribute(const CDisplayTables* displayList);

    const std::vector<CLine>& GetPieces() const { return m_pieces; }
    const CArcPrimitive& GetArc(int index) const { return index == 0 ? m_arc1 : m_arc2; }
    // An angle over 180 degrees is drawn as two arcs.
    bool HasSecondArc() const { return m_nKind == 2 && m_dValue > 3.14159265358979323846; }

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

private:
    void CopyData(const CDimension3D& other);
    // Two strokes from the tip along the direction turned by each angle (degrees) about the normal, away from the
    // tip (sign 1) or back (sign -1).
    void AddArrow(const CCoord& tip, const CCoord& direction, double first, double second, double sign);

    std::vector<CLine> m_pieces;
    CArcPrimitive m_arc1;
    CArcPrimitive m_arc2;
};
