// Input while modal runs go on: a real click on a window the run disabled reaches its top-level
// window as a cursor request (HTERROR with the button message) and nothing else; its keys go to the
// dialog's focus; other windows get nothing; the dialog keeps its input and the owner takes clicks
// again after the run.
#include "Dialog.h"
#include "DialogResponder.h"
#include "Resources.h"
#include "WinApp.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

constexpr UINT kQueryTemplate = 60011;
constexpr UINT kInnerTemplate = 60012;
const AfxDialogControl kQueryControls[] = {
    {4101, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 10, 10, 60, 12},
    {1, "BUTTON", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 30, 40, 14},
};
const AfxDialogTemplate kQuery = {kQueryTemplate, "Query", WS_POPUP | WS_CAPTION, 0, 0, 110, 50, nullptr, 9,
                                  kQueryControls};
const AfxDialogTemplate kInner = {kInnerTemplate, "Inner", WS_POPUP | WS_CAPTION, 0, 0, 110, 50, nullptr, 9,
                                  kQueryControls};
const AfxResourceRegistration s_query("KORVEN", kQuery);
const AfxResourceRegistration s_inner("KORVEN", kInner);

std::string NameOf(CWnd* wnd);

// Writes down the mouse, key and cursor-request messages it gets.
class InputWnd : public CWnd {
public:
    Log* log = nullptr;
    std::string name;
    // Where a cursor request of a disabled window's click is handed on (posted), if anywhere.
    CWnd* handTo = nullptr;

    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        if (nHitTest != HTERROR) return FALSE;
        log->push_back(name + " cursor " + NameOf(pWnd) + " " + std::to_string(message));
        if (handTo) handTo->PostMessage(message, 0, 0);
        return TRUE;
    }
    void Note(UINT message) { log->push_back(name + " " + std::to_string(message)); }
    void OnLButtonDown(UINT, CPoint) { Note(WM_LBUTTONDOWN); }
    void OnLButtonUp(UINT, CPoint) { Note(WM_LBUTTONUP); }
    void OnRButtonDown(UINT, CPoint) { Note(WM_RBUTTONDOWN); }
    void OnRButtonUp(UINT, CPoint) { Note(WM_RBUTTONUP); }
    void OnKeyDown(UINT, UINT, UINT) { Note(WM_KEYDOWN); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InputWnd, CWnd)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// Writes down the button messages handed to it and the cursor requests of its own clicks while a
// dialog of its own runs.
class QueryDialog : public CDialog {
public:
    QueryDialog(UINT templateId, CWnd* parent, Log& log, std::string name)
        : CDialog(templateId, parent), m_log(log), m_name(std::move(name))
    {
    }
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        if (nHitTest != HTERROR) return FALSE;
        m_log.push_back(m_name + " cursor " + NameOf(pWnd) + " " + std::to_string(message));
        return TRUE;
    }
    void Note(UINT message) { m_log.push_back(m_name + " " + std::to_string(message)); }
    void OnLButtonDown(UINT, CPoint) { Note(WM_LBUTTONDOWN); }
    void OnLButtonUp(UINT, CPoint) { Note(WM_LBUTTONUP); }
    void OnRButtonDown(UINT, CPoint) { Note(WM_RBUTTONDOWN); }
    void OnRButtonUp(UINT, CPoint) { Note(WM_RBUTTONUP); }

    DECLARE_MESSAGE_MAP()

private:
    Log& m_log;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(QueryDialog, CDialog)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

std::string NameOf(CWnd* wnd)
{
    if (auto* input = dynamic_cast<InputWnd*>(wnd)) return input->name;
    if (dynamic_cast<QueryDialog*>(wnd)) return "dialog";
    return "?";
}

QWidget* WidgetOf(CWnd& wnd) { return reinterpret_cast<QWidget*>(wnd.m_hWnd); }

// The middle of the window, in its top-level window's coordinates.
QPoint MiddleInTopLevel(CWnd& wnd)
{
    QWidget* widget = WidgetOf(wnd);
    return widget->mapTo(widget->window(), widget->rect().center());
}

QWindow* TopLevelWindowOf(CWnd& wnd) { return WidgetOf(wnd)->window()->windowHandle(); }

// How a test's click reaches a window: through the window system (Qt's platform input), or handed
// to the top-level window by the driver.
enum class Delivery { windowSystem, topLevel };

void Click(Delivery delivery, CDialogDriver& driver, CWnd& target, Qt::MouseButton button, bool twice = false)
{
    if (delivery == Delivery::windowSystem) {
        QTest::mouseEvent(twice ? QTest::MouseDClick : QTest::MouseClick, TopLevelWindowOf(target), button, {},
                          MiddleInTopLevel(target));
        return;
    }
    CRect client;
    target.GetClientRect(&client);
    const POINT middle{client.Width() / 2, client.Height() / 2};
    const UINT down = button == Qt::LeftButton ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        driver.MouseOn(target, down, middle);
        driver.MouseOn(target, down + 1, middle);
    }
}

class ModalInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        Make(frame, "frame", nullptr);
        Make(view, "view", &frame);
        Make(other, "other", nullptr);
        for (CWnd* top : {static_cast<CWnd*>(&frame), static_cast<CWnd*>(&other)}) top->ShowWindow(SW_SHOW);
        QCoreApplication::processEvents();
    }
    void Make(InputWnd& wnd, const char* name, CWnd* parent)
    {
        wnd.log = &log;
        wnd.name = name;
        const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, name, style, CRect(0, 0, 160, 120), parent, 0));
    }

    Log log;
    InputWnd frame;
    InputWnd view;
    InputWnd other;
    CDialogResponder responder;
};

TEST_F(ModalInputTest, AClickOnTheDisabledOwnerReachesItsFrameAsACursorRequestAndNothingElse)
{
    struct Case {
        Delivery delivery;
        Qt::MouseButton button;
        bool twice;
        Log expected;
    };
    const std::string l = std::to_string(WM_LBUTTONDOWN), lu = std::to_string(WM_LBUTTONUP),
                      r = std::to_string(WM_RBUTTONDOWN), ru = std::to_string(WM_RBUTTONUP);
    const Case cases[] = {
        {Delivery::windowSystem, Qt::LeftButton, false,
         {"frame cursor view " + l, "frame cursor view " + lu, "dialog " + l, "dialog " + lu}},
        {Delivery::topLevel, Qt::LeftButton, false,
         {"frame cursor view " + l, "frame cursor view " + lu, "dialog " + l, "dialog " + lu}},
        {Delivery::windowSystem, Qt::RightButton, false,
         {"frame cursor view " + r, "frame cursor view " + ru, "dialog " + r, "dialog " + ru}},
        // The second press of a double click is a press.
        {Delivery::windowSystem, Qt::LeftButton, true,
         {"frame cursor view " + l, "frame cursor view " + lu, "frame cursor view " + l, "frame cursor view " + lu,
          "dialog " + l, "dialog " + lu, "dialog " + l, "dialog " + lu}},
    };
    for (const Case& c : cases) {
        log.clear();
        QueryDialog dialog(kQueryTemplate, &frame, log, "dialog");
        frame.handTo = &dialog;
        responder.Then(kQueryTemplate, [&](CDialogDriver& d) {
            EXPECT_FALSE(frame.IsWindowEnabled());
            Click(c.delivery, d, view, c.button, c.twice);
            // Another window the run did not disable gets nothing; keys typed in the owner go to the
            // dialog's focus.
            Click(c.delivery, d, other, c.button);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(WidgetOf(view), &key);
            d.Pump();
            EXPECT_EQ(d.FocusId(), 4101);
            EXPECT_EQ(d.Text(4101), "a");
            // The dialog keeps its own input.
            d.Type(4101, "7");
            EXPECT_EQ(d.Text(4101), "7");
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        frame.handTo = nullptr;
        EXPECT_EQ(log, c.expected) << int(c.delivery) << " " << int(c.button) << " " << c.twice;
    }

    // After the run the owner is enabled and takes its clicks itself.
    log.clear();
    QTest::mouseClick(TopLevelWindowOf(view), Qt::LeftButton, {}, MiddleInTopLevel(view));
    EXPECT_EQ(log, (Log{"view " + l, "view " + lu}));
}

TEST_F(ModalInputTest, InANestedRunEachDisabledWindowGetsItsOwnRequests)
{
    QueryDialog outer(kQueryTemplate, &frame, log, "dialog");
    QueryDialog inner(kInnerTemplate, &outer, log, "inner");
    const std::string l = std::to_string(WM_LBUTTONDOWN), lu = std::to_string(WM_LBUTTONUP);
    responder
        .Then(kQueryTemplate,
              [&](CDialogDriver& d) {
                  EXPECT_EQ(inner.DoModal(), 2);
                  // Back in the outer run, the outer dialog takes its clicks itself.
                  log.clear();
                  QTest::mouseClick(TopLevelWindowOf(outer), Qt::LeftButton, {}, QPoint(5, 5));
                  EXPECT_EQ(log, (Log{"dialog " + l, "dialog " + lu}));
                  d.End(IDOK);
              })
        .Then(kInnerTemplate, [&](CDialogDriver& d) {
            log.clear();
            Click(Delivery::windowSystem, d, view, Qt::LeftButton);
            QTest::mouseClick(TopLevelWindowOf(outer), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(log, (Log{"frame cursor view " + l, "frame cursor view " + lu, "dialog cursor dialog " + l,
                                "dialog cursor dialog " + lu}));
            d.End(2);
        });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST_F(ModalInputTest, TheOwnerAloneIsDisabledAndItsChildrenComeOutAsTheRunFindsOrLeavesThem)
{
    InputWnd greyed;
    Make(greyed, "greyed", &frame);
    greyed.EnableWindow(FALSE);
    QueryDialog dialog(kQueryTemplate, &frame, log, "dialog");
    responder.Then(kQueryTemplate, [&](CDialogDriver& d) {
        EXPECT_FALSE(frame.IsWindowEnabled());
        EXPECT_TRUE(view.IsWindowEnabled()) << "a child keeps its own state and look, as under the window system";
        // A child enabled while the run holds its owner.
        greyed.EnableWindow(TRUE);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_TRUE(view.IsWindowEnabled());
    EXPECT_TRUE(greyed.IsWindowEnabled()) << "enabled once its owner is";
}

}  // namespace
