#include "RenderPresets.h"

#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "LwRender/RenderPreviewMaterialWnd.h"
#include "PresetProgram.h"
#include "PreviewLists.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kTextureSize = 128;
constexpr const char* kGroup = "石材";

struct Rgb {
    int r, g, b;
};

// A stone's look: its ground colour, the dark and the light crystals in it, how much of each, and the grain
// (the size in pixels of its crystals).
struct StoneLook {
    const char* name;
    Rgb ground, dark, light;
    double darkShare, lightShare;
    int grain;
};

const StoneLook kStones[] = {
    {"庵治石", {176, 178, 180}, {70, 74, 82}, {222, 222, 220}, 0.18, 0.10, 2},
    {"大島石", {150, 158, 168}, {60, 66, 78}, {205, 210, 215}, 0.22, 0.08, 3},
    {"稲田石", {214, 212, 206}, {40, 40, 42}, {240, 238, 234}, 0.12, 0.15, 5},
    {"万成石", {208, 170, 160}, {50, 46, 48}, {232, 212, 204}, 0.15, 0.12, 5},
    {"本小松石", {128, 136, 118}, {84, 92, 78}, {168, 174, 156}, 0.20, 0.10, 2},
    {"浮金石", {36, 38, 42}, {18, 18, 20}, {120, 122, 118}, 0.25, 0.04, 2},
    {"真壁石", {196, 196, 194}, {54, 56, 60}, {228, 228, 226}, 0.15, 0.12, 3},
    {"天山石", {96, 104, 112}, {50, 56, 64}, {150, 156, 162}, 0.22, 0.06, 2},
    {"G603", {190, 190, 188}, {46, 46, 48}, {226, 226, 224}, 0.14, 0.14, 4},
    {"G623", {204, 204, 200}, {80, 82, 86}, {232, 232, 228}, 0.12, 0.16, 4},
    {"G654", {92, 94, 98}, {40, 42, 46}, {150, 152, 156}, 0.20, 0.08, 3},
    {"G614", {200, 186, 180}, {70, 68, 70}, {228, 220, 214}, 0.12, 0.14, 4},
    {"インド黒", {30, 30, 32}, {14, 14, 16}, {92, 92, 96}, 0.20, 0.05, 3},
    {"インドマハマ", {140, 70, 56}, {40, 30, 30}, {186, 120, 100}, 0.18, 0.10, 4},
    {"アーバングレー", {84, 86, 90}, {36, 38, 40}, {176, 176, 178}, 0.16, 0.12, 3},
};

// A field of values in [0, 1) that changes over about the grain: random values on a grid of that spacing,
// blended between the grid points, wrapped at the picture's edges so that the picture tiles.
class GrainField {
public:
    GrainField(std::mt19937& random, int grain) : m_cells(std::max(1, kTextureSize / grain))
    {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        m_values.resize(std::size_t(m_cells) * std::size_t(m_cells));
        for (double& value : m_values) value = unit(random);
    }

    double At(int x, int y) const
    {
        const double u = double(x) * m_cells / kTextureSize;
        const double v = double(y) * m_cells / kTextureSize;
        const int i = int(u);
        const int j = int(v);
        const double s = u - i;
        const double t = v - j;
        const double top = Value(i, j) * (1 - s) + Value(i + 1, j) * s;
        const double bottom = Value(i, j + 1) * (1 - s) + Value(i + 1, j + 1) * s;
        return top * (1 - t) + bottom * t;
    }

private:
    double Value(int i, int j) const
    {
        return m_values[std::size_t(j % m_cells) * std::size_t(m_cells) + std::size_t(i % m_cells)];
    }

    int m_cells;
    std::vector<double> m_values;
};

BYTE Channel(double value)
{
    return BYTE(std::clamp(int(std::lround(value)), 0, 255));
}

// The stone's picture: its crystals where the field is highest (dark) and lowest (light), the ground between
// them, each pixel a little lighter or darker than its neighbour as polished granite looks. The seed is the
// stone's place in the list, so that every build makes the same picture.
CImageBitmap StonePicture(const StoneLook& stone, unsigned seed)
{
    std::mt19937 random(seed);
    const GrainField coarse(random, stone.grain);
    const GrainField fine(random, 1);
    std::normal_distribution<double> shade(0.0, 6.0);
    const std::size_t stride = DibStride(kTextureSize);
    std::vector<BYTE> rows(stride * kTextureSize);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            const double value = 0.7 * coarse.At(x, y) + 0.3 * fine.At(x, y);
            const Rgb& colour = value > 1.0 - stone.darkShare * 1.6  ? stone.dark
                                : value < stone.lightShare * 1.6 ? stone.light
                                                                   : stone.ground;
            const double offset = shade(random);
            BYTE* pixel = &rows[std::size_t(y) * stride + std::size_t(x) * 3];
            pixel[0] = Channel(colour.b + offset);
            pixel[1] = Channel(colour.g + offset);
            pixel[2] = Channel(colour.r + offset);
        }
    CImageBitmap picture;
    picture.SetDib(kTextureSize, kTextureSize, std::move(rows));
    return picture;
}

CString Join(const CString& folder, const CString& name)
{
    return JoinPath(folder, name).c_str();
}

bool MakeFolder(const CString& folder)
{
    std::error_code error;
    fs::create_directories(folder.c_str(), error);
    return fs::is_directory(folder.c_str(), error);
}

// The stone's material: its picture wrapped round the stone as its colour, the other aspects the defaults.
bool WriteStoneMaterial(const StoneLook& stone, unsigned seed, const CString& dataFolder)
{
    const CString textures = dataFolder + "Library/" + kGroup + "/";
    const CString materials = Join(CatalogKindFolder(kCatalogMaterial), kGroup);
    if (!MakeFolder(textures) || !MakeFolder(materials)) return false;
    const CString texture = textures + stone.name + ".bmp";
    if (!StonePicture(stone, seed).SaveBmp(texture.c_str())) return false;

    CRenderMaterialPropertyList list;
    list.Reset();
    CRenderMaterialPropertyColor colour;
    colour.name = stone.name;
    colour.type = CRenderMaterialPropertyColor::kWrappedImage;
    colour.imagePath.SetBaseFolder(dataFolder);
    colour.imagePath.SetFullPath(texture);
    CRenderMaterialProperty material(&list);
    material.name = stone.name;
    material.AddColorProperty(colour, 1);
    return material.SaveItemFile(Join(materials, CString(stone.name) + ".mat")) &&
           material.GetColorProperty()->WriteThumbnail(Join(materials, CString(stone.name) + ".bmp"));
}

// The item's thumbnail as the settings pages make it: the preview's sample rendered with the lights or the
// environment of the item into the picture file.
bool RenderThumbnail(CWnd* parent, PreviewLists& lists, const CString& path,
                     std::vector<CRenderLightProperty*>* lights, CRenderEnvironment* environment)
{
    CRenderPreviewMaterialWnd preview;
    preview.renderer.owner = &lists;
    preview.renderer.externalLights = lights;
    preview.renderer.currentEnvironment = environment;
    preview.noCaption = 1;
    preview.Create(nullptr, "", WS_CHILD, RECT{0, 0, 100, 100}, parent, 0);
    preview.RenderToFile(path.c_str());
    preview.DestroyWindow();
    std::error_code error;
    return fs::exists(path.c_str(), error);
}

CRenderLightProperty* DistantLight(const char* name, const CCoord& location, float intensity)
{
    auto* light = new CRenderLightProperty;
    light->type = LIGHT_DISTANT;
    light->Reset();
    light->name = name;
    light->location = location;
    light->intensity = intensity;
    return light;
}

// The sun where a new distant light also starts, and a weaker fill from the right that keeps its shadows
// readable and casts none of its own.
bool WriteLightSet(CWnd* parent)
{
    const CString folder = Join(CatalogKindFolder(kCatalogLightSet), "標準");
    if (!MakeFolder(folder)) return false;
    CRenderLightSet set;
    set.name = "晴天";
    set.Append(DistantLight("太陽", DefaultSunLocation(), 1.0f));
    CRenderLightProperty* fill = DistantLight("補助光", CCoord(4000.0, -3000.0, 2000.0), 0.35f);
    fill->shadows = 0;
    set.Append(fill);
    PreviewLists lists;
    const bool written = set.SaveItemFile(Join(folder, "晴天.mat")) &&
                         RenderThumbnail(parent, lists, Join(folder, "晴天.bmp"), &set.lights, nullptr);
    set.DeleteLights();
    return written;
}

bool WriteEnvironment(CWnd* parent, const CString& folder, const char* name,
                      const CRenderEnvironment_Background& background)
{
    PreviewLists lists;
    CRenderEnvironment environment(&lists.environments);
    environment.name = name;
    CRenderEnvironment_Background shown(background);
    environment.SetCurrentBackground(shown);
    CRenderEnvironment_Foreground none;
    environment.SetCurrentForeground(none);
    return environment.SaveItemFile(Join(folder, CString(name) + ".mat")) &&
           RenderThumbnail(parent, lists, Join(folder, CString(name) + ".bmp"), nullptr, &environment);
}

// A sky from deep blue above to pale at the horizon for the screen; plain white for print.
bool WriteEnvironments(CWnd* parent)
{
    const CString folder = Join(CatalogKindFolder(kCatalogEnvironment), "標準");
    if (!MakeFolder(folder)) return false;
    CRenderEnvironment_Background sky;
    sky.type = CRenderEnvironment_Background::kGraduated;
    sky.name = "空";
    sky.topColour = CColor(0.25f, 0.45f, 0.85f, 1.0f);
    sky.bottomColour = CColor(0.85f, 0.92f, 1.0f, 1.0f);
    CRenderEnvironment_Background white;
    white.type = CRenderEnvironment_Background::kPlain;
    white.name = "白";
    white.plainColour = CColor(1.0f, 1.0f, 1.0f, 1.0f);
    return WriteEnvironment(parent, folder, "空", sky) && WriteEnvironment(parent, folder, "白（印刷用）", white);
}

// Every item file of the catalogue (the thumbnails aside) gets the mark of an item installed with it, which the
// writers never write.
bool MarkPresets(const CString& catalogue)
{
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(catalogue.c_str(), error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (!entry->is_regular_file() || entry->path().extension() == ".bmp") continue;
        std::ofstream item(entry->path(), std::ios::app);
        if (!(item << "preset\t1\n")) return false;
    }
    return !error;
}

}  // namespace

bool WriteRenderPresets(PresetProgram& program, const CString& dataFolder)
{
    CModelerDoc* document = program.NewDocument();
    POSITION at = document ? document->GetFirstViewPosition() : nullptr;
    CView* view = at ? document->GetNextView(at) : nullptr;
    if (!view) return false;
    const CString previous = g_strDataFolder;
    g_strDataFolder = dataFolder;
    bool written = true;
    unsigned seed = 1;
    for (const StoneLook& stone : kStones) written = written && WriteStoneMaterial(stone, seed++, dataFolder);
    written = written && WriteLightSet(view) && WriteEnvironments(view) && MarkPresets(Join(dataFolder, "Catalog"));
    g_strDataFolder = previous;
    program.Close(document);
    return written;
}
