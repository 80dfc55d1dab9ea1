// Message boxes and beeps. Interactive runs show a message box with the Win32 button sets and default
// buttons; batch runs (KIRAVEL_BATCH set) and tests record each box and beep instead and answer from a
// script, so that a test can assert the exact text.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <deque>
#include <functional>
#include <vector>

// Button sets.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
// Icons.
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = 0x0040;
// The second button is the default one.
constexpr UINT MB_DEFBUTTON2 = 0x0100;

// Results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDRETRY = 4;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows text with the application name as caption; returns the ID* of the button pressed.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// The same with the text loaded by string id (AfxLoadString).
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = 0);
// A box with its own caption (the application name when caption is null or empty).
int ShowMessageBox(const char* text, const char* caption, UINT type);
BOOL MessageBeep(UINT type);

// The button a box of this type answers with when the user just confirms it.
int DefaultMessageBoxAnswer(UINT type);
// The captions of a box's buttons in order, in the program's language whatever the locale: OK, キャンセル,
// はい, いいえ, 再試行.
std::vector<CString> MessageBoxButtonTexts(UINT type);

struct RecordedMessage {
    bool beep = false;   // a beep has no text or caption
    CString text;
    CString caption;     // as passed: empty means the application name
    UINT type = 0;
    std::vector<CString> buttons;   // the captions of the buttons the box shows
};

// While one exists, boxes and beeps are recorded by the most recently made recorder and answered from
// its queue, the default button when the queue is empty. In batch runs without a recorder of their
// own the service records into a process-wide one (Current()).
class CMessageRecorder {
public:
    CMessageRecorder();
    ~CMessageRecorder();
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    // The recorder that takes the next box or beep, or null when boxes are shown.
    static CMessageRecorder* Current();

    // Answers for the next boxes, in order.
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    // Called with each box as it is shown, before it is answered: what the program shows behind it.
    void WhileShown(std::function<void(const RecordedMessage&)> look) { m_whileShown = std::move(look); }
    const std::vector<RecordedMessage>& Messages() const { return m_messages; }
    // The texts of the recorded boxes, in order (beeps left out).
    std::vector<CString> Texts() const;
    void Clear() { m_messages.clear(); }

    int RecordBox(const char* text, const char* caption, UINT type);
    void RecordBeep(UINT type);

private:
    struct ProcessWide {};
    explicit CMessageRecorder(ProcessWide) : m_echo(true) {}

    std::vector<RecordedMessage> m_messages;
    std::deque<int> m_answers;
    std::function<void(const RecordedMessage&)> m_whileShown;
    CMessageRecorder* m_previous = nullptr;
    bool m_echo = false;   // the batch recorder also writes the texts to stderr, the run's log
};
