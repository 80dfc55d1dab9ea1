// CModelerDoc: the autosave copy "<title>.WJK", written after a number of completed commands or of
// minutes through the document's own save, which leaves the document's path, backup and modified
// flag as they were; and the copies an earlier session left, found again at start-up.
#include "shell/ModelerDoc.h"

#include "Archive.h"
#include "CompoundFile.h"
#include "DocTemplate.h"
#include "shell/DocumentStream.h"
#include "FileAttributes.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>

namespace {

constexpr int kCommandTrigger = 1;
constexpr int kTimeTrigger = 2;
constexpr int kTimerSeconds = 10;
constexpr const char* kAutoSaveExtension = ".WJK";

CString WithSeparator(CString folder)
{
    if (!folder.IsEmpty() && folder.back() != '/' && folder.back() != '\\') folder += "/";
    return folder;
}

// The folder of the copies: the setting, else "ASAVE/" in the user data folder.
CString AutoSaveFolder()
{
    if (!g_cSystemSettings.m_strAutosaveFolder.IsEmpty()) return WithSeparator(g_cSystemSettings.m_strAutosaveFolder);
    CString userFolder;
    if (CModelerAppServices* app = GetModelerAppServices()) app->GetUserDataFolder(userFolder);
    return WithSeparator(userFolder) + "ASAVE/";
}

// The folder as the boxes show it, without its closing separator.
CString Shown(const CString& folder)
{
    return folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\') ? folder.Left(int(folder.size()) - 1)
                                                                               : folder;
}

// The path of the document a copy was made from, as the copy's model information holds it; empty for a
// document that was never saved, or when the copy cannot be read.
CString DocumentOfCopy(const CString& copy)
{
    try {
        std::unique_ptr<CCompoundStorage> storage = CCompoundStorage::Open(copy.c_str());
        COleStreamFile stream;
        if (!stream.OpenStream(storage.get(), "Contents", CFile::modeRead)) return {};
        std::vector<BYTE> bytes(std::size_t(stream.GetLength()));
        if (!bytes.empty()) stream.Read(bytes.data(), UINT(bytes.size()));
        CDocumentContents contents;
        ReadDocumentContents(bytes.data(), bytes.size(), DocumentLayout::Compound, contents);
        return contents.info.path;
    } catch (CException* e) {
        e->Delete();
        return {};
    }
}

// The modification time of path; false when there is no file.
bool ModifiedTime(const CString& path, std::filesystem::file_time_type& time)
{
    std::error_code error;
    time = std::filesystem::last_write_time(path.c_str(), error);
    return !error;
}

}  // namespace

bool IsAutoSaveCopyPath(const char* path)
{
    const std::size_t length = path ? std::strlen(path) : 0;
    const std::size_t extension = std::strlen(kAutoSaveExtension);
    return length > extension && strcasecmp(path + length - extension, kAutoSaveExtension) == 0;
}

std::vector<CString> FindAutoSaveCopiesToRecover()
{
    std::vector<std::pair<std::filesystem::file_time_type, CString>> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(AutoSaveFolder().c_str(), error)) {
        const CString copy(entry.path().string());
        std::filesystem::file_time_type copyTime, documentTime;
        if (!entry.is_regular_file() || !IsAutoSaveCopyPath(copy.c_str()) || !ModifiedTime(copy, copyTime)) continue;
        const CString document = DocumentOfCopy(copy);
        if (!document.IsEmpty() && ModifiedTime(document, documentTime) && documentTime >= copyTime) continue;
        found.emplace_back(copyTime, copy);
    }
    std::sort(found.begin(), found.end());
    std::vector<CString> copies;
    for (const auto& [time, copy] : found) copies.push_back(copy);
    return copies;
}

int CModelerDoc::AutoSaveAfterCommand()
{
    const CSystemSettings& settings = g_cSystemSettings;
    if (m_bAutoSaving || !(settings.m_nAutosaveValid & kCommandTrigger) || settings.m_nAutosaveCommand <= 0) return 0;
    if (++m_nAutoSaveCommands < settings.m_nAutosaveCommand) return 0;
    return WriteAutoSaveCopy();
}

int CModelerDoc::AutoSaveOnTimer()
{
    const CSystemSettings& settings = g_cSystemSettings;
    if (m_bAutoSaving || !(settings.m_nAutosaveValid & kTimeTrigger) || settings.m_nAutosaveTime <= 0) return 0;
    m_nAutoSaveSeconds += kTimerSeconds;
    if (m_nAutoSaveSeconds / 60 < settings.m_nAutosaveTime) return 0;
    return WriteAutoSaveCopy();
}

CString CModelerDoc::GetAutoSavePath(const CString& folder) const
{
    CString name = m_strTitle;
    const std::size_t dot = name.find_last_of('.');
    const std::size_t separator = name.find_last_of("/\\");
    if (dot != CString::npos && (separator == CString::npos || dot > separator)) name = name.Left(int(dot));
    return WithSeparator(folder) + name + kAutoSaveExtension;
}

CString CModelerDoc::ReserveAutoSavePath(const CString& folder)
{
    const CString wanted = GetAutoSavePath(folder);
    if (m_strAutoSaveWanted == wanted && !m_strAutoSavePath.IsEmpty()) return m_strAutoSavePath;
    // Another open document of the same title keeps its copy, and a copy an earlier session left stays
    // for its recovery: this one takes a numbered name.
    const auto taken = [this](const CString& path) {
        if (GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        CDocTemplate* documentTemplate = GetDocTemplate();
        if (!documentTemplate) return false;
        for (POSITION position = documentTemplate->GetFirstDocPosition(); position;) {
            const auto* other = dynamic_cast<const CModelerDoc*>(documentTemplate->GetNextDoc(position));
            if (other && other != this && other->m_strAutoSavePath == path) return true;
        }
        return false;
    };
    CString path = wanted;
    const CString stem = wanted.Left(int(wanted.size() - CString(kAutoSaveExtension).size()));
    for (int number = 2; taken(path); ++number) path = FormatString("%s(%d)%s", stem.c_str(), number, kAutoSaveExtension);
    m_strAutoSaveWanted = wanted;
    m_strAutoSavePath = path;
    return path;
}

int CModelerDoc::WriteAutoSaveCopy()
{
    m_nAutoSaveSeconds = m_nAutoSaveCommands = 0;
    if (g_cSystemSettings.m_nAutosaveValid == 0 || m_bAutoSaving) return 0;
    m_bAutoSaving = 1;
    if (g_cSystemSettings.m_nAutosaveRequest &&
        AfxMessageBox("自動記録を実行しますか？", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) {
        m_bAutoSaving = 0;
        return 0;
    }
    const CString folder = AutoSaveFolder();
    DWORD attributes = GetFileAttributes(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        mkdir(folder.c_str(), 0777);
        attributes = GetFileAttributes(folder.c_str());
    }
    const char* problem = nullptr;
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        problem = "自動記録先のフォルダ [ %s ] がありません。\n記録先のフォルダを確認してください。";
    else if (attributes & FILE_ATTRIBUTE_READONLY)
        problem = "自動記録先のフォルダ [ %s ] に書き込み権限がありません。\n記録先のフォルダを確認してください。";
    if (problem) {
        AfxMessageBox(FormatString(problem, Shown(folder).c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
        m_bAutoSaving = 0;
        return 0;
    }
    // The copy leaves the document as it was: still modified, under its own path.
    const BOOL modified = IsModified();
    OnSaveDocument(ReserveAutoSavePath(folder).c_str());
    SetModifiedFlag(modified);
    m_bAutoSaving = 0;
    return 1;
}
