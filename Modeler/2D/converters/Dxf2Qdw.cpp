// Dxf2Qdw <DXF file> <target drawing file> [NoMsg]: reads an ASCII DXF file of releases 12 to 2018 into a
// drawing file. Messages go to the standard error stream only, so NoMsg changes nothing. The target is replaced
// only when the whole file was written; the exit codes are those of ConverterFiles.h.
#include "2D/CDR2D_Kernel.h"
#include "2D/ConverterFiles.h"
#include "2D/DrawingDxf.h"
#include "2D/DrawingFile.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

int Convert(const std::string& source, const std::string& target)
{
    if (UpperExtension(source) == "DWG") return kDxf2QdwUnsupported;
    const std::optional<std::string> bytes = ReadWholeFile(source);
    if (!bytes) return kDxf2QdwUnopened;
    DxfDrawing drawing;
    switch (ReadDxfDrawing(*bytes, drawing)) {
    case DxfReadResult::ok: break;
    case DxfReadResult::version: return drawing.version.empty() ? kDxf2QdwUnsupported : kDxf2QdwVersion;
    case DxfReadResult::unreadable: return kDxf2QdwUnreadable;
    case DxfReadResult::tooLarge: return kDxf2QdwTooLarge;
    }
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    if (access(folder.c_str(), F_OK) != 0) return kDxf2QdwBadPath;
    if (access(folder.c_str(), W_OK) != 0) return kDxf2QdwAccessDenied;
    CDR2D_Kernel kernel;
    const DxfToDrawingCounts counts = DxfToDrawing(drawing, kernel);
    if (drawing.skipped + counts.left > 0)
        std::fprintf(stderr, "Dxf2Qdw: %d entities left out\n", drawing.skipped + counts.left);
    CString message;
    if (WriteQdwFile(target.c_str(), kernel, QdwFileForm::plain, {}, message) == QdwWriteResult::failed) {
        std::fprintf(stderr, "Dxf2Qdw: %s\n", message.c_str());
        return kDxf2QdwWriteFailed;
    }
    return kDxf2QdwDone;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: Dxf2Qdw <source.dxf> <target.qdw> [NoMsg]\n");
        return kDxf2QdwUsage;
    }
    return ExitStatusOf(Convert(argv[1], argv[2]));
}
