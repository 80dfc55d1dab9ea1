/*
 * Both entry points differ only in the dialog's mode and flags; RunOnChosenFile swaps the file of
 * the global settings around the callback, which runs to its end before the swap is undone.
 */
#include "ConfigurationSection.h"

#include "FileDialog.h"
#include "shell/SystemSettings.h"

namespace {

constexpr const char* kFilter = "初期値ﾌｧｲﾙ(*.cfg)|*.cfg|";

BOOL RunOnChosenFile(CWnd* parent, BOOL open, DWORD flags, const std::function<void()>& action)
{
    // The path is copied before the swap, since the member itself is about to change.
    const CString current = g_cSystemSettings.m_szConfigurationFile;
    CFileDialog dialog(open, "cfg", current.c_str(), flags, kFilter, parent);
    if (dialog.DoModal() != IDOK) return FALSE;
    // Cancel or a refused file returns before the callback runs.
    if (!g_cSystemSettings.SetConfigurationFile(dialog.GetPathName())) return FALSE;
    action();
    g_cSystemSettings.SetConfigurationFile(current);
    return TRUE;
}

}  // namespace

BOOL LoadConfigurationSection(CWnd* parent, const std::function<void()>& read)
{
    return RunOnChosenFile(parent, TRUE, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR, read);
}

BOOL SaveConfigurationSection(CWnd* parent, const std::function<void()>& write)
{
    return RunOnChosenFile(parent, FALSE, OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                           write);
}
