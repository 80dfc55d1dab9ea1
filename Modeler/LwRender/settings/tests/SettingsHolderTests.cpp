// The holders' base: OK, Cancel and the close box each destroy the window once and tell the owning
// command once, in the order the commands rely on.
#include "DialogResponder.h"
#include "LwRender/settings/RenderSettingsHolder.h"
#include "Resources.h"
#include "commands/StoneCommand.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The template is registered below under this number, and both the holder's constructor and Create
// are given it.
constexpr UINT kHolderTemplate = 60402;
// The driver clicks by id, so the buttons carry 1 and 2, the values of IDOK and IDCANCEL.
const AfxDialogControl kHolderControls[] = {
    {6002, "STATIC", "", WS_VISIBLE, 5, 5, 100, 60},
    {1, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 70, 40, 14},
    {2, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 50, 70, 40, 14},
};
// WS_SYSMENU gives the window the system menu to which SC_CLOSE belongs, the command the third
// case sends.
const AfxDialogTemplate kHolder = {kHolderTemplate, "Holder", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 110, 90,
                                   nullptr, 9, kHolderControls};
const AfxResourceRegistration s_holder("KORVEN", kHolder);

using Log = std::vector<std::string>;

class LoggingCommand : public CStoneCommand {
public:
    LoggingCommand() : CStoneCommand(37003) {}
    Log log;
    void Apply() override { log.push_back("Apply"); }
    void HideGuides() override { log.push_back("HideGuides"); }
    void OnHolderClosed() override
    {
        // The window handle is read at the moment of the call, so the logged text itself shows
        // whether the window was destroyed before the command was told.
        log.push_back(std::string("OnHolderClosed ") + (m_pHolder->m_hWnd ? "window" : "no window"));
    }
};

TEST(SettingsHolderTest, EachEndAppliesOnlyOnOkAndTellsTheCommandOnceAfterTheWindowWent)
{
    ASSERT_TRUE(AfxWinInit());
    struct Case {
        const char* name;
        std::function<void(CRenderSettingsHolder&)> end;
        Log expected;
    };
    const Case cases[] = {
        {"OK", [](CRenderSettingsHolder& holder) { CDialogDriver(holder).Click(IDOK); },
         {"Apply", "HideGuides", "OnHolderClosed no window"}},
        {"Cancel", [](CRenderSettingsHolder& holder) { CDialogDriver(holder).Click(IDCANCEL); },
         {"HideGuides", "OnHolderClosed no window"}},
        {"the close box", [](CRenderSettingsHolder& holder) { holder.SendMessage(WM_SYSCOMMAND, SC_CLOSE); },
         {"HideGuides", "OnHolderClosed no window"}},
    };
    // Each case gets its own command and holder, so a log holds the calls of one ending only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggingCommand command;
        CRenderSettingsHolder holder(kHolderTemplate);
        // Both links are set before the window exists: the holder reaches the command through
        // m_pOwner, and the command's log entry reads m_pHolder.
        holder.m_pOwner = &command;
        command.m_pHolder = &holder;
        ASSERT_TRUE(holder.Create(kHolderTemplate, nullptr));
        holder.ShowWindow(SW_SHOW);
        c.end(holder);
        // Whole logs are compared, so a second call or another order fails as surely as a missing
        // call.
        EXPECT_EQ(command.log, c.expected);
        EXPECT_EQ(holder.m_hWnd, nullptr);
    }
}

}  // namespace
