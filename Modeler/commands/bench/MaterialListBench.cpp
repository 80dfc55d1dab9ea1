// The material lists and the catalogue browser in the program started offscreen: the assignment list opened
// on the document benchmark's fifty stones in five materials of the document (never saved, so each needs a
// render) and closed once it shows, its windows deleted as the program's loop deletes them, beside one render
// of the preview the thumbnails are made with; and a catalogue group of 300 items filled into the browser,
// beside decoding the same 300 pictures with the image class alone.
//
// Counters: the thumbnails the list rendered before it was closed; the items the group listed.
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "LwRender/settings/CatalogFolders.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "KitModel.h"
#include "LwRender/settings/MaterialListDialogs.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "LwRender/RenderPreviewMaterialWnd.h"
#include "commands/StoneAttributeCommand.h"
#include "StoneModel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMaterials = 5;
constexpr int kItems = 300;
constexpr int kThumbnailSize = 120;

// The owner the lists and previews work for: the document and view of the program.
class BenchOwner : public CStoneAttributeCommand {
public:
    BenchOwner(CModelerDoc* document, CModelerView* view) : CStoneAttributeCommand(37051)
    {
        m_pDoc = document;
        m_pView = view;
    }
};

struct ListSetup {
    BenchProgram program;
    // Boxes recorded, never waited on; a failed setup prints them.
    CMessageRecorder messages;
    CModelerDoc* document = nullptr;
    // Left to the process's end: a command's destructor writes its settings, which the end has closed by then.
    BenchOwner* owner = nullptr;
    std::vector<int> materials;
    fs::path group;
};

ListSetup& Setup()
{
    static ListSetup setup;
    return setup;
}

CRenderMaterialPropertyList& Materials()
{
    return Setup().document->GetDisplayList()->GetRenderMaterials().Document();
}

// The fifty stones, each body in one of five plain materials of the document; false when any of it failed.
bool StonesInMaterials()
{
    static const bool ready = [] {
        ListSetup& setup = Setup();
        if (!StartBenchProgram(setup.program, "kiravel-material-list-bench")) return false;
        setup.document = setup.program.app->GetActiveModelerDoc();
        if (!setup.document || !stonemodel::MakeStones()) return false;
        setup.document->UpdateMirror(0);
        for (int m = 0; m < kMaterials; ++m) {
            CRenderMaterialProperty material(&Materials());
            CRenderMaterialPropertyColor colour;
            colour.colour = CColor(0.2f + 0.15f * float(m), 0.3f, 0.8f - 0.15f * float(m), 1.0f);
            material.ChangeColorProperty(colour);
            material.name = FormatString("石材%d", m);
            setup.materials.push_back(Materials().Add(material));
        }
        int stone = 0;
        for (int body = 1; body <= rbBNumber(); ++body) {
            if (rbBInStatus(body) != 1) continue;
            int shells = 0;
            db_Free(rbBShell(body, &shells));
            if (shells == 0) continue;
            const int material = setup.materials[std::size_t(stone++ % kMaterials)];
            if (!setup.document->ExecuteCommand(FormatString("#B{BID[%d]} #m{%d} $SetMat1;", body, material), 1, 0)) {
                for (const CString& text : setup.messages.Texts()) std::fprintf(stderr, "%s\n", text.c_str());
                return false;
            }
        }
        if (stone != stonemodel::kStones) return false;
        setup.document->UpdateMirror(0);
        setup.owner = new BenchOwner(setup.document, setup.program.view);
        return true;
    }();
    return ready;
}

// The list of groups opened and closed at once: its rows and their thumbnails made.
void OpenAssignmentList(benchmark::State& state)
{
    if (!StonesInMaterials()) {
        state.SkipWithError("the stones were not made");
        return;
    }
    CDialogResponder responder;
    int rendered = 0;
    for (auto _ : state) {
        CDlgMaterialAssign dialog;
        dialog.m_pOwner = Setup().owner;
        dialog.m_nMode = 0;
        responder.Then(1609, [&](CDialogDriver& d) {
            rendered = static_cast<CDlgMaterialAssign&>(d.Dialog()).RenderedThumbnails();
            d.Click(IDCANCEL);
        });
        dialog.DoModal();
        // The closed dialog's widgets go, as the program's loop deletes them once the command returns.
        AfxDestroyPendingWindows();
    }
    state.counters["thumbnails rendered"] = rendered;
}
BENCHMARK(OpenAssignmentList)->Unit(benchmark::kMillisecond);

// One render of a material on the preview's sample into a picture file, as a thumbnail is made.
void OnePreviewRender(benchmark::State& state)
{
    if (!StonesInMaterials()) {
        state.SkipWithError("the stones were not made");
        return;
    }
    const CRenderMaterialProperty* material = Materials().FindMaterial(Setup().materials.front());
    const std::string file = (Setup().program.folder.path / "preview.bmp").string();
    for (auto _ : state) {
        CRenderMaterialProperty copy(*material);
        CRenderPreviewMaterialWnd preview;
        preview.renderer.owner = Setup().owner;
        preview.renderer.currentMaterial = &copy;
        preview.noCaption = 1;
        preview.Create(nullptr, "", WS_CHILD, RECT{0, 0, 100, 100}, Setup().program.view, 0);
        preview.RenderToFile(file.c_str());
        preview.DestroyWindow();
        // Its widgets go as the ones of the list do.
        AfxDestroyPendingWindows();
        copy.DestroyShader();
    }
}
BENCHMARK(OnePreviewRender)->Unit(benchmark::kMillisecond);

// A group "石材" of the material catalogue with 300 items, each with a 120 × 120 picture.
const fs::path& GroupOfItems()
{
    static const fs::path group = [] {
        if (!StonesInMaterials()) return fs::path();
        const fs::path data = Setup().program.folder.path / "catalogue";
        g_strDataFolder = data.string().c_str();
        const fs::path folder = data / "Catalog" / kCatalogMaterial / "石材";
        fs::create_directories(folder);
        CRenderMaterialProperty material(*Materials().FindMaterial(Setup().materials.front()));
        const fs::path first = folder / "item000.mat";
        material.SaveItemFile(first.string().c_str());
        for (int i = 0; i < kItems; ++i) {
            std::vector<BYTE> rows(DibStride(kThumbnailSize) * kThumbnailSize);
            for (std::size_t b = 0; b < rows.size(); ++b) rows[b] = BYTE((b * 7 + std::size_t(i) * 13) % 251);
            CImageBitmap picture;
            picture.SetDib(kThumbnailSize, kThumbnailSize, std::move(rows));
            char name[16];
            std::snprintf(name, sizeof name, "item%03d", i);
            picture.SaveBmp((folder / (std::string(name) + ".bmp")).string().c_str());
            if (i > 0) fs::copy_file(first, folder / (std::string(name) + ".mat"), fs::copy_options::overwrite_existing);
        }
        return folder;
    }();
    return group;
}

// The browser's item list filled from the group, as choosing the group does.
void FillGroupOfItems(benchmark::State& state)
{
    if (GroupOfItems().empty()) {
        state.SkipWithError("the catalogue was not made");
        return;
    }
    CDialogResponder responder;
    CRenderCatalogPanel_Material panel;
    panel.m_pOwner = Setup().owner;
    panel.SetMaterial(*Materials().FindMaterial(Setup().materials.front()), &Materials());
    int listed = 0;
    responder.Then(1406, [&](CDialogDriver& d) {
        for (auto _ : state) panel.FillItems();
        listed = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(6089))->GetItemCount();
        d.Click(IDCANCEL);
    });
    panel.DoModal();
    state.counters["items listed"] = listed;
}
BENCHMARK(FillGroupOfItems)->Unit(benchmark::kMillisecond);

// The same 300 pictures read at the item size by the image class alone.
void DecodeThePictures(benchmark::State& state)
{
    if (GroupOfItems().empty()) {
        state.SkipWithError("the catalogue was not made");
        return;
    }
    std::vector<std::string> pictures;
    for (int i = 0; i < kItems; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "item%03d.bmp", i);
        pictures.push_back((GroupOfItems() / name).string());
    }
    for (auto _ : state) {
        for (const std::string& picture : pictures) {
            CImageBitmap image;
            image.LoadBitmapFile(picture.c_str(), kThumbnailSize, kThumbnailSize);
            benchmark::DoNotOptimize(image.DibBits().data());
        }
    }
}
BENCHMARK(DecodeThePictures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
