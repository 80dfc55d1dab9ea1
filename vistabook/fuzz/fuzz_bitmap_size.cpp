// Reads the fuzzer's bytes as a picture file's header for its size. Any bytes may only give 0 × 0; a file that
// starts with "BM" and holds both header words gives exactly the words it holds.
#include "PictureFit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A file in a temporary folder made once and removed at exit.
const std::string& PicturePath()
{
    static const std::string* const path = [] {
        char pattern[] = "/tmp/bitmap-size-fuzz-XXXXXX";
        static const std::filesystem::path folder = mkdtemp(pattern);
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        });
        return new std::string((folder / "picture.bmp").string());
    }();
    return *path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(PicturePath(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                           std::streamsize(size));
    int width = -1, height = -1;
    GetBitmapSize(PicturePath().c_str(), width, height);
    std::int32_t expected[2] = {0, 0};
    if (size >= 26 && data[0] == 'B' && data[1] == 'M') std::memcpy(expected, data + 18, sizeof expected);
    if (width != expected[0] || height != expected[1]) std::abort();
    return 0;
}
