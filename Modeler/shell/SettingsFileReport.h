// Messages about a settings file that cannot be read or written. The profile functions fail
// silently, so the settings object says once per load or save which file is at fault; the
// values in memory are kept either way and the old file stays as it was.
#pragma once

#include "AfxString.h"
#include "IniFile.h"

// Shows a message naming the file when it exists but cannot be read; its keys then load their
// defaults.
void ReportUnreadableSettingsFile(const char* path);

// Watches the profile writes of one save operation, which write each file once when the outermost
// watch ends (a profile write batch); when a write failed, shows one message naming the file that
// could not be written.
class SettingsWriteReport {
public:
    SettingsWriteReport();
    ~SettingsWriteReport();
    SettingsWriteReport(const SettingsWriteReport&) = delete;
    SettingsWriteReport& operator=(const SettingsWriteReport&) = delete;

private:
    CProfileWriteBatch m_batch;
};
