#include "SystemEnvironmentCommand.h"

#include "2D/CDr2dObj.h"
#include "framework/CommandManager.h"
#include "DocTemplate.h"
#include "Lib/GLRender.h"
#include "Helper.h"
#include "shell/MainFrame.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/SettingsNeighbours.h"
#include "shell/SettingsToDisplay.h"
#include "Shelfbook.h"
#include "shell/SheetSystemEnvironment.h"
#include "shell/SystemSettings.h"
#include "shell/SystemSettingsInternal.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

using Sheet = CSheetSystemEnvironment;

struct GLSwitch {
    int index;
    int Sheet::*member;
};
constexpr GLSwitch kGLSwitches[] = {
    {kGLAccelerator, &Sheet::m_bGLAccelerator},
    {kGLShareList, &Sheet::m_bGLShareList},
    {kGLVertexArray, &Sheet::m_bGLVertexArray},
    {kGLTriangleStrip, &Sheet::m_bGLTriangleStrip},
    {kGLPixelBlend, &Sheet::m_bGLPixelBlend},
    {kGLAntialias, &Sheet::m_bGLAntialias},
};

// The integers the sheet shows and the settings keep as they are.
struct IntValue {
    int CSystemSettings::*setting;
    int CSheetSystemEnvironment::*member;
};
constexpr IntValue kIntValues[] = {
    {&CSystemSettings::m_nAutosaveRequest, &Sheet::m_nAutosaveRequest},
    {&CSystemSettings::m_nAutosaveValid, &Sheet::m_nAutosaveValid},
    {&CSystemSettings::m_nAutosaveCommand, &Sheet::m_nAutosaveCommand},
    {&CSystemSettings::m_nAutosaveTime, &Sheet::m_nAutosaveTime},
    {&CSystemSettings::m_bCreateBackup, &Sheet::m_bCreateBackup},
    {&CSystemSettings::m_bSaveHistory, &Sheet::m_bSaveHistory},
    {&CSystemSettings::m_bSaveWjb, &Sheet::m_bSaveWjb},
    {&CSystemSettings::m_nCoordinate, &Sheet::m_nCoordinate},
    {&CSystemSettings::m_bShellOrgGroup, &Sheet::m_bShellOrgGroup},
    {&CSystemSettings::m_bQ3dScale, &Sheet::m_bQ3dScale},
    {&CSystemSettings::m_bSimulation, &Sheet::m_nSimulation},
    {&CSystemSettings::m_bIgnoreForeground, &Sheet::m_bIgnoreForeground},
    {&CSystemSettings::m_bThingCompatibility, &Sheet::m_bThingCompatibility},
    {&CSystemSettings::m_nAASampling, &Sheet::m_nAASampling},
    {&CSystemSettings::m_bLWAntialias, &Sheet::m_bLWAntialias},
    {&CSystemSettings::m_nKeyState, &Sheet::m_nKeyState},
    {&CSystemSettings::m_nWheelFactor, &Sheet::m_nWheelFactor},
};

// The catalogue's sort type as a switch and two choices, and back.
struct SortChoice {
    int type, a, b;
};
constexpr SortChoice kSortChoices[] = {{1, 1, 1}, {2, 0, 1}, {3, 1, 0}, {4, 0, 0}};

void TakeFolder(CString& setting, const CString& typed)
{
    std::error_code error;
    if (!typed.IsEmpty() && std::filesystem::is_directory(typed.c_str(), error)) setting = typed;
}

std::vector<CModelerDoc*> OpenModelDocuments()
{
    std::vector<CModelerDoc*> documents;
    CModelerAppServices* app = GetModelerAppServices();
    if (!app || !app->m_pTemplate3D) return documents;
    for (POSITION position = app->m_pTemplate3D->GetFirstDocPosition(); position;)
        if (auto* document = dynamic_cast<CModelerDoc*>(app->m_pTemplate3D->GetNextDoc(position)))
            documents.push_back(document);
    return documents;
}

}  // namespace

void CSystemEnvironmentCommand::PrepareFolders()
{
    CSystemSettings& s = g_cSystemSettings;
    const struct {
        CString& folder;
        const char* name;
    } folders[] = {{s.m_strDataFolder, "DATA/"}, {s.m_strPartsFolder, "墓石部品/"}, {s.m_strAutosaveFolder, "ASAVE/"}};
    for (const auto& f : folders) {
        if (f.folder.IsEmpty()) f.folder = s.m_strUserFolder + f.name;
        MakeFolderSure(f.folder, s.m_strUserFolder);
    }
}

void CSystemEnvironmentCommand::CopyIn(CSheetSystemEnvironment& sheet)
{
    const CSystemSettings& s = g_cSystemSettings;
    sheet.m_strDataFolder = s.m_strDataFolder;
    sheet.m_strTempFolder = GetTempFolder();
    sheet.m_strPartsFolder = s.m_strPartsFolder;
    sheet.m_strConfigurationFile = s.m_szConfigurationFile;
    sheet.m_strCustomizeFile = s.m_strCustomizeFile;
    sheet.m_strEstimateProgram = g_settingsNeighbours.szEstFileName;
    sheet.m_strAutosaveFolder = s.m_strAutosaveFolder;
    for (const IntValue& value : kIntValues) sheet.*value.member = s.*value.setting;
    sheet.m_nUnitType = s.m_nUnitType;
    sheet.m_crBackColor = s.m_crBackColor;
    sheet.m_bPartsBrowser = s.m_bPartsBrowser;
    for (const GLSwitch& gl : kGLSwitches) sheet.*gl.member = GetGLSettingValue(gl.index);
    if (g_pcShelfbook) {
        sheet.m_nPartsIconType = g_pcShelfbook->GetIconType();
        const int type = g_pcShelfbook->GetSortType();
        sheet.m_bPartsSort = 0;
        for (const SortChoice& choice : kSortChoices)
            if (choice.type == type) {
                sheet.m_bPartsSort = 1;
                sheet.m_nPartsSortA = choice.a;
                sheet.m_nPartsSortB = choice.b;
            }
    }
}

void CSystemEnvironmentCommand::CopyBack(const CSheetSystemEnvironment& sheet)
{
    CSystemSettings& s = g_cSystemSettings;
    TakeFolder(s.m_strDataFolder, sheet.m_strDataFolder);
    TakeFolder(s.m_strPartsFolder, sheet.m_strPartsFolder);
    TakeFolder(s.m_strAutosaveFolder, sheet.m_strAutosaveFolder);
    SetTempFolder(sheet.m_strTempFolder.IsEmpty() ? nullptr : sheet.m_strTempFolder.c_str());
    if (sheet.m_strConfigurationFile != s.m_szConfigurationFile && !s.SetConfigurationFile(sheet.m_strConfigurationFile))
        ShowMessageBox(FormatString("初期値ファイルのパスが長すぎます (%d 文字まで)。\n(%s)", kConfigurationPathSize - 1,
                                    sheet.m_strConfigurationFile.c_str()).c_str(),
                       nullptr, MB_OK | MB_ICONEXCLAMATION);
    if (strcasecmp(sheet.m_strCustomizeFile.c_str(), s.m_strCustomizeFile.c_str()) != 0) {
        s.m_strCustomizeFile = sheet.m_strCustomizeFile;
        CModelerAppServices* app = GetModelerAppServices();
        if (auto* frame = app ? dynamic_cast<CMainFrame*>(app->m_pMainWnd) : nullptr;
            frame && FileExists(s.m_strCustomizeFile.c_str()))
            frame->LoadBarState();
    }
    g_settingsNeighbours.szEstFileName = sheet.m_strEstimateProgram;
    for (const IntValue& value : kIntValues) s.*value.setting = sheet.*value.member;
    if (CModelerAppServices* app = GetModelerAppServices()) app->m_bReadHistory = sheet.m_bSaveHistory;
    const bool unitChanged = sheet.m_nUnitType != s.m_nUnitType;
    if (unitChanged) s.SetUnit(sheet.m_nUnitType);
    g_cDr2dObj.SetInputUnit(sheet.m_nUnitType);
    s.m_crBackColor = sheet.m_crBackColor;
    ApplySettingsToDisplay(s);
    if (unitChanged)
        for (CModelerDoc* document : OpenModelDocuments()) document->RebuildDisplay();
    for (const GLSwitch& gl : kGLSwitches) SetGLSettingValue(gl.index, sheet.*gl.member);
    if (sheet.m_bPartsBrowser != s.m_bPartsBrowser) s.SetPartsBrowserVisible(sheet.m_bPartsBrowser);
    if (g_pcShelfbook) {
        g_pcShelfbook->SetIconType(sheet.m_nPartsIconType);
        int type = 0;
        if (sheet.m_bPartsSort)
            for (const SortChoice& choice : kSortChoices)
                if (choice.a == sheet.m_nPartsSortA && choice.b == sheet.m_nPartsSortB) type = choice.type;
        g_pcShelfbook->SetSortType(type);
    }
}

int CSystemEnvironmentCommand::OnCommand()
{
    CSheetSystemEnvironment sheet;
    PrepareFolders();
    if (GetTempFolder().IsEmpty()) SetTempFolder(nullptr);
    CopyIn(sheet);
    ShowPrompt(20843);
    if (sheet.DoModal() == IDOK) CopyBack(sheet);
    CCommandManager::EndCommand();
    return 0;
}
