// The drag data of catalogue parts (clipboard format "Q3D-PARTSFILE-PATH"): a string array written
// with the framework's archive, a count and each path as a length prefix and its CP932 bytes.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <vector>

constexpr const char* kPartsDragFormat = "Q3D-PARTSFILE-PATH";

// The block of the paths; false, with the block untouched, when a path has no CP932 form.
bool WritePartsDragBlock(const std::vector<CString>& paths, std::vector<BYTE>& block);
// The paths of a block (which may be longer than its data); false when its counts do not fit its bytes.
bool ReadPartsDragBlock(const BYTE* data, size_t size, std::vector<CString>& paths);
