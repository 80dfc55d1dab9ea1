/*
 * Helpers for the converters read a file whole, replace a file through a temporary one, and give a
 * path's extension in capitals.
 */
#include "2D/ConverterFiles.h"

#include "RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::string bytes;
    if (AfxReadRegularFile(path.c_str(), bytes) != 0) return std::nullopt;
    return bytes;
}

// The new bytes go to a file in the same directory, named with the process number, and rename then
// puts it in place in one step. A failed write therefore leaves an existing target as it was.
bool WriteBeside(const std::string& path, std::string_view bytes)
{
    const std::string temporary = path + ".part" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::string UpperExtension(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "a.b/part" gives an empty result,
    // "a/part.dxf" gives "DXF".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return extension;
}
