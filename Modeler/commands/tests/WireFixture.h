// The wire commands under test: a command fixture whose document has a body on work frame 1, and a member that
// takes its clicks as free points from a queue and records the texts it sends.
#pragma once

#include "shell/CValueInputWnd.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "KitModel.h"
#include "PickQueue.h"
#include "shell/SystemSettings.h"
#include "WireCommand.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// What a command under test sent, and the text it sends in place of its own when set.
struct WireRecord {
    virtual ~WireRecord() = default;
    virtual void QueueElement(const CElementRef& pick) = 0;
    virtual void QueueClick(const CCoord& point) = 0;
    std::vector<std::string> sent;
    std::string replacement;
};

template <class Member>
class WireUnderTest : public QueuedPicks<Member>, public WireRecord {
public:
    explicit WireUnderTest(int id) : QueuedPicks<Member>(id) {}
    void QueueElement(const CElementRef& pick) override { this->elements.push_back(pick); }
    void QueueClick(const CCoord& point) override { this->clicks.push_back(point); }

    int SendCommandText(const CString& text, int update) override
    {
        sent.push_back(std::string(text));
        return Member::SendCommandText(replacement.empty() ? text : CString(replacement), update);
    }
};

class WireFixture : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;",
                                               1, 0));
        m_body = rbBCurrent();
        m_entryMode = g_cSystemSettings.m_nEntryMode;
        g_cSystemSettings.m_nEntryMode = 0;   // absolute entries
        g_cSystemSettings.SetUnit(0);         // typed in millimetres
    }

    void TearDown() override
    {
        CCommandManager::DeleteAll();
        for (const auto& [id, creator] : m_replaced) RegisterCommandClass(id, creator);
        g_wndValueInput.SetPrompt(0);
        if (g_wndValueInput.m_hWnd) g_wndValueInput.DestroyWindow();
        g_cSystemSettings.m_nEntryMode = m_entryMode;
        g_cSystemSettings.SetUnit(m_settings.unit);
        CommandFixture::TearDown();
    }

public:
    // The member under test started by the command manager under its id, as the menu starts it.
    template <class Member>
    CModelCommand& Run(int id)
    {
        const CommandCreator previous = RegisterCommandClass(id, &CreateCommandOf<WireUnderTest<Member>>);
        if (!m_replaced.count(id)) m_replaced[id] = previous;
        // An entry a case left in the value window does not reach the next command.
        if (g_wndValueInput.m_hWnd) g_wndValueInput.DestroyWindow();
        CCommandManager::Execute(UINT(id));
        CModelCommand* command = CCommandManager::GetCommand(0);
        EXPECT_NE(command, nullptr);
        return *command;
    }

    static WireRecord& Record(CModelCommand& command) { return dynamic_cast<WireRecord&>(command); }
    int Click(CModelCommand& command, double x, double y)
    {
        Record(command).QueueClick(CCoord(x, y, 0));
        return command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }
    int Enter(CModelCommand& command) { return command.HandleEvent(m_view, kEventEnter, 0, 0, 0); }
    int Close(CModelCommand& command) { return command.HandleEvent(m_view, kEventExecute, 0, 0, 0); }
    int Type(CModelCommand& command, const std::string& text) { return TypeInValueWindow(command, text); }
    int TypePoint(CModelCommand& command, double x, double y)
    {
        return Type(command, std::string(FormatString("%g,%g", x, y)));
    }
    int TypeLength(CModelCommand& command, double value)
    {
        return Type(command, std::string(FormatString("%g", value)));
    }

protected:
    // The summed length of the body's edges made after `before` edges, and how many there are.
    double EdgesAfter(int before, int& count) const
    {
        double length = 0.0;
        count = 0;
        for (int e = before + 1; e <= rbBEdgeNumber(m_body); ++e) {
            if (!rbEStatus(m_body, e)) continue;
            length += raELength(m_body, e);
            ++count;
        }
        return length;
    }


    CDialogResponder responder;
    int m_body = 0;
    int m_entryMode = 0;
    std::map<int, CommandCreator> m_replaced;
};
