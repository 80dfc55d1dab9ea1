// Opening a file with the desktop's handler for its type. The answer follows the shell's result
// codes: above 32 when a handler took the file, else the reason. Tests stand a recorder in for the
// desktop, so that no handler runs; batch runs (KIRAVEL_BATCH set) never start one either.
#pragma once

#include "AfxString.h"

#include <vector>

constexpr int SE_ERR_FNF = 2;            // the file does not exist
constexpr int SE_ERR_NOASSOC = 31;       // no handler took it
constexpr int SHELL_OPEN_SUCCEEDED = 33;

// Opens the file at path with its handler; the path is handed over whole, never through a shell.
int AfxShellOpenFile(const char* path);

// While one exists, the files the desktop would be asked to open are recorded by the most recently
// made recorder, which answers as its handler.
class CShellOpenRecorder {
public:
    CShellOpenRecorder();
    ~CShellOpenRecorder();
    CShellOpenRecorder(const CShellOpenRecorder&) = delete;
    CShellOpenRecorder& operator=(const CShellOpenRecorder&) = delete;

    static CShellOpenRecorder* Current();

    // Whether the stand-in handler takes the files it is given (it does unless told otherwise).
    void SetHandlerTakes(bool takes) { m_takes = takes; }
    // The absolute paths handed to the handler, in order.
    const std::vector<CString>& Opened() const { return m_opened; }

    bool Record(const CString& path);

private:
    struct ProcessWide {};
    explicit CShellOpenRecorder(ProcessWide) : m_echo(true) {}

    std::vector<CString> m_opened;
    bool m_takes = true;
    bool m_echo = false;   // the batch recorder writes each path to stderr, the run's log
    CShellOpenRecorder* m_previous = nullptr;
};
