// The overlay's layer table and drawing header. A layer number of 0 or more is a draw layer; one with the
// top bit set a guide layer (the kind is number >> 31). Layers are stored as records 17 in a count-led
// block; the header is the body of a drawing file's record 2.
#pragma once

#include "Lib/C2DPoint.h"

#include "AfxString.h"
#include "Collections.h"
#include "Object.h"
#include "RecordStream.h"

class CArchive;
class C2DDataBase;

class C2DLayer : public CObject {
    DECLARE_SERIAL(C2DLayer)
public:
    C2DLayer() = default;
    C2DLayer(const C2DLayer& other) : CObject() { Copy(other); }
    C2DLayer& operator=(const C2DLayer& other) { return Copy(other); }

    C2DLayer& Copy(const C2DLayer& other);
    int GetKind() const { return int(unsigned(m_nNumber) >> 31); }
    void Serialize(CArchive& ar) override;

    int m_nNumber = 0;
    CString m_strName;
    int m_bDisplay = 1;
    int m_bOwnScale = 0;
    int m_nScaleNumerator = 0;
    int m_nScaleDenominator = 0;
    COLORREF m_color = 0;
    int m_bBox = 0;
    C2DPoint m_origin;
    int m_nReserved = 1;
};

class C2DLayerDataBase : public CObList {
    DECLARE_SERIAL(C2DLayerDataBase)
public:
    C2DLayerDataBase() : CObList(10) {}
    ~C2DLayerDataBase() override { DeleteLayers(); }
    C2DLayerDataBase(const C2DLayerDataBase&) = delete;
    C2DLayerDataBase& operator=(const C2DLayerDataBase&) = delete;

    POSITION FindLayerPosition(int number) const;
    C2DLayer* FindLayer(int number) const;
    // Appends a copy, then sorts both kinds.
    int AddLayer(const C2DLayer& layer);
    // Destroys the layer of that number (1 when there was one), then adds the copy.
    int ReplaceLayer(int number, const C2DLayer& layer);
    int CountLayers(int kind) const;
    // Orders the layers of that kind by number (top bit left out) within the places they hold.
    void SortLayers(int kind);
    // Without a layer of the kind: draw layers 1 to 21, "レイヤ_1".."レイヤ21", in the palette's colours.
    void EnsureDefaultLayers(int kind);
    void DeleteLayers();
    // Reading replaces layers of the numbers read, and only once the whole block was read.
    void Serialize(CArchive& ar) override;
};

class CDrawInfo : public CObject {
    DECLARE_SERIAL(CDrawInfo)
public:
    // Paper codes 0..5 are A0..A5, 16..21 B0..B5, 32 a size of one's own.
    static constexpr int kCustomPaper = 32;

    // A3 landscape at 1/1, dated today.
    CDrawInfo();
    CDrawInfo(const CDrawInfo& other) : CObject() { Copy(other); }
    CDrawInfo& operator=(const CDrawInfo& other) { return Copy(other); }

    CDrawInfo& Copy(const CDrawInfo& other);
    // The sheet of the paper code and orientation (0 landscape, 1 portrait); a custom or unknown code keeps
    // the size.
    void SetSheetSize();
    void Serialize(CArchive& ar) override;

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
    int m_nScaleNumerator = 1;
    int m_nScaleDenominator = 1;
    int m_nPaperCode = 3;
    int m_nOrientation = 0;
    double m_dSheetWidth = 0.0;
    double m_dSheetHeight = 0.0;
    int m_dates[3][3] = {};   // year, month, day of each date
};

// The bodies an overlay's framed writers take: a drawing header, a layer table and an element list.
class C2DOverlayBodies : public RecOverlayBodies {
public:
    C2DOverlayBodies(CDrawInfo& info, C2DLayerDataBase& layers, C2DDataBase& elements)
        : m_info(info), m_layers(layers), m_elements(elements)
    {
    }

    void WriteInfoBody(CArchive& ar) override;
    void EnsureDefaultLayers() override;
    void WriteLayersBody(CArchive& ar) override;
    void WriteEntitiesBody(CArchive& ar) override;

private:
    CDrawInfo& m_info;
    C2DLayerDataBase& m_layers;
    C2DDataBase& m_elements;
};
