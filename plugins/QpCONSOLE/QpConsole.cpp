// The console library: the console bar of the main frame, its log of the kernel texts run and its input line,
// and its menu (item 122 under its own popup).
#include "ConsoleBar.h"
#include "FrameWnd.h"
#include "MenuCaptions.h"
#include "Resources.h"
#include "WinMessages.h"

#include <fstream>
#include <memory>
#include <string>

#define QP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Kind = AfxMenuEntryKind;

constexpr AfxMenuEntry kMenu[] = {
    {Kind::popup, 0, KV_CAPTION_CONSOLE},
    {Kind::item, 122, "コンソール"},
    {Kind::end, 0, nullptr},
};
const AfxMenuResource kMenuResource = {144, kMenu};
const AfxResourceRegistration s_menu("QpCONSOLE", kMenuResource);

constexpr const char* kExecMessageName = "QpCONSOLE_Execute";

std::unique_ptr<CConsoleBar> s_bar;
CFrameWnd* s_frame = nullptr;
std::string s_logPath;

UINT ExecMessage()
{
    // Registered on the first call and then reused, so the panel and QpCONSOLE_GetExecMessage give
    // the same id.
    static const UINT s_message = RegisterWindowMessage(kExecMessageName);
    return s_message;
}

}  // namespace

QP_EXPORT int QpCONSOLE_Create(CWnd* frame, UINT id)
{
    auto* owner = dynamic_cast<CFrameWnd*>(frame);
    // Only one bar can exist: a second call fails, as does a window that is not a CFrameWnd.
    if (!owner || s_bar) return 0;
    auto bar = std::make_unique<CConsoleBar>();
    if (!bar->Create("コンソール", owner, CSize(600, 160), TRUE, id, WS_CHILD | CBRS_BOTTOM)) return 0;
    if (!bar->m_panel.Create(bar.get())) return 0;
    // The panel drops typed text until both the message and the target are set.
    bar->m_panel.m_nExecMessage = ExecMessage();
    bar->m_panel.m_pTarget = owner;
    bar->SetClientChild(&bar->m_panel);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    owner->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_BOTTOM);
    // The bar starts hidden; QpCONSOLE_Show brings it up.
    owner->ShowControlBar(bar.get(), FALSE, FALSE);
    s_frame = owner;
    // The globals are set last, so a failed step above leaves them null and the unique_ptr
    // destroys the partly built bar.
    s_bar = std::move(bar);
    return 1;
}

QP_EXPORT int QpCONSOLE_IsVisible()
{
    return s_bar && s_bar->m_hWnd && s_bar->IsVisible() ? 1 : 0;
}

QP_EXPORT int QpCONSOLE_Show(int show)
{
    if (!s_bar || !s_frame || !s_bar->m_hWnd) return 0;
    s_frame->ShowControlBar(s_bar.get(), show ? TRUE : FALSE, FALSE);
    // Lays the frame out again, so that its other contents take up or give back the bar's space.
    s_frame->RecalcLayout();
    return 1;
}

QP_EXPORT void QpCONSOLE_AddHistory(const char* text)
{
    // Text that arrives before the bar is created is dropped, not queued.
    if (s_bar) s_bar->m_panel.AddLine(text);
}

QP_EXPORT void QpCONSOLE_GetExecMessage(UINT* id)
{
    if (id) *id = ExecMessage();
}

QP_EXPORT void QpCONSOLE_SetLogFilePath(const char* path)
{
    s_logPath = path ? path : "";
}

QP_EXPORT void QpCONSOLE_OutputLog(const char* text)
{
    if (s_logPath.empty() || !text) return;
    // The file is opened for appending and closed again for each text, so nothing stays buffered
    // between calls.
    std::ofstream(s_logPath, std::ios::app) << text << '\n';
}
