/*
 * Builds a part from selected drawing entities and stores it as a file of records behind a magic
 * text. SetEntities copies the selection into the part's own store and sizes the sheet around it;
 * Save writes information, entities, thumbnail and layers in that order. Because the entities come
 * ahead of their layers, ReadParts goes through the records twice, and it fills a separate store
 * so that a read that throws leaves the part as it was. ReadPreview walks the same records just as
 * far as the thumbnail.
 */
#include "2D/CDR2D_Parts.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "EntityKinds.h"
#include "Gdi.h"
#include "2D/PreviewBitmaps.h"
#include "RecordStream.h"
#include "2D/StoredFiles.h"

#include <algorithm>
#include <unordered_set>

IMPLEMENT_SERIAL(CDR2D_Parts, CDR2D_Kernel, 1)

namespace {

constexpr char kQdpMagic[] = "QDP.VANTREL";
// Length without the closing zero; it has to change together with the text.
constexpr int kQdpMagicLength = 11;
constexpr WORD kRecPartsInfo = 7;
constexpr int kPartsVersion[4] = {1288, 8, 1540, 0};
constexpr int kThumbnailWidth = 320;
constexpr int kThumbnailHeight = 240;
// The sheet reaches this share of the selection's size beyond it on each side.
constexpr double kMargin = 0.15;

void WriteDate(CArchive& ar, const int date[3])
{
    for (int i = 0; i < 3; ++i) RecWriteShort(ar, date[i]);
}

void ReadDate(CArchive& ar, int date[3])
{
    for (int i = 0; i < 3; ++i) RecReadShortToInt(ar, date[i]);
}

// Puts the entity and its members on the part's layers of the same numbers, where the part has them.
void TakePartLayers(CDR2D_Kernel& part, CDR2D_Entity& entity)
{
    // An entity whose layer number the part lacks stays on the drawing's layer, and Save then
    // reports it as left out. The part's layers therefore have to be in place before SetEntities
    // runs.
    if (CDR2D_Layer* pLayer = entity.GetLayer())
        if (CDR2D_Layer* pOwn = part.SerchLayer(pLayer->GetNumber())) entity.SetLayer(pOwn);
    if (IsGroupType(entity.GetType()))
        for (CDR2D_Entity* pChild : static_cast<CDR2D_Group&>(entity).GetChildren()) TakePartLayers(part, *pChild);
}

}  // namespace

const char* GetQdpMagic()
{
    return kQdpMagic;
}

int GetQdpMagicLength()
{
    return kQdpMagicLength;
}

CDR2D_Parts::CDR2D_Parts()
{
    AssignScale(1, 1);
    SetPaperWidth(0.0);
    SetPaperHeight(0.0);
    // Filled first because the other two dates are set from it; a new part has today's date in all
    // three.
    GetLocalDate(m_creationDate);
    SetFirstDate(m_creationDate);
    SetSecondDate(m_creationDate);
    SetHistoryMark(DR2D_HISTORY_NEW);
}

CDR2D_Parts::~CDR2D_Parts()
{
    CloseHistoryMark();
}

void CDR2D_Parts::SetEntities(const std::vector<CDR2D_DisplayPrim*>& selection, Geo2dPoint basePoint)
{
    std::unordered_set<const CDR2D_Entity*> selected;
    for (const CDR2D_DisplayPrim* pPrim : selection) selected.insert(pPrim->GetEntity());
    double minX = 1e16, maxX = -1e16, minY = 1e16, maxY = -1e16;
    const Geo2dVector offset {-basePoint.x, -basePoint.y, 0.0};
    for (const CDR2D_DisplayPrim* pPrim : selection) {
        const CDR2D_Entity* pEntity = pPrim->GetEntity();
        const CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
        // A member whose owner group is selected too is covered by that group's copy; copying it
        // here as well would bring it in twice.
        if (pOwner && selected.count(pOwner)) continue;
        CDR2D_Entity* pCopy = pEntity->DeepCopy();
        if (!pCopy) continue;
        // The copy becomes a top-level entity. WriteEntityBlock writes just entities without an
        // owner at that level, so a copy still tied to its old group would be missing from the
        // file.
        pCopy->SetOwnerGroup(nullptr);
        // Moves the base point to the origin: with base point (100, 50), a point at (130, 70) ends
        // at (30, 20).
        pCopy->Move(&offset);
        TakePartLayers(*this, *pCopy);
        AddEntityTree(pCopy, 0);
        double bounds[4];
        // The bounds come from the selected item, not the moved copy, so they are in the drawing's
        // coordinates, as basePoint is.
        pPrim->GetBounds(&bounds[0], &bounds[1], &bounds[2], &bounds[3]);
        minX = std::min(minX, bounds[0]);
        maxX = std::max(maxX, bounds[1]);
        minY = std::min(minY, bounds[2]);
        maxY = std::max(maxY, bounds[3]);
    }
    const double width = maxX - minX;
    const double height = maxY - minY;
    SetPaperWidth((1.0 + 2.0 * kMargin) * width);
    SetPaperHeight((1.0 + 2.0 * kMargin) * height);
    // The base point measured from the sheet's lower corner. Bounds of 100 to 200 by 50 to 100
    // give a sheet of 130 by 65 with its corner at (85, 42.5), so a base point of (110, 60) is
    // stored as (25, 17.5).
    m_basePoint = Geo2dPoint {basePoint.x - (minX - kMargin * width), basePoint.y - (minY - kMargin * height), 0.0};
}

void CDR2D_Parts::WriteInfo(CArchive& ar)
{
    const Info info = CurrentInfo();
    const RecWriteFrame frame = RecBeginWrite(ar, kRecPartsInfo);
    // ReadInfo reads the path back and drops it, but it has to be written, since the fields are
    // told apart by their order alone.
    RecWriteString(ar, GetPathName());
    for (const CString& text : info.texts) RecWriteString(ar, text);
    // The paper code goes out as it is, without the conversion that drawing files apply to theirs.
    for (int value : {info.numerator, info.denominator, info.paperCode, info.orientation}) RecWriteShort(ar, value);
    RecWriteDouble(ar, info.paperWidth);
    RecWriteDouble(ar, info.paperHeight);
    for (const int(&date)[3] : info.dates) WriteDate(ar, date);
    RecFinishWrite(ar, frame);
}

CDR2D_Parts::Info CDR2D_Parts::CurrentInfo() const
{
    Info info;
    info.texts[0] = m_strFirstText;
    info.texts[1] = m_strSecondText;
    info.texts[2] = m_strThirdText;
    info.numerator = GetScaleNumerator();
    info.denominator = GetScaleDenominator();
    info.paperCode = m_nPartPaperCode;
    info.orientation = m_nPartOrientation;
    info.paperWidth = GetPaperWidth();
    info.paperHeight = GetPaperHeight();
    GetFirstDate(info.dates[0]);
    GetSecondDate(info.dates[1]);
    std::copy(m_creationDate, m_creationDate + 3, info.dates[2]);
    return info;
}

void CDR2D_Parts::ApplyInfo(const Info& info)
{
    m_strFirstText = info.texts[0];
    m_strSecondText = info.texts[1];
    m_strThirdText = info.texts[2];
    AssignScale(info.numerator, info.denominator);
    m_nPartPaperCode = info.paperCode;
    m_nPartOrientation = info.orientation;
    SetPaperWidth(info.paperWidth);
    SetPaperHeight(info.paperHeight);
    SetFirstDate(info.dates[0]);
    SetSecondDate(info.dates[1]);
    std::copy(info.dates[2], info.dates[2] + 3, m_creationDate);
}

CDR2D_Parts::Info CDR2D_Parts::ReadInfo(CArchive& ar, const Info& initial)
{
    // Starting from the given values means that a field a read does not set keeps its former
    // value.
    Info info = initial;
    CString storedPath;
    RecReadString(ar, storedPath);
    for (CString& text : info.texts) RecReadString(ar, text);
    for (int* pValue : {&info.numerator, &info.denominator, &info.paperCode, &info.orientation})
        RecReadShortToInt(ar, *pValue);
    RecReadDouble(ar, info.paperWidth);
    RecReadDouble(ar, info.paperHeight);
    for (int(&date)[3] : info.dates) ReadDate(ar, date);
    return info;
}

QdwWriteResult CDR2D_Parts::Save(const QdwThumbnailRenderer& renderThumbnail, CString& message)
{
    const CString path = GetPathName();
    const BOOL bWritten = WritePlainFile(path.c_str(), kPartsFileKind, [&](CArchive& ar) {
        RecWriteBytes(ar, kQdpMagic, kQdpMagicLength);
        const RecWriteFrame version = RecBeginWrite(ar, kRecVersion);
        for (int value : kPartsVersion) RecWriteShort(ar, value);
        RecFinishWrite(ar, version);
        WriteInfo(ar);
        WriteEntityBlock(*this, ar);
        // Has to come before the layers, because ReadPreview gives up when it meets the layer
        // table.
        WriteThumbnailOfSize(ar, renderThumbnail, kThumbnailWidth, kThumbnailHeight);
        WriteLayers(*this, ar);
        RecWriteEndRecord(ar);
    }, message);
    // A file written without some of its entities is still a success, with its own result and a
    // message that lists their kinds.
    return bWritten ? LeftOutResult(kPartsFileKind, path.c_str(), *this, message) : QdwWriteResult::failed;
}

BOOL CDR2D_Parts::Load(CString& error)
{
    const CString path = GetPathName();
    return ReadPlainFile(path.c_str(), kPartsFileKind, [this](CArchive& ar) { return ReadParts(ar); }, error);
}

BOOL CDR2D_Parts::ReadParts(CArchive& ar)
{
    // The test puts the file back at its start, so the magic is read once more below to reach the
    // first record.
    if (!ArchiveBeginsWith(ar, kQdpMagic, kQdpMagicLength)) return FALSE;
    // The parts readers stay in seeking mode, whatever the version record says.
    const RecordReadBuffer buffer;
    char magic[kQdpMagicLength];
    RecReadBytes(ar, magic, kQdpMagicLength);

    // Read into a store of its own (which keeps no history), carried over only once the whole file has been
    // read.
    CDR2D_Kernel fresh;
    Info info = CurrentInfo();
    // Set before any layer is read, because ReadLayerRecords gives layers without a scale of their
    // own the scale of this store.
    fresh.AssignScale(info.numerator, info.denominator);
    bool bEntitiesFound = false;
    ULONGLONG entitiesAt = 0;
    for (;;) {
        // The archive reads ahead into its buffer; flushing brings the file position back to the
        // place reached, so recordAt is the start of the record.
        ar.Flush();
        const ULONGLONG recordAt = ar.GetFile()->GetPosition();
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        if (frame.type == kRecEnd) {
            RecFinishRead(ar, frame);
            break;
        }
        switch (frame.type) {
        case kRecVersion: {
            int version[4] = {0, 0, 0, 0};
            for (int& value : version) RecReadShortToInt(ar, value);
            break;
        }
        case kRecPartsInfo:
            info = ReadInfo(ar, info);
            // Passed on at once, for the same reason as the first scale: the layer table comes
            // later in the file.
            fresh.AssignScale(info.numerator, info.denominator);
            break;
        case kRecLayerTable:
            for (auto& layer : ReadLayerRecords(ar, fresh)) {
                CDR2D_Layer* pLayer = layer.release();
                if (pLayer->IsGuideLayer())
                    fresh.AddGuideLayer(pLayer, 0);
                else
                    fresh.AddDrawLayer(pLayer, 0);
            }
            break;
        case kRecEntityBlock:
            // Keeps the place of the first block only; the second pass starts there and reads any
            // further blocks on its way to the end record.
            if (!bEntitiesFound) entitiesAt = recordAt;
            bEntitiesFound = true;
            break;
        default: break;
        }
        RecFinishRead(ar, frame);
    }
    // The entities are read once the layers they lie on are known.
    if (bEntitiesFound) {
        ar.Flush();
        // Goes back to the header of that block, so the second pass can begin with RecBeginRead
        // like the first.
        ar.GetFile()->Seek(static_cast<long long>(entitiesAt), CFile::begin);
        for (;;) {
            RecReadFrame frame;
            RecBeginRead(ar, frame);
            if (frame.type == kRecEnd) break;
            if (frame.type == kRecEntityBlock) {
                ReadEntityRecords(fresh, ar, nullptr);
                int total = 0;   // entities in the part, members included: not needed
                RecReadLongToInt(ar, total);
            }
            RecFinishRead(ar, frame);
        }
    }

    // Reached only when both passes ended without an exception; up to here the part itself has not
    // been changed.
    ApplyInfo(info);
    fresh.MoveContentTo(*this);
    return TRUE;
}

// Returns null when the file does not open, has another magic or holds no thumbnail record ahead
// of its layer table. As a side effect the part takes over the stored information, but no layers
// or entities.
std::unique_ptr<CBitmap> CDR2D_Parts::ReadPreview(int width, int height)
{
    CFile file;
    if (!file.Open(GetPathName().c_str(), CFile::modeRead | CFile::typeBinary)) return nullptr;
    CArchive ar(&file, CArchive::load);
    if (!ArchiveBeginsWith(ar, kQdpMagic, kQdpMagicLength)) return nullptr;
    ULONGLONG thumbnailAt = 0;
    {
        // The inner block ends the life of the record buffer before the picture is loaded straight
        // from the file.
        const RecordReadBuffer buffer;
        char magic[kQdpMagicLength];
        RecReadBytes(ar, magic, kQdpMagicLength);
        for (bool bDone = false; !bDone;) {
            ar.Flush();
            const ULONGLONG recordAt = ar.GetFile()->GetPosition();
            RecReadFrame frame;
            RecBeginRead(ar, frame);
            switch (frame.type) {
            case kRecVersion: {
                int version[4] = {0, 0, 0, 0};
                for (int& value : version) RecReadShortToInt(ar, value);
                break;
            }
            case kRecPartsInfo: ApplyInfo(ReadInfo(ar, CurrentInfo())); break;
            case kRecThumbnail:
                // Points past the record's header to the picture data, where LoadScaledDib is to
                // start.
                thumbnailAt = recordAt + kRecHeaderSize;
                bDone = true;
                break;
            case kRecLayerTable:
            case kRecEnd: bDone = true; break;
            default: break;
            }
            RecFinishRead(ar, frame);
        }
    }
    ar.Flush();
    // Zero can stand for not found because the magic fills the start of the file, so no record
    // begins there.
    if (thumbnailAt == 0) return nullptr;
    const CSize size(width, height);
    return LoadScaledDib(file, thumbnailAt, &size, RGB(255, 255, 255));
}
