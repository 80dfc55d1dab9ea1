// The running program as a user drives it in the tests of its roads: the main frame of a started program
// with its first document, toolbar clicks, the view's picture as the screen shows it, and the kernel's
// shells to check what the user made.
#pragma once

#include "BCGToolBar.h"
#include "shell/ChildFrame.h"
#include "ColorDialog.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "DialogResponder.h"
#include "DocumentFixture.h"
#include "FileDialog.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"
#include "shell/MainFrame.h"
#include "PopupMenuChooser.h"
#include "ProgramRun.h"
#include "RecordingCmdUI.h"
#include "shell/SplashWnd.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManager3D.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <gtest/gtest.h>


inline constexpr UINT kPrimitivesBar = 39217;
inline constexpr UINT kDisplayBar = 39208;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Lets the waiting messages run, as the program's loop would between the user's actions.
inline void Pump()
{
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
}

// The picture of the view as the screen shows it, once the waiting messages (paints among them) have run.
inline Picture Grab(CWnd* view)
{
    Pump();
    Picture picture;
    picture.pixels = AfxGrabWindowPixels(view->m_hWnd, &picture.width, &picture.height);
    return picture;
}

inline bool IsStoneGrey(COLORREF colour, COLORREF background)
{
    return colour != background && GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour) &&
           GetRValue(colour) > 60;
}

// How many pixels of the square of the given half side around the middle satisfy the test.
template <class Test>
int CountInMiddle(const Picture& picture, int half, Test test)
{
    int count = 0;
    for (int y = picture.height / 2 - half; y <= picture.height / 2 + half; ++y)
        for (int x = picture.width / 2 - half; x <= picture.width / 2 + half; ++x) count += test(x, y) ? 1 : 0;
    return count;
}

// A shaded face fills the middle of the view: nearly every pixel there is grey and not the background.
inline void ExpectShadedStoneInTheMiddle(const Picture& picture, COLORREF background)
{
    ASSERT_GT(picture.width, 100);
    ASSERT_GT(picture.height, 100);
    constexpr int kHalf = 15;
    const int stone = CountInMiddle(picture, kHalf, [&](int x, int y) {
        return IsStoneGrey(picture.At(x, y), background);
    });
    EXPECT_GE(stone, (2 * kHalf + 1) * (2 * kHalf + 1) * 9 / 10);
}

// Types a block's base centre and its length, width and height into the fields of its panel.
inline void TypeBlock(CDialogDriver& d, const CCoord& centre, const CCoord& size)
{
    const std::pair<int, double> typed[] = {{4101, centre.x}, {4102, centre.y}, {4103, centre.z},
                                            {4104, size.x},   {4105, size.y},   {4106, size.z}};
    for (const auto& [id, value] : typed) d.Type(id, FormatString("%g", value).c_str());
}

// The colour dialog answered as the user picks the colour: its red, green and blue typed, then OK.
inline void ChooseColour(CDialogDriver& d, COLORREF colour)
{
    d.Type(IDC_COLOR_RED, FormatString("%d", int(GetRValue(colour))).c_str());
    d.Type(IDC_COLOR_GREEN, FormatString("%d", int(GetGValue(colour))).c_str());
    d.Type(IDC_COLOR_BLUE, FormatString("%d", int(GetBValue(colour))).c_str());
    d.Click(IDOK);
}

class StoneRoad : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        g_cSystemSettings.SetUnit(0);   // the user works in millimetres
        m_frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        // The start-up picture goes after a second; until then it takes the first key.
        if (CSplashWnd* splash = CSplashWnd::Current()) splash->SendMessage(WM_TIMER, 1);
        Pump();
    }
    void TearDown() override
    {
        CCommandManager::DeleteAll();
        g_cSystemSettings.SetUnit(m_savedUnit);
        DocumentFixture::TearDown();
    }

    // A click on the command's button of the main frame's toolbar: the button is shown and enabled by its
    // owner's route, and the owner gets the command message the button sends.
    void ClickToolbarButton(UINT barId, UINT commandId)
    {
        CBCGToolBar* bar = m_frame->GetToolbarManager3D()->GetToolBar(barId);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->GetOwner(), m_frame);
        ClickButtonOf(bar, commandId);
    }

    // A click on the command's button of a toolbar that is shown: the owner's route enables it and gets the
    // command message the button sends.
    void ClickButtonOf(CBCGToolBar* bar, UINT commandId)
    {
        SCOPED_TRACE(commandId);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->IsWindowVisible());
        bool found = false;
        for (int i = 0; i < bar->GetCount(); ++i) found = found || bar->GetButton(i)->m_nID == commandId;
        ASSERT_TRUE(found);
        CWnd* owner = bar->GetOwner();
        EXPECT_EQ(UpdateOf(owner, commandId).enabled, 1);
        owner->PostMessage(WM_COMMAND, commandId, 0);
        Pump();
    }

    // The block command started from its toolbar button, the block typed into the panel its context-menu
    // item opens, and the panel ended by confirm (OK clicked, Enter pressed).
    void TypeBlockIntoPanel(const CCoord& centre, const CCoord& size, void (*confirm)(CDialogDriver&))
    {
        ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
        CDialogResponder responder;
        responder.Then(1051, [&](CDialogDriver& d) {
            TypeBlock(d, centre, size);
            confirm(d);
        });
        m_frame->PostMessage(WM_COMMAND, ID_CONTEXT_PARAMETERS, 0);
        Pump();
        EXPECT_EQ(responder.Pending(), 0);
    }

    // A click of the left button on the pixel the model point shows at.
    void ClickOn(const CCoord& point)
    {
        const CPoint at = m_view->GetViewport()->ModelToScreen(point);
        SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y);
        ASSERT_TRUE(at.x > 0 && at.y > 0);
        const LPARAM where = MAKELPARAM(at.x, at.y);
        m_view->SendMessage(WM_MOUSEMOVE, 0, where);
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, where);
        m_view->SendMessage(WM_LBUTTONUP, 0, where);
        Pump();
    }

    // The wheel turned towards the user, notch by notch, until the model points show well inside the view.
    void ZoomOutUntilSeen(std::initializer_list<CCoord> points)
    {
        CRect client;
        m_view->GetClientRect(&client);
        const auto inside = [&](const CCoord& point) {
            const CPoint at = m_view->GetViewport()->ModelToScreen(point);
            return at.x > 20 && at.x < client.Width() - 20 && at.y > 20 && at.y < client.Height() - 20;
        };
        for (int notch = 0; notch < 40 && !std::all_of(points.begin(), points.end(), inside); ++notch)
            m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
        Pump();
    }

    // A right click on the middle of the view, which opens its context menu; the chooser takes the item. The items
    // the menu offered.
    std::vector<CPopupMenuChooser::ShownItem> ChooseFromContextMenu(UINT item)
    {
        CPopupMenuChooser chooser;
        chooser.Then(item);
        CRect client;
        m_view->GetClientRect(&client);
        const LPARAM where = MAKELPARAM(client.Width() / 2, client.Height() / 2);
        m_view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, where);
        m_view->SendMessage(WM_RBUTTONUP, 0, where);
        EXPECT_EQ(chooser.Pending(), 0) << "the context menu opened";
        EXPECT_TRUE(chooser.Missed().empty()) << "the item was offered enabled";
        Pump();
        return chooser.Shown();
    }

    // The document saved under the path, closed and opened again from its file, with its view.
    void SaveAndReopen(const std::string& path)
    {
        ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
        m_document->OnCloseDocument();
        Pump();
        m_document = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(path.c_str()));
        ASSERT_NE(m_document, nullptr);
        Pump();
        m_view = m_app->GetActiveModelerView();
        ASSERT_NE(m_view, nullptr);
    }

    // The command's message to the main frame, as its menu item sends it, and the messages it leaves run.
    void Command(UINT id)
    {
        m_frame->PostMessage(WM_COMMAND, id, 0);
        Pump();
    }

    // The document saved under the path through the save dialog, then given its project on the project
    // command's panel, the fields typed into it (control id, text).
    void SaveIntoProject(const std::string& path, const std::vector<std::pair<int, const char*>>& fields)
    {
        constexpr UINT kProjectPanelId = 1523;
        CDialogResponder responder;
        responder.Then(IDD_FILE_SAVE, [&path](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        Command(ID_FILE_SAVE);
        ASSERT_TRUE(std::filesystem::exists(path));
        responder.Then(kProjectPanelId, [&fields](CDialogDriver& d) {
            for (const auto& [id, text] : fields) d.Type(id, text);
            d.Click(IDOK);
        });
        Command(ID_FILE_PROJECT_INFO);
        EXPECT_EQ(responder.Pending(), 0);
    }

    // A key pressed in the view, and the messages it leaves run.
    void PressKey(UINT key)
    {
        m_view->SendMessage(WM_KEYDOWN, key, 0);
        Pump();
    }
    void PressEnter() { PressKey(VK_RETURN); }

    static std::vector<int> Shells(int body)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        std::vector<int> list(shells, shells + count);
        db_Free(shells);
        return list;
    }

    static double ShellVolume(int body, int shell)
    {
        std::array<double, 4> volume{};
        raShVolume(body, shell, 5, nullptr, volume.data());
        return volume[0];
    }

    // The shell's box in model coordinates: minimum x, y, z, maximum x, y, z.
    static std::array<double, 6> ShellBox(int body, int shell)
    {
        std::array<double, 6> box{};
        int count = 0;
        int* loops = rbShLoop(body, shell, &count);
        const ModelCoordinates model;
        for (int i = 0; i < count; ++i) {
            double face[6] = {};
            raLBoundBox(body, loops[i], face);
            for (int k = 0; k < 3; ++k) {
                box[k] = i == 0 ? face[k] : std::min(box[k], face[k]);
                box[k + 3] = i == 0 ? face[k + 3] : std::max(box[k + 3], face[k + 3]);
            }
        }
        db_Free(loops);
        return box;
    }

    static int ShellCount(int body)
    {
        int count = 0;
        db_Free(rbBShell(body, &count));
        return count;
    }

    // The volume of the model's only shell; 0 unless the model holds exactly one body with one shell.
    static double OnlyShellVolume(int model)
    {
        int bodies = 0;
        rbMBodyNumber(model, &bodies);
        if (bodies != 1) return 0;
        int count = 0;
        int* shells = rbBShell(1, &count);
        std::array<double, 4> volume{};
        if (count == 1) raShVolume(1, shells[0], 5, nullptr, volume.data());
        db_Free(shells);
        return volume[0];
    }

    CMainFrame* m_frame = nullptr;
    int m_savedUnit = 0;
};

