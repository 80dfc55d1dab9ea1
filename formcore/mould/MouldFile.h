// The files the mould words write: the whole text goes to a temporary file beside the target, which then replaces
// it, so a failed write leaves the previous file as it was.
#pragma once

#include <string>

// Custom error: the file cannot be opened or written.
constexpr int kErrMouldFile = 3898;

// Whether the path (UTF-8, from the command text) can name a file to write: not empty, not a folder, in a folder
// that exists. Raises 3898 when not.
bool MouldFilePathUsable(const char* path);

// Writes the text as the file's contents; false with 3898 raised when the path is not usable or the write fails.
bool WriteMouldFile(const char* path, const std::string& text);
