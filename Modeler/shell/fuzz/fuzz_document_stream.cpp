// Reads the fuzzer's bytes as a 3D document's "Contents" stream, in the layout the first byte chooses.
// Damaged input may only be refused with the archive's exception; what is read must hold no more
// than the stream did.
#include "AfxException.h"
#include "shell/DocumentStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const DocumentLayout layouts[] = {DocumentLayout::Compound, DocumentLayout::FlatWithMagic,
                                      DocumentLayout::FlatHeaderless};
    const DocumentLayout layout = layouts[data[0] % 3];
    CDocumentContents contents;
    try {
        ReadDocumentContents(data + 1, size - 1, layout, contents);
    } catch (CArchiveException* e) {
        e->Delete();
        return 0;
    }
    if (contents.kernel.size() > size || contents.displayList.size() > size)
        std::abort();
    return 0;
}
