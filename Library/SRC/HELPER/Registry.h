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

// The trace log "log.txt": once it has a folder, every TraceLog line is appended to it; the settings
// accesses of CRegistry are written too only while tracing is on. A log that has reached
// kTraceLogLimit bytes is renamed to kOlderTraceLogName, replacing the older copy, before the next line.
constexpr const char* kTraceLogName = "log.txt";
constexpr const char* kOlderTraceLogName = "log.old.txt";
constexpr unsigned long kTraceLogLimit = 1024 * 1024;

// Appends one line to the trace log when it has a folder; text is written as given, not as a format.
void TraceLog(const char* fileName, int lineNumber, const char* text);
// Sets the folder of the trace log (joined as given, so pass it with its trailing separator).
void SetLogFolder(const char* folder);
// Turns tracing on for the rest of the process; it starts off.
void StartTracing();
bool IsTracing();
