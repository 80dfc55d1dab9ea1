/*
 * Shows message boxes and beeps through Qt or hands them to a recorder. Each box passes through
 * ShowMessageBox, which asks CMessageRecorder::Current() first and opens a dialog when that gives
 * null. Both ways take the buttons and the default answer from ButtonsOf, so a recorded box offers
 * the same choices as a shown one. Recorders form a linked stack headed by g_pTopRecorder.
 */
#include "MessageService.h"

#include "Resources.h"
#include "WinApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace {

// The newest living recorder; the others follow through m_previous. The batch recorder is not in
// this chain.
CMessageRecorder* g_pTopRecorder = nullptr;

struct ButtonSet {
    int first;
    int second;
    int third;   // 0 when the set has fewer buttons
};

// The low four bits of type select the set. An unlisted value gets a single OK button.
ButtonSet ButtonsOf(UINT type)
{
    switch (type & 0x0F) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL, 0};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO, 0};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL, 0};
    default: return {IDOK, 0, 0};
    }
}

QMessageBox::StandardButton StandardButtonOf(int id)
{
    switch (id) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDRETRY: return QMessageBox::Retry;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// Fixed texts, so that the captions depend neither on Qt's translations nor on the locale.
const char* ButtonText(int id)
{
    switch (id) {
    case IDCANCEL: return "キャンセル";
    case IDRETRY: return "再試行";
    case IDYES: return "はい";
    case IDNO: return "いいえ";
    default: return "OK";
    }
}

// The icon is a number in bits 4 to 7, not a set of flags: 0x30 (warning) contains the bits of
// 0x10 and 0x20, so the masked value is compared whole.
QMessageBox::Icon IconOf(UINT type)
{
    switch (type & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString CaptionOf(const char* caption)
{
    if (caption && *caption) return QString::fromUtf8(caption);
    if (const CWinApp* app = AfxGetApp()) return QString::fromUtf8(app->m_pszAppName);
    return QCoreApplication::applicationName();
}

int ShowInteractive(const char* text, const char* caption, UINT type)
{
    // Without a graphical application no widget may be created: the text goes to stderr and the
    // caller gets the default answer.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", text);
        return DefaultMessageBoxAnswer(type);
    }
    QMessageBox box(IconOf(type), CaptionOf(caption), QString::fromUtf8(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const ButtonSet buttons = ButtonsOf(type);
    QMessageBox::StandardButtons standard;
    for (int id : {buttons.first, buttons.second, buttons.third})
        if (id != 0) standard |= StandardButtonOf(id);
    // The buttons must exist before box.button() can find them for the captions and the default
    // below.
    box.setStandardButtons(standard);
    for (int id : {buttons.first, buttons.second, buttons.third})
        if (id != 0) box.button(StandardButtonOf(id))->setText(QString::fromUtf8(ButtonText(id)));
    box.setDefaultButton(StandardButtonOf(DefaultMessageBoxAnswer(type)));
    box.exec();
    for (int id : {buttons.first, buttons.second, buttons.third})
        if (id != 0 && box.clickedButton() == box.button(StandardButtonOf(id))) return id;
    // Closed without a button: Cancel where the set has one, else the last button (OK or No).
    if (buttons.second == IDCANCEL || buttons.third == IDCANCEL) return IDCANCEL;
    return buttons.second != 0 ? buttons.second : buttons.first;
}

}  // namespace

// For type 0x0104 (MB_YESNO with MB_DEFBUTTON2) the set is {IDYES, IDNO, 0} and the answer IDNO;
// with 0x0004 it is IDYES. On a plain OK box MB_DEFBUTTON2 has no effect, as there is no second
// button.
int DefaultMessageBoxAnswer(UINT type)
{
    const ButtonSet buttons = ButtonsOf(type);
    return ((type & MB_DEFBUTTON2) && buttons.second != 0) ? buttons.second : buttons.first;
}

std::vector<CString> MessageBoxButtonTexts(UINT type)
{
    const ButtonSet buttons = ButtonsOf(type);
    std::vector<CString> texts;
    for (int id : {buttons.first, buttons.second, buttons.third})
        if (id != 0) texts.emplace_back(ButtonText(id));
    return texts;
}

int ShowMessageBox(const char* text, const char* caption, UINT type)
{
    if (!text) text = "";
    if (CMessageRecorder* recorder = CMessageRecorder::Current())
        return recorder->RecordBox(text, caption, type);
    return ShowInteractive(text, caption, type);
}

int AfxMessageBox(const char* text, UINT type, UINT /*helpId*/) { return ShowMessageBox(text, nullptr, type); }

int AfxMessageBox(UINT stringId, UINT type, UINT helpId)
{
    CString text;
    // The result can be ignored: an unknown id leaves text empty, and the box appears without
    // text.
    AfxLoadString(stringId, text);
    return AfxMessageBox(text.c_str(), type, helpId);
}

BOOL MessageBeep(UINT type)
{
    if (CMessageRecorder* recorder = CMessageRecorder::Current())
        recorder->RecordBeep(type);
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
    return TRUE;
}

CMessageRecorder::CMessageRecorder() : m_previous(g_pTopRecorder) { g_pTopRecorder = this; }

CMessageRecorder::~CMessageRecorder()
{
    // Walks the links rather than just resetting the top, so that recorders may be destroyed in
    // another order than the reverse of their making. The batch recorder is not in the chain, so
    // for it the loop changes nothing.
    for (CMessageRecorder** link = &g_pTopRecorder; *link; link = &(*link)->m_previous) {
        if (*link == this) {
            *link = m_previous;
            break;
        }
    }
}

CMessageRecorder* CMessageRecorder::Current()
{
    // A recorder made by hand takes precedence over the batch recorder, also in batch runs.
    if (g_pTopRecorder) return g_pTopRecorder;
    if (!std::getenv("KIRAVEL_BATCH")) return nullptr;
    // The ProcessWide constructor leaves g_pTopRecorder alone, so this recorder never hides one
    // made by hand.
    static CMessageRecorder s_batchRecorder{ProcessWide{}};
    return &s_batchRecorder;
}

std::vector<CString> CMessageRecorder::Texts() const
{
    std::vector<CString> texts;
    for (const RecordedMessage& message : m_messages)
        if (!message.beep) texts.push_back(message.text);
    return texts;
}

// The box is stored before the callback runs, so the callback finds it in Messages() too.
int CMessageRecorder::RecordBox(const char* text, const char* caption, UINT type)
{
    m_messages.push_back({false, CString(text), CString(caption), type, MessageBoxButtonTexts(type)});
    if (m_echo) std::fprintf(stderr, "message box (0x%X): %s\n", type, text);
    // The callback gets a copy, because it may raise further boxes or call Clear(), and either can
    // invalidate a reference into m_messages.
    if (m_whileShown) m_whileShown(RecordedMessage(m_messages.back()));
    // The queue is read after the callback, which can therefore still queue the answer to this
    // very box. A queued answer is returned as it is, without a check against the box's buttons.
    if (m_answers.empty()) return DefaultMessageBoxAnswer(type);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CMessageRecorder::RecordBeep(UINT type) { m_messages.push_back({true, {}, {}, type, {}}); }
