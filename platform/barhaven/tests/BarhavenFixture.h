// A frame of the toolbar library in a test: an application whose profile is a file of its own, an
// MDI frame with docking on every side, shown, and toolbars made from definition rows.
#pragma once

#include "BCGFrame.h"
#include "BCGToolBar.h"
#include "Resources.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace barhaven_test {

// Also the key of the frame's own entry in m_strings below.
constexpr UINT kFrameId = 760;

// Runs a nested event loop, so timers and posted events are handled while the caller waits.
inline void RunLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp("BarhavenTests") {}
};

// Rows made in the test: a title, visible or not, and buttons (0 a separator).
struct RowSpec {
    UINT id;
    const char* title;
    BOOL visible;
    std::vector<int> buttons;
};

// Each test gets its own folder and profile file. OpenFrame and CloseFrame are separate from the
// set-up so that a test can close the frame and open another on the same profile, as a restart
// would.
class BarhavenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        // mkdtemp writes the folder's name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/barhaven-XXXXXX";
        m_folder = mkdtemp(pattern);
        m_profile = (m_folder / "profile.ini").string();
        // Without a registry key the application keeps its profile in the file named next. The
        // application holds just a pointer into m_profile, so that string must stay unchanged
        // until TearDown clears the pointer.
        m_app.m_pszRegistryKey = nullptr;
        m_app.m_pszProfileName = m_profile.c_str();
        OpenFrame();
    }
    void TearDown() override
    {
        CloseFrame();
        m_app.m_pszProfileName = nullptr;
        // With an error code remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void OpenFrame()
    {
        m_frame = new CBCGMDIFrameWnd;
        ASSERT_TRUE(m_frame->LoadFrame(kFrameId));
        m_app.m_pMainWnd = m_frame;
        m_frame->EnableDocking(CBRS_ALIGN_ANY);
        m_frame->MoveWindow(0, 0, 900, 600);
        m_frame->ShowWindow(SW_SHOW);
    }
    void CloseFrame()
    {
        // The toolbars' windows lie in the frame, so the toolbars go first, while it still exists.
        m_toolBars.clear();
        if (m_app.m_pMainWnd) m_app.m_pMainWnd->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        // No event loop runs at this point, so objects given to deleteLater are deleted here by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A toolbar of the row, made in the frame and docked where its style says.
    CBCGToolBar* MakeToolBar(const RowSpec& spec)
    {
        // Each row is allocated on its own because the toolbar is given the address of its data,
        // which must not move when m_rows grows.
        auto& row = m_rows.emplace_back(std::make_unique<Row>());
        for (int id : spec.buttons) {
            TBBUTTON button{};
            button.idCommand = id;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = id == 0 ? TBSTYLE_SEP : TBSTYLE_BUTTON;
            row->buttons.push_back(button);
        }
        row->data.nID = spec.id;
        row->data.dwStyle = WS_CHILD | CBRS_TOOLTIPS | CBRS_TOP | (spec.visible ? WS_VISIBLE : 0);
        row->data.dwDockStyle = CBRS_ALIGN_ANY;
        row->data.bVisible = spec.visible;
        // The data starts zeroed and the last byte is left alone, so a title that is too long is
        // cut but still terminated.
        std::strncpy(row->data.szTitle, spec.title, sizeof(row->data.szTitle) - 1);
        row->data.nButtons = int(row->buttons.size());
        // Taken after the last push_back, since a growing vector would move the buttons.
        row->data.pButtons = row->buttons.data();
        auto& toolBar = m_toolBars.emplace_back(std::make_unique<CBCGToolBar>());
        toolBar->ConnectToolbarData(&row->data);
        EXPECT_EQ(toolBar->Create(m_frame, row->data.dwStyle, spec.id), 1);
        toolBar->SetButtons(row->data.pButtons, row->data.nButtons);
        toolBar->EnableDocking(CBRS_ALIGN_ANY);
        return toolBar.get();
    }

    CRect ScreenRect(CWnd* wnd)
    {
        CRect rect;
        wnd->GetWindowRect(&rect);
        return rect;
    }

    struct Row {
        tagToolbarData data{};
        std::vector<TBBUTTON> buttons;
    };

    std::filesystem::path m_folder;
    std::string m_profile;
    // Declared before m_app, so the strings are registered before the application is constructed
    // and outlast it.
    AfxStringTableRegistration m_strings{"BarhavenTests",
                                         {{kFrameId, "Bars"},
                                          {1001, "Open\nOpen a file"},
                                          {1002, "Save\nSave the file"},
                                          {1003, "Print\nPrint"},
                                          {1004, "Cut\nCut"}}};
    TestApp m_app;
    CBCGMDIFrameWnd* m_frame = nullptr;
    // Declared before m_toolBars and so destroyed after it: the toolbars' data stays valid as long
    // as they do.
    std::vector<std::unique_ptr<Row>> m_rows;
    std::vector<std::unique_ptr<CBCGToolBar>> m_toolBars;
};

}  // namespace barhaven_test
