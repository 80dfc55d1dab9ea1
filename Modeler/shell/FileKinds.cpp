/*
 * Translates file kind and filter kind numbers into extensions, dialog filters and folders. Two
 * constant tables are indexed directly by those numbers, so the order of their rows is part of the
 * interface. Folders live in g_cSystemSettings; a row only points at the member, which the folder
 * functions read, fill with a default when empty, or replace. Numbers out of range are turned away
 * before a table is touched.
 */
#include "shell/FileKinds.h"

#include "Helper.h"
#include "shell/SettingsNeighbours.h"
#include "shell/SystemSettings.h"

#include <optional>
#include <utility>

#include <unistd.h>

namespace {

using FolderMember = CString CSystemSettings::*;

struct FileKindRow {
    const char* extension;
    FolderMember folder;        // null: the kind has no folder
    const char* defaultFolder;  // below the user data folder
};

// Kinds that point at the same member share one folder: setting it for "jpg" also changes it for
// "bmp", "tif", "png" and "mov". A new row needs its place to agree with the kind numbers, and row
// 5, "d", is also returned by number in GetFileKindOfPath.
constexpr FileKindRow kFileKinds[kFileKindCount] = {
    {"q3d", &CSystemSettings::m_strDataFolder, "DATA/"},
    {"wjl", &CSystemSettings::m_strDataFolder, "DATA/"},
    {"qw3", &CSystemSettings::m_strDataFolder, "DATA/"},
    {"qx3", &CSystemSettings::m_strDataFolder, "DATA/"},
    {"wjt", &CSystemSettings::m_strStudioFolder, "LIBRARY/スタジオ/"},
    {"d", &CSystemSettings::m_strDataFolder, "DATA/"},
    {"q3p", &CSystemSettings::m_strCurrentPartsFolder, "PART/"},
    {"q3f", &CSystemSettings::m_strCurrentPartsFolder, "PART/"},
    {"wjp", &CSystemSettings::m_strCurrentPartsFolder, "PART/"},
    {"wjf", &CSystemSettings::m_strCurrentPartsFolder, "PART/"},
    {"qdw", &CSystemSettings::m_strDrawingFolder, "DATA/"},
    {"igs", &CSystemSettings::m_strIgesFolder, "DATA/"},
    {"dxf", &CSystemSettings::m_strDxfFolder, "DATA/"},
    {"bmp", &CSystemSettings::m_strImageFolder, "DATA/"},
    {"tif", &CSystemSettings::m_strImageFolder, "DATA/"},
    {"jpg", &CSystemSettings::m_strImageFolder, "DATA/"},
    {"png", &CSystemSettings::m_strImageFolder, "DATA/"},
    {"mov", &CSystemSettings::m_strImageFolder, "DATA/"},
    {"wrl", &CSystemSettings::m_strVrmlFolder, "DATA/"},
    {"stl", &CSystemSettings::m_strStlFolder, "DATA/"},
    {"obj", &CSystemSettings::m_strWavefrontFolder, "DATA/"},
    {"xv3", &CSystemSettings::m_strXvlFolder, "DATA/"},
    {"uct", nullptr, nullptr},
    {"lwi", nullptr, nullptr},
    {"crm", nullptr, nullptr},
    {"txt", &CSystemSettings::m_strDataFolder, "DATA/"},
    {"txt", &CSystemSettings::m_strDataFolder, "DATA/"},
    {"qig", nullptr, nullptr},
    {"dwg", nullptr, nullptr},
    {"x_t", nullptr, nullptr},
    {"cfg", nullptr, nullptr},
    {"vpi", &CSystemSettings::m_strSceneryFolder, "LIBRARY/イラスト/"},
    {"qdp", &CSystemSettings::m_str2DPartsFolder, "PART/"},
};

struct FilterKindRow {
    const char* text;
    const char* pattern;
};

// Each text is a description and a pattern, both closed by a bar, so several can be joined into
// one filter. The pattern is repeated alone for GetFileKindFilter.
constexpr FilterKindRow kFilterKinds[kFilterKindCount] = {
    {"Kiravelのﾌｧｲﾙ(*.wjl;*.q3d)|*.wjl;*.q3d|", "*.wjl;*.q3d"},
    {"Kiravelのﾌｧｲﾙ|*.wjl|", "*.wjl"},
    {"ｽﾀｼﾞｵﾌｧｲﾙ(*.wjt)|*.wjt|", "*.wjt"},
    {"ROVODOZOZIのﾌｧｲﾙ(*.d;*.dbd;*.dsn)|*.d;*.dbd;*.dsn|", "*.d;*.dbd;*.dsn"},
    {"ROVODOZOZIのﾌｧｲﾙ|*.d|", "*.d"},
    {"可変部品(*.wjp;*.q3p)|*.wjp;*.q3p|", "*.wjp;*.q3p"},
    {"固定部品(*.wjf;*.q3f)|*.wjf;*.q3f|", "*.wjf;*.q3f"},
    {"可変部品(*.wjp)|*.wjp|", "*.wjp"},
    {"固定部品(*.wjf)|*.wjf|", "*.wjf"},
    {"2D図面ﾌｧｲﾙ(*.qdw)|*.qdw|", "*.qdw"},
    {"IGESﾌｧｲﾙ(*.igs)|*.igs|", "*.igs"},
    {"DXFﾌｧｲﾙ(*.dxf)|*.dxf|", "*.dxf"},
    {"BMPﾌｧｲﾙ(*.bmp)|*.bmp|", "*.bmp"},
    {"TIFFﾌｧｲﾙ(*.tif)|*.tif|", "*.tif"},
    {"JPEGﾌｧｲﾙ(*.jpg)|*.jpg|", "*.jpg"},
    {"PNGﾌｧｲﾙ(*.png)|*.png|", "*.png"},
    {"QuickTimeVRﾌｧｲﾙ(*.mov)|*.mov|", "*.mov"},
    {"VRMLﾌｧｲﾙ(*.wrl)|*.wrl|", "*.wrl"},
    {"STLﾌｧｲﾙ(*.stl)|*.stl|", "*.stl"},
    {"WAVEFRONTﾌｧｲﾙ(*.obj)|*.obj|", "*.obj"},
    {"XVL3ﾌｧｲﾙ(*.xv3)|*.xv3|", "*.xv3"},
    {"ｶｽﾀﾏｲｽﾞﾌｧｲﾙ(*.UCT)|*.UCT|", "*.uct"},
    {"LightWorks ｲﾒｰｼﾞﾌｧｲﾙ(*.lwi)|*.lwi|", "*.lwi"},
    {"CraftMILLﾌｧｲﾙ(*.crm)|*.crm|", "*.crm"},
    {"穴位置出力ﾌｧｲﾙ(*.txt)|*.txt|", "*.txt"},
    {"Gコード変換出力ﾌｧｲﾙ(*.txt)|*.txt|", "*.txt"},
    {"Formwrightのﾌｧｲﾙ(*.qig)|*.qig|", "*.qig"},
    {"AutoCADのﾌｧｲﾙ(*.dwg)|*.dwg|", "*.dwg"},
    {"初期値ﾌｧｲﾙ(*.cfg)|*.cfg|", "*.cfg"},
    {"視点設定ﾌｧｲﾙ(*.vpi)|*.vpi|", "*.vpi"},
    {"2D部品ﾌｧｲﾙ(*.qdp)|*.qdp|", "*.qdp"},
    {"すべてのﾌｧｲﾙ(*.*)|*.*|", "*.*"},
};

// The index of the "*.qdw" row above; it has to move with that row.
constexpr int kDrawingFilterKind = 9;

bool IsFileKind(int fileKind)
{
    return fileKind >= 0 && fileKind < kFileKindCount;
}

bool IsFilterKind(int filterKind)
{
    return filterKind >= 0 && filterKind < kFilterKindCount;
}

} // namespace

CString GetFolderOfKind(int fileKind)
{
    if (!IsFileKind(fileKind) || !kFileKinds[fileKind].folder)
        return CString();
    // A reference, so the default below is stored in the settings and stays even if the user
    // folder changes later. The parts are joined without a separator, so the user folder must end
    // in one.
    CString& folder = g_cSystemSettings.*kFileKinds[fileKind].folder;
    if (folder.IsEmpty())
        folder = g_cSystemSettings.m_strUserFolder + kFileKinds[fileKind].defaultFolder;
    return folder;
}

BOOL SetCurrentFolderOfKind(int fileKind)
{
    const CString folder = GetFolderOfKind(fileKind);
    if (folder.IsEmpty())
        return FALSE;
    // Changes the working directory of the whole process, so relative paths elsewhere are affected
    // too.
    return chdir(folder.c_str()) == 0;
}

void SetFolderOfKind(int fileKind, CString folder)
{
    if (!IsFileKind(fileKind))
        return;
    const FolderMember member = kFileKinds[fileKind].folder;
    // The shared data folder cannot be changed here; for kinds such as "q3d" or "txt" the call
    // does nothing and reports nothing.
    if (!member || member == &CSystemSettings::m_strDataFolder)
        return;
    g_cSystemSettings.*member = std::move(folder);
}

int GetFileKindOfPath(const char* path)
{
    CString extension;
    SplitPath(path, nullptr, nullptr, nullptr, &extension);
    if (extension.IsEmpty())
        return -1;
    if (extension[0] == '.')
        extension = extension.Mid(1);
    // Case is ignored and the first match wins, so "txt" always gives 25 and never the second
    // "txt" row, 26.
    for (int kind = 0; kind < kFileKindCount; ++kind)
        if (extension.CompareNoCase(kFileKinds[kind].extension) == 0)
            return kind;
    // These two have no row of their own and count as kind 5, "d".
    if (extension.CompareNoCase("dsn") == 0 || extension.CompareNoCase("dbd") == 0)
        return 5;
    return -1;
}

CString& GetFileKindExtension(int fileKind, CString& out, int dot)
{
    out.Empty();
    if (!IsFileKind(fileKind))
        return out;
    if (dot)
        out = ".";
    out += kFileKinds[fileKind].extension;
    return out;
}

BOOL GetFileKindFilterText(int filterKind, CString& out)
{
    if (!IsFilterKind(filterKind))
        return FALSE;
    // Appends, so a caller can build up a filter of several kinds; an invalid kind leaves the text
    // as it was.
    out += kFilterKinds[filterKind].text;
    return TRUE;
}

void GetFileKindFilter(int filterKind, CString& filter, CString& pattern)
{
    filter.Empty();
    pattern.Empty();
    if (!IsFilterKind(filterKind))
        return;
    filter = kFilterKinds[filterKind].text;
    pattern = kFilterKinds[filterKind].pattern;
    // The callback is optional; without it, or without a path from it, the bare pattern stands.
    if (filterKind != kDrawingFilterKind || !g_settingsNeighbours.activeModelPath)
        return;
    // The 2D drawing dialogs open in the folder of the active 3D document's model.
    const std::optional<CString> modelPath = g_settingsNeighbours.activeModelPath();
    if (!modelPath)
        return;
    const size_t separator = modelPath->find_last_of("/\\");
    if (separator != CString::npos)
        pattern = modelPath->Left(int(separator) + 1) + pattern;
}

void FormatNumberText(CString& text)
{
    CString result;
    size_t start = 0;
    if (!text.IsEmpty() && text[0] == '-') {
        result = "-";
        start = 1;
    }
    const size_t point = text.find('.', start);
    const size_t integerEnd = point == CString::npos ? text.size() : point;
    for (size_t i = start; i < integerEnd; ++i) {
        result += text[i];
        // Counts the digits still to come before the point. In -1234567.5 commas follow the 1,
        // with 6 left, and the 4, with 3 left, giving -1,234,567.5. The text is not checked, so it
        // must not hold commas already.
        const size_t remaining = integerEnd - 1 - i;
        if (remaining > 0 && remaining % 3 == 0)
            result += ',';
    }
    // The point and decimals are copied without grouping; with no point this adds an empty string.
    result += text.substr(integerEnd);
    text = result;
}
