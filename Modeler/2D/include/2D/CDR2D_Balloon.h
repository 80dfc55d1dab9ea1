// CDR2D_Balloon: the balloon annotation of a 2D drawing (type code 8192): a number, typically a part number,
// inside a frame (circle, triangle, square, diamond or long hexagon), joined by a leader line to the point it
// refers to, with a mark there. It is a group whose children (the frame's circle or lines, the leader line, the
// mark entities and the number text) are generated from a few defining fields and generated again whenever
// those change; each child carries the part it plays.
//
// Attribute lengths are held multiplied by the drawing scale of the active 2D document's store. A rebuild of a
// balloon in a store replaces its children through the store, recorded in its current step.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_PointArray.h"

#include <utility>

class CDR2D_Text;

class CDR2D_Balloon : public CDR2D_Group {
    DECLARE_SERIAL(CDR2D_Balloon)

public:
    // Frame shapes; 255 is a circle too.
    enum : int { kCircle = 0, kTriangle = 1, kSquare = 2, kDiamond = 3, kLongHexagon = 4, kCircleToo = 255 };
    // Child roles as the native form numbers them (the frame circle's is not stored).
    enum : int { kRoleNone = 0, kRoleFrameOrLeader = 1, kRoleMark = 2, kRolePolygon = 3, kRoleNumber = 4,
                 kRoleFrameCircle = 5 };

    // The current balloon attributes, lengths scaled; while drawings are generated from the 3D model, the text
    // height and width are the balloon settings' radius (scaled), spacing and fourth length 0, and the pen width
    // is the settings' line width.
    explicit CDR2D_Balloon(CDR2D_Layer* pLayer = nullptr);
    ~CDR2D_Balloon() override;

    // Makes the frame about the centre, the leader from the target to the frame with the mark at the target
    // (none when the target lies within the frame's reach) and the number text centred on the centre. Returns 1.
    int Build(Geo2dPoint target, Geo2dPoint centre, double dRadius, CString number, int nMarkKind, int nShape);
    // Discards every child and makes them again from the stored fields; returns 1.
    int Rebuild();
    // Replaces every dot child by a circle and every solid child by the lines of its edges; for a copy about to
    // be dissolved. Returns the child list.
    const CDR2D_EntityList& OutlineMarks();
    // Nonzero when the target lies within the frame's extent about the centre (borders included).
    int IsTargetInside() const;

    // Copy the attributes out and in, lengths divided or multiplied by the current drawing scale; the
    // character-set word comes from the current balloon attributes. They do not rebuild.
    void SetAttributes(tagBalloonAttr attr);
    void GetAttributes(tagBalloonAttr* pAttr) const;
    // The definition changed without a rebuild (Rebuild lays the parts out again).
    void SetText(CString number) { m_strNumber = std::move(number); }
    void SetRadius(double dRadius) { m_dRadius = dRadius; }
    void SetShape(int nShape) { m_nShape = nShape; }
    void SetTargetAndCentre(const Geo2dPoint& target, const Geo2dPoint& centre)
    {
        m_target = m_leaderStart = target;
        m_givenCentre = m_centre = m_leaderEnd = centre;
    }

    // Native form: the fields, the base part, the children with their roles. Loading refuses a child of a kind
    // other than point, line, arc, curve, text, solid and dot.
    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // The body of record 265: shape, centre, radius, the leader as a two-point polyline with the mark, the frame's
    // region points and the number text. A leader without exactly two points leaves the balloon without
    // children, which the reader drops.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SetLayer(CDR2D_Layer* pLayer) override;
    void SetPenWidth(int nPenWidth) override;
    CDR2D_Entity* Clone() const override;
    CDR2D_Entity* DeepCopy() const override;
    int Move(const Geo2dVector* pOffset) override;
    // The number text stays upright, centred on the turned centre.
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    // The radius and the text and mark sizes follow the matrix's uniform scale.
    int Transform(Geo2dMatrix matrix) override;

    int GetShape() const { return m_nShape; }
    int GetMarkKind() const { return m_attr.PickUpType; }
    double GetRadius() const { return m_dRadius; }
    double GetLeaderAngle() const { return m_dLeaderAngle; }
    Geo2dPoint GetTargetPoint() const { return m_target; }
    Geo2dPoint GetCentre() const { return m_centre; }
    Geo2dPoint GetLeaderStart() const { return m_leaderStart; }
    Geo2dPoint GetLeaderEnd() const { return m_leaderEnd; }
    const CString& GetNumber() const { return m_strNumber; }
    const CDR2D_PointArray& GetRegionPoints() const { return m_region; }
    const tagBalloonAttr& GetAttributeBlock() const { return m_attr; }
    CDR2D_Text* GetNumberText() const;
    // The circle of a circle frame made by this balloon, null for polygon frames and after loading.
    CDR2D_Entity* GetFrameCircle() const;
    CDR2D_EntityList GetFrameAndLeader() const;
    CDR2D_EntityList GetMarkEntities() const;
    CDR2D_EntityList GetPolygonLines() const;

private:
    void AdoptInRole(CDR2D_Entity* pChild, int nRole);
    // The frame, the leader end, the leader with its mark and the number text, from the leader angle on.
    void LayOut();
    void BuildFrame();
    // The leader end: the leader start when the target lies within the frame's reach; else the circle's point
    // nearest the target, or the polygon's corner nearest the leader start.
    Geo2dPoint LeaderEndPoint() const;
    // The leader line and the mark at its start, when the leader has a length.
    void BuildLeader();
    // The number text (made when there is none) set upright with the attributes and centred on the centre.
    void LayOutNumberText();
    // After a record was read: the frame, leader and mark made again about the number text read, whose
    // settings become the balloon's.
    void RebuildKeepText();
    void CopyInto(CDR2D_Balloon& copy, bool bDeep) const;

    tagBalloonAttr m_attr;   // lengths scaled; the character-set word unused
    int m_nShape = kCircle;
    double m_dRadius = 0.0;
    double m_dLeaderAngle = 0.0;
    Geo2dPoint m_target;
    Geo2dPoint m_givenCentre;
    Geo2dPoint m_centre;
    Geo2dPoint m_leaderStart;
    Geo2dPoint m_leaderEnd;
    CString m_strNumber;
    CDR2D_PointArray m_region;
};
