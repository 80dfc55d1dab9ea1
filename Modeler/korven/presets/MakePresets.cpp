// Writes what the program folder holds for a fresh user data folder: make-presets <program folder>.
#include "PresetAttributes.h"
#include "korven/InstalledPresets.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-presets <program folder>\n");
        return 2;
    }
    const CString programFolder = CString(argv[1]) + "/";
    if (PresetAttributeFormat().WriteAttrFormat(InstalledAttributeFile(programFolder)) != 1) return 1;
    return 0;
}
