/*
 * Turns the text of a settings key into numbers and names: Text fetches it, Real and Whole convert
 * it, and the remaining methods store the result if their test lets it through. Text that yields
 * no number still gives a value, 0 from Real and -1 from Whole, and each test has to be read with
 * that in mind.
 */
#include "SettingsSection.h"

#include "IniFile.h"

#include <charconv>
#include <climits>

std::optional<std::string> CSettingsSection::Text(const char* key) const
{
    CString value;
    if (!m_settings.GetString(m_section, key, value)) return std::nullopt;
    return std::string(value);
}

std::optional<double> CSettingsSection::Real(const char* key) const
{
    const std::optional<std::string> text = Text(key);
    if (!text) return std::nullopt;
    const char* first = text->c_str();
    const char* last = first + text->size();
    // from_chars takes a minus sign but no plus, so "+2.5" is read from the 2.
    if (first != last && *first == '+') ++first;
    double value = 0.0;
    if (std::from_chars(first, last, value).ec != std::errc()) value = 0.0;
    return value;
}

std::optional<long long> CSettingsSection::Whole(const char* key) const
{
    const std::optional<std::string> text = Text(key);
    if (!text) return std::nullopt;
    return ProfileNumber(*text).value_or(-1);
}

void CSettingsSection::RealAbove(const char* key, double bound, double& field) const
{
    // The bound itself is refused: with bound 0, text without a number reads as 0 and leaves the
    // field alone.
    if (const std::optional<double> value = Real(key); value && *value > bound) field = *value;
}

void CSettingsSection::RealNotNegative(const char* key, double& field) const
{
    if (const std::optional<double> value = Real(key); value && *value >= 0.0) field = *value;
}

void CSettingsSection::WholeNotNegative(const char* key, int& field) const
{
    if (const std::optional<long long> value = Whole(key); value && *value >= 0 && *value <= INT_MAX)
        field = int(*value);
}

void CSettingsSection::AnyWhole(const char* key, int& field) const
{
    // The -1 that Whole gives for an unreadable number passes here and is stored, unlike in
    // WholeNotNegative and Flag.
    if (const std::optional<long long> value = Whole(key); value && *value >= INT_MIN && *value <= INT_MAX)
        field = int(*value);
}

void CSettingsSection::AnyReal(const char* key, double& field) const
{
    if (const std::optional<double> value = Real(key)) field = *value;
}

void CSettingsSection::Flag(const char* key, int& field) const
{
    if (const std::optional<long long> value = Whole(key); value && (*value == 0 || *value == 1)) field = int(*value);
}

void CSettingsSection::Name(const char* key, CString& field) const
{
    if (const std::optional<std::string> text = Text(key); text && !text->empty()) field = *text;
}
