/*
 * Stores and loads a whole drawing as one sequence of values without field tags, so StoreArchive
 * and LoadArchive must keep the same order and types. Serialize chooses the direction and loads
 * through a temporary kernel, which keeps the target's content until the whole archive has been
 * read. The functions at the end hand Serialize as a callback to the shared file helpers.
 */
#include "2D/NativeArchive.h"

#include "Archive.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "EntityKinds.h"
#include "EntityStorage.h"
#include "2D/StoredFiles.h"

#include <climits>
#include <memory>

namespace {

// Least bytes of an item of the archive: a string (its length byte), a layer (number, name, colour, two
// flags), an entity (type code and the three words of the base part).
constexpr int kStringBytes = 1;
// 4 + 1 + 4 + 2 × 4 = 17, where the 1 is an empty name. These are lower bounds for the count
// checks, so a value above the true minimum could refuse a valid archive.
constexpr int kLayerBytes = 17;
constexpr int kEntityBytes = 16;

void StoreStrings(CArchive& ar, const CStringArray& strings)
{
    // GetSize returns a pointer-sized integer; the cast keeps the count at the four bytes
    // LoadStrings reads in 32-bit and 64-bit builds alike.
    ar << int(strings.GetSize());
    for (const CString& text : strings) ar << text;
}

void LoadStrings(CArchive& ar, CStringArray& strings)
{
    int nCount = 0;
    ar >> nCount;
    // The count comes from the file, so it is checked before the loop relies on it: 1000 strings
    // need at least 1000 bytes.
    Dr2dCheckArchiveCount(ar, nCount, INT_MAX, kStringBytes);
    for (int i = 0; i < nCount; ++i) {
        CString text;
        ar >> text;
        strings.Add(text);
    }
}

}  // namespace

void CDR2D_Kernel::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreArchive(ar);
        return;
    }
    // If LoadArchive throws, only this temporary is lost and the present drawing stays as it was.
    CDR2D_Kernel fresh;
    int nCurrentLayer = 0;
    int nCurrentGuideLayer = 0;
    fresh.LoadArchive(ar, &nCurrentLayer, &nCurrentGuideLayer);

    m_strTitle = fresh.m_strTitle;
    m_dPaperWidth = fresh.m_dPaperWidth;
    m_dPaperHeight = fresh.m_dPaperHeight;
    m_dScale = fresh.m_dScale;
    m_nScaleNumerator = fresh.m_nScaleNumerator;
    m_nScaleDenominator = fresh.m_nScaleDenominator;
    m_nPaperCode = fresh.m_nPaperCode;
    m_nOrientation = fresh.m_nOrientation;
    SetFirstDate(fresh.m_firstDate);
    SetSecondDate(fresh.m_secondDate);
    // Whatever is not copied above, layers and entities included, can reach this kernel only
    // through this call. A newly archived value needs a copy above or a place in MoveContentTo.
    fresh.MoveContentTo(*this);
    // The current layers travel as numbers and are looked up after the move, when the loaded
    // layers belong to this kernel.
    SetCurrentLayer(SerchLayer(nCurrentLayer));
    SetCurrentGuideLayer(SerchLayer(nCurrentGuideLayer));
}

void CDR2D_Kernel::StoreArchive(CArchive& ar)
{
    // LoadArchive rejects a layer count of zero, so such a drawing is refused here before the
    // first value is written.
    if (m_drawLayers.empty() || m_guideLayers.empty())
        AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
    ar << m_strTitle << m_dPaperWidth << m_dPaperHeight << m_dScale;
    ar << m_nScaleNumerator << m_nScaleDenominator << m_nPaperCode << m_nOrientation;
    // No count precedes the dates, so the length of these arrays is part of the format.
    for (int value : m_firstDate) ar << value;
    for (int value : m_secondDate) ar << value;
    StoreStrings(ar, m_revisions);
    StoreStrings(ar, m_attributeKeys);
    StoreStrings(ar, m_attributeValues);
    for (const CDR2D_LayerList* pList : {&m_drawLayers, &m_guideLayers}) {
        ar << int(pList->size());
        for (CDR2D_Layer* pLayer : *pList) pLayer->Serialize(ar);
    }
    // The count must precede the entities, hence two passes with the same condition. Members are
    // left to their group: a group, its three members and one free line give 2.
    int nTopLevel = 0;
    for (const CDR2D_Entity* pEntity : m_entities.Order())
        if (!pEntity->GetOwnerGroup()) ++nTopLevel;
    ar << nTopLevel;
    // LoadArchive reads a type code before it creates each entity. None is written here, so
    // SerializeArchive must put it first when storing.
    for (CDR2D_Entity* pEntity : m_entities.Order())
        if (!pEntity->GetOwnerGroup()) pEntity->SerializeArchive(ar, this);
    ar << (m_pCurrentLayer ? m_pCurrentLayer->GetNumber() : 0);
    ar << (m_pCurrentGuideLayer ? m_pCurrentGuideLayer->GetNumber() : 0);
}

void CDR2D_Kernel::LoadArchive(CArchive& ar, int* pCurrentLayer, int* pCurrentGuideLayer)
{
    ar >> m_strTitle >> m_dPaperWidth >> m_dPaperHeight >> m_dScale;
    Dr2dRequireFinite(ar, {m_dPaperWidth, m_dPaperHeight, m_dScale});
    ar >> m_nScaleNumerator >> m_nScaleDenominator >> m_nPaperCode >> m_nOrientation;
    for (int& value : m_firstDate) ar >> value;
    for (int& value : m_secondDate) ar >> value;
    LoadStrings(ar, m_revisions);
    LoadStrings(ar, m_attributeKeys);
    LoadStrings(ar, m_attributeValues);

    for (const bool bGuide : {false, true}) {
        int nCount = 0;
        ar >> nCount;
        if (nCount <= 0) Dr2dThrowDamaged(ar);
        Dr2dCheckArchiveCount(ar, nCount, INT_MAX, kLayerBytes);
        for (int i = 0; i < nCount; ++i) {
            // The unique_ptr frees the layer if reading or the check below throws; release hands
            // it over only once it is accepted.
            auto layer = std::make_unique<CDR2D_Layer>(0, "", 0);
            layer->Serialize(ar);
            // A layer in the wrong list would break the lists' numbering.
            if ((layer->IsGuideLayer() != 0) != bGuide) Dr2dThrowDamaged(ar);
            if (bGuide)
                AddGuideLayer(layer.release(), 0);
            else
                AddDrawLayer(layer.release(), 0);
        }
    }

    int nCount = 0;
    ar >> nCount;
    Dr2dCheckArchiveCount(ar, nCount, INT_MAX, kEntityBytes);
    for (int i = 0; i < nCount; ++i) {
        int nType = 0;
        ar >> nType;
        std::unique_ptr<CDR2D_Entity> entity = CreateEntityOfType(nType);
        // No length is stored with an entity, so an unknown type cannot be skipped and ends the
        // load.
        if (!entity) Dr2dThrowDamaged(ar);
        entity->SerializeArchive(ar, this);
        // Groups enter through their own AddToKernel. A group without children is added nowhere
        // and is destroyed with the unique_ptr, so fewer than nCount entities may arrive.
        if (!IsGroupType(nType)) {
            AddEntity(entity.release(), 0);
        } else if (!static_cast<CDR2D_Group&>(*entity).GetChildren().empty()) {
            CDR2D_Entity* pEntity = entity.release();
            pEntity->AddToKernel(this, 0);
        }
    }
    ar >> *pCurrentLayer >> *pCurrentGuideLayer;
    if (*pCurrentLayer < 0) Dr2dThrowDamaged(ar);
}

BOOL WriteDrawingArchiveFile(const char* path, CDR2D_Kernel& kernel, CString& error)
{
    // The same condition makes StoreArchive throw; testing it first gives the user a specific
    // message before WriteContentsFile is called.
    if (kernel.GetDrawLayers().empty() || kernel.GetGuideLayers().empty()) {
        error = FormatString("図面ファイル「%s」を保存できませんでした。\n描画レイヤーと補助線レイヤーがそれぞれ一つ以上必要です。",
                             path);
        return FALSE;
    }
    return WriteContentsFile(path, kDrawingFileKind, [&kernel](CArchive& ar) { kernel.Serialize(ar); }, error);
}

namespace {

// Supplies the result the read helpers' callbacks return. It is always TRUE, since a failed load
// leaves Serialize as an exception.
BOOL ReadArchive(CDR2D_Kernel& kernel, CArchive& ar)
{
    kernel.Serialize(ar);
    return TRUE;
}

}  // namespace

BOOL ReadDrawingArchiveFile(const char* path, CDR2D_Kernel& kernel, CString& error)
{
    return ReadContentsFile(path, kDrawingFileKind, false, [&kernel](CArchive& ar) { return ReadArchive(kernel, ar); },
                            error);
}

BOOL ReadDrawingArchiveStream(CFile& file, const char* name, CDR2D_Kernel& kernel, CString& error)
{
    return ReadStoredStream(file, name, kDrawingFileKind, [&kernel](CArchive& ar) { return ReadArchive(kernel, ar); },
                            error);
}
