// Reads the fuzzer's bytes as a deformed-part template (".STR"), writes what was read, and reads and writes that
// twice more. Any text reads; from the second generation on, each reads into the same functions and writes the
// same bytes.
#include "stone/DeformTemplate.h"
#include "testing/InputFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FileBytes(const CString& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SameFunctions(const CDeformTemplate& a, const CDeformTemplate& b)
{
    if (a.m_aFunctions.size() != b.m_aFunctions.size())
        return false;
    for (std::size_t i = 0; i < a.m_aFunctions.size(); ++i)
        if (!a.m_aFunctions[i]->IsEqual(*b.m_aFunctions[i]))
            return false;
    return true;
}

// The template read from its ".STR" after the four paths were set from path.
void Load(CDeformTemplate& read, const std::string& path)
{
    read.SetPaths(path.c_str());
    if (read.LoadTemplate() != 1)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CInputFile input("read.STR");
    static const std::string paths[] = {(input.Folder() / "first.STR").string(), (input.Folder() / "second.STR").string(),
                                        (input.Folder() / "third.STR").string()};
    input.Write(data, size);

    // The first write puts the text in the template's form (bytes after a NUL, blanks at line ends, words
    // out of place go); from then on it stays.
    CDeformTemplate generations[3];
    Load(generations[0], input.Path());
    for (int i = 0; i < 3; ++i) {
        generations[i].SetPaths(paths[i].c_str());
        if (generations[i].SaveTemplate() != 1)
            std::abort();
        if (i < 2)
            Load(generations[i + 1], paths[i]);
    }
    if (!SameFunctions(generations[1], generations[2]) || FileBytes(paths[1].c_str()) != FileBytes(paths[2].c_str()))
        std::abort();
    return 0;
}
