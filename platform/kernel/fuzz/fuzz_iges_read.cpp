// Reads the fuzzer's bytes as an IGES file into a new model, which is deleted again. The translation runs in a
// child process, so a fault or a loop of the translator is the kit's unreadable error here; one that reaches this
// process is a finding.
#include <cstddef>
#include <cstdint>

#include "FuzzCorpus.h"
#include "KitModel.h"

// Open CASCADE is built without frame pointers: the leak suppressions that name its frames see them only through the
// slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    coInit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readFileIntoNewModel("input.igs", utReadIges, data, size);
    return 0;
}
