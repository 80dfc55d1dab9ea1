/*
 * Launches the external drawing converters, waits for them and turns their exit codes into
 * messages for the user. The two short entry points look for the program beside the running one
 * and hand on to the variants that take a program path. Run reports a program that could not be
 * started, while its callers report one that ran and failed, so a failure brings up one message.
 */
#include "DrawingConverters.h"

#include "2D/ConverterFiles.h"
#include "DxfReader.h"
#include "MessageService.h"
#include "ProcessStart.h"
#include "WinApp.h"

#include <vector>

namespace {

const char* const kNotStarted = "変換プロセスの作成に失敗しました。";
const char* const kQdw2DxfFailed = "変換プロセスの実行中なんらかのエラーが発生しました。";

// Runs the converter under the wait cursor: the code it exited with (a crash counts as -1), or nothing
// after the message when it could not be started.
bool Run(const std::vector<CString>& arguments, int& code)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp) pApp->BeginWaitCursor();
    const AfxProcessEnd end = AfxRunProcess(arguments, code);
    if (pApp) pApp->EndWaitCursor();
    if (end == AfxProcessEnd::notStarted) {
        AfxMessageBox(kNotStarted, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The negative value lets RunDxf2QdwProgram tell a crash from an exit code.
    if (end == AfxProcessEnd::crashed) code = -1;
    return true;
}

}  // namespace

CString GetConverterPath(const char* name)
{
    const CString program = AfxGetModuleFileName();
    const size_t slash = program.rfind('/');
    // The slash is kept: "/opt/app/main" gives "/opt/app/" plus the name. Without a slash the bare
    // name is returned.
    return (slash == CString::npos ? CString() : CString(program.substr(0, slash + 1))) + name;
}

CString Dxf2QdwMessage(int code)
{
    static const char* const kWriteCauses[] = {
        "ファイル未定義", "不正パス", "オープンファイル数超過", "ファイルアクセス禁止", "不正ファイルハンドル使用",
        "作業中のカレントディレクトリの削除不可", "ディレクトリフル", "ファイルポインタ設定エラー", "ハードウェアエラー",
        "ファイルはロックされています", "ロック済み領域のロック要求", "diskFull", "endOfFile",
    };
    // Both codes also lie within 1 to 317, so this test has to come before the general read
    // failure.
    if (code == 8 || code == 286) return "対応していないバージョンのファイルです。";
    if (code >= 1 && code <= 317) return "DXFファイルの読み込みに失敗しました。";
    // Code 319 picks the first cause and 331 the thirteenth and last; 318 falls just short of the
    // table and counts as undefined.
    const char* cause = code >= 319 && code <= 331 ? kWriteCauses[code - 319] : "未定義エラー";
    return CString("QDWファイルの書き込みに失敗しました：") + cause;
}

BOOL RunQdw2DxfProgram(const CString& program, const char* source, const char* target)
{
    int code = 0;
    if (!Run({program, source, target}, code)) return FALSE;
    if (code == 0) return TRUE;
    AfxMessageBox(kQdw2DxfFailed, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL RunDxf2QdwProgram(const CString& program, const char* source, const char* target)
{
    int status = 0;
    if (!Run({program, source, target, "NoMsg"}, status)) return FALSE;
    if (status == 0) return TRUE;
    const int code = status < 0 ? 318 : Dxf2QdwCodeOfStatus(status);
    // A file past the bounds is named with them: the file itself is sound, only too large to read.
    const CString message =
        code == kDxf2QdwTooLarge ? FormatString("%s\n%s", source, DxfBoundsMessage().c_str()) : Dxf2QdwMessage(code);
    AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL RunQdw2Dxf(const char* source, const char* target)
{
    return RunQdw2DxfProgram(GetConverterPath("Qdw2Dxf"), source, target);
}

BOOL RunDxf2Qdw(const char* source, const char* target)
{
    return RunDxf2QdwProgram(GetConverterPath("Dxf2Qdw"), source, target);
}
