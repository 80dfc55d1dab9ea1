// Reads the fuzzer's bytes as an IGES file into a new model, which is deleted again. The translation runs in a
// child process, so a fault or a loop of the translator is the kit's unreadable error here; one that reaches this
// process is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include <unistd.h>

#include "KitModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    coInit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/kiravel-fuzz-iges-" + std::to_string(getpid()) + ".igs";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    int model = 0;
    dbErrCode = 0;
    utReadIges(path.c_str(), &model);
    if (model > 0) prDelModel(model);
    dbErrCode = 0;
    return 0;
}
