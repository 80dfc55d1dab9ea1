/*
 * Opens the help file or the readme text through the desktop and ends the command straight after.
 * The help command works out its path from the active frame and the search order in HelpFilePath,
 * while the readme has a fixed name in the user data folder. Both then go through OpenAndReport,
 * which turns a failing result into text with ShellResultMessage.
 */
#include "HelpCommands.h"

#include "framework/CommandManager.h"
#include "Helper.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "ShellOpen.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr int kDraftingFrameKind = 1;

// Opens the file; a failure is told by its message.
void OpenAndReport(const CString& path)
{
    // Results follow the ShellExecute convention, where values above 32 mean success: 2 shows the
    // file-not-found text, 33 shows nothing.
    const int result = AfxShellOpenFile(path.c_str());
    if (result <= 32) AfxMessageBox(ShellResultMessage(result));
}

}  // namespace

const char* ShellResultMessage(int result)
{
    // Codes without a case of their own, such as 1 or 4, get the unknown-cause text.
    switch (result) {
    case 0: return "メモリまたはリソースが不足しています";
    case 2: return "指定されたファイルが見つかりませんでした";
    case 3: return "指定されたパスが見つかりませんでした";
    case 5: return "オペレーティングシステムが、指定されたファイルへのアクセスを拒否しました";
    case 8: return "操作を完了するのに十分なメモリがありません";
    case 11: return ".exe ファイルが無効です。Win32 の .exe ではないか、.exe イメージ内にエラーがあります";
    case 26: return "共有違反が発生しました";
    case 27: return "ファイル名の関連付けが不完全または無効です";
    case 28: return "要求がタイムアウトしたので、DDE トランザクションを完了できませんでした";
    case 29: return "DDE トランザクションが失敗しました";
    case 30: return "ほかの DDE トランザクションが現在処理中なので、DDE トランザクションを完了できませんでした";
    case 31: return "指定されたファイル拡張子に関連付けられたアプリケーションがありません";
    case 32: return "指定されたダイナミックリンクライブラリ（DLL）が見つかりませんでした";
    default: return "原因不明のエラーのためファイルをオープンできません";
    }
}

CString HelpFilePath(const CString& userFolder, const CString& programPath, bool drafting)
{
    const fs::path program(programPath.c_str());
    // The stem drops the folder and the extension, so a program "Tool.exe" looks for "Tool.CHM".
    const CString name = CString(drafting ? CString("KORDRAW") : CString(program.stem().string())) + ".CHM";
    const CString helpFolder = FindFileNoCase(userFolder.c_str(), "HELP");
    const CString inUserData = FindFileNoCase(helpFolder.c_str(), name.c_str());
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as missing and
    // the search moves on to the program's folder.
    if (fs::exists(inUserData.c_str(), error)) return inUserData;
    return FindFileNoCase(program.parent_path().c_str(), name.c_str());
}

CHelpCommand::CHelpCommand(int id) : CModelCommand(id) {}

// The index (36011) and the contents (57666, 57670) are pages of the one help file its handler shows.
int CHelpCommand::OnCommand()
{
    const CModelerAppServices* app = GetModelerAppServices();
    // Without application services the 3D program's own help is chosen.
    const bool drafting = app && app->GetActiveFrameKind() == kDraftingFrameKind;
    const CString path = HelpFilePath(g_cSystemSettings.m_strUserFolder, AfxGetModuleFileName(), drafting);
    ShowPrompt(0);
    OpenAndReport(path);
    CCommandManager::EndCommand();
    return 0;
}

CReadmeCommand::CReadmeCommand(int id) : CModelCommand(id) {}

int CReadmeCommand::OnCommand()
{
    OpenAndReport((fs::path(g_cSystemSettings.m_strUserFolder.c_str()) / "Korven.txt").string());
    CCommandManager::EndCommand();
    return 0;
}
