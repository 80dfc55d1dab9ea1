// What the settings tests share: a fresh folder for each test, a click on a tab, the owning command of an environment
// editor that logs what the editor asks of it, and a host window that counts the repaints its pages or
// panels ask for.
#pragma once

#include "ColorDialog.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "LwRender/settings/RenderPreviewHost.h"
#include "Resources.h"
#include "TabCtrl.h"
#include "commands/StoneCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Clicks the tab of the page's tab control as the user does.
inline void ClickTabOf(CDialog& page, int index, int tabsId = 6000)
{
    auto* tabs = dynamic_cast<CTabCtrl*>(page.GetDlgItem(tabsId));
    ASSERT_NE(tabs, nullptr);
    CRect rect;
    ASSERT_TRUE(tabs->GetItemRect(index, &rect));
    POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    tabs->ClientToScreen(&at);
    page.ScreenToClient(&at);
    CDialogDriver(page).Mouse(WM_LBUTTONDOWN, at);
}

// An empty folder named after the prefix, the process and the running test.
inline std::filesystem::path FreshTestFolder(const char* prefix)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A 24-bit picture painted pixel by pixel, written as a BMP file.
inline void WritePicture(const std::filesystem::path& path, int width, int height,
                         const std::function<COLORREF(int, int)>& paint)
{
    std::vector<BYTE> bits(DibStride(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* p = &bits[std::size_t(height - 1 - y) * DibStride(width) + std::size_t(x) * 3];
            const COLORREF c = paint(x, y);
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    CImageBitmap picture;
    ASSERT_TRUE(picture.SetDib(width, height, bits));
    ASSERT_TRUE(picture.SaveBmp(path.string().c_str()));
}

// The next colour dialog answered with OK on the colour of the three channel texts.
inline void AnswerColour(CDialogResponder& responder, std::string red, std::string green, std::string blue)
{
    responder.Then(IDD_CHOOSE_COLOR, [red, green, blue](CDialogDriver& dialog) {
        dialog.Type(IDC_COLOR_RED, red.c_str());
        dialog.Type(IDC_COLOR_GREEN, green.c_str());
        dialog.Type(IDC_COLOR_BLUE, blue.c_str());
        dialog.Click(IDOK);
    });
}

class EnvironmentCommand : public CStoneCommand {
public:
    EnvironmentCommand() : CStoneCommand(37003) {}

    CRenderEnvironment environment, backgroundPreview, foregroundPreview;
    CRenderEnvironment_Background background;
    CRenderEnvironment_Foreground foreground;
    std::vector<std::string> log;

    CRenderEnvironment* GetEditedEnvironment() override { return &environment; }
    CRenderEnvironment_Background* GetEditedBackground() override { return &background; }
    CRenderEnvironment_Foreground* GetEditedForeground() override { return &foreground; }
    CRenderEnvironment* GetBackgroundPreviewEnvironment() override { return &backgroundPreview; }
    CRenderEnvironment* GetForegroundPreviewEnvironment() override { return &foregroundPreview; }
    void ApplyBackground() override { log.push_back("ApplyBackground"); }
    void ApplyForeground() override { log.push_back("ApplyForeground"); }
    void Apply() override { log.push_back("Apply"); }
    void HideGuides() override { log.push_back("HideGuides"); }
    void OnHolderClosed() override
    {
        log.push_back("OnHolderClosed");
        m_pHolder = nullptr;
    }
};

// A window with a page's place (6002) and a sheet's tabs (6000).
constexpr UINT kHostTemplate = 60403;
inline const AfxDialogControl kHostControls[] = {
    {6002, "STATIC", "", WS_VISIBLE, 4, 4, 200, 100},
    {6000, "STATIC", "", WS_VISIBLE, 4, 4, 290, 140},
    {2, "BUTTON", "Cancel", WS_VISIBLE, 4, 150, 40, 14},
};
inline const AfxDialogTemplate kHost = {kHostTemplate, "Host", WS_POPUP | WS_CAPTION, 0, 0, 300, 170, nullptr, 9,
                                        kHostControls};
inline const AfxResourceRegistration s_host("KORVEN", kHost);

class CountingHost : public CDialog, public CRenderPreviewHost {
public:
    CountingHost() : CDialog(kHostTemplate) {}
    int repaints = 0;
    void RepaintPreview(BOOL changed) override { repaints += changed ? 1 : 0; }
};

// Makes the window (a page or a panel of the command) inside the host's control of the id, runs the
// answer on it and destroys it.
template <class Window, class Command>
void RunInHost(CDialogResponder& responder, Command& command, Window& window, int placeId,
               const std::function<void(CDialogDriver&, CountingHost&)>& answer)
{
    CountingHost host;
    responder.Then(kHostTemplate, [&](CDialogDriver& d) {
        window.m_pOwner = &command;
        ASSERT_TRUE(window.Create(host.GetDlgItem(placeId)));
        window.ShowWindow(SW_SHOW);
        CDialogDriver driver(window);
        answer(driver, host);
        window.DestroyWindow();
        d.Click(IDCANCEL);
    });
    host.DoModal();
}
