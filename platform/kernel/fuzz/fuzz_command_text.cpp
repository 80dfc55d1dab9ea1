// Runs the fuzzer's bytes as command text against a small model: a body owning a frame and holding a box. After
// each input ";!" clears the interpreter and the model goes back to that state, so every input starts alike.
// Started on an empty corpus folder, the fuzzer first puts a few command texts there.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCorpus.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

// The fence holding the start state; inputs since the kit started.
int g_fence = 0;
int g_inputs = 0;

// A restart every so many inputs keeps the history the texts build from growing without bound.
constexpr int kInputsPerStart = 256;

void startModel()
{
    coInit(1);
    startBodyOnOriginFrame();
    double origin[3] = {0, 0, 0};
    gmGenBlock(origin, 10, 10, 10);
    g_fence = trMarkFence();
    g_inputs = 0;
    dbErrCode = 0;
}

// Back to the start state: through the fence while the text stayed in the working model, else by a restart.
void resetModel()
{
    ioInputObject(";!");
    if (++g_inputs >= kInputsPerStart || rbMCurrent() != 1 || rbMInStatus(2)) {
        coTerm();
        startModel();
        return;
    }
    trUdGotoFence(g_fence);
    rbSetMcMode(0);
    dbErrCode = 0;
}

// Maps nested in a text of 303 bytes, each tripling the list it maps: stops at the interpreter's value budget.
std::string nestedMaps()
{
    std::string text = "[ #K{1} #K{2} ]";
    for (int i = 0; i < 13; ++i)
        text += " { $dup #K{-1 }} $map2";
    return text + " ;";
}

void seedEmptyCorpus(int argc, char** argv)
{
    const std::string maps = nestedMaps();
    const char* seeds[] = {
        "#K{1} #K{2} $exch $pop;",
        "[ #K{1} #K{2} ] { $dup #K{-1} $add } $map2 $unlist;label",
        "#B{BID[1]} #L{LID[1,2]} $pop $pop; #K{3} #K{1} #K{2} #K{3} #K{1} $roll",
        "#c{Coord[0,0,0]} #v{Coord[1,0,0]} #u{Coord[0,0,1]} #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $pop;!",
        "{ #m{1} #a{30} } #U{\"a\\\"b\"} #t{XY[[1,2]]} ;",
        maps.c_str(),
    };
    seedEmptyCorpusFolders(argc, argv, [&seeds](const std::filesystem::path& folder) {
        int n = 0;
        for (const char* seed : seeds)
            std::ofstream(folder / ("seed-" + std::to_string(n++))) << seed;
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startModel();
    seedEmptyCorpus(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ioInputObject(text.c_str());
    resetModel();
    return 0;
}
