// A catalogue folder of 200 parts, each with a 96 × 96 thumbnail: listing it in a parts list at the medium
// icon size (every thumbnail read, decoded, scaled and put into the image list), beside decoding and scaling
// the same bitmaps with the image layer alone. Times are per part.
#include "FrameWnd.h"
#include "ImageCodecs.h"
#include "Shelfbook.h"
#include "ShelfbookView.h"
#include "Thumbnails.h"
#include "WinApp.h"
#include "Wnd.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folder writes this many parts and both benchmarks count the same number per iteration, so the
// reported item rate stays right when it changes.
constexpr int kParts = 200;

// Owns a temporary folder: filled on construction, deleted with its contents on destruction.
struct Folder {
    fs::path path;
    Folder()
    {
        // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/kiravel-catalogue-bench-XXXXXX";
        path = mkdtemp(pattern);
        std::vector<BYTE> rgb;
        // Three bytes a pixel, the first wrapping at 256: pixel 300 becomes 44, 3, 128, since 300
        // - 256 = 44 and 300 / 96 = 3.
        for (int i = 0; i < 96 * 96; ++i) rgb.insert(rgb.end(), {BYTE(i), BYTE(i / 96), 128});
        std::vector<BYTE> bitmap;
        EncodeBmpImage(rgb.data(), 96, 96, bitmap);
        for (int i = 0; i < kParts; ++i) {
            const std::string name = "part" + std::to_string(i);
            std::ofstream(path / (name + ".wjf")) << "part";
            std::ofstream(path / (name + ".BMP"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bitmap.data()), std::streamsize(bitmap.size()));
        }
    }
    ~Folder() { fs::remove_all(path); }
};

const Folder& TheFolder()
{
    // Built on the first call and shared by both benchmarks; its destructor runs when the program
    // exits normally.
    static const Folder folder;
    return folder;
}

void ListFolderInView(benchmark::State& state)
{
    CWinApp app("CatalogueBench");
    AfxWinInit();
    CShelfbook catalogue;
    // The constructor registers .Q3F and .Q3P; without this line IsPartFile would refuse the .wjf
    // files. Upper case is fine, as extensions are compared without case.
    catalogue.AddExtension(".WJF", 0);
    // On the heap because a CFrameWnd deletes itself once its window is destroyed; DestroyWindow
    // at the end also takes the child view along.
    auto* frame = new CFrameWnd;
    frame->LoadFrame(762);
    CShelfbookView* view = static_cast<CShelfbookView*>(RUNTIME_CLASS(CShelfbookView)->CreateObject());
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), frame, 1, nullptr);
    for (auto _ : state) {
        view->ResetImages();
        view->LoadItems(TheFolder().path.string().c_str());
        benchmark::DoNotOptimize(view->GetItemCount());
    }
    state.SetItemsProcessed(state.iterations() * kParts);
    frame->DestroyWindow();
}

// Reads the bitmaps into memory before the timed loop, which keeps file access out of the
// measurement.
void DecodeAndScaleAlone(benchmark::State& state)
{
    std::vector<std::vector<BYTE>> files;
    for (int i = 0; i < kParts; ++i) {
        std::ifstream in(TheFolder().path / ("part" + std::to_string(i) + ".BMP"), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (auto _ : state)
        for (const std::vector<BYTE>& file : files) {
            DecodedImage decoded;
            DecodeBmpImage(file.data(), file.size(), decoded);
            ThumbnailImage image;
            image.width = decoded.width;
            image.height = decoded.height;
            image.pixels.assign(size_t(decoded.width) * size_t(decoded.height) * 4, 0);
            benchmark::DoNotOptimize(ScaleThumbnail(image, 64, 64));
        }
    state.SetItemsProcessed(state.iterations() * kParts);
}

BENCHMARK(ListFolderInView)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeAndScaleAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
