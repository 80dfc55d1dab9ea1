/*
 * Brings one set of help files into use by copying stored ".CH_" files to the ".CHM" names beside
 * them. Each group of stems is first turned back as a whole and then copied in part, which is what
 * takes the files of a set no longer wanted out of use. File errors land in local error codes, so
 * one absent help file does not stop the others.
 */
#include "korven/HelpFiles.h"

#include "Helper.h"
#include "korven/ModelerApp.h"
#include "plugins/PlugInManager.h"
#include "shell/SystemSettings.h"

#include <filesystem>
#include <initializer_list>

namespace {

namespace fs = std::filesystem;

// The ".CHM" file moves onto the stored name unless that exists, then the ".CHM" goes.
void TurnBack(const CString& folder, const char* stem)
{
    const fs::path inUse = FindFileNoCase(folder.c_str(), (CString(stem) + ".CHM").c_str()).c_str();
    const fs::path stored = FindFileNoCase(folder.c_str(), (CString(stem) + ".CH_").c_str()).c_str();
    std::error_code error;
    if (!fs::exists(stored, error)) fs::rename(inUse, stored, error);
    // After a successful rename nothing is left under this name, which remove does not treat as an
    // error.
    fs::remove(inUse, error);
}

void Copy(const CString& folder, const char* stem)
{
    const fs::path stored = FindFileNoCase(folder.c_str(), (CString(stem) + ".CH_").c_str()).c_str();
    const fs::path inUse = FindFileNoCase(folder.c_str(), (CString(stem) + ".CHM").c_str()).c_str();
    std::error_code error;
    // The stored file stays in place, so a later turn-back can simply delete this copy.
    fs::copy_file(stored, inUse, fs::copy_options::overwrite_existing, error);
}

void TurnBackAll(const CString& folder, std::initializer_list<const char*> stems)
{
    for (const char* stem : stems) TurnBack(folder, stem);
}

void CopyAll(const CString& folder, std::initializer_list<const char*> stems)
{
    for (const char* stem : stems) Copy(folder, stem);
}

}  // namespace

void InstallHelpFilesIn(const CString& userFolder, bool deformedPartTemplates)
{
    CString folder = FindFileNoCase(userFolder.c_str(), "HELP");
    std::error_code error;
    // Without a HELP folder the files are handled in the user folder itself.
    if (!fs::is_directory(folder.c_str(), error)) folder = userFolder;
    TurnBackAll(folder, {"KOROPTV1", "KOROPTV2", "KOROPTV3", "QpPDDV1", "QpPDDV2", "QpPDDV3", "QpPDDV0_FILE",
                         "QpPDDV0_FILE2D", "QpPDDV0_DRAW", "QpPDDV0_DIM", "QpPDDV0_LAYOUT", "QpPDDV0_SET",
                         "QpPDDV3_FILE", "QpPDDV3_FILE2D", "QpPDDV3_EDIT", "QpPDDV3_EDIT2", "QpPDDV3_DRAW",
                         "QpPDDV3_DRAW2", "QpPDDV3_DIM", "QpPDDV3_LAYOUT", "QpPDDV3_SET"});
    // Of the stems just turned back only the V3 ones come into use; those with V0, V1 and V2 stay
    // stored.
    CopyAll(folder, {"KOROPTV3", "QpPDDV3", "QpPDDV3_FILE", "QpPDDV3_FILE2D", "QpPDDV3_EDIT", "QpPDDV3_EDIT2",
                     "QpPDDV3_DRAW", "QpPDDV3_DRAW2", "QpPDDV3_DIM", "QpPDDV3_LAYOUT", "QpPDDV3_SET"});
    TurnBackAll(folder, {"QpSTRV0_FILE", "QpSTRV0_FILE2", "QpSTRV1_FILE", "QpSTRV1_FILE2", "QpSTRV1"});
    // Both variants were turned back above, so a changed flag swaps them at the next run: three V1
    // files when true, two V0 files when false.
    if (deformedPartTemplates) CopyAll(folder, {"QpSTRV1_FILE", "QpSTRV1_FILE2", "QpSTRV1"});
    else CopyAll(folder, {"QpSTRV0_FILE", "QpSTRV0_FILE2"});
}

void CModelerApp::InstallHelpFiles()
{
    // With no plug-in manager the flag is false, and the null test keeps the call from being made.
    InstallHelpFilesIn(g_cSystemSettings.m_strUserFolder, g_pPlugInManager && g_pPlugInManager->IsAvailable(24));
}
