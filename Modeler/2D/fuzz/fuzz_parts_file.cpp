// Writes the fuzzer's bytes as a parts file and reads it as a part and as a preview. Damaged input may only be
// refused; a refused read must leave the part empty.
#include "AfxException.h"
#include "2D/CDR2D_Parts.h"
#include "Gdi.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/kiravel-fuzz-parts-" + std::to_string(::getpid()) + ".qdp";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    CDR2D_Parts part;
    part.SetPathName(path);
    CString error;
    if (!part.Load(error) && (!part.GetEntities().empty() || !part.GetDrawLayers().empty() || error.IsEmpty()))
        std::abort();

    CDR2D_Parts preview;
    preview.SetPathName(path);
    try {
        preview.ReadPreview(160, 120);
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}
