/*
 * Keeps the overlay's layer table and drawing header and moves both through the archive. The
 * Exchange helpers read or write by the archive's direction, so one Serialize can serve both ways
 * and its order of calls is the stored format. The table owns its layers and sorts kinds 0 and 1
 * separately after each addition. C2DOverlayBodies passes the header, the table and the elements
 * on to their own Serialize.
 */
#include "Lib/C2DLayer.h"

#include "Archive.h"
#include "Lib/C2DDataBase.h"

#include <cmath>
#include <ctime>
#include <vector>

IMPLEMENT_SERIAL(C2DLayer, CObject, 0)
IMPLEMENT_SERIAL(C2DLayerDataBase, CObList, 0)
IMPLEMENT_SERIAL(CDrawInfo, CObject, 0)

namespace {

constexpr int kDefaultLayers = 21;

void ExchangeFlag(CArchive& ar, int& flag)
{
    if (ar.IsStoring()) {
        RecWriteByte(ar, flag);
    } else {
        RecReadByteToInt(ar, flag);
    }
}

void ExchangeLong(CArchive& ar, int& value)
{
    if (ar.IsStoring())
        RecWriteLong(ar, value);
    else
        RecReadLongToInt(ar, value);
}

void ExchangeShort(CArchive& ar, int& value)
{
    if (ar.IsStoring())
        RecWriteShort(ar, value);
    else
        RecReadShortToInt(ar, value);
}

void ExchangeDouble(CArchive& ar, double& value)
{
    if (ar.IsStoring()) {
        RecWriteDouble(ar, value);
        return;
    }
    RecReadDouble(ar, value);
    // Infinity and NaN are refused on loading, so an archive cannot bring them into origins or
    // sheet sizes.
    if (!std::isfinite(value)) AfxThrowArchiveException(CArchiveException::badIndex);
}

void ExchangeString(CArchive& ar, CString& text)
{
    if (ar.IsStoring())
        RecWriteString(ar, text);
    else
        RecReadString(ar, text);
}

// The sort key is the number with its top bit cleared: 0x80000003 counts as 3.
unsigned Key(const C2DLayer& layer)
{
    return unsigned(layer.m_nNumber) & 0x7FFFFFFFu;
}

}  // namespace

// ---- layer

C2DLayer& C2DLayer::Copy(const C2DLayer& other)
{
    m_nNumber = other.m_nNumber;
    m_strName = other.m_strName;
    m_bDisplay = other.m_bDisplay;
    m_bOwnScale = other.m_bOwnScale;
    m_nScaleNumerator = other.m_nScaleNumerator;
    m_nScaleDenominator = other.m_nScaleDenominator;
    m_color = other.m_color;
    m_bBox = other.m_bBox;
    m_origin = other.m_origin;
    m_nReserved = other.m_nReserved;
    return *this;
}

void C2DLayer::Serialize(CArchive& ar)
{
    ExchangeLong(ar, m_nNumber);
    ExchangeString(ar, m_strName);
    ExchangeFlag(ar, m_bDisplay);
    ExchangeLong(ar, reinterpret_cast<int&>(m_color));
    ExchangeFlag(ar, m_bOwnScale);
    ExchangeLong(ar, m_nScaleNumerator);
    ExchangeLong(ar, m_nScaleDenominator);
    ExchangeDouble(ar, m_origin.x);
    ExchangeDouble(ar, m_origin.y);
    ExchangeFlag(ar, m_bBox);
}

// ---- layer table

POSITION C2DLayerDataBase::FindLayerPosition(int number) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (static_cast<const C2DLayer*>(GetNext(pos))->m_nNumber == number) return at;
    }
    return nullptr;
}

// Returns a pointer into the table, or null when the number is missing. It lasts until that layer
// is replaced or deleted, and a later sort may put another layer's data behind it.
C2DLayer* C2DLayerDataBase::FindLayer(int number) const
{
    const POSITION pos = FindLayerPosition(number);
    return pos ? static_cast<C2DLayer*>(const_cast<C2DLayerDataBase*>(this)->GetAt(pos)) : nullptr;
}

int C2DLayerDataBase::AddLayer(const C2DLayer& layer)
{
    AddTail(new C2DLayer(layer));
    SortLayers(0);
    SortLayers(1);
    return 1;
}

// Adds the new layer whether or not the number was found; the result tells whether one was
// replaced. The argument must not be the stored layer itself, which is deleted before AddLayer
// copies it.
int C2DLayerDataBase::ReplaceLayer(int number, const C2DLayer& layer)
{
    const POSITION pos = FindLayerPosition(number);
    if (pos) {
        delete GetAt(pos);
        RemoveAt(pos);
    }
    AddLayer(layer);
    return pos ? 1 : 0;
}

int C2DLayerDataBase::CountLayers(int kind) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (static_cast<const C2DLayer*>(GetNext(pos))->GetKind() == kind) ++count;
    return count;
}

// Exchanges the contents of the layers, not their list nodes, so layers of another kind keep their
// places. Numbers 1, 4 and a newly added 2 become 1, 2, 4: the object that held 4 now holds 2.
void C2DLayerDataBase::SortLayers(int kind)
{
    std::vector<C2DLayer*> layers;
    for (POSITION pos = GetHeadPosition(); pos;) {
        C2DLayer* pLayer = static_cast<C2DLayer*>(GetNext(pos));
        if (pLayer->GetKind() == kind) layers.push_back(pLayer);
    }
    for (std::size_t i = 0; i < layers.size(); ++i)
        for (std::size_t j = i + 1; j < layers.size(); ++j)
            if (Key(*layers[j]) < Key(*layers[i])) {
                const C2DLayer held(*layers[i]);
                layers[i]->Copy(*layers[j]);
                layers[j]->Copy(held);
            }
}

void C2DLayerDataBase::EnsureDefaultLayers(int kind)
{
    // A single layer of the kind is enough to suppress the defaults.
    if (CountLayers(kind)) return;
    for (int n = 1; n <= kDefaultLayers; ++n) {
        C2DLayer layer;
        layer.m_nNumber = n;
        layer.m_strName.Format(n < 10 ? "レイヤ_%1d" : "レイヤ%2d", n);
        layer.m_bDisplay = 1;
        layer.m_bOwnScale = 0;
        layer.m_nScaleNumerator = 1;
        layer.m_nScaleDenominator = 1;
        layer.m_bBox = 1;
        // The palette index repeats after 16 layers: layer 17 gets index 0, as layer 1 does.
        layer.m_color = LookupPaletteColor(COLORREF((n - 1) % 16));
        AddLayer(layer);
    }
}

void C2DLayerDataBase::DeleteLayers()
{
    while (!IsEmpty()) delete RemoveHead();
}

void C2DLayerDataBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        RecWriteLong(ar, GetCount());
        for (POSITION pos = GetHeadPosition(); pos;) {
            const RecWriteFrame frame = RecBeginWrite(ar, kRecLayer);
            static_cast<C2DLayer*>(GetNext(pos))->Serialize(ar);
            RecFinishWrite(ar, frame);
        }
        return;
    }
    int count = 0;
    RecReadLongToInt(ar, count);
    // Each record needs at least its header, so a count that the remaining bytes cannot hold is
    // refused before the loop.
    if (count < 0 || ULONGLONG(count) * kRecHeaderSize > RecBytesLeft(ar))
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Collected first, so that an exception in a later record leaves the table as it was.
    std::vector<C2DLayer> read;
    for (int i = 0; i < count; ++i) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        if (frame.type == kRecLayer && frame.length != 0) {
            C2DLayer layer;
            layer.Serialize(ar);
            read.push_back(layer);
        }
        RecFinishRead(ar, frame);
    }
    // Merges by number: layers that the archive lacks stay, and of two records with one number the
    // later wins.
    for (const C2DLayer& layer : read) ReplaceLayer(layer.m_nNumber, layer);
}

// ---- drawing header

CDrawInfo::CDrawInfo()
{
    SetSheetSize();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The dates start as today; tm_year counts from 1900 and tm_mon from 0.
    for (auto& date : m_dates) {
        date[0] = local.tm_year + 1900;
        date[1] = local.tm_mon + 1;
        date[2] = local.tm_mday;
    }
}

CDrawInfo& CDrawInfo::Copy(const CDrawInfo& other)
{
    m_strText1 = other.m_strText1;
    m_strText2 = other.m_strText2;
    m_strText3 = other.m_strText3;
    m_strText4 = other.m_strText4;
    m_nScaleNumerator = other.m_nScaleNumerator;
    m_nScaleDenominator = other.m_nScaleDenominator;
    m_nPaperCode = other.m_nPaperCode;
    m_nOrientation = other.m_nOrientation;
    m_dSheetWidth = other.m_dSheetWidth;
    m_dSheetHeight = other.m_dSheetHeight;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_dates[i][j] = other.m_dates[i][j];
    return *this;
}

// The low four bits of the paper code index a table and bit 4 picks kB. The custom code, any
// higher bit or an index above 5 leaves the size alone; index 5 is the last with a following entry
// to pair with. Code 3 gives 297 by 420 in orientation 1, otherwise 420 by 297.
void CDrawInfo::SetSheetSize()
{
    static const double kA[] = {1189, 841, 594, 420, 297, 210, 148};
    static const double kB[] = {1456, 1028, 728, 514, 364, 257, 182};
    const int index = m_nPaperCode & 15;
    if (m_nPaperCode == kCustomPaper || (m_nPaperCode & ~0x1F) != 0 || index > 5) return;
    const double* table = (m_nPaperCode & 0x10) ? kB : kA;
    m_dSheetWidth = m_nOrientation == 1 ? table[index + 1] : table[index];
    m_dSheetHeight = m_nOrientation == 1 ? table[index] : table[index + 1];
}

void CDrawInfo::Serialize(CArchive& ar)
{
    ExchangeString(ar, m_strText1);
    ExchangeString(ar, m_strText2);
    ExchangeString(ar, m_strText3);
    ExchangeString(ar, m_strText4);
    ExchangeShort(ar, m_nScaleNumerator);
    ExchangeShort(ar, m_nScaleDenominator);
    ExchangeShort(ar, m_nPaperCode);
    ExchangeShort(ar, m_nOrientation);
    // The size is stored beside the paper code and not derived again on loading, so a custom sheet
    // keeps its measurements.
    ExchangeDouble(ar, m_dSheetWidth);
    ExchangeDouble(ar, m_dSheetHeight);
    for (auto& date : m_dates)
        for (int& value : date) ExchangeShort(ar, value);
}

// ---- framed writers' bodies

void C2DOverlayBodies::WriteInfoBody(CArchive& ar)
{
    m_info.Serialize(ar);
}

// Has to run before WriteLayersBody if a table without layers of kind 0 is to be written with the
// defaults.
void C2DOverlayBodies::EnsureDefaultLayers()
{
    m_layers.EnsureDefaultLayers(0);
}

void C2DOverlayBodies::WriteLayersBody(CArchive& ar)
{
    m_layers.Serialize(ar);
}

void C2DOverlayBodies::WriteEntitiesBody(CArchive& ar)
{
    m_elements.Serialize(ar);
}
