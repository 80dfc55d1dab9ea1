// CDimensionData: a dimension. From the points a user indicates (snap points) it derives extension
// lines (from leg points to top points), arrow points on the dimension line or arc, edge points
// that end the dimension lines, marks (arrowheads and symbols) and the measured texts with their
// leaders. Kinds: 0 and 8 chained linear, 1 cumulative linear, 2 parallel, 3 and 9 chained
// angular, 4 cumulative angular, 5 arc length, 6 diameter, 7 radius. A dimension is built by
// setting kind, lengths, base and angles, sizing it (SetSize) and calling SetPointsFromSnapPoint
// for each snap point in order; it draws all its parts in its own pen attribute.
//
// The marks and the leaders exist while the kind and count call for any.
#pragma once

#include "DPoints.h"
#include "EntityOperators.h"
#include "MarkData.h"
#include "PickupData.h"

class CDimensionData : public CPrimitive {
    DECLARE_SERIAL(CDimensionData)
public:
    CDimensionData() = default;
    CDimensionData(const CDimensionData& other);
    CDimensionData& operator=(const CDimensionData& other);
    ~CDimensionData() override;

    // Record 264: the prefix (line type 0 whatever the dimension held), kind, radius, top, leg,
    // left and right lengths, count, base, angle, leg angle, the five point lists, the marks and
    // the leaders.
    void Serialize(CArchive& ar) override;

    // Base, points, marks and leaders alike; a turn also turns the angle (not the leg angle), a
    // scale also the lengths (by a ratio's X).
    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CDimensionData(*this); }
    int Entity(CListData& list) override { return EntityAll(list); }
    int OnlyDraw(CDC& dc, CCADOption& options) override { return EntityDraw(dc, options); }
    int Draw(CDC& dc, CCADOption& options) override { return EntityDraw(dc, options); }
    DWORD GetClassDataType() const override { return entity_type::kDimension; }
    void DebugDump(int level, CStdioFile& file) override;

    // Draws the texts, the marks (kind 6 as one or two oblique strokes), the extension lines and
    // the dimension lines or arcs, when the layer is shown; nonzero when any was drawn.
    int EntityDraw(CDC& dc, CCADOption& options);
    // Appends the same parts as entities of their own; 1.
    int EntityAll(CListData& list);
    // Derives the points, marks and texts of snap point index from snap, by the kind.
    void SetPointsFromSnapPoint(int index, const CDPoint& snap);

    // Counts the kind and count call for (0 for a count not above 0 or a kind above 9).
    int _GetPointCount() const;
    int _GetMarkCount() const;
    int _GetPickupCount() const;
    int _GetEdgeCount() const;
    // Makes the marks and leaders as many as the counts call for (none when a count is 0).
    void _AllocateParameter();
    // The pen attribute, lengths, base, angles, points, and the source's marks and leaders.
    void _CopyParameter(const CDimensionData& source);
    // Empties the point lists, deletes marks and leaders, count 0.
    void RemoveAll();
    // Makes room for snap point index: the count grows to index + 1 and the marks and leaders
    // with it. Nothing for an index below the count.
    void ReallocParameter(int index);
    // A larger count makes room; a smaller one only changes the count.
    void SetSize(int size);
    int GetSize() const { return m_nCount; }
    // A chained angular dimension of more than four points.
    int IsDualLineAng() const { return m_nType == 3 && m_SnapPoints.GetSize() > 4; }
    int IsCorrectable() const { return 1; }

    BYTE& Type() { return m_nType; }
    BYTE cType() const { return m_nType; }
    double& Radius() { return m_dRadius; }
    double cRadius() const { return m_dRadius; }
    double& TopDistance() { return m_dTopDistance; }
    double cTopDistance() const { return m_dTopDistance; }
    double& LeftLength() { return m_dLeftLength; }
    double cLeftLength() const { return m_dLeftLength; }
    double& RightLength() { return m_dRightLength; }
    double cRightLength() const { return m_dRightLength; }
    double& LegDistance() { return m_dLegDistance; }
    double cLegDistance() const { return m_dLegDistance; }
    int& Count() { return m_nCount; }
    int cCount() const { return m_nCount; }
    CDPoint& Base() { return m_Base; }
    const CDPoint& cBase() const { return m_Base; }
    CDAngle& Angle() { return m_Angle; }
    const CDAngle& cAngle() const { return m_Angle; }
    CDAngle& LegAngle() { return m_LegAngle; }
    const CDAngle& cLegAngle() const { return m_LegAngle; }
    CDPoints& TopPoints() { return m_TopPoints; }
    const CDPoints& cTopPoints() const { return m_TopPoints; }
    CDPoint& TopPoints(int i) { return m_TopPoints[i]; }
    CDPoints& ArrowPoints() { return m_ArrowPoints; }
    const CDPoints& cArrowPoints() const { return m_ArrowPoints; }
    CDPoint& ArrowPoints(int i) { return m_ArrowPoints[i]; }
    CDPoints& LegPoints() { return m_LegPoints; }
    const CDPoints& cLegPoints() const { return m_LegPoints; }
    CDPoint& LegPoints(int i) { return m_LegPoints[i]; }
    CDPoints& SnapPoints() { return m_SnapPoints; }
    const CDPoints& cSnapPoints() const { return m_SnapPoints; }
    CDPoint& SnapPoints(int i) { return m_SnapPoints[i]; }
    CDPoints& EdgePoints() { return m_EdgePoints; }
    const CDPoints& cEdgePoints() const { return m_EdgePoints; }
    CDPoint& EdgePoints(int i) { return m_EdgePoints[i]; }
    // Null while there are none.
    CMarks* Marks() { return m_pMarks.get(); }
    const CMarks* cMarks() const { return m_pMarks.get(); }
    CPickups* PickUps() { return m_pPickUps.get(); }
    const CPickups* cPickUps() const { return m_pPickUps.get(); }
    // Element i, the array made and grown first when needed.
    CMarkData& Marks(int i);
    CPickupData& PickUps(int i);
    CMarkData cMarks(int i) const { return m_pMarks ? (*m_pMarks)[i] : CMarkData(); }
    CPickupData cPickUps(int i) const { return m_pPickUps ? (*m_pPickUps)[i] : CPickupData(); }

private:
    template <typename Parts> void EachPart(Parts& parts);
    template <typename Operation> CPrimitive& Each(Operation operation);
    template <typename Operation> void EachLength(Operation operation);
    double StrokeDirection(int i, const CMarkData& mark) const;

    BYTE m_nType = 0;
    double m_dRadius = 0;
    double m_dTopDistance = 0;
    double m_dLeftLength = 0;
    double m_dRightLength = 0;
    double m_dLegDistance = 0;
    int m_nCount = 0;
    CDPoint m_Base;
    CDAngle m_Angle;
    CDAngle m_LegAngle{1.5707963267948966};
    CDPoints m_TopPoints;
    CDPoints m_ArrowPoints;
    CDPoints m_LegPoints;
    CDPoints m_SnapPoints;
    CDPoints m_EdgePoints;
    std::unique_ptr<CMarks> m_pMarks;
    std::unique_ptr<CPickups> m_pPickUps;
};
