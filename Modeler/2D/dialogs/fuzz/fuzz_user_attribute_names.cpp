// Reads the fuzzer's bytes as a folder's "ExAttrib.txt" for the drawing's user attribute names. Any bytes may only
// give fewer names; every name given is one line's text, not empty, without blanks or a CR at its end, and never
// one of the two built-in names.
#include "2D/CDlg2DDrawingInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A temporary folder made once and removed at exit.
const std::filesystem::path& Folder()
{
    static const std::filesystem::path* const folder = [] {
        char pattern[] = "/tmp/user-attributes-fuzz-XXXXXX";
        static const std::filesystem::path made = mkdtemp(pattern);
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(made, error);
        });
        return &made;
    }();
    return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(Folder() / "ExAttrib.txt", std::ios::binary | std::ios::trunc) << bytes;
    const std::vector<CString> names = ReadUserAttributeNames(Folder().string().c_str());
    const std::size_t lines = std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    if (names.size() > lines) std::abort();
    for (const CString& name : names) {
        if (name.IsEmpty() || name == "作者名" || name == "図面番号") std::abort();
        if (name.find('\n') != std::string::npos) std::abort();
        const char last = name[name.size() - 1];
        if (last == ' ' || last == '\t' || last == '\r') std::abort();
    }
    return 0;
}
