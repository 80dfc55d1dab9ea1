// CDisplayList: the records of the 3D document's archive, the kernel model's file attributes (old
// material and texture names, lights, trees), the colour translation, the sample cameras and the
// document's scene lists.
//
// Each record's body is written into memory first and read from the record's bytes only, so that a
// reader never runs past its record, whatever the bytes say.
#include "Lib/DisplayList.h"

#include "AfxException.h"
#include "Archive.h"
#include "AfxString.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"
#include "Lib/KitScopes.h"
#include "Lib/Layer.h"
#include "MemFile.h"
#include "Lib/MirrorModel.h"
#include "RecordStream.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/SceneLists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// These numbers are stored in documents, so an existing one must keep its value. Serialize writes
// the records in this order and ends them with kRecEnd.
enum DisplayListRecord : WORD {
    kRecLayers = 257,
    kRecRenderMaterials = 258,
    kRecEnvironments = 259,
    kRecModel = 260,
    kRecCameras = 261,
    kRecView = 262,   // last: a reader of 1792 that knows no such record stops at it with the rest read
};

// Documents up to this version read the environment list in its old form and stop after it.
constexpr int kOldEnvironmentVersion = 768;
// Reading stops after the environment record up to this version. Version 768 reads the old form
// and stops, 769 reads the new form and still stops, 770 goes on to the model, the cameras and the
// view.
constexpr int kLastVersionEndingAtEnvironments = 769;

// Name tables hold at most as many entries as "%04d" numbers them, scene lists as many as "%02d" does.
constexpr int kMaxNameCount = 10000;
// ReadCount lets the limit itself through: 100 entries have the indices 0 to 99, which two digits
// still hold.
constexpr int kMaxSceneCount = 100;
// WriteNames and ReadNames share this width; a stored name is a fixed field of this many bytes,
// whatever its length.
constexpr int kNameBytes = 512;

// The bytes that write puts into an archive of their own.
std::vector<BYTE> StoredBody(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // The archive buffers what it is given, so it has to be closed before the file's length is
        // taken; otherwise the end of the body could be missing.
        ar.Close();
    }
    std::vector<BYTE> bytes(std::size_t(file.GetLength()));
    // Writing left the position at the end of the file, where a read would return nothing.
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// The body is complete before the frame is opened, so nothing a member's Serialize does can write
// between records. An empty body, as for kRecEnd, gives a bare frame.
void WriteRecord(CArchive& ar, WORD type, const std::vector<BYTE>& body)
{
    const RecWriteFrame frame = RecBeginWrite(ar, type);
    if (!body.empty())
        RecWriteBytes(ar, body.data(), UINT(body.size()));
    RecFinishWrite(ar, frame);
}

// Reads the body with an archive over its bytes.
void LoadBody(std::vector<BYTE>& body, const std::function<void(CArchive&)>& read)
{
    // The file works on the caller's bytes, so body has to stay alive and unresized until read
    // returns.
    CMemFile file(body.data(), UINT(body.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// One row of the sample table. AddSampleCameras copies the fields to the camera members of the
// same meaning; viewWidth goes to viewSize.
struct SampleCamera {
    const char* name;
    CCoord target;
    CCoord eye;
    double azimuth;
    double elevation;
    double distance;
    double fieldOfView;
    double farClip;
    double zoom;
    double viewWidth;
};

// Angles are in degrees. Target, eye and orbit are separate settings that agree only roughly: in
// the first row eye and target lie about 6207 apart, while the orbit distance is 6212. Changing
// one of them means changing the others by hand.
const SampleCamera kSampleCameras[] = {
    {"サンプル01", {0, 0, 1420}, {-100, -6200, 1700}, -90, 2.85, 6212, 40, 127896, 1.385, 6394},
    {"サンプル02", {324, -54, 880}, {5692, -2303, 3050}, -23, 20, 6212, 42, 127896, 1.357, 6394},
    {"サンプル03", {54, -30, 785}, {-2670, -5560, 1561}, -116, 7.17, 6212, 25, 82438, 1.516, 4121},
    {"サンプル04", {54, -30, 785}, {-6, -5654, 3424}, -90, 25, 6212, 27.3, 82438, 1.364, 4121},
    {"サンプル05", {78, 45, 528}, {1835, -3557, 1319}, -63, 11, 4084, 22.3, 90900, 1.88, 3030},
};
constexpr double kSampleNear = 606;

// A count attribute of the model, or -1 when it is absent or outside 0 to limit.
int ReadCount(const char* name, int limit)
{
    // An absent attribute is answered here, without asking atFGet for a value that does not exist.
    if (atFIsName(0, 0, 0, name) != 1)
        return -1;
    int count = -1;
    // The value counts only if all 4 bytes arrived. With a limit of 100, a stored 101 gives -1,
    // and the callers' loops from 0 to the count then do not run at all.
    if (atFGet(0, 0, 0, name, 4, &count) != 4 || count < 0 || count > limit)
        return -1;
    return count;
}

// Stores the count and then one attribute per name, with the index in its key: index 7 with
// "MAT%04d" becomes MAT0007. The key buffer holds even a ten-digit index, at 3 + 10 + 1 = 14
// characters.
void WriteNames(const char* countName, const char* format, const CStringArray& names)
{
    const int count = names.GetSize();
    atFSet(0, 0, 0, countName, 4, &count);
    for (int i = 0; i < count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, format, i);
        char field[kNameBytes];
        FillTextField(names.GetAt(i).c_str(), field, sizeof field);
        atFSet(0, 0, 0, key, kNameBytes, field);
    }
}

void ReadNames(const char* countName, const char* format, CStringArray& names)
{
    const int count = ReadCount(countName, kMaxNameCount);
    for (int i = 0; i < count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, format, i);
        // The field starts zeroed and is added even if nothing was read, so a missing entry
        // becomes an empty name. Later names thus keep their index, by which OldMaterial and
        // OldTexture look them up.
        char field[kNameBytes] = {};
        atFGet(0, 0, 0, key, kNameBytes, field);
        // A stored field need not end in a zero, so the length is searched within the field and is
        // at most 511 bytes.
        names.Add(CString(field, strnlen(field, kNameBytes - 1)));
    }
}

// Scene-list members by number (the first that has it) and by index.
template <class Property>
Property* FindNumbered(const std::vector<std::unique_ptr<Property>>& list, int number)
{
    for (const auto& item : list)
        if (item->id == number)
            return item.get();
    return nullptr;
}

// Negative and too large indices give null, so callers can pass an index unchecked but must test
// the result.
template <class Property>
Property* ItemAt(const std::vector<std::unique_ptr<Property>>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)].get() : nullptr;
}

// Removes the first member with the number and returns 1, or returns 0 when there is none. The
// list owns its members, so pointers obtained earlier for the removed one are dead afterwards.
template <class Property>
int RemoveNumbered(std::vector<std::unique_ptr<Property>>& list, int number)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item->id == number; });
    if (found == list.end())
        return 0;
    list.erase(found);
    return 1;
}

}  // namespace

// ---- The document's records ---------------------------------------------------------------------------------

void CDisplayList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteRecord(ar, kRecLayers, StoredBody([&](CArchive& body) { layers.Serialize(body); }));
        WriteRecord(ar, kRecRenderMaterials, StoredBody([&](CArchive& body) { m_pRenderMaterials->Serialize(body); }));
        WriteRecord(ar, kRecEnvironments, StoredBody([&](CArchive& body) { SceneLists().environments.Serialize(body); }));
        // Without a model the record still holds a count of 0. An empty body would be skipped by
        // the reader before it gets to create a model.
        WriteRecord(ar, kRecModel, StoredBody([&](CArchive& body) {
                        if (m_pModel)
                            m_pModel->SerializeDimensions(body);
                        else
                            body.WriteCount(0);
                    }));
        // Sample cameras are left out because reading adds them itself. With five samples and two
        // cameras of the user, the count is 2 and reading gives seven again. The count must use
        // the same test as the loop, or the reader would take too many or too few.
        WriteRecord(ar, kRecCameras, StoredBody([&](CArchive& body) {
                        body << int(std::count_if(m_aCameras.begin(), m_aCameras.end(),
                                                  [](const CCamera& c) { return !c.sample; }));
                        for (CCamera& camera : m_aCameras)
                            if (!camera.sample)
                                camera.Serialize(body);
                    }));
        // Mode 0 is expressed by leaving the record out.
        if (m_nViewDisplayMode != 0)
            WriteRecord(ar, kRecView, StoredBody([&](CArchive& body) {
                body << m_nViewDisplayMode << m_nViewDisplayOptions[0] << m_nViewDisplayOptions[1];
            }));
        WriteRecord(ar, kRecEnd, {});
        return;
    }

    // The version decides how the environment record is read and after which record reading ends.
    const int version = FileVersion();
    for (;;) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        std::vector<BYTE> body(frame.length);
        // A record cut off by the end of the file is refused here, before a part of it reaches a
        // reader.
        if (frame.length > 0 && RecReadBytes(ar, body.data(), UINT(body.size())) != frame.length)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        // The frame is finished before the body is parsed. A reader that uses only part of its
        // bytes therefore does not shift the start of the next record.
        RecFinishRead(ar, frame);
        if (frame.type == kRecEnd)
            break;
        // Empty records are passed over whatever their type, so one of unknown type does not end
        // the reading of an old document either.
        if (frame.length == 0)
            continue;
        bool last = false;
        switch (frame.type) {
        case kRecLayers:
            LoadBody(body, [&](CArchive& in) { layers.Serialize(in); });
            SyncLayerMaterials();
            break;
        case kRecRenderMaterials:
            LoadBody(body, [&](CArchive& in) { m_pRenderMaterials->Serialize(in); });
            break;
        case kRecEnvironments: {
            CRenderEnvironmentList& environments = SceneLists().environments;
            if (version > kOldEnvironmentVersion) {
                LoadBody(body, [&](CArchive& in) { environments.Serialize(in); });
            } else {
                // The old form carries the background alone: the rest of the list starts from its defaults.
                environments.Reset();
                LoadBody(body, [&](CArchive& in) { environments.ReadLegacyBackground(in); });
            }
            last = version <= kLastVersionEndingAtEnvironments;
            break;
        }
        case kRecModel:
            // The old model dies in this assignment, so the plain pointer has to follow at once.
            // Both are set before the body is read, and so name the same object even if reading
            // throws.
            m_pModel = std::make_unique<CModel>();
            model = m_pModel.get();
            LoadBody(body, [&](CArchive& in) { m_pModel->SerializeDimensions(in); });
            break;
        case kRecCameras:
            // The list is rebuilt with the samples first and the stored cameras after them;
            // without clearing, a second load would add the samples twice.
            m_aCameras.clear();
            AddSampleCameras();
            LoadBody(body, [&](CArchive& in) {
                int count = 0;
                in >> count;
                if (count < 0)
                    AfxThrowArchiveException(CArchiveException::badIndex);
                for (int i = 0; i < count; ++i) {
                    CCamera camera;
                    camera.Serialize(in);
                    m_aCameras.push_back(camera);
                }
            });
            break;
        case kRecView:
            // Files written before the options were kept hold the mode alone.
            LoadBody(body, [&](CArchive& in) {
                in >> m_nViewDisplayMode;
                // Three ints take 12 bytes. A shorter body leaves both options as they were, where
                // reading on would run into the end of the body.
                if (body.size() >= 3 * sizeof(int)) in >> m_nViewDisplayOptions[0] >> m_nViewDisplayOptions[1];
            });
            break;
        default:
            // An unknown record ends the reading for versions up to kNewDocumentVersion. In later
            // ones it is skipped, which works because its bytes have already been taken from the
            // archive.
            last = version <= kNewDocumentVersion;
            break;
        }
        if (last)
            break;
    }
}

// ---- File attributes ----------------------------------------------------------------------------------------

int CDisplayList::WriteFileAttributes()
{
    if (!m_pModel)
        return 0;
    // The attribute calls below pass zeros and no model number, so the model stays pushed until
    // the function returns.
    const PushedModel pushed(m_pModel->number);
    WriteNames("MATNUM", "MAT%04d", m_aMaterialNames);
    WriteNames("TEXNUM", "TEX%04d", m_aTextureNames);
    CSceneLists& scene = SceneLists();
    const int lights = int(scene.lights.size());
    atFSet(0, 0, 0, "LINUM", 4, &lights);
    // Lights are stored by position and not by number. AddLight numbers them afresh on reading, so
    // a lone light with number 5 comes back as number 1.
    for (int i = 0; i < lights; ++i)
        scene.lights[std::size_t(i)]->WriteModelAttributes(i);
    atFSet(0, 0, 0, "TREENUM", 4, &scene.treeCount);
    for (int i = 0; i < int(scene.trees.size()); ++i)
        scene.trees[std::size_t(i)]->WriteModelAttributes(i);
    // Errors are looked at once, after everything has been written. The code is reset so that a
    // later check does not take this failure for its own.
    if (KitFailedAtLevelTwo()) {
        dbErrCode = 0;
        return 0;
    }
    return 1;
}

// Returns 0 when something failed, but keeps whatever could be read. Names come first, then
// lights, then trees, as they were written.
int CDisplayList::ReadFileAttributes()
{
    if (!m_pModel)
        return 0;
    CSceneLists& scene = SceneLists();
    const PushedModel pushed(m_pModel->number);
    bool failed = false;
    // Version 768 itself has its background from the environment record; 767 and below take it
    // from the model's attributes here, in place of what Serialize read.
    if (FileVersion() < kOldEnvironmentVersion) {
        scene.environments.Reset();
        failed = !scene.environments.ReadLegacyBackgroundAttributes();
    }
    ReadNames("MATNUM", "MAT%04d", m_aMaterialNames);
    ReadNames("TEXNUM", "TEX%04d", m_aTextureNames);

    const int lights = ReadCount("LINUM", kMaxSceneCount);
    // The present lights are replaced only when the model brings some. An absent or zero count
    // leaves them alone, and the trees below follow the same rule.
    if (lights > 0) {
        scene.lights.clear();
        scene.lightCounter = 0;
    }
    // A light or tree that does not read is left out; the others are read on.
    const auto noteFailure = [&] {
        if (KitFailedAtLevelTwo()) {
            failed = true;
            dbErrCode = 0;
        }
    };
    // Takes up an error left by the names or the count, so that the first light starts with a
    // cleared code.
    noteFailure();
    for (int i = 0; i < lights; ++i) {
        auto light = std::make_unique<CRenderLightProperty>();
        light->SetOwner(this);
        // AddLight takes over the object and gives it its number; a light that does not read stays
        // with the unique_ptr and is destroyed at the end of the pass.
        if (light->ReadModelAttributes(i))
            AddLight(light.release());
        noteFailure();
    }
    const int trees = ReadCount("TREENUM", kMaxSceneCount);
    if (trees > 0) {
        scene.trees.clear();
        scene.treeCount = 0;
    }
    for (int i = 0; i < trees; ++i) {
        auto tree = std::make_unique<CRenderTreeProperty>();
        tree->SetOwner(this);
        if (tree->ReadModelAttributes(i)) {
            tree->ResolveFromCatalogue();
            AddTree(tree.release());
        }
        noteFailure();
    }
    return failed ? 0 : 1;
}

// Registers one colour record per layer, has the model write its body colours, and returns that
// call's result. The records come first so that they are registered by the time the bodies are
// handled.
int CDisplayList::TranslateColors()
{
    if (!m_pModel)
        return 0;
    const PushedModel pushed(m_pModel->number);
    CLayerList::POSITION position = layers.GetHeadPosition();
    while (position) {
        const CLayer* layer = layers.GetNext(position);
        const CMaterial& material = layer->attribute.material;
        ColorRec record{};
        FillTextField(layer->name.c_str(), record.name, sizeof record.name);
        const float colour[3] = {material.color.r, material.color.g, material.color.b};
        // Only the diffuse part carries the material's hue: a red of 0.8 with a diffuse factor of
        // 0.5 gives 0.4. The other parts repeat one value in all three channels and are therefore
        // grey.
        for (int i = 0; i < 3; ++i) {
            record.ambient[i] = material.ambient;
            record.diffuse[i] = colour[i] * material.diffuse;
            record.specular[i] = material.specular;
            record.transparency[i] = material.transparency;
        }
        record.one = 1;
        // Brings the scale of 0 to 128 down to 0 to 1, so 64 becomes 0.5.
        record.shininess = material.shininess / 128.0;
        enRegColor(&record);
    }
    // Opened here only when trIsClose reports it closed, and closed below only if opened here, so
    // a caller that already has it open finds it open afterwards.
    const bool opened = trIsClose() != 0;
    if (opened)
        trOpen();
    const int result = m_pModel->WriteBodyColours(this);
    if (opened)
        trClose();
    trPutLabel("Translate color");
    return result;
}

// ---- Cameras ------------------------------------------------------------------------------------------------

void CDisplayList::AddSampleCameras()
{
    // One object serves for all rows and is copied into the list. A field that differs between
    // rows has to be set in each pass, or it would carry over from the row before.
    CCamera camera;
    for (const SampleCamera& sample : kSampleCameras) {
        camera.name = sample.name;
        camera.SetTarget(sample.target);
        camera.SetEye(sample.eye);
        camera.SetOrbit(sample.azimuth, sample.elevation, sample.distance);
        camera.projection = 1;
        camera.fieldOfView = sample.fieldOfView;
        camera.nearClip = kSampleNear;
        camera.farClip = sample.farClip;
        camera.zoom = sample.zoom;
        camera.viewSize = sample.viewWidth;
        // This mark keeps the camera out of the document when it is stored.
        camera.sample = 1;
        m_aCameras.push_back(camera);
    }
}

// ---- Scene lists --------------------------------------------------------------------------------------------

int CDisplayList::AddLight(CRenderLightProperty* light)
{
    CSceneLists& scene = SceneLists();
    std::unique_ptr<CRenderLightProperty> owned(light);
    // The list holds one ambient and one eye light at most. A new one replaces the old in place
    // and inherits its number: with the ambient light at index 2 under number 4, adding another
    // returns 2, keeps 4 and leaves the counter alone. Pointers to the old light become invalid.
    if (light->type == LIGHT_AMBIENT || light->type == LIGHT_EYE) {
        for (std::size_t i = 0; i < scene.lights.size(); ++i) {
            if (scene.lights[i]->type == light->type) {
                light->id = scene.lights[i]->id;
                scene.lights[i] = std::move(owned);
                return int(i);
            }
        }
    }
    // The first number after a reset is 1. RemoveLight does not lower the counter, so the number
    // of a removed light is not given out again.
    light->id = ++scene.lightCounter;
    scene.lights.push_back(std::move(owned));
    return int(scene.lights.size()) - 1;
}

CRenderLightProperty* CDisplayList::FindLight(int number) const
{
    return FindNumbered(SceneLists().lights, number);
}

// Returns the number of the first light with this guide, or -1. Guide numbers of 0 and below stand
// for no guide, so asking for 0 finds nothing even if lights without a guide exist.
int CDisplayList::LightNumberOfGuide(int guideNumber) const
{
    for (const auto& light : SceneLists().lights) {
        const int number = light->GetGuideNumber();
        if (number > 0 && number == guideNumber)
            return light->id;
    }
    return -1;
}

CRenderLightProperty* CDisplayList::GetLight(int index) const
{
    return ItemAt(SceneLists().lights, index);
}

int CDisplayList::GetLightCount() const
{
    return int(SceneLists().lights.size());
}

int CDisplayList::RemoveLight(int number)
{
    return RemoveNumbered(SceneLists().lights, number);
}

// The list owns the tree from here on. The result is its index, while FindTree and RemoveTree want
// the number stored in id.
int CDisplayList::AddTree(CRenderTreeProperty* tree)
{
    CSceneLists& scene = SceneLists();
    tree->id = ++scene.treeCount;
    scene.trees.emplace_back(tree);
    return int(scene.trees.size()) - 1;
}

CRenderTreeProperty* CDisplayList::FindTree(int number) const
{
    return FindNumbered(SceneLists().trees, number);
}

// As with lights, the result is the tree's number and guide numbers must be above 0 to match.
int CDisplayList::FindTreeByGuideNumber(int guideNumber) const
{
    for (const auto& tree : SceneLists().trees)
        if (tree->GetGuideNumber() > 0 && tree->GetGuideNumber() == guideNumber)
            return tree->id;
    return -1;
}

CRenderTreeProperty* CDisplayList::GetTree(int index) const
{
    return ItemAt(SceneLists().trees, index);
}

int CDisplayList::GetTreeCount() const
{
    return SceneLists().treeCount;
}

int CDisplayList::RemoveTree(int number)
{
    CSceneLists& scene = SceneLists();
    if (!RemoveNumbered(scene.trees, number))
        return 0;
    --scene.treeCount;
    return 1;
}

// ---- Old documents' materials -------------------------------------------------------------------------------

bool CDisplayList::ConvertsOldMaterials() const { return loading && FileVersion() < kOldEnvironmentVersion; }

// Turns an index into the old name table into a material of the document's list and returns what
// Add gives for it, or -1 when the table has no such entry.
int CDisplayList::OldMaterial(int index)
{
    if (index < 0 || index >= m_aMaterialNames.GetSize())
        return -1;
    CRenderMaterialPropertyList& list = m_pRenderMaterials->Document();
    CRenderMaterialProperty material(&list);
    material.LoadLegacyFile(m_aMaterialNames.GetAt(index));
    // Set after loading, so that the name from the table stands whatever the file brought with it.
    material.name = m_aMaterialNames.GetAt(index);
    return list.Add(material, 0);
}

// Gives the material a colour image from the old texture table. The change is made on a copy that
// is added to the list, and material is set to the result, so others that use the former material
// keep its look. When false is returned, material is unchanged.
bool CDisplayList::OldTexture(int index, int& material)
{
    if (index < 0 || index >= m_aTextureNames.GetSize())
        return false;
    CRenderMaterialPropertyList& list = m_pRenderMaterials->Document();
    CRenderMaterialProperty changed(*FoundOrDefault(list.FindMaterial(material)));
    // The copy brought along the owner of its source, which may be the default material, so it is
    // set to the list that will hold it.
    changed.owner = &list;
    changed.SetColorImage(m_aTextureNames.GetAt(index));
    material = list.Add(changed, 0);
    return true;
}

// Works on a copy like OldTexture, so the scale reaches only the user of the returned material.
void CDisplayList::OldTextureScale(double scale, int& material)
{
    CRenderMaterialPropertyList& list = m_pRenderMaterials->Document();
    CRenderMaterialProperty changed(*FoundOrDefault(list.FindMaterial(material)));
    changed.owner = &list;
    changed.SetCubeMappingSize(float(scale));
    material = list.Add(changed, 0);
}
