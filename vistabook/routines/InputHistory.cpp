/*
 * Loads the slots into an array, reorders it in memory with the newest word last, and writes it
 * back under the same numbered keys.
 */
#include "InputHistory.h"

#include "IniFile.h"
#include "NarrowText.h"
#include "SettingsFile.h"

InputHistory LoadHistory(const char* keyName)
{
    InputHistory history;
    for (int i = 0; i < kHistorySlots; ++i)
        ReadIniValue("History", (CString(keyName) + std::to_string(i)).c_str(), history[size_t(i)]);
    return history;
}

bool AddToHistory(InputHistory& history, const char* keyName, const CString& word)
{
    const CString entry = TrimBlanks(word);
    if (entry.empty()) return false;
    int found = -1;
    for (int j = kHistorySlots - 1; j >= 0; --j)
        if (history[size_t(j)] == entry) {
            found = j;
            break;
        }
    if (found >= 0) {
        int j = found;
        // The later words move down one slot, up to the first empty one: a word found at 7 with 8
        // and 9 filled ends at 9.
        while (j + 1 < kHistorySlots && !history[size_t(j + 1)].empty()) {
            history[size_t(j)] = history[size_t(j + 1)];
            ++j;
        }
        history[size_t(j)] = entry;
    } else {
        // Slot 0 drops out, empty or not, and slot 9 comes free.
        for (int i = 0; i < kHistorySlots - 1; ++i) history[size_t(i)] = history[size_t(i + 1)];
        history[kHistorySlots - 1] = entry;
    }
    CProfileWriteBatch batch;
    for (int i = 0; i < kHistorySlots; ++i)
        WriteIniValue("History", (CString(keyName) + std::to_string(i)).c_str(), history[size_t(i)].c_str());
    return true;
}
