#include "Command.h"

#include "Formcore.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "Resources.h"

namespace {

enum Status : short { kDone = 0, kNothing = 1, kCommandError = 2, kInterpreterError = 3 };

constexpr const char* kFatalFailure = "致命的障害が発生しました。終了してください。";
constexpr const char* kInterpreterDetail = "指定したパラメータ解析を正常に行えません";

// Without a loader there is no interpreter to run the text: the same as a fatal interpreter failure.
ioCiStat* RunKitText(const char* text)
{
    return g_pcFormcore ? g_pcFormcore->ioInputObject(text) : nullptr;
}

}  // namespace

int CCommand::InputCommand(const CString& text)
{
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    ioCiStat* status = RunKitText(text.c_str());
    if (!status) {
        static bool s_bFatalShown = false;
        if (!s_bFatalShown) {
            s_bFatalShown = true;
            AfxMessageBox(kFatalFailure, MB_OK, 0);
        }
        return 0;
    }
    // The result is this command's own: a command that shows nothing must not report the one before.
    m_nExecuteError = 0;
    switch (status->status) {
    case kDone: ProcessOK(status); break;
    case kNothing: break;
    case kCommandError: ProcessCError(status); break;
    case kInterpreterError: ProcessIError(status); break;
    default: ErrorMessage(IDS_UNDEFINED_ERROR, nullptr); break;
    }
    return m_nExecuteError == 0 ? 1 : 0;
}

void CCommand::ClearStack()
{
    RunKitText(";!");
}

int CCommand::LoadStringA(CString& text, unsigned id)
{
    // Formcore's set is searched first; a load that misses it falls through to the program's resources.
    const CString previous = AfxGetResourceHandle();
    AfxSetResourceHandle(kFormcoreResourceSet);
    const BOOL found = AfxLoadString(id, text);
    AfxSetResourceHandle(previous.c_str());
    return found;
}

void CCommand::ErrorMessage(unsigned id, const char* detail)
{
    CString message;
    LoadStringA(message, id);
    if (detail) message = FormatString("%s : [ %s ]", message.c_str(), detail);
    MessageBeep(1);
    AfxMessageBox(message.c_str(), MB_OK, 0);
    m_nExecuteError = 1;
}

void CCommand::ProcessOK(ioCiStat* status)
{
    if (status->wait == -1) RunKitText(";");
}

void CCommand::ProcessCError(ioCiStat* status)
{
    m_nErrorCode = status->code;
    if (m_nErrorEnable) {
        m_nExecuteError = 1;
        return;
    }
    const KitErrorReport report = KitErrorReportFor(KitErrorNumber(m_nErrorCode));
    if (report.silent) {
        // Nothing is shown, yet the command did fail.
        m_nExecuteError = 1;
        return;
    }
    if (report.clearStack) ClearStack();
    ErrorMessage(report.messageId, report.detail);
}

void CCommand::ProcessIError(ioCiStat* status)
{
    ClearStack();
    ErrorMessage(IDS_INTERPRETER_ERROR, kInterpreterDetail);
}
