// Helpers shared by the files that load and save the settings sections.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <cstddef>

class CRegistry;

// The running program's file name without its extension; empty when it cannot be found.
CString ExecutableName();

// Creates the folder (one level) when it does not exist; when it still does not exist the folder
// becomes the fallback.
void MakeFolderSure(CString& folder, const CString& fallback);

// A section whose load and save mirror each other lists its keys once, in file order, as calls
// visit (section, key, member); these two visitors read or write each key by the member's type:
// integers (and the bytes of a font record) as decimal text, doubles as "%g" text, strings as
// they are, rectangles as four integers, a fixed character array as a string.
//
// A read takes the member's current value as the default; a key whose stored text is empty, a number
// key whose text does not start with a number or whose number lies outside the member's range, and a
// rectangle with an edge outside the int range keep the value too.
class SettingReader {
public:
    explicit SettingReader(CRegistry& registry) : m_registry(registry) {}

    void operator()(const char* section, const char* key, int& value) const;
    void operator()(const char* section, const char* key, unsigned int& value) const;
    void operator()(const char* section, const char* key, BYTE& value) const;
    void operator()(const char* section, const char* key, double& value) const;
    void operator()(const char* section, const char* key, CString& value) const;
    void operator()(const char* section, const char* key, RECT& value) const;
    template <std::size_t N>
    void operator()(const char* section, const char* key, char (&text)[N]) const
    {
        ReadText(section, key, text, N);
    }

private:
    bool HasNumber(const char* section, const char* key) const;
    bool HasNumberIn(const char* section, const char* key, long long min, long long max) const;
    // Cut to size - 1 bytes without splitting a UTF-8 character, then zero-terminated.
    void ReadText(const char* section, const char* key, char* text, std::size_t size) const;

    CRegistry& m_registry;
};

class SettingWriter {
public:
    explicit SettingWriter(CRegistry& registry) : m_registry(registry) {}

    void operator()(const char* section, const char* key, int value) const;
    void operator()(const char* section, const char* key, unsigned int value) const;
    void operator()(const char* section, const char* key, BYTE value) const;
    void operator()(const char* section, const char* key, double value) const;
    void operator()(const char* section, const char* key, const CString& value) const;
    void operator()(const char* section, const char* key, const RECT& value) const;
    template <std::size_t N>
    void operator()(const char* section, const char* key, const char (&text)[N]) const
    {
        WriteText(section, key, text, N);
    }

private:
    void WriteText(const char* section, const char* key, const char* text, std::size_t size) const;

    CRegistry& m_registry;
};
