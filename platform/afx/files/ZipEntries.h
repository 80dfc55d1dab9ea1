// Entries of a zip archive (an Office Open XML package among them) read by their path inside it.
#pragma once

#include "AfxTypes.h"

#include <string>

// The bytes of the entry ("xl/workbook.xml"); FALSE when the file is no readable zip archive or has
// no such entry. Entries above maxBytes are refused.
BOOL AfxReadZipEntry(const char* archivePath, const char* entryPath, std::string& bytes,
                     size_t maxBytes = size_t(256) << 20);
