// Reads the fuzzer's bytes as a model file. The payload's checksum is stored into them first, so that mutations
// reach the tables and the shape set behind it. Started on an empty corpus folder, the fuzzer first puts a model
// file of its own there.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "FuzzCorpus.h"
#include "KitModel.h"
#include "ModelFile.h"

namespace {

// A box with a four-sided cylinder cut through it, named and marked, with its history.
std::vector<std::uint8_t> seedModel()
{
    const int body = startBodyOnOriginFrame();
    double origin[3] = {0, 0, 0};
    trOpen();
    gmGenBlock(origin, 10, 10, 10);
    double base[3] = {0, 0, -5};
    gmGenCyli(base, 2, 20, 4);
    int count = 0;
    int* shells = rbBShell(body, &count);
    int* result = nullptr;
    if (count == 2)
        nsShellBoolean(body, shells[0], body, shells[1], 2, 1, &result, &count);
    db_Free(shells);
    db_Free(result);
    atSet(body, 0, 2, "BDNAME", 5, "seed");
    atMSet(body, 1, 3, atMGenId(), 4, 1);
    trClose();
    return kit::writeModelBytes(rbMCurrent(), true);
}

void seedEmptyCorpus(int argc, char** argv)
{
    seedEmptyCorpusFolders(argc, argv, [](const std::filesystem::path& folder) {
        const std::vector<std::uint8_t> bytes = seedModel();
        std::ofstream(folder / "seed-model", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Start the runs from a fresh working model.
        coTerm();
        coInit(1);
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    coInit(1);
    seedEmptyCorpus(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    kit::sealModelBytes(bytes);
    dbErrCode = 0;
    if (kit::readModelBytes(bytes.data(), bytes.size(), true) != 0) {
        // The kit has no call that drops a model: drop it with the kit, so the runs do not pile up models.
        coTerm();
        coInit(1);
    }
    return 0;
}
