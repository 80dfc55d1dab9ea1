// The project search over 1000 project folders beside reading the same CSV lines alone, and one sheet
// of 100 thumbnails of 4000 × 3000 JPEG photographs beside decoding the same JPEGs alone.
#include "AppState.h"
#include "Cp932.h"
#include "ImageCodecs.h"
#include "ProjectSearch.h"
#include "ThumbSheet.h"
#include "WinApp.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kProjects = 1000;
constexpr int kPhotos = 100;

// Reads the whole file as raw bytes, with no line-end or character conversion; a file that cannot
// be opened gives an empty string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The test data on disk. The constructor writes the projects and photographs under a new temporary
// folder and points AppState() at them; the destructor deletes the whole folder.
struct Tree {
    fs::path root;
    std::vector<fs::path> csvFiles;
    fs::path photos;
    std::vector<fs::path> jpegFiles;

    Tree()
    {
        char pattern[] = "/tmp/vistabook-bench-XXXXXX";
        root = mkdtemp(pattern);
        fs::create_directories(root / "bin");
        for (int i = 0; i < kProjects; ++i) {
            // The projects spread over 20 year folders of 50 each: project 27 lies in
            // DATA/2007/project27.
            const fs::path folder = root / "DATA" / std::to_string(2000 + i % 20) / ("project" + std::to_string(i));
            fs::create_directories(folder);
            // The donor number repeats every 37 projects, so 施主7 stands in projects 7, 44, 81 and
            // so on up to 969, 27 of the 1000.
            const std::string line = "p.wjl,施主" + std::to_string(i % 37) + " 太郎,霊園,住所," +
                                     std::to_string(900 + i) + ",1800,和型,白御影,120万,2009,3,7,,,,\r\n";
            csvFiles.push_back(folder / ("project" + std::to_string(i) + ".csv"));
            std::ofstream(csvFiles.back(), std::ios::binary) << Cp932FromUtf8(line);
        }
        photos = root / "DATA" / "photos";
        fs::create_directories(photos);
        std::vector<BYTE> rgb(size_t(4000) * 3000 * 3);
        // A left-to-right ramp, with 0, 40 or 80 added by channel. The cast to BYTE wraps: the
        // last column's third channel is 254 + 80 = 334, stored as 78.
        for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = BYTE((i / 3 % 4000) * 255 / 4000 + i % 3 * 40);
        std::vector<BYTE> jpeg;
        // The picture is encoded once and the same bytes are written to every photo file.
        EncodeJpegImage(rgb.data(), 4000, 3000, 90, jpeg);
        for (int i = 0; i < kPhotos; ++i) {
            jpegFiles.push_back(photos / ("photo" + std::to_string(i) + ".jpg"));
            std::ofstream(jpegFiles.back(), std::ios::binary)
                .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
        }
        // The search takes its folders from AppState(), so these must be set before it runs; the
        // folder strings end in "/" because names are appended directly.
        VistabookState& state = AppState();
        state.AppFolder = (root / "bin").string() + "/";
        state.IniFilePath = state.AppFolder + "vistabook.ini";
        state.SearchRoot = (root / "DATA").string() + "/";
    }
    ~Tree() { fs::remove_all(root); }
};

// The tree is built at the first call and shared by the benchmarks. Each calls this ahead of its
// timed loop, so that building is not measured.
const Tree& TheTree()
{
    static const Tree tree;
    return tree;
}

void SearchProjects(benchmark::State& state)
{
    // Called for its effect on AppState(); the search itself gets no folder.
    TheTree();
    SearchCriteria criteria;
    criteria.donor = "施主7";
    criteria.widthFrom = "3";
    // The first search writes every project's schema; the timed ones find them written, as after any earlier search.
    SearchProjectFolders(criteria);
    for (auto _ : state) benchmark::DoNotOptimize(SearchProjectFolders(criteria));
}

// The same first lines read and split at commas, nothing else.
void ReadCsvLines(benchmark::State& state)
{
    const Tree& tree = TheTree();
    for (auto _ : state) {
        size_t fields = 0;
        for (const fs::path& file : tree.csvFiles) {
            const std::string text = ReadAll(file);
            const std::string line = Utf8FromCp932(text.substr(0, text.find_first_of("\r\n")));
            for (char c : line) fields += c == ',';
        }
        benchmark::DoNotOptimize(fields);
    }
}

void FillSheet(benchmark::State& state)
{
    const Tree& tree = TheTree();
    CThumbSheet sheet;
    for (auto _ : state) {
        // Emptied every round, so the sheet never holds more than one set of photographs.
        sheet.Clear();
        for (const fs::path& file : tree.jpegFiles) sheet.AddFile(file.string(), file.filename().string());
        benchmark::DoNotOptimize(sheet.GetCount());
    }
}

void DecodeJpegs(benchmark::State& state)
{
    const Tree& tree = TheTree();
    for (auto _ : state)
        for (const fs::path& file : tree.jpegFiles) {
            const std::string bytes = ReadAll(file);
            DecodedImage image;
            DecodeJpegImage(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), image);
            benchmark::DoNotOptimize(image.pixels.data());
        }
}

BENCHMARK(SearchProjects)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCsvLines)->Unit(benchmark::kMillisecond);
// The count is fixed at one pass, which already covers all 100 photographs.
BENCHMARK(FillSheet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DecodeJpegs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
