/*
 * Holds the one global settings object, its defaults, and the typed reading and writing of single
 * keys. The constructor fills in every default first; the Load methods then overwrite only what
 * the settings file gives in usable form, so a missing or garbled key leaves the default standing.
 * SettingReader and SettingWriter pick the conversion by the type of the member, and the section
 * files pass their keys through them. Lengths are kept in millimetres and converted only at the
 * display through the unit methods.
 */
#include "shell/SystemSettings.h"

#include "DlgFontSetup.h"
#include "DlgTextSetup.h"
#include "IniFile.h"
#include "KernelTolerance.h"
#include "Registry.h"
#include "SettingsFileReport.h"
#include "shell/SettingsNeighbours.h"
#include "shell/SystemSettingsInternal.h"
#include "WinApp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

// Must stay above g_bCommandSettingsSet: globals in one file are constructed in order, so the
// command framework is handed a finished object.
CSystemSettings g_cSystemSettings;
// The command framework reads the pick and unit settings from this object from the program's start.
[[maybe_unused]] const bool g_bCommandSettingsSet = (SetCommandSettings(&g_cSystemSettings), true);

CSystemSettings::CSystemSettings()
{
    m_strMaterialFolder = "Material";
    m_strTextureFolder = "Texture";

    m_camera.SetViewWidth(30300.0);
    m_camera.viewSize = m_nBodySize;   // the camera's body size, its scale
    m_camera.projection = 1;
    m_camera.nearClip = 606.0;
    m_camera.farClip = 90900.0;

    // The grid starts at a tenth of the body size, so a body of 1000 would give a spacing of 100.
    m_grid.m_dSpacingX = m_nBodySize / 10.0;
    m_grid.m_dSpacingY = m_nBodySize / 10.0;

    SetDisplayDefaults();

    // These dialogs are created only to hand over their initial data as the defaults; none is
    // shown.
    CDlgTextSetup textDialog;
    textDialog.GetData(&m_textFrameSetup);
    CDlgFontSetup fontDialog;
    fontDialog.GetData(&m_textFrameFont);
    for (tagFontSetup& font : m_companyFont) {
        CDlgFontSetup lineDialog;
        lineDialog.GetData(&font);
    }
}

// The configuration store

namespace {

bool FitsConfigurationBuffer(const CString& path)
{
    // Strictly less, because the terminating null needs a place in the buffer too.
    return path.size() < size_t(kConfigurationPathSize);
}

} // namespace

CString ExecutableName()
{
    // The stem drops folder and extension: "C:\App\Tool.exe" gives "Tool".
    return std::filesystem::path(AfxGetModuleFileName().c_str()).stem().string();
}

// Falls back to the user folder plus the program name when no path is stored or the stored one
// does not fit. The two parts are joined without a separator, so the folder has to end in one.
BOOL CSystemSettings::LoadConfigurationFileName()
{
    CString path;
    {
        // The inner block ends the scope right after the read, so the store is redirected for this
        // key alone.
        CProfileStoreScope scope(m_pszSavedRegistryKey, m_pszSavedProfileName);
        CRegistry().ReadString("Settings", "Configration file", &path);
    }
    if (path.IsEmpty() || !FitsConfigurationBuffer(path))
        path = m_strUserFolder + ExecutableName() + ".cfg";
    SetConfigurationFile(path);
    return TRUE;
}

BOOL CSystemSettings::SaveConfigurationFileName()
{
    const SettingsWriteReport report;
    CProfileStoreScope scope(m_pszSavedRegistryKey, m_pszSavedProfileName);
    CRegistry().WriteString("Settings", "Configration file", m_szConfigurationFile);
    return TRUE;
}

// A path that does not fit is refused whole, not cut, and the earlier name stays in place.
BOOL CSystemSettings::SetConfigurationFile(CString path)
{
    if (!FitsConfigurationBuffer(path))
        return FALSE;
    // The extra byte copies the terminating null.
    std::memcpy(m_szConfigurationFile, path.c_str(), path.size() + 1);
    return TRUE;
}

BOOL CSystemSettings::HasStore() const
{
    return m_pszSavedRegistryKey != nullptr || m_pszSavedProfileName != nullptr;
}

BOOL CSystemSettings::LoadAll()
{
    // Checked once up front, since the loads below do not report a failed read and would simply
    // keep the defaults.
    if (const CWinApp* app = AfxGetApp())
        ReportUnreadableSettingsFile(app->ProfileFilePath().c_str());
    LoadPath();
    LoadSystem();
    LoadView();
    LoadCameraEx();
    LoadGridEx();
    LoadPick();
    LoadAttributes();
    LoadColors();
    LoadDisplaySwitches();
    LoadDisplayOption();
    LoadInterface();
    LoadPrint();
    Load3DDimension();
    LoadCompanyInfo();
    LoadCompanyText();
    LoadTextFrame();
    LoadRenderCommand();
    LoadStoneJoint();
    LoadCompassInfo();
    return TRUE;
}

// The shut-down subset; every other section is written when the dialog that edits it is
// confirmed.
BOOL CSystemSettings::SaveAll()
{
    // The savers may open reports of their own, as SaveInterface does; this outer one makes them
    // share a single file write and at most one message.
    const SettingsWriteReport report;
    SavePath();
    SaveSystem();
    SaveBodySize();
    SaveMultiSelection();
    SaveInterface();
    return TRUE;
}

// Units

namespace {

// One display unit; factor is its length in millimetres.
struct UnitRow {
    const char* name;
    const char* symbol;
    double factor;
};

// The unit type is the index into this table, so the order of the rows is fixed by the stored
// numbers.
constexpr UnitRow kUnits[] = {
    {"ミリ", "mm", 1.0},         {"寸", "寸", 30.3}, {"センチ", "cm", 10.0},
    {"メートル", "ｍ", 1000.0}, {"分", "分", 3.03}, {"尺", "尺", 303.0},
};

} // namespace

// A type outside 0 to 5 gets the name and factor of millimetres, though m_nUnitType keeps the
// number passed in. UnitSymbol falls back the same way, so name, symbol and factor agree.
CString CSystemSettings::SetUnit(int type)
{
    m_nUnitType = type;
    const UnitRow& unit = type >= 1 && type <= 5 ? kUnits[type] : kUnits[0];
    m_strUnitName = unit.name;
    m_dUnitFactor = unit.factor;
    return m_strUnitName;
}

CString CSystemSettings::UnitSymbol() const
{
    return (m_nUnitType >= 1 && m_nUnitType <= 5 ? kUnits[m_nUnitType] : kUnits[0]).symbol;
}

// Display to millimetres: 2 in centimetres (factor 10) becomes 20.
void CSystemSettings::FromDisplayUnit(double& value) const
{
    if (m_nUnitType != 0)
        value *= m_dUnitFactor;
}

// Millimetres to display: 606 with factor 303 becomes 2. Values within dbEps of zero are left as
// they are.
void CSystemSettings::ToDisplayUnit(double& value) const
{
    if (m_nUnitType != 0 && std::fabs(value) > dbEps)
        value /= m_dUnitFactor;
}

// Accessors

int CSystemSettings::GetWireExtension(int kind) const
{
    if (kind == 1)
        return m_n3DWireExtension;
    if (kind == 2)
        return m_n2DWireExtension;
    return 0;
}

void CSystemSettings::SetWireExtension(int kind, int value)
{
    if (kind == 1)
        m_n3DWireExtension = value;
    else if (kind == 2)
        m_n2DWireExtension = value;
}

// Hiding also closes the shelfbook through the callback, if one is set; showing only records the
// flag.
void CSystemSettings::SetPartsBrowserVisible(int show)
{
    m_bPartsBrowser = show;
    if (show == 0 && g_settingsNeighbours.showShelfbook)
        g_settingsNeighbours.showShelfbook(FALSE);
}

// The key state decides how a typed character sets the entry mode. State 0 gives 1 for a sign and
// 0 otherwise, state 1 gives 0 for any key, and state 2 gives 1 except for '='. Any other state
// keeps the current mode.
int CSystemSettings::GetEntryModeForKey(int ch) const
{
    switch (m_nKeyState) {
    case 0:
        return ch == '+' || ch == '-' ? 1 : 0;
    case 1:
        return 0;
    case 2:
        return ch == '=' ? 0 : 1;
    default:
        return m_nEntryMode;
    }
}

// Composite values

BOOL CSystemSettings::ReadAttributeSetting(CString section, CString key, CAttribute* attribute)
{
    // An absent or empty key returns FALSE before the attribute is touched.
    CString text;
    CRegistry().ReadString(section.c_str(), key.c_str(), &text);
    if (text.IsEmpty())
        return FALSE;

    // The present colour seeds the scan, so channels missing from a shortened text keep their
    // values: "(10, 20" changes red and green only.
    const CColor& color = attribute->material.color;
    int red = int(color.r * 255.0f);
    int green = int(color.g * 255.0f);
    int blue = int(color.b * 255.0f);
    // A style or width missing from the text is passed on as -1, the value some default attributes
    // also use.
    int style = -1;
    int width = -1;
    std::sscanf(text.c_str(), "(%d, %d, %d) %d %d", &red, &green, &blue, &style, &width);
    attribute->material.color = CColor(red, green, blue, 255);
    attribute->SetLineStyle(style);
    attribute->SetLineWidth(width);
    return TRUE;
}

BOOL CSystemSettings::WriteAttributeSetting(CString section, CString key, const CAttribute* attribute)
{
    // Must match the scan format in ReadAttributeSetting; white with style 1 and width 2 becomes
    // "(255, 255, 255) 1 2".
    const CColor& color = attribute->material.color;
    CString text = FormatString("(%d, %d, %d) %d %d", int(color.r * 255.0f), int(color.g * 255.0f),
                                int(color.b * 255.0f), attribute->lineStyle, attribute->lineWidth);
    return CRegistry().WriteString(section.c_str(), key.c_str(), text.c_str());
}

// Returns the current colour when the key is missing, because the scan then fills nothing. A text
// with fewer than three numbers replaces only the leading channels.
COLORREF CSystemSettings::ReadColorSetting(CString section, CString key, COLORREF current)
{
    int red = GetRValue(current);
    int green = GetGValue(current);
    int blue = GetBValue(current);
    CString text;
    CRegistry().ReadString(section.c_str(), key.c_str(), &text);
    std::sscanf(text.c_str(), "%d %d %d", &red, &green, &blue);
    return RGB(red, green, blue);
}

BOOL CSystemSettings::WriteColorSetting(CString section, CString key, COLORREF color)
{
    CString text = FormatString("%d %d %d", GetRValue(color), GetGValue(color), GetBValue(color));
    return CRegistry().WriteString(section.c_str(), key.c_str(), text.c_str());
}

// One key by the type of its member

// Whether a stored text starts with a number, as the profile reads take it: a text without one
// (empty or garbled) keeps the default instead of reading as 0.
bool SettingReader::HasNumber(const char* section, const char* key) const
{
    // Skips blanks, one sign and one point, then wants a digit: "-.5" passes, while "-" and "abc"
    // do not.
    CString text;
    m_registry.ReadString(section, key, &text);
    text.TrimLeft();
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    if (at < text.size() && text[at] == '.')
        ++at;
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// Tests the number in a wider type before it is read into the member, so one that does not fit is
// refused, not wrapped. For an int, 3000000000 keeps the default.
bool SettingReader::HasNumberIn(const char* section, const char* key, long long min, long long max) const
{
    if (!HasNumber(section, key))
        return false;
    CString text;
    m_registry.ReadString(section, key, &text);
    text.TrimLeft();
    const std::optional<long long> number = ProfileNumber(text);
    return number && *number >= min && *number <= max;
}

void SettingReader::operator()(const char* section, const char* key, int& value) const
{
    if (HasNumberIn(section, key, INT_MIN, INT_MAX))
        m_registry.ReadInt(section, key, &value);
}

void SettingReader::operator()(const char* section, const char* key, unsigned int& value) const
{
    // Negative numbers are the bit patterns of an int writer.
    if (HasNumberIn(section, key, kProfileNumberMin, kProfileNumberMax))
        m_registry.ReadInt(section, key, &value);
}

void SettingReader::operator()(const char* section, const char* key, BYTE& value) const
{
    // Starts from the present value, so a refused text writes the same byte back.
    int number = value;
    (*this)(section, key, number);
    value = BYTE(number);
}

// Needs only the start of a number; doubles have no range check.
void SettingReader::operator()(const char* section, const char* key, double& value) const
{
    if (HasNumber(section, key))
        m_registry.ReadDouble(section, key, &value);
}

void SettingReader::operator()(const char* section, const char* key, CString& value) const
{
    CString text = value;
    m_registry.ReadString(section, key, &text);
    // An empty stored text counts as no value and leaves the member alone.
    if (!text.IsEmpty())
        value = text;
}

void SettingReader::operator()(const char* section, const char* key, RECT& value) const
{
    m_registry.ReadRect(section, key, &value);
}

// Fills a fixed character array, cutting text that is too long. The size must be at least 1, for
// the terminating null.
void SettingReader::ReadText(const char* section, const char* key, char* text, size_t size) const
{
    // The array need not be terminated, so the scan for its end is bounded by the size.
    CString value(text, strnlen(text, size));
    m_registry.ReadString(section, key, &value);
    if (value.IsEmpty())
        return;
    // A cut must not split a UTF-8 character. With size 5 and "設定" (two characters of three bytes)
    // the length starts at 4, where a continuation byte stands, and steps back to 3, keeping "設".
    size_t length = std::min(value.size(), size - 1);
    if (length < value.size())
        while (length > 0 && (BYTE(value[length]) & 0xC0) == 0x80)
            --length;
    std::memcpy(text, value.data(), length);
    text[length] = '\0';
}

void SettingWriter::operator()(const char* section, const char* key, int value) const
{
    m_registry.WriteInt(section, key, value);
}

void SettingWriter::operator()(const char* section, const char* key, unsigned int value) const
{
    m_registry.WriteInt(section, key, value);
}

void SettingWriter::operator()(const char* section, const char* key, BYTE value) const
{
    // Widened to int so that the byte is stored as a number, the form in which the BYTE reader
    // expects it.
    m_registry.WriteInt(section, key, int(value));
}

void SettingWriter::operator()(const char* section, const char* key, double value) const
{
    m_registry.WriteDouble(section, key, value);
}

void SettingWriter::operator()(const char* section, const char* key, const CString& value) const
{
    m_registry.WriteString(section, key, value.c_str());
}

void SettingWriter::operator()(const char* section, const char* key, const RECT& value) const
{
    m_registry.WriteRect(section, key, &value);
}

void SettingWriter::WriteText(const char* section, const char* key, const char* text, size_t size) const
{
    // Bounded like ReadText, so an array filled to its last byte is written without reading beyond
    // it.
    m_registry.WriteString(section, key, CString(text, strnlen(text, size)).c_str());
}
