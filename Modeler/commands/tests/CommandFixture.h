// A started program with its 3D document and view, and recording commands registered under ids that
// have table rows but no class of their own: 30030 and 30031 (main), 57602 and 57648 (transparent).
#pragma once

#include "framework/CommandFactory.h"
#include "shell/CValueInputWnd.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "DocumentFixture.h"
#include "framework/ModelCommand.h"
#include "shell/ModelerView.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManagerEx.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

constexpr int kMainA = ID_FILE_OPERATION_1;
constexpr int kMainB = ID_FILE_OPERATION_2;
constexpr int kTransparentA = ID_FILE_CLOSE;
constexpr int kTransparentB = ID_WINDOW_NEW;

// What the recording commands heard, program-wide, in order.
struct CommandLog {
    std::vector<std::string> lines;
    void Add(int id, const std::string& what) { lines.push_back(std::to_string(id) + " " + what); }
};
inline CommandLog g_commandLog;

class RecordingCommand : public CModelCommand {
public:
    explicit RecordingCommand(int id) : CModelCommand(id) { g_commandLog.Add(id, "created"); }
    ~RecordingCommand() override { g_commandLog.Add(m_nID, "deleted"); }

    int HandleEvent(CModelerView* view, unsigned code, long a, long b, long c) override
    {
        g_commandLog.Add(m_nID, "event " + std::to_string(code));
        if (code == kEndCode) {
            // Ends itself (a 0) or starts command a, as a dialog's loop would, then goes on in its own body.
            if (a == 0) CCommandManager::EndCommand();
            else CCommandManager::Execute(UINT(a));
            g_commandLog.Add(m_nID, "handler returns");
            return 1;
        }
        if (code == kThrowCode) {
            if (a == 1) throw new CMemoryException;
            throw new CArchiveException(CArchiveException::genericException);
        }
        return CModelCommand::HandleEvent(view, code, a, b, c);
    }
    void DrawFeedback(CModelerView*, int show) override { g_commandLog.Add(m_nID, "feedback " + std::to_string(show)); }
    void EnableSheet(int enable, int) override { g_commandLog.Add(m_nID, "sheet " + std::to_string(enable)); }
    void SetRestarted(int flag) override { g_commandLog.Add(m_nID, "restarted " + std::to_string(flag)); }
    int GetContextMenuRow() override { return m_nRow; }
    int HasInput() override { return m_bInput; }

    static constexpr unsigned kThrowCode = 0x1500;
    static constexpr unsigned kEndCode = 0x1501;
    int m_nRow = -1;
    int m_bInput = 0;   // whether the user has given the command a pick
};

// The program-wide settings the commands read that a test may change: each test puts them back as it found them,
// or the tests after it run with its unit, precisions or window selection.
struct ProgramSettings {
    int unit = 0;
    int lengthPrecision = 0;
    int anglePrecision = 0;
    int windowSelection = 0;

    static ProgramSettings Now()
    {
        return {g_cSystemSettings.m_nUnitType, g_cSystemSettings.m_nLengthPrecision,
                g_cSystemSettings.m_nAnglePrecision, CModelCommand::GetProgramPickOption()};
    }
    bool operator==(const ProgramSettings&) const = default;
};

class CommandFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_settings = ProgramSettings::Now();
        for (int id : {kMainA, kMainB, kTransparentA, kTransparentB, 57643, 32721})
            m_previous[id] = RegisterCommandClass(id, &CreateCommandOf<RecordingCommand>);
        g_commandLog.lines.clear();
    }

    void TearDown() override
    {
        CCommandManager::DeleteAll();
        for (const auto& [id, creator] : m_previous) RegisterCommandClass(id, creator);
        EXPECT_TRUE(ProgramSettings::Now() == m_settings) << "the test left a program-wide setting changed";
        DocumentFixture::TearDown();
    }

    // Text typed into the keyboard value window (the first character, typed in the view, opens it), then its
    // entry handed to the command.
    int TypeInValueWindow(CModelCommand& command, const std::string& text)
    {
        for (const char c : text) {
            const UINT ch = UINT((unsigned char)c);
            if (CWnd* box = g_wndValueInput.IsOpen() ? g_wndValueInput.GetDlgItem(CValueEntryWnd::kEntryBox) : nullptr)
                box->SendMessage(WM_CHAR, ch, 1);
            else
                g_wndValueInput.OnKeyChar(ch, 1, 0);
        }
        return command.HandleEvent(m_view, kEventParamInput, 0, 0, 0);
    }

    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> lines;
        lines.swap(g_commandLog.lines);
        return lines;
    }

    // The message boxes recorded so far, the beeps left out.
    std::vector<RecordedMessage> Boxes() const
    {
        std::vector<RecordedMessage> boxes;
        for (const RecordedMessage& m : m_messages.Messages())
            if (!m.beep) boxes.push_back(m);
        return boxes;
    }

    // The view's picture once the posted repaints are done.
    static std::vector<COLORREF> Grab(CModelerView* view, int& width, int& height)
    {
        for (int i = 0; i < 5; ++i) {
            AfxDeliverPostedMessages();
            AfxPumpMessage();
        }
        return AfxGrabWindowPixels(view->m_hWnd, &width, &height);
    }

    // How many of the points on the segment between two window points have a pixel within one of them
    // that differs between two grabs of the same size (points outside the window left out).
    static int ChangedAlong(const std::vector<COLORREF>& before, const std::vector<COLORREF>& after, int width,
                            int height, const CPoint& from, const CPoint& to)
    {
        const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        int changed = 0;
        for (int i = 0; i <= steps; ++i) {
            const int x = from.x + (steps ? (to.x - from.x) * i / steps : 0);
            const int y = from.y + (steps ? (to.y - from.y) * i / steps : 0);
            bool differs = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (x + dx < 0 || y + dy < 0 || x + dx >= width || y + dy >= height) continue;
                    const std::size_t at = std::size_t(y + dy) * std::size_t(width) + std::size_t(x + dx);
                    differs = differs || before[at] != after[at];
                }
            changed += differs;
        }
        return changed;
    }

    // The view looks at the target from the south at the elevation (degrees), fitted to the model and
    // drawn, so that its pixels and model points match.
    void LookAt(const CCoord& target, double elevation)
    {
        CCamera camera = m_view->GetCamera();
        camera.SetTarget(target);
        camera.SetOrbit(-90, elevation, camera.GetDistance());
        camera.UpdateEye();
        m_view->SetCamera(camera);
        ASSERT_TRUE(m_view->FitToModel());
        m_view->Redraw();
    }

    // The beeps among the messages recorded so far.
    std::size_t Beeps() const
    {
        std::size_t beeps = 0;
        for (const RecordedMessage& m : m_messages.Messages()) beeps += m.beep ? 1 : 0;
        return beeps;
    }

    std::map<int, CommandCreator> m_previous;
    ProgramSettings m_settings;
};
