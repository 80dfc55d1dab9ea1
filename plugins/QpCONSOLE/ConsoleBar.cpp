/*
 * Keeps a bounded queue of log lines and rewrites the log control from it after each addition.
 * Enter in the input line arrives at OnOK, which sends the text to m_pTarget as m_nExecMessage.
 * The creator sets both members; until then typed text is cleared and dropped. On resizing, the
 * input line keeps its height and the log takes the rest.
 */
#include "ConsoleBar.h"

#include "Controls.h"
#include "Resources.h"

#include <algorithm>

namespace {

constexpr UINT kPanel = 7903;
constexpr int kLog = kConsoleLogId;
constexpr int kInput = kConsoleInputId;
constexpr int kMargin = 2;
constexpr int kInputHeight = 22;

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;

const AfxDialogControl kControls[] = {
    {kLog, "EDIT", "", kControl | WS_BORDER | ES_MULTILINE | ES_READONLY, 0, 0, 300, 60},
    {kInput, "EDIT", "", kControl | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 62, 300, 12},
};
const AfxDialogTemplate kTemplate = {kPanel, "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 76, "ＭＳ ゴシック", 9, kControls};
const AfxResourceRegistration s_template("QpCONSOLE", kTemplate);

}  // namespace

BEGIN_MESSAGE_MAP(CConsolePanel, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CConsolePanel::Create(CWnd* parent)
{
    AfxResourceSetScope scope("QpCONSOLE");
    return CDialog::Create(kPanel, parent);
}

void CConsolePanel::AddLine(const char* text)
{
    std::string line(text ? text : "");
    if (line.size() > kConsoleMaxLineLength) line.resize(kConsoleMaxLineLength);
    m_lines.push_back(std::move(line));
    while (m_lines.size() > kConsoleMaxLines) m_lines.pop_front();
    ShowLines();
}

void CConsolePanel::ShowLines()
{
    // Lines added before the window exists stay in m_lines and appear with the next AddLine.
    if (!m_hWnd) return;
    std::string text;
    for (const std::string& line : m_lines) text += line + "\r\n";
    auto* log = static_cast<CEdit*>(GetDlgItem(kLog));
    if (!log) return;
    log->SetWindowText(text.c_str());
    const int end = log->GetWindowTextLength();
    log->SetSel(end, end);
    log->SendMessage(EM_SCROLLCARET);
}

void CConsolePanel::OnOK()
{
    CWnd* input = GetDlgItem(kInput);
    if (!input) return;
    CString text;
    input->GetWindowText(text);
    // Cleared before sending, so the line is already empty while the target handles the text.
    input->SetWindowText("");
    if (text.IsEmpty() || !m_pTarget || !m_nExecMessage) return;
    // SendMessage returns only after handling, so the local text outlives the call; a receiver
    // must copy it to keep it.
    m_pTarget->SendMessage(m_nExecMessage, WPARAM(text.GetLength()), reinterpret_cast<LPARAM>(text.c_str()));
}

void CConsolePanel::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    CWnd* log = GetDlgItem(kLog);
    CWnd* input = GetDlgItem(kInput);
    if (!log || !input || cx <= 0 || cy <= 0) return;
    // For cy = 160 the log gets 160 - 22 - 6 = 132, and the input line runs from 136 to 158,
    // leaving the bottom margin.
    const int logHeight = std::max(0, cy - kInputHeight - 3 * kMargin);
    log->MoveWindow(kMargin, kMargin, std::max(0, cx - 2 * kMargin), logHeight);
    input->MoveWindow(kMargin, 2 * kMargin + logHeight, std::max(0, cx - 2 * kMargin), kInputHeight);
}
