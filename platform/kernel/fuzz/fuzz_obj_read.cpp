// Reads the fuzzer's bytes as an OBJ file into a new model, which is deleted again.
#include <cstddef>
#include <cstdint>

#include "FuzzCorpus.h"
#include "KitFileExchange.h"
#include "KitModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    coInit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readFileIntoNewModel("input.obj", ifaRead, data, size);
    return 0;
}
