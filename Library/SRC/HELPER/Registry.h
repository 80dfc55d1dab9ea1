// CRegistry: typed reads and writes of settings through the application object's profile functions.
// Where the values land (the per-version registry store or a profile file) is decided on every call
// by the application's current registry key and profile name. Reads take the variable to fill and
// use its current value as the default.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CRegistry {
public:
    CRegistry() = default;
    virtual ~CRegistry() = default;

    BOOL WriteInt(const char* section, const char* entry, int value);
    BOOL WriteInt(const char* section, const char* entry, unsigned int value);
    BOOL WriteInt(const char* section, const char* entry, long value);
    BOOL ReadInt(const char* section, const char* entry, int* value);
    BOOL ReadInt(const char* section, const char* entry, unsigned int* value);
    BOOL ReadInt(const char* section, const char* entry, long* value);

    BOOL WriteFloat(const char* section, const char* entry, float value);
    BOOL ReadFloat(const char* section, const char* entry, float* value);
    BOOL WriteDouble(const char* section, const char* entry, double value);
    BOOL ReadDouble(const char* section, const char* entry, double* value);

    BOOL WriteString(const char* section, const char* entry, const char* value);
    BOOL ReadString(const char* section, const char* entry, CString* value);

    BOOL WriteRect(const char* section, const char* entry, const RECT* value);
    // A profile file's text fills the leading edges it holds; FALSE, with the rectangle unchanged, when an
    // edge lies outside the int range.
    BOOL ReadRect(const char* section, const char* entry, RECT* value);

    BOOL WriteBinary(const char* section, const char* entry, const BYTE* data, UINT length);
    // On success *data is a new block the caller frees with delete[].
    BOOL ReadBinary(const char* section, const char* entry, BYTE** data, UINT* length);
};

// Appends one line to the trace log when tracing is on; text is written as given, not as a format.
void TraceLog(const char* fileName, int lineNumber, const char* text);
// Sets the folder of "log.txt" (joined as given, so pass it with its trailing separator) and turns
// tracing on for the rest of the process.
void SetLogFolder(const char* folder);
