// The scripted responder of modal runs. A test (or a batch run) installs one; every modal run that
// starts while it exists -- nested runs included -- takes the next answer in the order the answers
// were given, after the dialog's OnInitDialog. An answer drives the dialog by control id as a user
// would (typing, clicking, choosing, keys and mouse presses) and must end it:
//
//   CDialogResponder responder;
//   responder.Then(1047, [](CDialogDriver& d) {
//       EXPECT_EQ(d.Text(4101), "10.00");
//       d.Type(4101, "12.5");
//       d.Click(IDOK);
//   });
//   int result = dialog.DoModalWith(...);
//
// A run for which no answer is left, an answer for another dialog, or an answer that leaves its
// dialog open ends the process with a message on the error output: a test fails instead of blocking.
//
// A program another test starts answers its runs from KIRAVEL_TEST_ANSWERS when no responder of
// its own is installed: "runId:buttonId" entries separated by commas, each run answered by a click
// on the button ("130:1" presses OK in the run of dialog 130).
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "WinMessages.h"

#include <deque>
#include <functional>
#include <vector>

class CDialog;
class CWnd;

class CDialogDriver {
public:
    explicit CDialogDriver(CDialog& dialog) : m_dialog(dialog) {}

    CDialog& Dialog() { return m_dialog; }
    UINT RunId() const;
    CString Caption() const;

    // What the controls show.
    CString Text(int nID) const;
    BOOL IsEnabled(int nID) const;
    BOOL IsVisible(int nID) const;
    int Check(int nID) const;
    // The id of the control that has the keyboard focus in the dialog, 0 when none has.
    int FocusId() const;

    // The user's actions. Type replaces the text of an edit or a combo box's edit as typing does
    // (one change); TypeChars types character by character at the caret. Click presses a button
    // (nothing when it is disabled or hidden). Choose picks a combo box's or list's row.
    void Type(int nID, const char* text);
    void TypeChars(int nID, const char* text);
    void Click(int nID);
    void Choose(int nID, int index);
    // Drags a trackbar's thumb to the position and lets it go; presses an up-down control's up arrow
    // (steps > 0) or down arrow that many times.
    void Slide(int nID, int position);
    void Spin(int nID, int steps);
    // A key pressed and released in the control with the focus (the dialog when none has it; an open
    // drop-down list while one is open): a virtual key, with the character it types for letters and digits.
    void Key(UINT virtualKey);
    // A mouse message (WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEMOVE with the left button held, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK ...) at a point of the
    // dialog's client area, delivered to the window under it.
    void Mouse(UINT message, POINT at);
    // The same on another window (the owner the run disabled, say), at a point of its client area:
    // handed to its top-level window as the window system hands a click, Qt finding the window
    // under the point.
    void MouseOn(CWnd& window, UINT message, POINT at);
    // Lets the messages that wait run, as the dialog's loop would between the user's actions.
    void Pump();
    void End(int result);

private:
    CWnd* Item(int nID) const;
    CDialog& m_dialog;
};

// The user's pick of a combo box's or list's row, for a control outside a dialog run too (a toolbar's box).
void AfxUserChoose(CWnd& control, int index);
// A mouse message at a point of a list's or a tree's rows (the coordinates GetItemRect answers), in the
// view the list shows (icons or report), as the window system delivers it with the pointer moved there;
// WM_LBUTTONDBLCLK is the whole double click.
void AfxUserMouseOnRows(CWnd& list, UINT message, POINT at);
// A mouse message at a point of any window's client area with the pointer moved there, handed to its
// top-level window as the window system hands it, Qt finding the window under the point.
void AfxUserMouse(CWnd& window, UINT message, POINT at);
// The user's drag of the row under the point: the left button pressed there, moved well past the drag distance
// and let go.
void AfxUserDragRow(CWnd& list, POINT from);

class CDialogResponder {
public:
    using Answer = std::function<void(CDialogDriver&)>;

    CDialogResponder();
    ~CDialogResponder();
    CDialogResponder(const CDialogResponder&) = delete;
    CDialogResponder& operator=(const CDialogResponder&) = delete;

    // Queues the answer of the next run, which must be of the dialog runId.
    CDialogResponder& Then(UINT runId, Answer answer);
    // The ids of the runs answered so far, in order.
    const std::vector<UINT>& Runs() const { return m_runs; }
    // Answers not yet used.
    int Pending() const { return int(m_answers.size()); }

    // The responder that answers the next run (the one KIRAVEL_TEST_ANSWERS gives when none is
    // installed), or null.
    static CDialogResponder* Current();

    // The layer's call for each modal run.
    void AnswerRun(CDialog& dialog);

private:
    struct Entry {
        UINT runId;
        Answer answer;
    };
    std::deque<Entry> m_answers;
    std::vector<UINT> m_runs;
    CDialogResponder* m_previous = nullptr;
};
