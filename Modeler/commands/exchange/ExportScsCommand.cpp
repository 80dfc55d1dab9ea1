/*
 * Exports sections of the picked bodies by having the kit write them into a scratch folder and
 * then moving the files into the chosen folder. Execute joins folder, bodies, origin, interval and
 * tolerance into one kernel text and moves files only after that text was accepted. Interval and
 * tolerance are read from g_cSystemSettings by the constructor and written back by the destructor,
 * while the folder is stored as soon as the panel is accepted.
 */
#include "ExportScsCommand.h"

#include "panels/DlgExportOptions.h"
#include "KernelText.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

constexpr int kPromptOptions = 20843;
constexpr int kPromptWriting = 20845;
constexpr const char* kRefusedFolder = "このファイル名では出力できません。";
constexpr const char* kCannotWrite = "ファイルがオープン出来ません。";

// A folder made by mkdtemp inside a parent and removed with what it holds when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent)
    {
        // mkdtemp replaces the X characters in place, so it needs a writable string. On failure
        // m_path stays empty, which Made reports and the destructor skips.
        std::string pattern = (parent / "SCSXXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool Made() const { return !m_path.empty(); }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Moves every regular file of the scratch folder over the target folder's entry of its name; false when one
// could not be moved or the target's entry is not a regular file, which is left as it is.
bool MoveFilesInto(const fs::path& scratch, const fs::path& target)
{
    std::error_code error;
    // The names are collected first, so that no file is moved out of the folder while it is being
    // listed.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    if (error) return false;
    bool moved = true;
    for (const fs::path& file : files) {
        const fs::path destination = target / file.filename();
        // symlink_status does not follow links, so a link of that name counts as not regular and
        // is kept. A missing destination is no obstacle, and rename sets the error code anew.
        const fs::file_status status = fs::symlink_status(destination, error);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            moved = false;
            continue;
        }
        // The scratch folder lies inside the target, so the rename stays on one file system and
        // replaces an older file in one step. A failure does not stop the remaining files, so
        // false can mean that some were moved.
        fs::rename(file, destination, error);
        if (error) moved = false;
    }
    return moved;
}

}  // namespace

CExportScsCommand::CExportScsCommand(int id)
    : CBodyExportCommand(id),
      m_dInterval(g_cSystemSettings.m_dScsInterval),
      m_dTolerance(g_cSystemSettings.m_dScsTolerance)
{
}

CExportScsCommand::~CExportScsCommand()
{
    g_cSystemSettings.m_dScsInterval = m_dInterval;
    g_cSystemSettings.m_dScsTolerance = m_dTolerance;
}

bool CExportScsCommand::AskTarget()
{
    m_strFolder = g_cSystemSettings.m_strScsFolder;
    CDlgSelectFolderPath panel;
    ShowPrompt(kPromptOptions);
    if (panel.DoModalWith(m_strFolder, m_dInterval, m_dTolerance) != IDOK) return false;
    g_cSystemSettings.m_strScsFolder = m_strFolder;
    m_strPath = m_strFolder;
    return true;
}

int CExportScsCommand::SendSections(const CString& text)
{
    return SendCommandText(text, 1);
}

int CExportScsCommand::Execute()
{
    const fs::path target(m_strFolder.c_str());
    ScratchFolder scratch(target);
    if (!scratch.Made()) {
        AfxMessageBox(kCannotWrite, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    const std::optional<std::string> folder = KernelQuote(scratch.Path().string() + "/");
    const std::optional<std::string> origin = KernelCoord('c', m_ptOrigin);
    const std::optional<std::string> interval = KernelReal(m_dInterval);
    const std::optional<std::string> tolerance = KernelReal(m_dTolerance);
    // One value that cannot be written as kernel text ends the export before anything is sent, and
    // the scratch folder goes on return.
    if (!folder || !origin || !interval || !tolerance) {
        AfxMessageBox(kRefusedFolder, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    CString bodies;
    m_body.GetCommandText(bodies);
    const CString text = "#i{" + CString(*folder) + "} " + bodies + CString(*origin) + " #l{" + CString(*interval) +
                         "} #l{" + CString(*tolerance) + "} $wrscs1";
    ShowPrompt(kPromptWriting);
    if (!SendSections(text)) return 0;
    if (!MoveFilesInto(scratch.Path(), target)) {
        AfxMessageBox(kCannotWrite, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}
