/*
 * Maps a file kind to the function that reads such a file into a document. The small wrappers give
 * the document's import methods one common signature, so that a single table can hold them beside
 * the separate DXF reader.
 */
#include "DocumentReaders.h"

#include "DxfFileReader.h"
#include "shell/FileKinds.h"
#include "Helper.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"

namespace {

// Passes the document's own model display list along as the list to read into.
int ReadKernelFileKind(CModelerDoc& document, const char* path)
{
    return document.ReadKernelFile(path, document.GetModelDisplayList());
}

int ReadIgesFile(CModelerDoc& document, const char* path)
{
    return document.ImportIges(path);
}

int ReadWavefrontFile(CModelerDoc& document, const char* path)
{
    return document.ImportWavefront(path);
}

int ReadXvlFile(CModelerDoc& document, const char* path)
{
    return document.ImportXvl(path);
}

struct KindReader {
    int kind;
    DocumentReader reader;
};

// Three kinds share the kernel reader. A new format needs a row here; until then
// FindDocumentReader answers null for it, which callers must test before calling.
constexpr KindReader kReaders[] = {
    {kKindKernel, ReadKernelFileKind}, {kKindQ3f, ReadKernelFileKind},     {kKindWjf, ReadKernelFileKind},
    {kKindIges, ReadIgesFile},         {kKindDxf, ReadDxfFile},            {kKindWavefront, ReadWavefrontFile},
    {kKindXvl, ReadXvlFile},
};

}  // namespace

DocumentReader FindDocumentReader(int kind)
{
    for (const KindReader& entry : kReaders)
        if (entry.kind == kind) return entry.reader;
    return nullptr;
}

void ShowPathMessage(const char* path, const char* text)
{
    AfxMessageBox(FormatString("%s\n%s", path, text).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
