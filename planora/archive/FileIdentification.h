// The identification strings of the drawing-file family, each 11 bytes without a terminator, and
// the entries that follow them in the same table, for callers that write or recognise the files.
#pragma once

constexpr int kFileIdentificationLength = 11;
extern const char* const g_pszFileIdentifications[7];
