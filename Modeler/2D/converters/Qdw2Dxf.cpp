// Qdw2Dxf <drawing file> <target>: writes the drawing as an ASCII DXF file of release 12. DWG and PIW targets
// are refused; the target is replaced only when the whole file was written.
#include "2D/CDR2D_Kernel.h"
#include "2D/ConverterFiles.h"
#include "2D/DrawingDxf.h"
#include "2D/DrawingFile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: Qdw2Dxf <drawing.qdw> <target.dxf>\n");
        return kQdw2DxfUsage;
    }
    const std::string source = argv[1], target = argv[2];
    if (UpperExtension(target) != "DXF") {
        std::fprintf(stderr, "Qdw2Dxf: only DXF files are written\n");
        return kQdw2DxfUnsupported;
    }
    CDR2D_Kernel kernel;
    CString error;
    if (!ReadQdwFile(source.c_str(), kernel, error)) {
        std::fprintf(stderr, "Qdw2Dxf: %s\n", error.c_str());
        return kQdw2DxfUnreadable;
    }
    if (!WriteBeside(target, DrawingToDxf(kernel))) {
        std::fprintf(stderr, "Qdw2Dxf: %s cannot be written\n", target.c_str());
        return kQdw2DxfWriteFailed;
    }
    return kQdw2DxfDone;
}
