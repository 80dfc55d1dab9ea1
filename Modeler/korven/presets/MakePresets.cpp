// Writes what the program folder holds for a fresh user data folder: make-presets <program folder>. The models
// are built and saved by the program itself, started without a screen.
#include "Accessories.h"
#include "PresetAttributes.h"
#include "PresetProgram.h"
#include "RenderPresets.h"
#include "StoneTemplates.h"
#include "korven/InstalledPresets.h"

#include <cstdio>
#include <filesystem>

namespace {

// The folder below the installed tree, made when missing, ending with "/".
CString InstalledFolder(const CString& programFolder, const char* folder)
{
    const CString path = InstalledUserDataFolder(programFolder) + folder + "/";
    std::error_code error;
    std::filesystem::create_directories(path.c_str(), error);
    return path;
}

bool Fail(const char* what)
{
    std::fprintf(stderr, "make-presets: %s could not be written\n", what);
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-presets <program folder>\n");
        return 2;
    }
    const CString programFolder = CString(argv[1]) + "/";
    if (PresetAttributeFormat().WriteAttrFormat(InstalledAttributeFile(programFolder)) != 1)
        return Fail("the attribute lists"), 1;
    PresetProgram program;
    if (!program.Started()) return Fail("the program"), 1;
    if (!WriteStoneTemplates(program, InstalledFolder(programFolder, "TEMPLATE"))) return Fail("the stone templates"), 1;
    if (!WriteAccessories(program, InstalledFolder(programFolder, "墓石部品/標準付属品")))
        return Fail("the standard accessories"), 1;
    if (!WriteRenderPresets(program, InstalledUserDataFolder(programFolder))) return Fail("the render catalogue"), 1;
    return 0;
}
