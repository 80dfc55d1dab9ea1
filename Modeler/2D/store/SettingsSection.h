// CSettingsSection: the values of one section of the 2D settings file as the readers take them: a key
// that is missing gives nothing, and the checked readers replace a field only when the value passes.
#pragma once

#include "AfxString.h"

#include <optional>
#include <string>

class CIniFile;

class CSettingsSection {
public:
    CSettingsSection(const CIniFile& settings, const char* section) : m_settings(settings), m_section(section) {}

    std::optional<std::string> Text(const char* key) const;
    // The number the value starts with (0 when it starts with none), as the C library's atof reads it.
    std::optional<double> Real(const char* key) const;
    // The whole number the value starts with; -1 beyond the 32-bit range.
    std::optional<long long> Whole(const char* key) const;

    // Replace the field when the key is there and the value passes.
    void RealAbove(const char* key, double bound, double& field) const;
    void RealNotNegative(const char* key, double& field) const;
    void WholeNotNegative(const char* key, int& field) const;
    void AnyWhole(const char* key, int& field) const;
    void AnyReal(const char* key, double& field) const;
    void Flag(const char* key, int& field) const;
    void Name(const char* key, CString& field) const;

private:
    const CIniFile& m_settings;
    const char* m_section;
};
