// The bytes of the "Q3D-ELEMENT-ID" drag data: the element count in the archive's count form (a 16-bit count,
// or 0xFFFF and a 32-bit count from 0xFFFF on), then one 28-byte record an element: a word readers ignore, the
// kind, model, body, entity and sub numbers, and a word that is 0 (no hit point), each 32-bit little-endian.
#pragma once

#include "AfxTypes.h"
#include "Lib/Id.h"

#include <vector>

std::vector<BYTE> WriteElementIds(const std::vector<CId>& ids);
// False, with ids empty, when the count and the records do not fit the bytes.
bool ReadElementIds(const BYTE* bytes, std::size_t size, std::vector<CId>& ids);
