// Entries of a zip archive (an Office Open XML package among them) read by their path inside it.
#pragma once

#include "AfxTypes.h"

#include <map>
#include <string>

// The bytes of the entry ("xl/workbook.xml"); FALSE when the file is no readable zip archive or has
// no such entry. Entries above maxBytes are refused.
BOOL AfxReadZipEntry(const char* archivePath, const char* entryPath, std::string& bytes,
                     size_t maxBytes = size_t(256) << 20);

// Writes a copy of the archive at copyPath, its entries in their order and compressed, with the bytes of
// the entries named in replaced ("xl/drawings/drawing1.xml") instead of their own; a named entry the
// archive lacks is added at the end. FALSE when the archive cannot be read or the copy cannot be written.
BOOL AfxCopyZipReplacing(const char* archivePath, const char* copyPath,
                         const std::map<std::string, std::string>& replaced);
