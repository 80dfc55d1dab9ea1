// CBalloonData: a balloon: a leader polyline with a mark at its start, a text, a frame (a circle
// for shape 0, the closed polygon of its region points for shapes 1 to 4, none otherwise) and
// extra straight lines. It draws all of them in its own pen attribute.
#pragma once

#include "DRects.h"
#include "EntityOperators.h"
#include "PolyLineData.h"
#include "TextData.h"

class CBalloonData : public CPrimitive {
    DECLARE_SERIAL(CBalloonData)
public:
    // An empty text, a leader of two points, no region or lines, shape 0, centre (0, 0), radius 0.
    CBalloonData();
    CBalloonData(const CBalloonData& other);
    CBalloonData& operator=(const CBalloonData& other);

    // Record 265: the prefix, shape, centre, radius, the leader as record 263, the region points,
    // the text as record 262. The extra lines are not stored.
    void Serialize(CArchive& ar) override;

    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CBalloonData(*this); }
    // The leader's pieces, the lines, the text's pieces, the mark's pieces, then the frame; 1.
    int Entity(CListData& list) override;
    int OnlyDraw(CDC& dc, CCADOption& options) override { return EntityDraw(dc, options); }
    int Draw(CDC& dc, CCADOption& options) override { return EntityDraw(dc, options); }
    DWORD GetClassDataType() const override { return entity_type::kBalloon; }
    void DebugDump(int level, CStdioFile& file) override;

    // The same pieces drawn, each with its own visibility test, when the layer is shown.
    int EntityDraw(CDC& dc, CCADOption& options);

    int GetSize() const { return m_PolyLine.GetSize(); }
    void SetSize(int size) { m_PolyLine.SetSize(size); }
    CDPoint& Start() { return m_PolyLine.Points(0); }
    CDPoint cStart() const { return m_PolyLine.cPoints(0); }
    CDPoint& End() { return m_PolyLine.Points(std::max(m_PolyLine.GetSize() - 1, 0)); }
    CDPoint cEnd() const { return m_PolyLine.cPoints(m_PolyLine.GetSize() - 1); }
    CDPoint& Points(int i) { return m_PolyLine.Points(i); }
    CDPoint cPoints(int i) const { return m_PolyLine.cPoints(i); }
    CMarkData& Mark() { return m_PolyLine.StartMark(); }
    const CMarkData& cMark() const { return m_PolyLine.cStartMark(); }

    BYTE& Type() { return m_nType; }
    BYTE cType() const { return m_nType; }
    double& Radius() { return m_dRadius; }
    double cRadius() const { return m_dRadius; }
    CDPoint& Center() { return m_Center; }
    const CDPoint& cCenter() const { return m_Center; }
    CPolyLineData& PolyLine() { return m_PolyLine; }
    const CPolyLineData& cPolyLine() const { return m_PolyLine; }
    CDPoints& Region() { return m_Region; }
    const CDPoints& cRegion() const { return m_Region; }
    CDPoint& Region(int i) { return m_Region[i]; }
    CTextData& String() { return m_String; }
    const CTextData& cString() const { return m_String; }
    CDRects& Lines() { return m_Lines; }
    const CDRects& cLines() const { return m_Lines; }
    CDRect& Lines(int i) { return m_Lines[i]; }

private:
    template <typename Parts> void EachPart(Parts& parts);
    template <typename Operation> CPrimitive& Each(Operation operation);

    BYTE m_nType = 0;
    double m_dRadius = 0;
    CDPoint m_Center;
    CPolyLineData m_PolyLine;
    CDPoints m_Region;
    CTextData m_String;
    CDRects m_Lines;
};
