// CDR2D_Dimension: the dimension annotation of a 2D drawing (type code 512), one class for every kind: linear,
// diameter, radius, round, chamfer, angular, and the chains of linear members, continuous and parallel. It is a
// group whose children are what the user sees (lines, an arc, marks, the text; member dimensions for the
// chains); the dimension keeps the measured geometry, the attributes that shaped the children and the part each
// child plays (its role, carried by the child, so that it survives undo and redo).
//
// The caller formats the measured value and passes the finished text; the builders never measure. The create
// builders lay out a fresh dimension; the rebuilds re-lay it from its stored points after new attributes; the
// modify builders re-lay a copy for a new line position, text and options while reusing its children.
//
// Attribute lengths are held multiplied by the drawing scale of the active 2D document's store (Dr2dHost) and
// handed out divided by it. Children belong to the drawing store like every group's; a builder that replaces a
// child of a dimension in a store does so through the store, recorded in its current step.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_PointArray.h"
#include "2D/CDR2D_PtrArray.h"

#include <array>
#include <memory>
#include <vector>

class CDR2D_Text;
struct CDR2D_DimensionRecord;

class CDR2D_Dimension : public CDR2D_Group {
    DECLARE_SERIAL(CDR2D_Dimension)

public:
    // Dimension kinds.
    enum : BYTE {
        kContinuous = 0,
        kParallel = 2,
        kAngular = 3,
        kDiameter = 6,
        kRadius = 7,
        kLinear = 8,
        kRound = 10,
        kChamfer = 11,
        kUnbuilt = 255,
    };
    // Child roles as the native form numbers them.
    enum : int {
        kRoleNone = 0,
        kRoleStartLeg = 1,
        kRoleEndLeg = 2,
        kRoleDimLine = 3,
        kRoleText = 4,
        kRoleStartMark = 5,
        kRoleEndMark = 6,
    };

    // The attributes of the current dimension settings, lengths scaled; kind 255, all geometry zero.
    explicit CDR2D_Dimension(CDR2D_Layer* pLayer = nullptr);
    // Owns none of its children.
    ~CDR2D_Dimension() override;

    // ---- stored forms (DimensionRecords.cpp)

    // The native body: the fields, the base part, then each child's own form followed by its role. Loading refuses
    // a child of a kind other than point, line, arc, curve, text, solid, dot and dimension.
    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // The body of record 264 (the interchange form); nothing at all when PrepareRecord refuses. Loading refuses a
    // record whose arrays or marks are shorter than its kind reads.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // Fills the interchange form; 0 when the dimension cannot be written: a continuous or parallel dimension
    // without members, with a child that is not a linear dimension, or with a member without text.
    int PrepareRecord(CDR2D_DimensionRecord* pRecord);
    // Nonzero when the record written for the dimension reads back as a dimension: PrepareRecord accepts it and
    // its kind is one the reader builds.
    int IsRecordReadable() const;
    // Turns the interchange form just read (its sizes checked for the kind) into the fields and children; 0, and
    // the kind 255, for a kind the reader does not build. Takes the texts out of the record.
    int BuildFromRecord(CDR2D_DimensionRecord* pRecord);

    // ---- entity operations

    // The layer and pen width reach every child.
    void SetLayer(CDR2D_Layer* pLayer) override;
    void SetPenWidth(int nPenWidth) override;
    // Passes the flag to every child; the dimension's own flag is set by a nonzero flag (a copy joining a
    // store) and kept by 0.
    void SetLive(int bLive) override;
    // The same children (no copies), roles and all; the pen width is the current one.
    CDR2D_Entity* Clone() const override;
    // Deep copies of the children in their roles, with the pen width.
    CDR2D_Entity* DeepCopy() const override;
    int Move(const Geo2dVector* pOffset) override;
    // A turn about an axis in the drawing plane (a reflection) exchanges the start and end of an angular
    // dimension; a text left upside down is turned back to read upright.
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    // Points and directions by the matrix, lengths by its uniform scale (the absolute value of its third diagonal
    // element).
    int Transform(Geo2dMatrix matrix) override;

    // ---- attributes

    // Copies the record in, the thirteen lengths multiplied by the current drawing scale; ShiftJis is not kept.
    void SetAttributes(tagDimAttr attr);
    // The reverse, lengths divided by the scale; ShiftJis from the current dimension settings.
    void GetAttributes(tagDimAttr* pAttr) const;
    // SetAttributes, then the rebuild of the kind (the members of a chain each with its own marks); returns 1.
    int ChangeAttributes(tagDimAttr attr);

    // ---- fields

    void SetDimKind(BYTE nKind) { m_nDimKind = nKind; }
    BYTE GetDimKind() const { return m_nDimKind; }
    void SetRadius(double dRadius) { m_dRadius = dRadius; }
    double GetRadius() const { return m_dRadius; }
    void SetInnerCount(int nCount) { m_nInnerCount = nCount; }
    int GetInnerCount() const { return m_nInnerCount; }
    void SetOrigin(double x, double y, double z) { m_origin = Geo2dPoint {x, y, z}; }
    void GetOriginPoint(Geo2dPoint* pPoint) const { *pPoint = m_origin; }
    void SetFirstAngle(double dAngle) { m_dFirstAngle = dAngle; }
    double GetFirstAngle() const { return m_dFirstAngle; }
    void SetSecondAngle(double dAngle) { m_dSecondAngle = dAngle; }
    double GetSecondAngle() const { return m_dSecondAngle; }
    void SetLegDirection(double dAngle) { m_dLegDirection = dAngle; }
    double GetLegDirection() const { return m_dLegDirection; }
    void SetMarkPlace(int nPlace) { m_nMarkPlace = nPlace; }
    int GetMarkPlace() const { return m_nMarkPlace; }
    // Index 0 the start end, 1 the other end.
    void SetArrowPoint(int i, const Geo2dPoint& point) { m_arrowPoints[i] = point; }
    Geo2dPoint GetArrowPoint(int i) const { return m_arrowPoints[i]; }
    void SetMarkAngle(int i, double dAngle) { m_markAngles[i] = dAngle; }
    double GetMarkAngle(int i) const { return m_markAngles[i]; }
    void SetTopPoint(int i, const Geo2dPoint& point) { m_topPoints[i] = point; }
    Geo2dPoint GetTopPoint(int i) const { return m_topPoints[i]; }
    void SetLegPoint(int i, const Geo2dPoint& point) { m_legPoints[i] = point; }
    Geo2dPoint GetLegPoint(int i) const { return m_legPoints[i]; }
    void SetLineEnd(int i, const Geo2dPoint& point) { m_lineEnds[i] = point; }
    Geo2dPoint GetLineEnd(int i) const { return m_lineEnds[i]; }
    void SetDefPointCount(int nCount) { m_nDefPointCount = nCount; }
    int GetDefPointCount() const { return m_nDefPointCount; }
    // Definition points 0 to 4.
    void SetPointAt(int i, const Geo2dPoint& point) { m_defPoints[i] = point; }
    Geo2dPoint GetPointAt(int i) const { return m_defPoints[i]; }
    void SetTextMode(int nMode) { m_nTextMode = nMode; }
    int GetTextMode() const { return m_nTextMode; }
    // The attributes as held (lengths scaled).
    const tagDimAttr& GetAttributeBlock() const { return m_attr; }

    // ---- children in their roles

    // The child playing the role (the first one), null when none does; the text is a text child or null.
    CDR2D_Entity* GetStartLeg() const;
    CDR2D_Entity* GetEndLeg() const;
    CDR2D_Entity* GetDimLine() const;
    CDR2D_Text* GetTextEntity() const;
    CDR2D_EntityList GetStartMarks() const;
    CDR2D_EntityList GetEndMarks() const;
    // Give the role to the child (taking it from any other); null gives it to none.
    void SetStartLeg(CDR2D_Entity* pChild);
    void SetEndLeg(CDR2D_Entity* pChild);
    void SetDimLine(CDR2D_Entity* pChild);
    void SetTextEntity(CDR2D_Entity* pChild);
    // The mark role goes to exactly the children of the list.
    void SetStartMarks(const CDR2D_EntityList& marks);
    void SetEndMarks(const CDR2D_EntityList& marks);

    // ---- texts and chain points

    // The text child's string; else, when the first child is a dimension, that one's text; else null.
    const CString* GetText() const;
    // Empties the array, then appends the text child's string, or else each member dimension's text (empty
    // when it has none).
    void GetTexts(CDR2D_PtrArray* pTexts) const;
    // Empties the array, then appends definition point 0 of each member dimension (or else the dimension's own)
    // and the dimension's own definition point 1.
    void GetChainPoints(CDR2D_PointArray* pPoints) const;

    // ---- child operations of the builders and the record reader

    // The dimension line from line end 0 to line end 1, unless the two coincide.
    void CreateDimLine();
    // The same for a dimension that may have one: moved, made, or taken away when the ends coincide.
    void UpdateDimLine();
    // The leg from top point 0 to leg point 0 when StartPickLine is set (a leg without length clears it);
    // without a leg top point 0 becomes leg point 0.
    void CreateStartLeg();
    void CreateEndLeg();
    // The same for a dimension that may have the leg: moved, made, or taken away.
    void UpdateStartLeg();
    void UpdateEndLeg();
    // Settles an undecided MarkPlace: 1 (inside) when the arrow points lie at least the two mark sizes apart
    // (1e-6 to spare), else 2 (outside).
    void DecideMarkPlace();
    // Replaces every dot child by a circle and every solid child by the lines of its first three corners; for a
    // copy that is about to be dissolved. Returns the child list.
    const CDR2D_EntityList& ExplodeMarks();
    // Makes the start mark and the end mark from the mark kinds, arrow points and mark angles.
    void CreateMarks();
    // Discards the mark children and makes them again.
    void RebuildMarks();
    // The size field of a mark kind: MarkCircle for 1 and 2, MarkArrow for 3 to 5, MarkLine for 6, MarkSlant for
    // 7, 0 for any other.
    double MarkSize(int nKind) const;

    // ---- builders. Each answers 1, or 0 and changes nothing when the legs run parallel to the dimension line,
    // the arc has no radius, or there are fewer points or texts than the kind needs.

    // Linear (kind 8): p0 and p1 measured, the dimension line through linePoint in the direction firstAngle,
    // legs at secondAngle to it; textMode 0 centres the text, 1 puts it at the projection of textPoint, 2 also at
    // its distance; markPlace 0 decides, 1 inside, 2 outside.
    int CreateLinear(Geo2dPoint p0, Geo2dPoint p1, Geo2dPoint linePoint, Geo2dPoint textPoint, CString text,
                     double firstAngle, double secondAngle, int textMode, int startMarkType, int endMarkType,
                     int startPickLine, int endPickLine, int markPlace);
    // Re-lays from the stored points; a shift first moves the line point along the legs.
    int RebuildLinear(double shift);
    // textMode -1 keeps the stored mode.
    int ModifyLinear(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, double firstAngle, double secondAngle,
                     int textMode, int markPlace, double shift);
    // Diameter (kind 6): as linear, p0 and p1 opposite points of the circle.
    int CreateDiameter(Geo2dPoint p0, Geo2dPoint p1, Geo2dPoint linePoint, Geo2dPoint textPoint, CString text,
                       double firstAngle, double secondAngle, int textMode, int startMarkType, int endMarkType,
                       int startPickLine, int endPickLine, int markPlace);
    int RebuildDiameter();
    // Turns the measured points about the centre to the new direction.
    int ModifyDiameter(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, double firstAngle,
                       double secondAngle, int textMode, int markPlace);
    // Radius (kind 7): centre, arc point, the line point choosing inside or outside; one end mark on the arc.
    int CreateRadius(Geo2dPoint centre, Geo2dPoint arcPoint, Geo2dPoint linePoint, Geo2dPoint textPoint, CString text,
                     int textMode, int endMarkType, int markPlace);
    int RebuildRadius();
    int ModifyRadius(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, int textMode, int markPlace);
    // Round (kind 10): as radius with the direction given; the mark at the start of the line.
    int CreateRound(Geo2dPoint centre, Geo2dPoint arcPoint, Geo2dPoint linePoint, Geo2dPoint textPoint, CString text,
                    double direction, int textMode, int startMarkType, int markPlace);
    int RebuildRound();
    int ModifyRound(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, int textMode, int markPlace);
    // Chamfer (kind 11): a leader from the chamfer point to the end point, the text along it.
    int CreateChamfer(Geo2dPoint chamferPoint, Geo2dPoint endPoint, Geo2dPoint textPoint, CString text, int textMode,
                      int startMarkType);
    int RebuildChamfer();
    int ModifyChamfer(Geo2dPoint linePoint, Geo2dPoint textPoint, CString text, int textMode);
    // Angular (kind 3): vertex, a point on each leg, the arc point setting the radius; keepHorizontal leaves the
    // text unturned.
    int CreateAngular(Geo2dPoint vertex, Geo2dPoint firstLegPoint, Geo2dPoint secondLegPoint, Geo2dPoint arcPoint,
                      Geo2dPoint textPoint, CString text, int textMode, int keepHorizontal, int startMarkType,
                      int endMarkType, int startPickLine, int endPickLine, int markPlace);
    int RebuildAngular();
    int ModifyAngular(Geo2dPoint arcPoint, Geo2dPoint textPoint, CString text, int textMode, int keepHorizontal,
                      int markPlace);
    // Continuous (kind 0): linear members between consecutive points on one line; text i for member i.
    int CreateContinuous(const CDR2D_PointArray* pPoints, Geo2dPoint linePoint, const CDR2D_PtrArray* pTexts,
                         double firstAngle, double secondAngle, int startMarkType, int endMarkType,
                         int insideMarkType, int startPickLine, int endPickLine, int insidePickLine);
    // Parallel (kind 2): linear members from the first point to each other one, stacked at the pitch (paper
    // millimetres) on the side of the line point.
    int CreateParallel(const CDR2D_PointArray* pPoints, Geo2dPoint linePoint, const CDR2D_PtrArray* pTexts,
                       double firstAngle, double secondAngle, double pitch, int startMarkType, int endMarkType,
                       int insideMarkType, int startPickLine, int endPickLine, int insidePickLine);
    int ModifyContinuous(Geo2dPoint linePoint, tagDimAttr attr, const CDR2D_PtrArray* pTexts, double firstAngle,
                         double secondAngle);
    int ModifyParallel(Geo2dPoint linePoint, tagDimAttr attr, const CDR2D_PtrArray* pTexts, double firstAngle,
                       double secondAngle);

private:
    // ---- roles
    // The number the native form writes after a child: the highest role it plays.
    static int RoleNumber(const CDR2D_Entity* pChild);
    // Appends a new child in the role (kRoleNone for none).
    void AdoptInRole(CDR2D_Entity* pChild, int nRole);
    // A new line child from one point to the other in the role.
    void AdoptLine(const Geo2dPoint& start, const Geo2dPoint& end, int nRole);
    void CreateLeg(int i);
    void UpdateLeg(int i);
    // The size field of a mark kind, null for kinds without one.
    double* MarkSizeField(int nKind);
    void CopyInto(CDR2D_Dimension& copy, bool bDeep) const;
    // The stored points that moves and turns carry along: Origin, the arrow, top and leg points, the definition
    // points and the line ends.
    std::array<Geo2dPoint*, 14> StoredPoints();
    void SwapStartAndEnd();
    // A shift of the line along the legs, its sign turned so that a positive one moves the line away from the
    // measured points: the stacked members of a parallel dimension spread when the pitch grows, on either side.
    double AwayFromMeasured(double dShift) const;
    void TurnTextUpright();

    // ---- layout shared by the builders (DimensionLayout.cpp)

    // Whether legs in the direction cross a dimension line in the first direction.
    static bool LegsCrossLine(double dFirstAngle, double dLegDirection);
    // The arrow points of the measured points on the line through the line point; false when the legs run
    // parallel to it.
    static bool ArrowPointsFor(const Geo2dPoint& p0, const Geo2dPoint& p1, const Geo2dPoint& linePoint,
                               double dFirstAngle, double dLegDirection, Geo2dPoint arrows[2]);
    // The text anchor for the text mode on the line through a and b, for a text read at angle theta: 1 the
    // projection of the text point, 2 the same with StrOffset its signed distance, any other mode the midpoint.
    Geo2dPoint TextAnchor(int nMode, const Geo2dPoint& textPoint, const Geo2dPoint& a, const Geo2dPoint& b,
                          double dTheta);
    // The text child, or a new text (unplaced, not yet a child) when there is none; *pMade tells which.
    CDR2D_Text* TextChildOrNew(bool* pMade) const;
    // The text child made for this layout becomes a child in its role.
    void KeepText(CDR2D_Text* pText, bool bMade);
    // GetText, empty when there is none.
    CString CurrentText() const;
    // Sets the string with the text attributes at the origin, angle 0; answers the laid-out length.
    double FillText(CDR2D_Text* pText, const CString& text) const;
    // Moves the text to the anchor, turns it about the anchor by theta (unless bTurn is false) and moves it by
    // (-width / 2, offset) turned by theta.
    static void PlaceText(CDR2D_Text* pText, const Geo2dPoint& anchor, double dTheta, double dWidth, double dOffset,
                          bool bTurn = true);
    // The text child (made when there is none) set to the string and placed at the anchor, read at theta;
    // answers its laid-out length.
    double LayTextAt(const CString& text, const Geo2dPoint& anchor, double dTheta);
    // Mark place (decided when 0) and the mark angles of a straight dimension line.
    void SettleStraightMarks(const Geo2dPoint& anchor);
    // The line ends around the text anchor: the dimension line reaches a text placed beyond an arrow point, and
    // outside marks get their tails. bReduce first turns the direction to the anchor down by 2pi when it exceeds
    // FirstAngle.
    void StraightLineEnds(const Geo2dPoint& anchor, double dTheta, double dWidth, bool bReduce);
    // The leg and top points from the measured points and the arrow points.
    void StraightLegs(const Geo2dPoint& p0, const Geo2dPoint& p1);
    // Re-lays a straight dimension about its arrow points: the line ends with the tails, the legs from
    // definition points 0 and 1, the text at the anchor, then the dimension line and the legs as children.
    void RelayStraight(CDR2D_Text* pText, const Geo2dPoint& anchor, double dTheta, double dWidth);
    // LeftLength and RightLength from the current dimension settings, scaled.
    void ResetTailsFromSettings();

    // ---- the kinds (DimensionLinear.cpp, DimensionRadial.cpp, DimensionAngular.cpp, DimensionChain.cpp)

    int CreateStraight(BYTE nKind, Geo2dPoint p0, Geo2dPoint p1, Geo2dPoint linePoint, Geo2dPoint textPoint,
                       const CString& text, double firstAngle, double secondAngle, int textMode, int startMarkType,
                       int endMarkType, int startPickLine, int endPickLine, int markPlace);
    // The settings every radius, round and chamfer create makes, and the definition points 0 to 3.
    void SetSingleLineKind(BYTE nKind, const Geo2dPoint defPoints[4]);
    // The text of the radius-like rebuilds at the stored anchor; marks rebuilt before or after it.
    void RebuildSingleText(double dAngleForNewText, bool bMarksFirst);
    Geo2dPoint RadiusLineStart(const Geo2dPoint& centre, const Geo2dPoint& arcPoint, const Geo2dPoint& linePoint);
    Geo2dPoint RadiusStartAroundText(const Geo2dPoint& start, const Geo2dPoint& anchor, double dTheta,
                                     double dWidth) const;
    // The round line, its first mark and LegDirection; answers the text angle.
    double RoundLine(const Geo2dPoint& centre, const Geo2dPoint& arcPoint, const Geo2dPoint& linePoint,
                     Geo2dPoint ends[2], Geo2dPoint* pFoot);
    Geo2dPoint RoundLineEnd(const Geo2dPoint ends[2], const Geo2dPoint& anchor, double dTheta, double dWidth,
                            bool bAtEndToo) const;
    Geo2dPoint ChamferLineEnd(const Geo2dPoint& anchor, double dTheta, double dWidth) const;
    Geo2dPoint ChamferAnchor(int nMode, const Geo2dPoint& textPoint, double dTheta, double dWidth);
    // Radius, arc ends at the radius on both legs, as definition points 1 and 2 and the arrow points.
    void SetAngularArrows(double dRadius);
    // The text anchor on the arc for the text mode, with its direction; a text outside the span sends undecided
    // marks outside.
    Geo2dPoint AngularAnchor(int nMode, const Geo2dPoint& textPoint, double* pPhi, bool* pTextOutside);
    bool AngleOutsideSpan(double dPhi) const;
    void SettleAngularMarks();
    void AngularArcEnds(double dPhi, bool bTextOutside, double dWidth);
    void AngularLegs();
    // The arc child from line end 0 to line end 1, unless they coincide.
    void AdoptAngularArc();
    bool CanStartChain(const CDR2D_PointArray* pPoints, const CDR2D_PtrArray* pTexts, double firstAngle,
                       double secondAngle) const;
    void StartChain(BYTE nKind, const CDR2D_PointArray* pPoints, const Geo2dPoint& linePoint, double firstAngle,
                    double secondAngle, const int markTypes[3], const int pickLines[3]);
    // The children that are linear member dimensions, with their places in the child list.
    CDR2D_EntityList LinearMembers(std::vector<int>* pIndices) const;

    // ---- records (DimensionRecords.cpp)

    // A chain whose every child is a linear member with a text.
    int HasWritableMembers() const;
    void PrepareMembers(CDR2D_DimensionRecord& record, const CDR2D_EntityList& members);
    void TakeTextAttributes(const CDR2D_Text& text);
    // Makes a text read from a record the text child, its baseline centred on the position it stands for.
    CDR2D_Text* AdoptReadText(std::unique_ptr<CDR2D_Text> text, Geo2dPoint* pPosition);
    void BuildSingleFromRecord(CDR2D_DimensionRecord& record);
    void BuildChainFromRecord(CDR2D_DimensionRecord& record);

    tagDimAttr m_attr;   // lengths scaled; ShiftJis unused
    BYTE m_nDimKind = kUnbuilt;
    double m_dRadius = 0.0;
    int m_nInnerCount = 0;
    Geo2dPoint m_origin;
    double m_dFirstAngle = 0.0;
    double m_dSecondAngle = 0.0;
    double m_dLegDirection = 0.0;
    int m_nMarkPlace = 0;
    Geo2dPoint m_arrowPoints[2];
    double m_markAngles[2] = {0.0, 0.0};
    Geo2dPoint m_topPoints[2];
    Geo2dPoint m_legPoints[2];
    int m_nDefPointCount = 0;
    Geo2dPoint m_defPoints[5];
    Geo2dPoint m_lineEnds[2];
    int m_nTextMode = 0;
};
