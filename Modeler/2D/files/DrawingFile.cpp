#include "2D/DrawingFile.h"

#include "Archive.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_PolyLine.h"
#include "2D/CDR2D_Text.h"
#include "Cp932.h"
#include "2D/Dr2dHost.h"
#include "EntityStorage.h"
#include "RecordStream.h"
#include "2D/StoredFiles.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr char kQdwMagic[] = "QDW.VANTREL";
constexpr int kQdwMagicLength = 11;

constexpr WORD kRecLine = 257;
constexpr WORD kRecCircle = 258;
constexpr WORD kRecArc = 259;
constexpr WORD kRecEllipse = 260;
constexpr WORD kRecEllipticArc = 261;
constexpr WORD kRecText = 262;
constexpr WORD kRecPolyLine = 263;
constexpr WORD kRecDimension = 264;
constexpr WORD kRecBalloon = 265;
constexpr WORD kRecGroup = 267;
constexpr WORD kRecLeader = 268;
constexpr WORD kRecFirstEntity = 257;
constexpr WORD kRecMark = DR2D_RECORD_MARK;
constexpr WORD kRecFirstUnused = 269;
constexpr WORD kRecLastEntity = 272;

constexpr int kThumbnailLongSide = 320;
constexpr int kThumbnailShortSide = 240;
constexpr int kBitmapInfoHeaderSize = 40;

// More layers than any drawing holds; the store's layer lists are searched linearly.
constexpr int kMaxLayers = 10000;
// Highest draw and guide layer numbers that the reader considers for the current layers.
constexpr int kFirstCurrentCandidate = 1;
constexpr int kLastCurrentCandidate = 128;

constexpr char kRevisionMarker[] = "改訂=";
// The marker (5 bytes in CP932) and the first revision's two digits.
constexpr std::size_t kRevisionLineSkip = 7;
constexpr std::size_t kRevisionSeparatorSkip = 3;   // carriage return and two digits

constexpr double kDefaultPaperWidth = 297.0;
constexpr double kDefaultPaperHeight = 210.0;
constexpr int kLastPaperCode = 12;
constexpr int kStoredPaperCode12 = 32;
constexpr int kPaperCodeOffset = 10;


// Paper codes 0 to 5 are stored as they are, 12 as 32 and the others as code + 10.
int StoredPaperCode(int code)
{
    if (code >= 0 && code <= 5) return code;
    return code == kLastPaperCode ? kStoredPaperCode12 : code + kPaperCodeOffset;
}

int PaperCodeFromStored(int stored)
{
    const int code = stored == kStoredPaperCode12 ? kLastPaperCode : stored > 5 ? stored - kPaperCodeOffset : stored;
    return code >= 0 && code <= kLastPaperCode ? code : 0;
}

void WriteDate(CArchive& ar, const int date[3])
{
    for (int i = 0; i < 3; ++i) RecWriteShort(ar, date[i]);
}

void ReadDate(CArchive& ar, int date[3])
{
    for (int i = 0; i < 3; ++i) RecReadShortToInt(ar, date[i]);
}


// The record type an entity is written under; 0 for kinds that have none.
WORD RecordTypeOf(const CDR2D_Entity& entity)
{
    switch (entity.GetType()) {
    case DR2D_TYPE_LINE: return kRecLine;
    case DR2D_TYPE_ARC: return static_cast<const CDR2D_Arc&>(entity).IsArc() ? kRecArc : kRecCircle;
    case DR2D_TYPE_ELLIPSE: return static_cast<const CDR2D_Ellipse&>(entity).IsArc() ? kRecEllipticArc : kRecEllipse;
    case DR2D_TYPE_TEXT: return kRecText;
    case DR2D_TYPE_CURVE: return kRecPolyLine;
    case DR2D_TYPE_GROUP: return kRecGroup;
    case DR2D_TYPE_DIMENSION: return kRecDimension;
    case DR2D_TYPE_BALLOON: return kRecBalloon;
    case DR2D_TYPE_LEADER: return kRecLeader;
    default: return 0;
    }
}

// Whether the entity belongs, directly or through groups, to a dimension, leader or balloon.
bool IsInAnnotation(const CDR2D_Entity& entity)
{
    for (const CDR2D_Group* pOwner = entity.GetOwnerGroup(); pOwner; pOwner = pOwner->GetOwnerGroup()) {
        const int type = pOwner->GetType();
        if (type == DR2D_TYPE_DIMENSION || type == DR2D_TYPE_LEADER || type == DR2D_TYPE_BALLOON) return true;
        if (pOwner->GetOwnerGroup() == pOwner) break;
    }
    return false;
}

// Whether the entity's record is written and reads back: its kind has one, it is at top level or inside a
// written composite, and a dimension's record holds it whole (a chain whose members it cannot carry is
// written empty).
bool IsWritten(const CDR2D_Entity& entity)
{
    if (RecordTypeOf(entity) == 0) return false;
    if (entity.GetType() == DR2D_TYPE_DIMENSION && !static_cast<const CDR2D_Dimension&>(entity).IsRecordReadable())
        return false;
    const CDR2D_Group* pOwner = entity.GetOwnerGroup();
    return !pOwner || pOwner == &entity || IsWritten(*pOwner);
}

// The name of a kind the file holds.
const char* KindName(int type)
{
    switch (type) {
    case DR2D_TYPE_LINE: return "線分";
    case DR2D_TYPE_ARC: return "円弧";
    case DR2D_TYPE_CURVE: return "自由曲線";
    case DR2D_TYPE_TEXT: return "文字";
    case DR2D_TYPE_GROUP: return "グループ";
    case DR2D_TYPE_ELLIPSE: return "楕円";
    case DR2D_TYPE_DIMENSION: return "寸法";
    case DR2D_TYPE_LEADER: return "引出線";
    case DR2D_TYPE_BALLOON: return "バルーン";
    case DR2D_TYPE_POINT: return "点";
    case DR2D_TYPE_SOLID: return "塗り潰し多角形";
    case DR2D_TYPE_DOT: return "塗り潰し円";
    default: return "図形";
    }
}

// A new entity of the kind a record is read as; null for the records this program passes over.
std::unique_ptr<CDR2D_Entity> CreateEntityOfRecord(WORD type)
{
    switch (type) {
    case kRecLine: return std::make_unique<CDR2D_Line>();
    case kRecCircle:
    case kRecArc: return std::make_unique<CDR2D_Arc>();
    case kRecEllipse:
    case kRecEllipticArc: return std::make_unique<CDR2D_Ellipse>();
    case kRecText: return std::make_unique<CDR2D_Text>();
    case kRecPolyLine: return std::make_unique<CDR2D_PolyLine>();
    case kRecGroup: return std::make_unique<CDR2D_Group>();
    case kRecDimension: return std::make_unique<CDR2D_Dimension>();
    case kRecBalloon: return std::make_unique<CDR2D_Balloon>();
    case kRecLeader: return std::make_unique<CDR2D_Leader>();
    default: return nullptr;
    }
}

// Reads the record's body into the entity made for it.
void ReadRecordBody(CArchive& ar, CDR2D_Kernel& kernel, WORD type, CDR2D_Entity& entity)
{
    if (type == kRecCircle)
        static_cast<CDR2D_Arc&>(entity).ReadCircleQdw(ar, &kernel);
    else if (type == kRecEllipse)
        static_cast<CDR2D_Ellipse&>(entity).ReadEllipseQdw(ar, &kernel);
    else
        entity.SerializeQdw(ar, &kernel);
}

// Puts a kept entity into its owner group and the store.
void AttachEntity(CDR2D_Kernel& kernel, std::unique_ptr<CDR2D_Entity> entity, CDR2D_Group* pOwner)
{
    CDR2D_Entity* pEntity = entity.release();
    if (pOwner) {
        pEntity->SetOwnerGroup(pOwner);
        pOwner->AddChild(pEntity);
    }
    kernel.AddEntity(pEntity, 0);
}

// Keeps what an entity record brought as the drawing's reader keeps it: entities that resolve to a layer, the
// entities a polyline converts into, groups that have members.
void KeepReadEntity(CDR2D_Kernel& kernel, std::unique_ptr<CDR2D_Entity> entity, CDR2D_Group* pOwner)
{
    switch (entity->GetType()) {
    case DR2D_TYPE_POLYLINE: {
        std::vector<std::unique_ptr<CDR2D_Entity>> converted;
        if (!entity->GetLayer() || !static_cast<CDR2D_PolyLine&>(*entity).ToEntities(converted)) return;
        for (auto& piece : converted) AttachEntity(kernel, std::move(piece), pOwner);
        return;
    }
    case DR2D_TYPE_DIMENSION:
    case DR2D_TYPE_LEADER:
    case DR2D_TYPE_BALLOON: {
        // The annotation made its members from its record; they join the store with it, or go with it when
        // its layer is not in the drawing.
        auto& annotation = static_cast<CDR2D_Group&>(*entity);
        if (!annotation.GetLayer()) annotation.DeleteChildren();
        if (annotation.GetChildren().empty()) return;
        const CDR2D_EntityList members = annotation.GetChildren();
        AttachEntity(kernel, std::move(entity), pOwner);
        for (CDR2D_Entity* pMember : members) kernel.AddEntityTree(pMember, 0);
        return;
    }
    case DR2D_TYPE_GROUP: {
        auto& group = static_cast<CDR2D_Group&>(*entity);
        if (group.GetChildren().empty()) return;
        if (!group.GetLayer()) group.SetLayer(group.GetChildren().front()->GetLayer());
        AttachEntity(kernel, std::move(entity), pOwner);
        return;
    }
    case DR2D_TYPE_TEXT:
        static_cast<CDR2D_Text&>(*entity).ClearReferencePoints();
        break;
    default: break;
    }
    // An entity whose layer is not in the drawing is dropped.
    if (entity->GetLayer()) AttachEntity(kernel, std::move(entity), pOwner);
}

void AddRevision(CDR2D_Kernel& kernel, const std::string& cp932)
{
    if (!cp932.empty()) kernel.GetRevisions().Add(Utf8FromCp932(cp932));
}

void ParseInfoLine(CDR2D_Kernel& kernel, const std::string& line, const std::string& marker)
{
    if (line.find(marker) != std::string::npos && line.size() > kRevisionLineSkip) {
        std::size_t start = kRevisionLineSkip;
        for (;;) {
            const std::size_t cr = line.find('\r', start);
            if (cr == std::string::npos) break;
            AddRevision(kernel, line.substr(start, cr - start));
            start = std::min(line.size(), cr + kRevisionSeparatorSkip);
        }
        AddRevision(kernel, line.substr(start));
        return;
    }
    const std::size_t equals = line.find('=');
    const std::string key = equals == std::string::npos ? std::string() : line.substr(0, equals);
    const std::string value = equals == std::string::npos ? line : line.substr(equals + 1);
    kernel.GetAttributeKeys().Add(Utf8FromCp932(key));
    kernel.GetAttributeValues().Add(Utf8FromCp932(value));
}

// The drawing information of record 2: title, scale, paper and the two dates.
void CopyDrawingInfo(const CDR2D_Kernel& from, CDR2D_Kernel& to)
{
    to.SetTitle(from.GetTitle());
    to.AssignScale(from.GetScaleNumerator(), from.GetScaleDenominator());
    to.SetPaperCode(from.GetPaperCode());
    to.SetOrientation(from.GetOrientation());
    to.SetPaperWidth(from.GetPaperWidth());
    to.SetPaperHeight(from.GetPaperHeight());
    int date[3];
    from.GetFirstDate(date);
    to.SetFirstDate(date);
    from.GetSecondDate(date);
    to.SetSecondDate(date);
}

// Reads a drawing stream into a store of its own and, once the whole stream has been read, carries
// what it read over into the target store as reading into the target would have left it.
class DrawingReader {
public:
    DrawingReader(CDR2D_Kernel& target, CArchive& ar);
    void Read();
    void Commit();

private:
    bool Inserting() const { return m_target.IsInsertMode() != 0; }
    void ReadInfo();
    void ReadLayerTable();
    void AddMissingGuideLayers();
    void ChooseCurrentLayers();

    CDR2D_Kernel& m_target;
    CArchive& m_ar;
    CDR2D_Kernel m_fresh;
    // In insert mode, the fresh store's draw layer 0: it stands for the target's until the commit.
    CDR2D_Layer* m_pLayerZero = nullptr;
    bool m_bInfoRead = false;
    bool m_bLayersRead = false;
};

DrawingReader::DrawingReader(CDR2D_Kernel& target, CArchive& ar) : m_target(target), m_ar(ar)
{
    m_fresh.SetInsertMode(target.IsInsertMode());
    CopyDrawingInfo(target, m_fresh);
    if (Inserting() && !target.GetDrawLayers().empty()) {
        if (const CDR2D_Layer* pZero = target.SerchLayer(0)) {
            m_pLayerZero = new CDR2D_Layer;
            m_pLayerZero->CopyFrom(*pZero);
            m_fresh.AddDrawLayer(m_pLayerZero, 1);
        }
    }
}

void DrawingReader::Read()
{
    RecordReadBuffer buffer;
    char magic[kQdwMagicLength];
    if (RecReadBytes(m_ar, magic, kQdwMagicLength) != UINT(kQdwMagicLength)) Dr2dThrowDamaged(m_ar);

    for (;;) {
        // A stream that ends without its end record is cut short: RecBeginRead throws.
        RecReadFrame frame;
        RecBeginRead(m_ar, frame);
        if (frame.type == kRecEnd) break;
        if (frame.length > 0) {
            switch (frame.type) {
            case kRecVersion: {
                int version[4] = {0, 0, 0, 0};
                RecReadVersionBody(m_ar, version);
                break;
            }
            case kRecDrawingInfo: ReadInfo(); break;
            case kRecInfoText: {
                CString text;
                RecReadString(m_ar, text);
                // A frame read keeps the drawing's own revisions and attributes.
                if (!Inserting()) ParseInfoText(m_fresh, text);
                break;
            }
            case kRecLayerTable: ReadLayerTable(); break;
            case kRecEntityBlock: {
                ReadEntityRecords(m_fresh, m_ar, nullptr);
                int total = 0;   // entities in the store, members included: not needed
                RecReadLongToInt(m_ar, total);
                break;
            }
            default: break;   // thumbnails and records of other kinds are passed over
            }
        }
        RecFinishRead(m_ar, frame);
    }
}

void DrawingReader::ReadInfo()
{
    if (Inserting()) {
        CDR2D_Kernel ignored;
        ReadDrawingInfo(m_ar, ignored);
        return;
    }
    ReadDrawingInfo(m_ar, m_fresh);
    m_bInfoRead = true;
}

void DrawingReader::ReadLayerTable()
{
    std::vector<std::unique_ptr<CDR2D_Layer>> layers = ReadLayerRecords(m_ar, m_fresh);
    if (Inserting()) return;
    for (auto& layer : layers) {
        CDR2D_Layer* pLayer = layer.release();
        if (pLayer->IsGuideLayer())
            m_fresh.AddGuideLayer(pLayer, 0);
        else
            m_fresh.AddDrawLayer(pLayer, 0);
    }
    // Before the entities, which may lie on the guide layers added here.
    AddMissingGuideLayers();
    m_bLayersRead = true;
}

void DrawingReader::AddMissingGuideLayers()
{
    if (!m_fresh.GetGuideLayers().empty() || !m_target.GetGuideLayers().empty()) return;
    std::vector<std::unique_ptr<CDR2D_Layer>> layers = Dr2dHost::Current().CreateSettingsGuideLayers();
    if (layers.empty()) layers = CreateDefaultGuideLayers();
    for (auto& layer : layers) m_fresh.AddGuideLayer(layer.release(), 0);
}

void DrawingReader::Commit()
{
    if (!Inserting() && m_bInfoRead) CopyDrawingInfo(m_fresh, m_target);
    if (m_pLayerZero) {
        CDR2D_Layer* pTargetZero = m_target.SerchLayer(0);
        for (CDR2D_Entity* pEntity : m_fresh.GetEntities())
            if (pEntity->GetLayer() == m_pLayerZero) pEntity->SetLayer(pTargetZero);
        m_fresh.RemoveDrawLayer(m_pLayerZero, 1);
        delete m_pLayerZero;
        m_pLayerZero = nullptr;
    }
    m_fresh.MoveContentTo(m_target);
    if (!Inserting() && m_bLayersRead) ChooseCurrentLayers();
}

// The first of draw layers 1 to 128 that exists, else the first draw layer; the same for guide
// layers 0x80000001 to 0x80000080.
void DrawingReader::ChooseCurrentLayers()
{
    const auto choose = [this](const CDR2D_LayerList& list, int top) -> CDR2D_Layer* {
        if (list.empty()) return nullptr;
        for (int n = kFirstCurrentCandidate; n <= kLastCurrentCandidate; ++n)
            if (CDR2D_Layer* pLayer = m_target.SerchLayer(top | n)) return pLayer;
        return list.front();
    };
    m_target.SetCurrentLayer(choose(m_target.GetDrawLayers(), 0));
    m_target.SetCurrentGuideLayer(choose(m_target.GetGuideLayers(), DR2D_GUIDE_LAYER_BIT));
}

void WriteQdw(CDR2D_Kernel& kernel, CArchive& ar, const QdwThumbnailRenderer& renderThumbnail)
{
    RecWriteBytes(ar, kQdwMagic, kQdwMagicLength);
    RecWriteVersionRecord(ar);
    WriteDrawingInfo(kernel, ar);
    WriteThumbnail(kernel, ar, renderThumbnail);
    WriteLayers(kernel, ar);
    WriteEntityBlock(kernel, ar);
    RecWriteEndRecord(ar);
}

}  // namespace

const char* GetQdwMagic()
{
    return kQdwMagic;
}

int GetQdwMagicLength()
{
    return kQdwMagicLength;
}

BOOL SerializeQdw(CDR2D_Kernel& kernel, CArchive& ar, const QdwThumbnailRenderer& renderThumbnail)
{
    if (ar.IsStoring()) {
        WriteQdw(kernel, ar, renderThumbnail);
        return TRUE;
    }
    if (!ArchiveBeginsWith(ar, kQdwMagic, kQdwMagicLength)) return FALSE;
    DrawingReader reader(kernel, ar);
    reader.Read();
    reader.Commit();
    return TRUE;
}

void GetLocalDate(int date[3])
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    date[0] = local.tm_year + 1900;
    date[1] = local.tm_mon + 1;
    date[2] = local.tm_mday;
}

// ---- parts of the readers

RecordReadBuffer::RecordReadBuffer()
{
    RecSetReadMode(RecReadSeeking);
    if (!RecBufferAlloc()) AfxThrowMemoryException();
}

RecordReadBuffer::~RecordReadBuffer()
{
    RecBufferFree();
}

BOOL ArchiveBeginsWith(CArchive& ar, const char* magic, int length)
{
    ar.Flush();
    CFile* file = ar.GetFile();
    file->SeekToBegin();
    std::string read(std::size_t(length), '\0');
    const UINT got = file->Read(read.data(), UINT(length));
    file->SeekToBegin();
    return got == UINT(length) && std::memcmp(read.data(), magic, std::size_t(length)) == 0;
}

void ReadDrawingInfo(CArchive& ar, CDR2D_Kernel& kernel)
{
    CString title = kernel.GetTitle();
    CString unused;
    int numerator = kernel.GetScaleNumerator();
    int denominator = kernel.GetScaleDenominator();
    int storedPaperCode = StoredPaperCode(kernel.GetPaperCode());
    int orientation = kernel.GetOrientation();
    double width = kernel.GetPaperWidth();
    double height = kernel.GetPaperHeight();
    int firstDate[3], secondDate[3], saveDate[3] = {0, 0, 0};
    kernel.GetFirstDate(firstDate);
    kernel.GetSecondDate(secondDate);

    RecReadString(ar, title);
    for (int i = 0; i < 3; ++i) RecReadString(ar, unused);
    RecReadShortToInt(ar, numerator);
    RecReadShortToInt(ar, denominator);
    RecReadShortToInt(ar, storedPaperCode);
    RecReadShortToInt(ar, orientation);
    RecReadDouble(ar, width);
    RecReadDouble(ar, height);
    ReadDate(ar, firstDate);
    ReadDate(ar, secondDate);
    ReadDate(ar, saveDate);

    kernel.SetTitle(title);
    kernel.AssignScale(numerator, denominator);
    kernel.SetPaperCode(PaperCodeFromStored(storedPaperCode));
    kernel.SetOrientation(orientation == 0 || orientation == 1 ? orientation : 0);
    // A paper size the drawing cannot be shown on falls back to the default sheet.
    kernel.SetPaperWidth(std::isfinite(width) && width > 0 ? width : kDefaultPaperWidth);
    kernel.SetPaperHeight(std::isfinite(height) && height > 0 ? height : kDefaultPaperHeight);
    kernel.SetFirstDate(firstDate);
    kernel.SetSecondDate(secondDate);
}

std::vector<std::unique_ptr<CDR2D_Layer>> ReadLayerRecords(CArchive& ar, CDR2D_Kernel& kernel)
{
    int count = 0;
    RecReadLongToInt(ar, count);
    Dr2dCheckRecordCount(ar, count, kMaxLayers, kRecHeaderSize);
    std::vector<std::unique_ptr<CDR2D_Layer>> layers;
    for (int i = 0; i < count; ++i) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        if (frame.length == 0) {
            RecFinishRead(ar, frame);
            continue;
        }
        auto layer = std::make_unique<CDR2D_Layer>();
        layer->SerializeQdw(ar, &kernel);
        RecFinishRead(ar, frame);
        if (!layer->m_bOwnScale) {
            layer->m_nScaleNumerator = kernel.GetScaleNumerator();
            layer->m_nScaleDenominator = kernel.GetScaleDenominator();
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

// ---- writer

namespace {

// Whether the entity lies on no layer, or on one of the store's own layers, which the file holds with it; on a
// layer of another store it would not be read back.
bool LiesOnOwnLayer(const CDR2D_Kernel& kernel, const CDR2D_Entity& entity)
{
    const CDR2D_Layer* pLayer = entity.GetLayer();
    if (!pLayer) return true;
    for (const CDR2D_LayerList* list : {&kernel.GetDrawLayers(), &kernel.GetGuideLayers()})
        if (std::find(list->begin(), list->end(), pLayer) != list->end()) return true;
    return false;
}

}  // namespace

CDR2D_EntityList EntitiesLeftOutOfQdw(const CDR2D_Kernel& kernel)
{
    CDR2D_EntityList leftOut;
    for (CDR2D_Entity* pEntity : kernel.GetEntities()) {
        const int type = pEntity->GetType();
        const bool bMark = (type == DR2D_TYPE_SOLID || type == DR2D_TYPE_DOT) && !IsInAnnotation(*pEntity);
        if (type == DR2D_TYPE_POINT || bMark || (RecordTypeOf(*pEntity) != 0 && !IsWritten(*pEntity)) ||
            !LiesOnOwnLayer(kernel, *pEntity))
            leftOut.push_back(pEntity);
    }
    return leftOut;
}

QdwWriteResult LeftOutResult(const char* kind, const char* path, const CDR2D_Kernel& kernel, CString& message)
{
    const CDR2D_EntityList leftOut = EntitiesLeftOutOfQdw(kernel);
    if (leftOut.empty()) return QdwWriteResult::written;
    message = FormatString("%s「%s」を保存しましたが、次の要素は保存できませんでした。\n%s", kind, path,
                           DescribeEntityKinds(leftOut).c_str());
    return QdwWriteResult::writtenLeavingOut;
}

CString DescribeEntityKinds(const CDR2D_EntityList& entities)
{
    std::vector<std::pair<int, int>> counts;   // type, count
    for (const CDR2D_Entity* pEntity : entities) {
        const int type = pEntity->GetType();
        const auto it = std::find_if(counts.begin(), counts.end(), [type](const auto& c) { return c.first == type; });
        if (it == counts.end())
            counts.emplace_back(type, 1);
        else
            ++it->second;
    }
    CString text;
    for (const auto& [type, count] : counts) {
        if (!text.IsEmpty()) text += "、";
        text += FormatString("%s %d", KindName(type), count);
    }
    return text;
}

void WriteDrawingInfo(CDR2D_Kernel& kernel, CArchive& ar)
{
    const RecWriteFrame info = RecBeginWrite(ar, kRecDrawingInfo);
    RecWriteString(ar, kernel.GetTitle());
    for (int i = 0; i < 3; ++i) RecWriteString(ar, "");
    RecWriteShort(ar, kernel.GetScaleNumerator());
    RecWriteShort(ar, kernel.GetScaleDenominator());
    RecWriteShort(ar, StoredPaperCode(kernel.GetPaperCode()));
    RecWriteShort(ar, kernel.GetOrientation());
    RecWriteDouble(ar, kernel.GetPaperWidth());
    RecWriteDouble(ar, kernel.GetPaperHeight());
    int date[3];
    kernel.GetFirstDate(date);
    WriteDate(ar, date);
    kernel.GetSecondDate(date);
    WriteDate(ar, date);
    GetLocalDate(date);
    WriteDate(ar, date);
    RecFinishWrite(ar, info);

    const RecWriteFrame text = RecBeginWrite(ar, kRecInfoText);
    RecWriteString(ar, BuildInfoText(kernel));
    RecFinishWrite(ar, text);
}

namespace {

// The info text is read back line by line: a line break inside a text would cut it and make the rest of the
// line a record of its own, so breaks are written as spaces.
CString OnInfoLine(CString text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

}  // namespace

CString BuildInfoText(CDR2D_Kernel& kernel)
{
    CString text;
    const CStringArray& revisions = kernel.GetRevisions();
    if (!revisions.IsEmpty()) {
        text += kRevisionMarker;
        for (int i = 0; i < revisions.GetSize(); ++i) {
            if (i > 0) text += '\r';
            // The reader passes over two digits, whatever they say: revision 100 is numbered 00.
            text += FormatString("%02d", (i + 1) % 100) + OnInfoLine(revisions.GetAt(i));
        }
        text += '\n';
    }
    const CStringArray& keys = kernel.GetAttributeKeys();
    const CStringArray& values = kernel.GetAttributeValues();
    for (int i = 0; i < keys.GetSize(); ++i) {
        text += OnInfoLine(keys.GetAt(i)) + "=";
        if (i < values.GetSize()) text += OnInfoLine(values.GetAt(i));
        text += '\n';
    }
    return text;
}

void WriteThumbnail(CDR2D_Kernel& kernel, CArchive& ar, const QdwThumbnailRenderer& renderThumbnail)
{
    const bool tall = kernel.GetPaperHeight() > kernel.GetPaperWidth();
    WriteThumbnailOfSize(ar, renderThumbnail, tall ? kThumbnailShortSide : kThumbnailLongSide,
                         tall ? kThumbnailLongSide : kThumbnailShortSide);
}

void WriteThumbnailOfSize(CArchive& ar, const QdwThumbnailRenderer& renderThumbnail, int width, int height)
{
    const std::size_t imageSize = std::size_t(width) * std::size_t(height) * 3;
    std::vector<BYTE> pixels;
    if (renderThumbnail) pixels = renderThumbnail(width, height);

    const RecWriteFrame frame = RecBeginWrite(ar, kRecThumbnail);
    if (pixels.size() == imageSize) {
        RecWriteLong(ar, kBitmapInfoHeaderSize);
        RecWriteLong(ar, width < height ? height : width);   // a portrait picture comes turned
        RecWriteLong(ar, width < height ? width : height);
        RecWriteShort(ar, 1);    // planes
        RecWriteShort(ar, 24);   // bits per pixel
        RecWriteLong(ar, 0);     // no compression
        RecWriteLong(ar, int(imageSize));
        for (int i = 0; i < 4; ++i) RecWriteLong(ar, 0);   // resolution and palette: none
        RecWriteBytes(ar, pixels.data(), UINT(imageSize));
    }
    RecFinishWrite(ar, frame);
}

void WriteLayers(CDR2D_Kernel& kernel, CArchive& ar)
{
    const RecWriteFrame table = RecBeginWrite(ar, kRecLayerTable);
    RecWriteLong(ar, int(kernel.GetDrawLayers().size() + kernel.GetGuideLayers().size()));
    for (const CDR2D_LayerList* list : {&kernel.GetDrawLayers(), &kernel.GetGuideLayers()}) {
        for (CDR2D_Layer* pLayer : *list) {
            const RecWriteFrame layer = RecBeginWrite(ar, kRecLayer);
            pLayer->SerializeQdw(ar, &kernel);
            RecFinishWrite(ar, layer);
        }
    }
    RecFinishWrite(ar, table);
}

void WriteEntityBlock(CDR2D_Kernel& kernel, CArchive& ar)
{
    const RecWriteFrame block = RecBeginWrite(ar, kRecEntityBlock);
    WriteEntityRecords(kernel, ar, kernel.GetEntities(), nullptr);
    RecWriteLong(ar, int(kernel.GetEntities().size()));
    RecFinishWrite(ar, block);
}

void WriteEntityRecords(CDR2D_Kernel& kernel, CArchive& ar, const CDR2D_EntityList& entities,
                        const CDR2D_Group* pOwner)
{
    const auto written = [pOwner](const CDR2D_Entity* pEntity) {
        return pEntity->GetOwnerGroup() == pOwner && RecordTypeOf(*pEntity) != 0;
    };
    int count = 0;
    for (const CDR2D_Entity* pEntity : entities)
        if (written(pEntity)) ++count;
    RecWriteLong(ar, count);
    for (CDR2D_Entity* pEntity : entities) {
        if (!written(pEntity)) continue;
        const RecWriteFrame frame = RecBeginWrite(ar, RecordTypeOf(*pEntity));
        pEntity->SerializeQdw(ar, &kernel);
        RecFinishWrite(ar, frame);
    }
}

// ---- reader

void ReadEntityRecords(CDR2D_Kernel& kernel, CArchive& ar, CDR2D_Group* pOwner)
{
    int count = 0;
    RecReadLongToInt(ar, count);
    Dr2dCheckRecordCount(ar, count, INT_MAX, kRecHeaderSize);
    // The count is checked against the bytes left; a group's members come in lists of their own, and
    // making room for each of them would grow the store a group at a time.
    if (!pOwner) kernel.ReserveEntities(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        const WORD type = frame.type;
        const bool passedOver = (frame.length == 0 && type != kRecEnd) || type == kRecMark ||
                                (type >= kRecFirstUnused && type <= kRecLastEntity);
        const bool endsList = type < kRecFirstEntity || type > kRecLastEntity;
        std::unique_ptr<CDR2D_Entity> entity;
        if (!passedOver && !endsList) {
            entity = CreateEntityOfRecord(type);
            if (entity) ReadRecordBody(ar, kernel, type, *entity);
        }
        RecFinishRead(ar, frame);
        if (endsList && !passedOver) break;
        if (entity) KeepReadEntity(kernel, std::move(entity), pOwner);
    }
}

void ParseInfoText(CDR2D_Kernel& kernel, const CString& text)
{
    const std::string bytes = Cp932FromUtf8(text);
    const std::string marker = Cp932FromUtf8(kRevisionMarker);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string::npos ? bytes.size() : lf;
        ParseInfoLine(kernel, bytes.substr(start, end - start), marker);
        start = end + 1;
    }
}

// ---- files

QdwWriteResult WriteQdwFile(const char* path, CDR2D_Kernel& kernel, QdwFileForm form,
                            const QdwThumbnailRenderer& renderThumbnail, CString& message)
{
    const auto write = [&](CArchive& ar) { SerializeQdw(kernel, ar, renderThumbnail); };
    const BOOL bWritten = form == QdwFileForm::compound ? WriteContentsFile(path, kDrawingFileKind, write, message)
                                                        : WritePlainFile(path, kDrawingFileKind, write, message);
    return bWritten ? LeftOutResult(kDrawingFileKind, path, kernel, message) : QdwWriteResult::failed;
}

BOOL ReadQdwFile(const char* path, CDR2D_Kernel& kernel, CString& error)
{
    return ReadContentsFile(path, kDrawingFileKind, true, [&kernel](CArchive& ar) { return SerializeQdw(kernel, ar); },
                            error);
}

BOOL ReadQdwStream(CFile& file, const char* name, CDR2D_Kernel& kernel, CString& error)
{
    return ReadStoredStream(file, name, kDrawingFileKind, [&kernel](CArchive& ar) { return SerializeQdw(kernel, ar); },
                            error);
}
