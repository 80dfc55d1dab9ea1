// Section "Path": the working folders and files.
#include "Helper.h"
#include "Registry.h"
#include "SettingsFileReport.h"
#include "shell/SettingsNeighbours.h"
#include "shell/SystemSettings.h"
#include "shell/SystemSettingsInternal.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kSection = "Path";

std::filesystem::path FileSystemPath(const CString& folder)
{
    std::string text = folder;
    std::replace(text.begin(), text.end(), '\\', '/');
    return std::filesystem::path(text);
}

bool FolderExists(const CString& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(FileSystemPath(folder), error);
}

bool EndsWithSeparator(const CString& text)
{
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

// A string key whose value, when missing or empty, is the default: never what the member held before.
void ReadWithDefault(CRegistry& registry, const char* key, CString& member, const CString& defaultValue)
{
    CString value;
    registry.ReadString(kSection, key, &value);
    member = value.IsEmpty() ? defaultValue : value;
}

} // namespace

void MakeFolderSure(CString& folder, const CString& fallback)
{
    if (FolderExists(folder))
        return;
    std::error_code error;
    std::filesystem::create_directory(FileSystemPath(folder), error);
    if (!FolderExists(folder))
        folder = fallback;
}

BOOL CSystemSettings::LoadPath()
{
    CRegistry registry;
    const SettingReader read(registry);
    read(kSection, "Data", m_strDataFolder);
    read(kSection, "Part", m_strPartsFolder);
    read(kSection, "QDW", m_strDrawingFolder);
    read(kSection, "QDP", m_str2DPartsFolder);
    read(kSection, "IMAGE", m_strImageFolder);
    read(kSection, "VRML", m_strVrmlFolder);
    read(kSection, "XVL", m_strXvlFolder);
    read(kSection, "DXF", m_strDxfFolder);
    read(kSection, "IGES", m_strIgesFolder);
    read(kSection, "STL", m_strStlFolder);
    read(kSection, "WAVEFRONT", m_strWavefrontFolder);
    read(kSection, "SCS", m_strScsFolder);
    read(kSection, "Studio", m_strStudioFolder);
    read(kSection, "Tenkei", m_strSceneryFolder);
    read(kSection, "Renderer library", m_strRendererLibraryFolder);
    read(kSection, "Material", m_strMaterialFolder);
    read(kSection, "Texture", m_strTextureFolder);
    read(kSection, "Design Sketch", m_strDesignSketchFolder);

    CString programFolder;
    GetModuleFolder(programFolder);
    CString temporaryFolder;
    registry.ReadString(kSection, "Temp", &temporaryFolder);
    SetTempFolder(temporaryFolder.c_str());
    SetCurrentFolderToModule();

    if (m_strRendererLibraryFolder.IsEmpty())
        m_strRendererLibraryFolder = m_strUserFolder + "Library/";
    else if (!EndsWithSeparator(m_strRendererLibraryFolder))
        m_strRendererLibraryFolder += "/";

    if (m_strPartsFolder.IsEmpty())
        m_strPartsFolder = m_strUserFolder + "墓石部品/";
    MakeFolderSure(m_strPartsFolder, m_strUserFolder);
    m_strCurrentPartsFolder = m_strPartsFolder;

    const CString exeName = ExecutableName();
    SettingsNeighbours& stone = g_settingsNeighbours;
    ReadWithDefault(registry, "StoneAttribute", stone.StoneAttribute, m_strUserFolder + exeName + ".atr");
    if (stone.readAttributeFormatFile)
        stone.readAttributeFormatFile();

    registry.ReadString(kSection, "szEstFileName", &stone.szEstFileName);
    stone.estimateCsvPath = programFolder + exeName + ".csv";
    m_strEstimateProgram = programFolder + "Quotewell.exe";
    if (!FileExists(m_strEstimateProgram.c_str()))
        m_strEstimateProgram.Empty();

    if (m_strDataFolder.IsEmpty())
        m_strDataFolder = m_strUserFolder + "DATA/";
    MakeFolderSure(m_strDataFolder, m_strUserFolder);

    ReadWithDefault(registry, "UI Customize", m_strCustomizeFile, m_strUserFolder + exeName + ".UCT");
    ReadWithDefault(registry, "User Icons", m_strUserIconsFile, m_strUserFolder + "USERICON.BMP");
    ReadWithDefault(registry, "Vector Font", m_strVectorFontFile, programFolder + "JVFM032.JVF");
    ReadWithDefault(registry, "Template", m_strTemplateFile, m_strUserFolder + exeName + ".WJX");
    ReadWithDefault(registry, "StoneTemplate", m_strStoneTemplateFolder, m_strUserFolder + "TEMPLATE/");
    MakeFolderSure(m_strStoneTemplateFolder, m_strUserFolder);
    return TRUE;
}

BOOL CSystemSettings::SavePath()
{
    const SettingsWriteReport report;
    CRegistry registry;
    registry.WriteString(kSection, "Data", m_strDataFolder.c_str());
    registry.WriteString(kSection, "Part", m_strPartsFolder.c_str());
    registry.WriteString(kSection, "QDW", m_strDrawingFolder.c_str());
    registry.WriteString(kSection, "QDP", m_str2DPartsFolder.c_str());
    registry.WriteString(kSection, "IMAGE", m_strImageFolder.c_str());
    registry.WriteString(kSection, "VRML", m_strVrmlFolder.c_str());
    registry.WriteString(kSection, "XVL", m_strXvlFolder.c_str());
    registry.WriteString(kSection, "DXF", m_strDxfFolder.c_str());
    registry.WriteString(kSection, "IGES", m_strIgesFolder.c_str());
    registry.WriteString(kSection, "STL", m_strStlFolder.c_str());
    registry.WriteString(kSection, "WAVEFRONT", m_strWavefrontFolder.c_str());
    registry.WriteString(kSection, "SCS", m_strScsFolder.c_str());
    registry.WriteString(kSection, "Temp", GetTempFolder().c_str());
    // Without plug-in 1 the file keeps whatever renderer folders it holds.
    const SettingsNeighbours& neighbours = g_settingsNeighbours;
    if (neighbours.isPlugInAvailable && neighbours.isPlugInAvailable(1)) {
        registry.WriteString(kSection, "Renderer library", m_strRendererLibraryFolder.c_str());
        registry.WriteString(kSection, "Material", m_strMaterialFolder.c_str());
        registry.WriteString(kSection, "Texture", m_strTextureFolder.c_str());
    }
    registry.WriteString(kSection, "Studio", m_strStudioFolder.c_str());
    registry.WriteString(kSection, "Tenkei", m_strSceneryFolder.c_str());
    registry.WriteString(kSection, "Design Sketch", m_strDesignSketchFolder.c_str());
    registry.WriteString(kSection, "StoneAttribute", neighbours.StoneAttribute.c_str());
    registry.WriteString(kSection, "szEstFileName", neighbours.szEstFileName.c_str());
    registry.WriteString(kSection, "UI Customize", m_strCustomizeFile.c_str());
    registry.WriteString(kSection, "Vector Font", m_strVectorFontFile.c_str());
    registry.WriteString(kSection, "Template", m_strTemplateFile.c_str());
    registry.WriteString(kSection, "StoneTemplate", m_strStoneTemplateFolder.c_str());
    return TRUE;
}
