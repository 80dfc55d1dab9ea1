// Model files: a model's tables, its shapes and, when asked, its design history in the layer's own container.
// The bytes are what utWriteModel writes and utReadModel reads, so a document can keep them inside its own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

struct Model;
struct ModelContent;

enum FileErrorNumber : int {
    kErrFileBroken = 3800,    // the tables or attributes are broken
    kErrFileNotKit = 3802,    // not a model file
    kErrFileVersion = 3803,   // a container version this layer does not read
    kErrFileArgument = 3804,  // no such model, no path or an unknown mode
    kErrFileShapes = 3806,    // the shape data is broken
    kErrFileWrite = 3807,     // the file cannot be written
    kErrFileOpen = 3808,      // the file cannot be opened or created
    kErrFileHistory = 3810,   // the history is broken: the model is read without it
};

// The live model as file bytes, with its history nodes when withHistory; empty with the error raised on failure.
std::vector<std::uint8_t> writeModelBytes(int model, bool withHistory);

// A model as file bytes, also one that is none of the kit's models (a part program's copy of a body).
std::vector<std::uint8_t> writeModelBytes(const Model& model, bool withHistory);

// Reads file bytes into a new model and returns its number, leaving the current model as it is. On failure
// returns 0 with the error raised and no model made; a broken history alone raises 3810 and the model is still
// made, with a fresh history.
int readModelBytes(const std::uint8_t* data, std::size_t size, bool withHistory);

// Reads the tables and shapes of file bytes into content without making a model (its history is not read); false
// with the error raised on failure.
bool readModelContent(const std::uint8_t* data, std::size_t size, ModelContent& content);

// Writes a new file beside the target (a symbolic link is written through) and renames it over the target, so a
// failed write leaves the old file. A target that exists and is no regular file (a device, a pipe) is refused with
// kErrFileOpen, never replaced. Returns 0, kErrFileOpen or kErrFileWrite.
int replaceFile(const char* path, const std::vector<std::uint8_t>& bytes);

// Stores the checksum of the payload in the header; bytes too short to have a header stay as they are.
void sealModelBytes(std::vector<std::uint8_t>& bytes);

}  // namespace kit
