// Reads the fuzzer's bytes as an OBJ file into a new model, which is deleted again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "KitFileExchange.h"
#include "KitModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    coInit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/kiravel-fuzz-obj-" + std::to_string(getpid()) + ".obj";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    int model = 0;
    dbErrCode = 0;
    ifaRead(path.c_str(), &model);
    if (model > 0) prDelModel(model);
    dbErrCode = 0;
    return 0;
}
