// Reads the fuzzer's bytes as a render catalogue item of the kind the first byte names: a material or an
// environment with the part items it names, an aspect of a material, a background, a foreground, a light, a
// light set or a tree template. The rest splits at form feeds: the item file first, then part items, each a
// path below the catalogue folder on its first line and the file's bytes after it. Any bytes read; the
// property read makes and destroys its shaders, and one kept in a single file writes an item that reads again.
#include "Lib/InfModel.h"
#include "renderdata/ItemFile.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyBump.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/RenderMaterialPropertyReflectance.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "renderdata/RenderTreeProperty.h"
#include "testing/InputFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Puts each part item below the catalogue folder; a part whose path leaves the folder, or names a folder or
// a place below a file, is left out.
void WriteParts(std::string_view rest, const std::filesystem::path& catalogue)
{
    while (!rest.empty()) {
        const std::size_t end = rest.find('\f');
        const std::string_view part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t newline = part.find('\n');
        if (newline == std::string_view::npos)
            continue;
        const std::filesystem::path place(std::string(part.substr(0, newline)));
        bool inside = !place.empty() && place.is_relative();
        for (const auto& step : place)
            inside = inside && step != "..";
        if (!inside)
            continue;
        const std::string_view bytes = part.substr(newline + 1);
        CInputFile::WriteAt(catalogue / place, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

// A single-file item: read, its shaders made and destroyed, written and read again.
template <class Item>
void ReadWriteAndReadAgain(const CString& path, const CString& written)
{
    Item read;
    if (!read.Load(path))
        return;
    read.CreateShader();
    read.DestroyShader();
    Item again;
    if (read.Save(written) != 1 || again.Load(written) != 1)
        std::abort();
}

// The same for items whose readers are named LoadItemFile and SaveItemFile.
template <class Item>
struct ItemFileAccess : Item {
    int Load(const CString& path) { return this->LoadItemFile(path); }
    int Save(const CString& path) { return this->SaveItemFile(path); }
};

void ReadMaterial(const CString& path, float scale)
{
    CRenderMaterialPropertyList list;
    list.Reset();
    CRenderMaterialProperty material(&list);
    if (!material.LoadItemFile(path, scale))
        return;
    material.NeedsImageMapping();
    material.CreateShaderDeep();
    material.DestroyShader();
}

void ReadEnvironment(const CString& path)
{
    CRenderEnvironmentList list;
    list.Reset();
    if (!list.FindTyped(-1)->LoadItemFile(path))
        return;
    list.CreateShaders();
    list.DestroyShaders();
}

void ReadLightSet(const CString& path, const CString& written)
{
    CRenderLightSet read;
    if (read.LoadItemFile(path)) {
        read.CreateShader();
        read.DestroyShader();
        CRenderLightSet again;
        if (read.SaveItemFile(written) != 1 || again.LoadItemFile(written) != 1)
            std::abort();
        again.DeleteLights();
    }
    read.DeleteLights();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CInputFile dataFolder("written.mat");
    if (size < 1)
        return 0;
    const std::filesystem::path catalogue = dataFolder.Folder() / "Catalog";
    std::error_code error;
    std::filesystem::remove_all(catalogue, error);
    g_strDataFolder = dataFolder.Folder().string().c_str();
    SetArchiveVersion(kInfModelVersion);
    CMessageRecorder messages;

    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t end = rest.find('\f');
    const std::string_view item = rest.substr(0, end);
    const CString path = (catalogue / "item.mat").string().c_str();
    if (!CInputFile::WriteAt(path.c_str(), reinterpret_cast<const std::uint8_t*>(item.data()), item.size()))
        std::abort();
    if (end != std::string_view::npos)
        WriteParts(rest.substr(end + 1), catalogue);

    const CString written = dataFolder.Path().c_str();
    switch (data[0] % 12) {
    case 0: ReadMaterial(path, (data[0] & 0x80) ? 2.0f : 0.0f); break;
    case 1: ReadWriteAndReadAgain<CRenderMaterialPropertyColor>(path, written); break;
    case 2: ReadWriteAndReadAgain<CRenderMaterialPropertyReflectance>(path, written); break;
    case 3: ReadWriteAndReadAgain<CRenderMaterialPropertyTextureSpace>(path, written); break;
    case 4: ReadWriteAndReadAgain<CRenderMaterialPropertyBump>(path, written); break;
    case 5: ReadWriteAndReadAgain<CRenderMaterialPropertyTransparency>(path, written); break;
    case 6: ReadEnvironment(path); break;
    case 7: ReadWriteAndReadAgain<ItemFileAccess<CRenderEnvironment_Background>>(path, written); break;
    case 8: ReadWriteAndReadAgain<ItemFileAccess<CRenderEnvironment_Foreground>>(path, written); break;
    case 9: ReadWriteAndReadAgain<ItemFileAccess<CRenderLightProperty>>(path, written); break;
    case 10: ReadLightSet(path, written); break;
    default: ReadWriteAndReadAgain<ItemFileAccess<CRenderTreeCatalogEntry>>(path, written); break;
    }
    return 0;
}
