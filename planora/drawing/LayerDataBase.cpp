/*
 * Keeps a table of owned layers, with lookups, walks, default layers and the archive form. Lookups
 * pass their result through Remember, so m_pCurrent follows the last layer found, and code that
 * changes the table clears it first. InsertList sorts both kinds after adding, and the sort swaps
 * the contents of layer objects instead of moving list nodes. A layer pointer or POSITION kept
 * across an insertion may therefore show a different layer afterwards. Reading gathers a whole
 * table before it touches the list, and the width table must be read after the main one, since it
 * changes only layers already present.
 */
#include "LayerDataBase.h"

#include "Archive.h"
#include "Cp932.h"
#include "RecordLayer.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CLayerDataBase, CObList, 0)

namespace {

constexpr WORD kLayerRecord = 17;
constexpr WORD kLayerWidthRecord = 18;
// Clears the guide bit for sorting, so 0x80000003 compares as 3.
constexpr DWORD kNumberMask = 0x7FFFFFFF;
constexpr LONG kStartLayerNo = 1;

constexpr COLORREF kStandardColors[16] = {
    0x000000, 0xC0C0C0, 0x800000, 0x008000, 0x000080, 0x808000, 0x008080, 0x800080,
    0x808080, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

bool OfKind(const CLayerData& layer, int kind)
{
    return layer.Kind() == kind;
}

// The mark is not archived, so a layer that is written and read back passes this test again.
bool Visible3(const CLayerData& layer)
{
    return layer.m_nExtra != 1;
}

}  // namespace

COLORREF CLayerDataBase::StandardColor(DWORD number)
{
    return number < 16 ? kStandardColors[number] : number;
}

// Works in two steps: the first loop finds the layer to return, the second moves the position on
// to the next layer that passes. A caller looping while the position is not null thus gets a layer
// on every turn. With kinds 0, 1, 0 in the list, a forward walk for kind 0 returns the first layer
// and leaves the position at the third; the next call returns the third and leaves null.
template <typename Test> CLayerData* CLayerDataBase::Walk(POSITION& position, bool forward, Test test)
{
    CLayerData* found = nullptr;
    while (position && !found) {
        CLayerData* layer = Layer(position);
        forward ? CObList::GetNext(position) : CObList::GetPrev(position);
        if (test(*layer)) found = layer;
    }
    while (position && !test(*Layer(position))) forward ? CObList::GetNext(position) : CObList::GetPrev(position);
    return Remember(found);
}

// ---- counts and positions

int CLayerDataBase::GetCount2(int kind) const
{
    int count = 0;
    for (POSITION position = GetHeadPosition(); position;) count += OfKind(*static_cast<CLayerData*>(CObList::GetNext(position)), kind);
    return count;
}

POSITION CLayerDataBase::GetHeadPosition2(int kind) const
{
    for (POSITION position = GetHeadPosition(); position; CObList::GetNext(position))
        if (OfKind(*Layer(position), kind)) return position;
    return nullptr;
}

POSITION CLayerDataBase::GetTailPosition2(int kind) const
{
    for (POSITION position = GetTailPosition(); position; CObList::GetPrev(position))
        if (OfKind(*Layer(position), kind)) return position;
    return nullptr;
}

// Compares the whole number, guide bit included, so drawing layer 1 and guide layer 0x80000001 are
// distinct. If a number occurs twice, the first in list order is found.
POSITION CLayerDataBase::FindPosition(LONG number) const
{
    for (POSITION position = GetHeadPosition(); position; CObList::GetNext(position))
        if (Layer(position)->m_nLayerNo == number) return position;
    return nullptr;
}

// ---- lookups

CLayerData* CLayerDataBase::GetAt2(POSITION position)
{
    return Remember(position && !IsEmpty() ? Layer(position) : nullptr);
}

CLayerData* CLayerDataBase::GetAt2(LONG number)
{
    // This shortcut reads through the remembered pointer, so code that deletes layers or moves
    // their contents must clear m_pCurrent first, or this line could touch a deleted object.
    if (m_pCurrent && m_pCurrent->m_nLayerNo == number) return m_pCurrent;
    const POSITION position = FindPosition(number);
    return Remember(position ? Layer(position) : nullptr);
}

CLayerData* CLayerDataBase::GetNext2(POSITION& position)
{
    return Walk(position, true, [](const CLayerData&) { return true; });
}

CLayerData* CLayerDataBase::GetPrev2(POSITION& position)
{
    return Walk(position, false, [](const CLayerData&) { return true; });
}

CLayerData* CLayerDataBase::GetNext2(POSITION& position, int kind)
{
    return Walk(position, true, [kind](const CLayerData& layer) { return OfKind(layer, kind); });
}

CLayerData* CLayerDataBase::GetPrev2(POSITION& position, int kind)
{
    return Walk(position, false, [kind](const CLayerData& layer) { return OfKind(layer, kind); });
}

// Steps to the plain neighbour in list order, whatever its kind. An unknown number, or the last
// layer's number, gives null and clears the current layer.
CLayerData* CLayerDataBase::GetNext2(LONG number)
{
    POSITION position = FindPosition(number);
    if (!position) return Remember(nullptr);
    CObList::GetNext(position);
    return Remember(position ? Layer(position) : nullptr);
}

CLayerData* CLayerDataBase::GetPrev2(LONG number)
{
    POSITION position = FindPosition(number);
    if (!position) return Remember(nullptr);
    CObList::GetPrev(position);
    return Remember(position ? Layer(position) : nullptr);
}

CLayerData* CLayerDataBase::GetHeadLayer() { return Remember(IsEmpty() ? nullptr : Layer(GetHeadPosition())); }
CLayerData* CLayerDataBase::GetTailLayer() { return Remember(IsEmpty() ? nullptr : Layer(GetTailPosition())); }

CLayerData* CLayerDataBase::GetHeadLayer(int kind)
{
    const POSITION position = GetHeadPosition2(kind);
    return Remember(position ? Layer(position) : nullptr);
}

CLayerData* CLayerDataBase::GetTailLayer(int kind)
{
    const POSITION position = GetTailPosition2(kind);
    return Remember(position ? Layer(position) : nullptr);
}

// ---- changes

void CLayerDataBase::SortAll()
{
    SortLayer(0);
    SortLayer(1);
}

int CLayerDataBase::InsertList(const CLayerData& layer)
{
    // Sorting may swap another layer's contents into the remembered object, so the pointer is
    // dropped before the insertion.
    m_pCurrent = nullptr;
    AddTail(new CLayerData(layer));
    SortAll();
    return 1;
}

int CLayerDataBase::RemoveList(POSITION position)
{
    m_pCurrent = nullptr;
    if (!position) return 0;
    // The list holds only pointers, so the layer is deleted here while the position can still
    // reach it; RemoveAt then drops the node.
    delete Layer(position);
    RemoveAt(position);
    return 1;
}

int CLayerDataBase::RemoveList(LONG number)
{
    return RemoveList(FindPosition(number));
}

// Overwriting does not sort again. The order holds as long as the new layer has the number of the
// one it replaces, as it does in CopyLayer and Serialize.
int CLayerDataBase::UpdateList(POSITION position, const CLayerData& layer)
{
    m_pCurrent = nullptr;
    if (!position) {
        InsertList(layer);
        return 0;
    }
    *Layer(position) = layer;
    return 1;
}

int CLayerDataBase::UpdateList(LONG number, const CLayerData& layer)
{
    return UpdateList(FindPosition(number), layer);
}

void CLayerDataBase::RemoveAllList()
{
    m_pCurrent = nullptr;
    while (!IsEmpty()) delete static_cast<CLayerData*>(RemoveTail());
}

void CLayerDataBase::RemoveLayer(int kind)
{
    m_pCurrent = nullptr;
    for (POSITION position = GetHeadPosition(); position;) {
        // GetNext moves the position on before the node is removed, so the walk does not depend on
        // a removed node; the old position is kept for RemoveAt.
        const POSITION at = position;
        CLayerData* layer = static_cast<CLayerData*>(CObList::GetNext(position));
        if (!OfKind(*layer, kind)) continue;
        delete layer;
        RemoveAt(at);
    }
}

int CLayerDataBase::CopyLayer(CLayerDataBase& destination, int kind) const
{
    int copied = 0;
    for (POSITION position = GetHeadPosition(); position;) {
        const CLayerData& layer = *static_cast<CLayerData*>(CObList::GetNext(position));
        if (!OfKind(layer, kind)) continue;
        // Layers that overwrite one in the destination count as copied too, and the copies keep
        // their m_nExtra mark.
        destination.UpdateList(layer.m_nLayerNo, layer);
        ++copied;
    }
    return copied;
}

void CLayerDataBase::SetSystemLayer(int kind)
{
    if (GetCount2(kind) != 0) return;
    for (int j = 0; j < DefLayerCount(kind); ++j) {
        CLayerData layer;
        layer.SetDefaultData();
        // The plain number goes into the name and the guide bit only into m_nLayerNo: j = 0 gives
        // layer 1 named LAYER01, or 0x80000001 named GUIDE_01.
        const LONG number = kStartLayerNo + j;
        layer.m_nLayerNo = kind == 1 ? LONG(DWORD(number) | 0x80000000u) : number;
        layer.m_strName.Format(kind == 1 ? "GUIDE_%02ld" : "LAYER%02ld", long(number));
        layer.m_nBoxFlag = kind == 1 ? 0 : 1;
        // The colours repeat after 16 layers, so layer 17 has the same colour as layer 1.
        layer.m_crColor = StandardColor(DWORD(j % 16));
        InsertList(layer);
    }
}

CLayerData* CLayerDataBase::GetSystemLayer(int kind)
{
    const LONG number = kind == 1 ? LONG(0x80000001u) : 0;
    if (CLayerData* layer = GetAt2(number)) return layer;
    SetSystemLayer(kind);
    return GetAt2(number);
}

// Collects pointers to the layers of one kind and exchanges the objects behind them, so the nodes,
// and with them the places of the other kind, stay put. Each pass carries the largest remaining
// number to the end: 3, 1, 2 becomes 1, 2, 3 in the first pass, and the second finds nothing to
// swap and stops.
void CLayerDataBase::SortLayer(int kind)
{
    std::vector<CLayerData*> layers;
    for (POSITION position = GetHeadPosition(); position;) {
        CLayerData* layer = static_cast<CLayerData*>(CObList::GetNext(position));
        if (OfKind(*layer, kind)) layers.push_back(layer);
    }
    auto key = [](const CLayerData* layer) { return DWORD(layer->m_nLayerNo) & kNumberMask; };
    for (std::size_t end = layers.size(); end > 1; --end) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < end; ++i) {
            // Equal numbers are not swapped, so duplicates keep their relative order.
            if (key(layers[i + 1]) >= key(layers[i])) continue;
            std::swap(*layers[i], *layers[i + 1]);
            swapped = true;
        }
        if (!swapped) break;
    }
}

// ---- counts and searches

int CLayerDataBase::GetBoxCount(int kind) const
{
    int count = 0;
    for (POSITION position = GetHeadPosition(); position;) {
        const CLayerData& layer = *static_cast<CLayerData*>(CObList::GetNext(position));
        count += OfKind(layer, kind) && layer.m_nBoxFlag == 1;
    }
    return count;
}

CLayerData* CLayerDataBase::FindComment(const CString& text, int kind, int exact)
{
    for (POSITION position = GetHeadPosition(); position; CObList::GetNext(position)) {
        CLayerData* layer = Layer(position);
        if (!OfKind(*layer, kind)) continue;
        const bool same = exact == 1 ? layer->m_strName == text : Cp932CompareNoCase(layer->m_strName, text) == 0;
        if (same) return Remember(layer);
    }
    return Remember(nullptr);
}

// Looks at the stored numerator and denominator whatever the scale mode is.
CLayerData* CLayerDataBase::GetHeadSameScaleLayer(DWORD numerator, DWORD denominator, int kind)
{
    // A denominator of 0 makes this infinite or not a number, which fails the comparison below, so
    // the result is null.
    const double scale = double(numerator) / double(denominator);
    for (POSITION position = GetHeadPosition(); position; CObList::GetNext(position)) {
        CLayerData* layer = Layer(position);
        if (!OfKind(*layer, kind) || layer->m_nScaleDenominator == 0) continue;
        // The one quotient an int cannot hold counts as no scale.
        const bool overflows = layer->m_nScaleDenominator == -1 && layer->m_nScaleNumerator == INT32_MIN;
        // Integer division cuts off the fraction: a layer of 100/3 counts as 33, and one of 1/50
        // becomes 0 and is passed over.
        const LONG quotient = overflows ? 0 : layer->m_nScaleNumerator / layer->m_nScaleDenominator;
        if (quotient == 0) continue;
        // The tolerance is relative: for a quotient of 100, scales from about 99.9 to 100.1 match.
        if (std::fabs(scale / quotient - 1) <= 0.001) return Remember(layer);
    }
    return Remember(nullptr);
}

// ---- the third family

int CLayerDataBase::GetCount3(int kind) const
{
    int count = 0;
    for (POSITION position = GetHeadPosition(); position;) {
        const CLayerData& layer = *static_cast<CLayerData*>(CObList::GetNext(position));
        count += OfKind(layer, kind) && Visible3(layer);
    }
    return count;
}

CLayerData* CLayerDataBase::GetAt3(POSITION position)
{
    CLayerData* layer = GetAt2(position);
    // GetAt2 has already made the layer current, so the second Remember is what stops a marked
    // layer from staying current.
    return Remember(layer && Visible3(*layer) ? layer : nullptr);
}

CLayerData* CLayerDataBase::GetAt3(LONG number)
{
    CLayerData* layer = GetAt2(number);
    return Remember(layer && Visible3(*layer) ? layer : nullptr);
}

// Walk applies the test to the position it leaves as well, so that position never rests on a
// marked layer.
CLayerData* CLayerDataBase::GetNext3(POSITION& position) { return Walk(position, true, Visible3); }
CLayerData* CLayerDataBase::GetPrev3(POSITION& position) { return Walk(position, false, Visible3); }

CLayerData* CLayerDataBase::GetNext3(POSITION& position, int kind)
{
    return Walk(position, true, [kind](const CLayerData& layer) { return OfKind(layer, kind) && Visible3(layer); });
}

CLayerData* CLayerDataBase::GetPrev3(POSITION& position, int kind)
{
    return Walk(position, false, [kind](const CLayerData& layer) { return OfKind(layer, kind) && Visible3(layer); });
}

int CLayerDataBase::InsertList3(const CLayerData& layer)
{
    // The mark is set on a local copy, so the caller's layer stays unmarked.
    CLayerData marked(layer);
    marked.m_nExtra = 1;
    return InsertList(marked);
}

int CLayerDataBase::UpdateList3(LONG number, const CLayerData& layer)
{
    m_pCurrent = nullptr;
    // FindPosition sees marked layers too, so a second call with the same number returns 1 and
    // adds nothing.
    if (FindPosition(number)) return 1;
    InsertList3(layer);
    return 0;
}

// ---- archive

namespace {

// Reads a table of count records through the record frame, handing the body of each record of
// the id to readBody; a header that is not there throws.
template <typename ReadBody> void ReadTable(CArchive& ar, WORD id, ReadBody readBody)
{
    const RecordReadScope scope;
    DWORD count;
    RequireRead(ar, ReadDWord(ar, count), 4);
    CheckRecordCount(ar, count, kRecHeaderSize);
    for (DWORD i = 0; i < count; ++i) ReadExpectedRecord(ar, id, readBody);
}

}  // namespace

void CLayerDataBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDWord(ar, DWORD(GetCount()));
        for (POSITION position = GetHeadPosition(); position;) {
            CLayerData* layer = static_cast<CLayerData*>(CObList::GetNext(position));
            WriteRecordWith(ar, kLayerRecord, [&] { layer->Serialize(ar); });
        }
        return;
    }
    // Records are collected here first, so an exception partway through the archive leaves the
    // table untouched.
    std::vector<CLayerData> read;
    ReadTable(ar, kLayerRecord, [&] {
        CLayerData layer;
        layer.Serialize(ar);
        read.push_back(layer);
    });
    // When a number occurs twice in the archive, the later record wins. Each layer read has the
    // default width code 1 and no mark, and the update assigns these to an existing layer as well;
    // widths from Serialize2 therefore have to be read afterwards.
    for (const CLayerData& layer : read) UpdateList(layer.m_nLayerNo, layer);
}

void CLayerDataBase::Serialize2(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDWord(ar, DWORD(GetCount()));
        for (POSITION position = GetHeadPosition(); position;) {
            CLayerData* layer = static_cast<CLayerData*>(CObList::GetNext(position));
            WriteRecordWith(ar, kLayerWidthRecord, [&] { layer->Serialize2(ar); });
        }
        return;
    }
    // As in Serialize, nothing is applied until the whole table has been read.
    std::vector<std::pair<LONG, BYTE>> widths;
    ReadTable(ar, kLayerWidthRecord, [&] {
        CLayerData layer;
        layer.Serialize2(ar);
        widths.emplace_back(layer.m_nLayerNo, layer.m_nWidth);
    });
    m_pCurrent = nullptr;
    // A width whose number is not in the table is ignored, and no layer is created for it.
    for (const auto& [number, width] : widths)
        if (const POSITION position = FindPosition(number)) Layer(position)->m_nWidth = width;
}
