// Files of the converter programs: whole reads, and writes that put a complete file in place of the target
// only on success.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes the bytes into a new file beside the target and renames it over the target; on failure the
// target is left as it was and the new file removed.
bool WriteBeside(const std::string& path, std::string_view bytes);

// The path's extension in capitals, without the dot.
std::string UpperExtension(const std::string& path);

// Exit codes of Dxf2Qdw. An exit status holds 8 bits: the program exits with the code's low byte, and the
// launcher takes the status back to the code with Dxf2QdwCodeOfStatus.
enum Dxf2QdwExit : int {
    kDxf2QdwDone = 0,
    kDxf2QdwUsage = 1,              // wrong arguments
    kDxf2QdwUnopened = 2,           // the source cannot be read
    kDxf2QdwUnsupported = 8,        // DWG, binary DXF, no DXF at all
    kDxf2QdwVersion = 286,          // a release outside 12 to 2018
    kDxf2QdwUnreadable = 287,       // a damaged DXF
    kDxf2QdwTooLarge = 288,         // more than the DXF reader's bounds, block references expanded
    kDxf2QdwWriteFailed = 318,      // the QDW file could not be written
    kDxf2QdwBadPath = 320,          // 317 + the file error cause: no such folder
    kDxf2QdwAccessDenied = 322,     // 317 + the file error cause: the folder refuses writing
};

// Exit codes of Qdw2Dxf.
enum Qdw2DxfExit : int {
    kQdw2DxfDone = 0,
    kQdw2DxfUsage = 1,
    kQdw2DxfUnreadable = 2,         // the drawing file cannot be read
    kQdw2DxfUnsupported = 3,        // a target format other than DXF
    kQdw2DxfWriteFailed = 4,
};

// The exit status a code leaves, and the code an exit status of Dxf2Qdw stands for: 30 to 32 are 286 to 288,
// 62 to 75 are 318 to 331; the statuses of the other codes are the codes themselves.
constexpr int ExitStatusOf(int code)
{
    return code & 0xFF;
}
constexpr int Dxf2QdwCodeOfStatus(int status)
{
    return (status >= 30 && status <= 32) || (status >= 62 && status <= 75) ? status + 256 : status;
}
