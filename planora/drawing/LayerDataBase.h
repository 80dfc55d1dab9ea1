// CLayerDataBase: a drawing's layer table, owning its layers and keeping them sorted by number
// within each kind (0 drawing layers, 1 guide layers: the top bit of the number). Every lookup
// remembers the layer it returned as the current layer, which the lookup by number tries first;
// inserting, removing, updating and emptying forget it.
//
// The second family of lookups (…2) sees every layer; the third (…3) passes over layers added
// with InsertList3 as if they were absent.
#pragma once

#include "Collections.h"
#include "LayerData.h"

class CLayerDataBase : public CObList {
    DECLARE_SERIAL(CLayerDataBase)
public:
    CLayerDataBase() = default;
    ~CLayerDataBase() override { RemoveAllList(); }
    CLayerDataBase(const CLayerDataBase&) = delete;
    CLayerDataBase& operator=(const CLayerDataBase&) = delete;

    static int DefLayerCount(int kind) { return 64; }
    static int MaxLayerCount(int kind) { return 999999999; }
    // The standard colour of the number (0 to 15); other numbers come back as they are.
    static COLORREF StandardColor(DWORD number);

    int GetCount2() const { return GetCount(); }
    int GetCount2(int kind) const;
    POSITION GetHeadPosition2() const { return GetHeadPosition(); }
    POSITION GetTailPosition2() const { return GetTailPosition(); }
    POSITION GetHeadPosition2(int kind) const;
    POSITION GetTailPosition2(int kind) const;
    CLayerData* GetAt2(POSITION position);
    CLayerData* GetAt2(LONG number);
    CLayerData* GetNext2(POSITION& position);
    CLayerData* GetPrev2(POSITION& position);
    // The first layer of the kind at or after (before) the position; the position is left at the
    // following (preceding) layer of the kind, or null.
    CLayerData* GetNext2(POSITION& position, int kind);
    CLayerData* GetPrev2(POSITION& position, int kind);
    // The layer after (before) the one with that number.
    CLayerData* GetNext2(LONG number);
    CLayerData* GetPrev2(LONG number);
    CLayerData* GetHeadLayer();
    CLayerData* GetTailLayer();
    CLayerData* GetHeadLayer(int kind);
    CLayerData* GetTailLayer(int kind);
    POSITION FindPosition(LONG number) const;

    // Appends a copy and sorts each kind; 1 when the copy was added.
    int InsertList(const CLayerData& layer);
    int RemoveList(POSITION position);
    int RemoveList(LONG number);
    // Assigns the layer to the one there (1), or inserts a copy when there is none (0).
    int UpdateList(POSITION position, const CLayerData& layer);
    int UpdateList(LONG number, const CLayerData& layer);
    void RemoveAllList();
    void RemoveLayer(int kind);
    // UpdateList on the destination for every layer of the kind; how many.
    int CopyLayer(CLayerDataBase& destination, int kind) const;
    // The 64 default layers of the kind, when the table holds none of that kind: numbers 1 to 64
    // (with the top bit for guide layers), names LAYER01 to LAYER64 or GUIDE_01 to GUIDE_64, the 16
    // standard colours in turn.
    void SetSystemLayer(int kind);
    // The layer numbered 0 (kind 0) or 0x80000001 (kind 1), making the default layers first when
    // it is missing.
    CLayerData* GetSystemLayer(int kind);
    // Bubble sort of the layers of the kind by number (top bit cleared), exchanging their contents;
    // the layers of the other kind keep their places.
    void SortLayer(int kind);
    int GetBoxCount(int kind) const;
    // The first layer of the kind named text: byte for byte when exact is 1, else with ASCII
    // letters folded.
    CLayerData* FindComment(const CString& text, int kind, int exact);
    // The first layer of the kind whose whole-number scale (numerator / denominator, truncated)
    // is within 0.001 of numerator / denominator.
    CLayerData* GetHeadSameScaleLayer(DWORD numerator, DWORD denominator, int kind);

    int GetCount3(int kind) const;
    POSITION GetHeadPosition3() const { return GetHeadPosition2(); }
    POSITION GetTailPosition3() const { return GetTailPosition2(); }
    POSITION GetHeadPosition3(int kind) const { return GetHeadPosition2(kind); }
    POSITION GetTailPosition3(int kind) const { return GetTailPosition2(kind); }
    CLayerData* GetAt3(POSITION position);
    CLayerData* GetAt3(LONG number);
    CLayerData* GetNext3(POSITION& position);
    CLayerData* GetPrev3(POSITION& position);
    CLayerData* GetNext3(POSITION& position, int kind);
    CLayerData* GetPrev3(POSITION& position, int kind);
    // InsertList with the copy marked as added here.
    int InsertList3(const CLayerData& layer);
    // 1 and no change when a layer of that number exists; else InsertList3 and 0.
    int UpdateList3(LONG number, const CLayerData& layer);

    // The layer count, then one record 17 per layer. Reading updates the table from every record
    // 17 (a layer of the same number takes all its fields) and keeps the other layers; a table
    // cut short throws CArchiveException and changes nothing.
    void Serialize(CArchive& ar) override;
    // The layer count, then one record 18 per layer: the pen width codes. Reading gives each layer
    // of the table the width code of its number.
    void Serialize2(CArchive& ar);

private:
    CLayerData* Layer(POSITION position) const { return static_cast<CLayerData*>(CObList::GetAt(position)); }
    CLayerData* Remember(CLayerData* layer) { return m_pCurrent = layer; }
    void SortAll();
    // Walks from the position in one direction to the first layer that passes the test.
    template <typename Test> CLayerData* Walk(POSITION& position, bool forward, Test test);

    CLayerData* m_pCurrent = nullptr;
};
