// The files the mould words write: the text goes to a temporary file beside the target, which then replaces it, so
// a failed write leaves the previous file as it was.
#pragma once

#include <functional>
#include <string>

#include "FileReplace.h"

// Custom error: the file cannot be opened or written.
constexpr int kErrMouldFile = 3898;

// Whether the path (UTF-8, from the command text) can name a file to write: not empty, not a folder, in a folder
// that exists. Raises 3898 when not.
bool MouldFilePathUsable(const char* path);

// Writes the text as the file's contents; false with 3898 raised when the path is not usable or the write fails.
bool WriteMouldFile(const char* path, const std::string& text);
// The same with the text produced piece by piece through the writer; produce answers false to give up, which
// leaves the file as it was and raises 3898 (for the caller to replace with its own error).
bool WriteMouldFile(const char* path, const std::function<bool(const AfxFileWriter&)>& produce);
