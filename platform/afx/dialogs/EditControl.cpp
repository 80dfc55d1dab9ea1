// Edits: single-line on QLineEdit, multi-line (ES_MULTILINE, CR LF line ends) on QPlainTextEdit.
// Positions, selections and the length limit count the text's CP932 bytes, as the system's rules do.
#include "ControlKinds.h"
#include "Cp932.h"
#include "Menu.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The QString index of a CP932 byte offset of the text, and back.
int IndexOfByte(const QString& text, int byteOffset)
{
    // Walks whole characters until the offset is reached. With a two-byte character followed by
    // 'b', offset 2 gives index 1; offset 1, inside the first character, also gives 1, since a
    // character is never split. An offset past the end is held to the text's length, and a
    // negative one gives 0.
    int bytes = 0;
    int index = 0;
    for (const Cp932Character& ch : Cp932Characters(text.toStdString())) {
        if (bytes >= byteOffset) break;
        bytes += ch.bytes;
        index += int(QString::fromStdString(ch.utf8).size());
    }
    return std::min<int>(index, int(text.size()));
}

int ByteOfIndex(const QString& text, int index)
{
    // Measures the text in front of the index: in the same example index 1 gives byte 2.
    return Cp932Length(CString(text.left(index).toStdString()));
}

// Answers the edit messages for one Qt widget. Exactly one of m_line and m_multi is set, and the
// methods branch on it. Changes that leave the widget's signals on (keys, characters,
// EM_REPLACESEL) come back through textChanged to UserChanged; text set by the program goes
// through SetTextSilently and bypasses it.
class EditProc : public AfxControlProc {
public:
    EditProc(QWidget* widget, DWORD style)
        : m_line(qobject_cast<QLineEdit*>(widget)), m_multi(qobject_cast<QPlainTextEdit*>(widget)), m_style(style)
    {
    }

    // A change the user made (or a character sent to the edit): kept within the limit, then told.
    void UserChanged(CWnd* wnd)
    {
        // Runs after the widget has already changed, so a refusal means putting the last accepted
        // text back. With a limit of 4, two two-byte characters fit; one more letter makes 5 bytes
        // and the whole change is undone, without an EN_CHANGE.
        const QString now = Text();
        if (m_limit > 0 && Cp932Length(CString(now.toStdString())) > m_limit) {
            // The keystroke is refused, as the platform's edit refuses it.
            SetTextSilently(m_accepted);
            return;
        }
        // Stored before the parent is told, since its handler may change the edit again and come
        // back here.
        m_accepted = now;
        AfxNotifyParent(wnd, EN_CHANGE);
    }

    bool Handle(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case WM_SETTEXT: {
            const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            // Written with signals blocked and without a limit check: the limit binds the user's
            // input, not the program's text.
            SetTextSilently(FromSystemText(text));
            // Read back from the widget, because what it holds can differ from the argument, for
            // example by the removed carriage returns. A later refusal restores exactly this text.
            m_accepted = Text();
            // A single-line edit tells of every write, also of an unchanged text; a multi-line one never.
            if (m_line && wnd) AfxNotifyParent(wnd, EN_CHANGE);
            result = TRUE;
            return true;
        }
        // Counts UTF-8 bytes without the terminator, with line ends as CR LF, so "a" and "b" on
        // two lines give 4. WM_GETTEXT copies from the same string, so the two agree; selection
        // positions count CP932 bytes instead.
        case WM_GETTEXTLENGTH: result = LRESULT(SystemText().size()); return true;
        case WM_GETTEXT:
            result = LRESULT(AfxCopyText(SystemText(), reinterpret_cast<char*>(lParam), std::size_t(wParam)));
            return true;
        // Zero switches the check in UserChanged off; EM_GETLIMITTEXT then reports 30000. Text
        // already present is not cut.
        case EM_LIMITTEXT: m_limit = int(wParam); return true;
        case EM_GETLIMITTEXT: result = m_limit > 0 ? m_limit : 30000; return true;
        case EM_SETSEL: SetSelection(int(wParam), int(lParam)); return true;
        case EM_GETSEL: {
            const auto [start, end] = Selection();
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(start);
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(end);
            // The packed result has 16 bits for each position: 3 and 7 give 0x00070003. Larger
            // positions come through whole only by the two pointers.
            result = LRESULT(MAKELPARAM(start, end));
            return true;
        }
        case EM_GETRECT:
            // The formatting rectangle in client coordinates: a multi-line edit's area inside its frame, less
            // its text margin and the last pixel row, on which a line counts as cut off; taken from the
            // geometry, which a hidden edit's viewport and scroll bars follow only once it is shown.
            if (!m_multi || !lParam) return false;
            {
                // With contents of 200 by 100 and a margin of 4, the adjusted QRect runs from 4, 4
                // to 195, 94. QRect's right and bottom are inclusive while RECT's are exclusive,
                // so adding 1 gives 4, 4, 196, 95.
                QRect area(QPoint(0, 0), m_multi->contentsRect().size());
                const int margin = int(std::ceil(m_multi->document()->documentMargin()));
                area.adjust(margin, margin, -margin, -margin - 1);
                *reinterpret_cast<RECT*>(lParam) = RECT{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
            }
            return true;
        case EM_SCROLLCARET:
            if (m_multi) m_multi->ensureCursorVisible();
            return true;
        case EM_REPLACESEL:
            // Replaces the selection, or inserts at the caret without one. Signals stay on, so the
            // limit applies and the parent gets EN_CHANGE as for typing.
            Insert(QString::fromUtf8(lParam ? reinterpret_cast<const char*>(lParam) : ""));
            return true;
        case EM_SETREADONLY:
            if (m_line) m_line->setReadOnly(wParam != 0);
            if (m_multi) m_multi->setReadOnly(wParam != 0);
            return true;
        case WM_CHAR: Character(BYTE(wParam)); return true;
        // Handled whatever the key is; one that Key does not know simply changes nothing.
        case WM_KEYDOWN: Key(UINT(wParam)); return true;
        case WM_SETFOCUS: AfxNotifyParent(wnd, EN_SETFOCUS); return true;
        case WM_KILLFOCUS: AfxNotifyParent(wnd, EN_KILLFOCUS); return true;
        default: return false;
        }
    }

    QLineEdit* m_line;
    QPlainTextEdit* m_multi;

private:
    QString Text() const { return m_line ? m_line->text() : m_multi->toPlainText(); }

    void SetTextSilently(const QString& text)
    {
        // The block keeps textChanged from reaching UserChanged, which would send EN_CHANGE and,
        // during a refusal, enter itself again. Each blocker restores the previous signal state at
        // the end of its scope.
        if (m_line) {
            const QSignalBlocker blocker(m_line);
            m_line->setText(text);
        } else {
            const QSignalBlocker blocker(m_multi);
            m_multi->setPlainText(text);
        }
    }

    // Multi-line edits hold their line ends as CR LF.
    QString FromSystemText(const char* text) const
    {
        QString value = QString::fromUtf8(text);
        // The widget holds bare LF, so "a\r\nb" is stored as "a\nb"; SystemText puts the CR back
        // on the way out.
        if (m_multi) value.remove(u'\r');
        return value;
    }
    std::string SystemText() const
    {
        QString value = Text();
        if (m_multi) value.replace(u"\n"_qs, u"\r\n"_qs);
        return value.toStdString();
    }

    std::pair<int, int> Selection() const
    {
        const QString text = Text();
        if (m_line) {
            // Needs its own branch because selectionStart is -1 without a selection; both ends are
            // then the caret.
            if (!m_line->hasSelectedText()) {
                const int caret = ByteOfIndex(text, m_line->cursorPosition());
                return {caret, caret};
            }
            const int start = m_line->selectionStart();
            return {ByteOfIndex(text, start), ByteOfIndex(text, start + int(m_line->selectedText().size()))};
        }
        const QTextCursor cursor = m_multi->textCursor();
        return {ByteOfIndex(text, cursor.selectionStart()), ByteOfIndex(text, cursor.selectionEnd())};
    }

    // Selects from the anchor to the caret (bytes); an anchor of -1 removes the selection, a caret
    // of -1 stands at the end.
    void SetSelection(int anchorByte, int caretByte)
    {
        // The pair 0, -1 selects everything. The anchor may lie behind the caret: the length
        // passed to setSelection is then negative and the caret ends up on the left.
        const QString text = Text();
        const int end = int(text.size());
        const int caret = caretByte < 0 ? end : IndexOfByte(text, caretByte);
        if (anchorByte < 0) {
            if (m_line) m_line->deselect();
            else {
                QTextCursor cursor = m_multi->textCursor();
                cursor.clearSelection();
                // textCursor returns a copy, so a changed position or selection shows only once it
                // is set back.
                m_multi->setTextCursor(cursor);
            }
            return;
        }
        const int anchor = IndexOfByte(text, anchorByte);
        if (m_line) {
            m_line->setSelection(anchor, caret - anchor);
        } else {
            QTextCursor cursor = m_multi->textCursor();
            cursor.setPosition(anchor);
            cursor.setPosition(caret, QTextCursor::KeepAnchor);
            m_multi->setTextCursor(cursor);
        }
    }

    void Insert(const QString& text)
    {
        if (m_line) m_line->insert(text);   // textChanged tells of it
        else m_multi->insertPlainText(text);
    }

    // A character byte sent to the edit: typed into it as the keyboard would.
    void Character(BYTE byte)
    {
        // Must come before every other test: the second byte of a pair can look like a plain
        // character. In 0x83 0x41 the trail byte would otherwise be typed as 'A'; together they
        // make one character.
        if (m_pendingLead) {
            const char pair[2] = {char(m_pendingLead), char(byte)};
            m_pendingLead = 0;
            Insert(QString::fromStdString(Utf8FromCp932(std::string_view(pair, 2))));
            return;
        }
        if (IsDBCSLeadByte(byte)) {
            m_pendingLead = byte;
            return;
        }
        if (byte == VK_BACK) {
            // With a selection, both calls delete that instead of the character before the caret.
            if (m_line) m_line->backspace();
            else m_multi->textCursor().deletePreviousChar();
            return;
        }
        if (byte == '\r' && m_multi) {
            Insert(u"\n"_qs);
            return;
        }
        // Has to precede the filter below, since the editing codes are themselves under 0x20. What
        // remains there is dropped, including a carriage return in a single-line edit.
        if (EditingCharacter(byte)) return;
        if (byte < 0x20) return;
        // A single byte may still need conversion: 0xB1 is a half-width katakana in CP932 and
        // takes several bytes in UTF-8.
        Insert(QString::fromStdString(Utf8FromCp932(std::string_view(reinterpret_cast<const char*>(&byte), 1))));
    }

    // The control characters of the keyboard's editing keys: Ctrl+A selects all, Ctrl+C, Ctrl+X and Ctrl+V
    // copy, cut and paste, Ctrl+Z undoes.
    bool EditingCharacter(BYTE byte)
    {
        // Takes the same action as a member function of each widget class and calls the one that
        // fits. The codes are the letters' places in the alphabet: Ctrl+C is 3, Ctrl+Z is 26 or
        // 0x1A.
        auto apply = [&](auto line, auto multi) { m_line ? (m_line->*line)() : (m_multi->*multi)(); };
        switch (byte) {
        case 0x01: apply(&QLineEdit::selectAll, &QPlainTextEdit::selectAll); return true;
        case 0x03: apply(&QLineEdit::copy, &QPlainTextEdit::copy); return true;
        case 0x18: apply(&QLineEdit::cut, &QPlainTextEdit::cut); return true;
        case 0x16: apply(&QLineEdit::paste, &QPlainTextEdit::paste); return true;
        case 0x1A: apply(&QLineEdit::undo, &QPlainTextEdit::undo); return true;
        default: return false;
        }
    }

    // The keys that move the caret; with Shift they extend the selection, with Ctrl they go a word at a time.
    void Key(UINT key)
    {
        // The high bit of the key state means pressed, which makes the value negative. WM_KEYDOWN
        // itself carries no modifiers, so the result depends on the keyboard state at this moment.
        const bool mark = GetKeyState(VK_SHIFT) < 0;
        const bool word = GetKeyState(VK_CONTROL) < 0;
        if (m_line) {
            switch (key) {
            case VK_RIGHT: word ? m_line->cursorWordForward(mark) : m_line->cursorForward(mark); break;
            case VK_LEFT: word ? m_line->cursorWordBackward(mark) : m_line->cursorBackward(mark); break;
            case VK_HOME: m_line->home(mark); break;
            case VK_END: m_line->end(mark); break;
            case VK_DELETE: m_line->del(); break;
            default: break;
            }
            return;
        }
        QTextCursor cursor = m_multi->textCursor();
        const QTextCursor::MoveMode mode = mark ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
        switch (key) {
        case VK_RIGHT: cursor.movePosition(word ? QTextCursor::NextWord : QTextCursor::Right, mode); break;
        case VK_LEFT: cursor.movePosition(word ? QTextCursor::PreviousWord : QTextCursor::Left, mode); break;
        // Ctrl widens Home and End from the line to the whole text here; a single-line edit has no
        // such difference.
        case VK_HOME: cursor.movePosition(word ? QTextCursor::Start : QTextCursor::StartOfLine, mode); break;
        case VK_END: cursor.movePosition(word ? QTextCursor::End : QTextCursor::EndOfLine, mode); break;
        case VK_DELETE: cursor.deleteChar(); break;
        default: break;
        }
        m_multi->setTextCursor(cursor);
    }

    DWORD m_style;
    // In CP932 bytes; 0 means no limit.
    int m_limit = 0;
    // The last text that was set or passed the limit, put back when a change is refused.
    QString m_accepted;
    // The first byte of a two-byte character whose second byte has not arrived, or 0.
    BYTE m_pendingLead = 0;
};

CWnd* WindowOf(QWidget* widget)
{
    // Looked up at each change instead of being captured, because AfxMakeEdit connects the signals
    // before it creates the CEdit.
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    return site ? site->wnd : nullptr;
}

}  // namespace

AfxMadeControl AfxMakeEdit(DWORD style, QWidget* parent)
{
    QWidget* widget;
    if (style & ES_MULTILINE) {
        auto* multi = new AfxControlWidget<QPlainTextEdit>(parent);
        multi->setReadOnly(style & ES_READONLY);
        // Tab moves on to the next control instead of entering a tab character.
        multi->setTabChangesFocus(true);
        widget = multi;
    } else {
        auto* line = new AfxControlWidget<QLineEdit>(parent);
        line->setReadOnly(style & ES_READONLY);
        if (style & ES_PASSWORD) line->setEchoMode(QLineEdit::Password);
        // The alignment is a value in the two lowest style bits, not separate flags, so it is
        // masked and compared whole.
        if ((style & 0x3) == ES_CENTER) line->setAlignment(Qt::AlignHCenter);
        if ((style & 0x3) == ES_RIGHT) line->setAlignment(Qt::AlignRight);
        widget = line;
    }
    auto proc = std::make_unique<EditProc>(widget, style);
    // The window site takes ownership in the next step. Moving the unique_ptr does not move the
    // object, so this pointer stays valid for the lambdas as long as the site keeps that control.
    EditProc* edit = proc.get();
    dynamic_cast<AfxWindowSite*>(widget)->control = std::move(proc);
    // The widget is the connection's context object, so Qt drops the connection when the widget is
    // destroyed.
    if (edit->m_line)
        QObject::connect(edit->m_line, &QLineEdit::textChanged, widget, [widget, edit] {
            edit->UserChanged(WindowOf(widget));
        });
    else
        QObject::connect(edit->m_multi, &QPlainTextEdit::textChanged, widget, [widget, edit] {
            edit->UserChanged(WindowOf(widget));
        });
    return {widget, std::make_unique<CEdit>()};
}

void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, WPARAM(nChars)); }
int CEdit::GetLimitText() const { return int(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    // The ints may be negative and survive the casts, so SetSel(0, -1) reaches SetSelection as
    // "all".
    SendMessage(EM_SETSEL, WPARAM(nStartChar), LPARAM(nEndChar));
    if (!bNoScroll) SendMessage(EM_SCROLLCARET);
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // Passing pointers avoids the 16-bit positions of the packed result.
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = int(start);
    nEndChar = int(end);
}
void CEdit::ReplaceSel(const char* text, BOOL bCanUndo) { SendMessage(EM_REPLACESEL, bCanUndo, LPARAM(text)); }
void CEdit::SetReadOnly(BOOL bReadOnly) { SendMessage(EM_SETREADONLY, WPARAM(bReadOnly)); }
void CEdit::GetRect(RECT* rect) const { ::SendMessage(m_hWnd, EM_GETRECT, 0, LPARAM(rect)); }
CSize CEdit::GetTextExtent(const CString& text) const
{
    // The font comes from the widget, so without a window there is nothing to measure and the size
    // is the default one.
    if (!m_hWnd) return CSize();
    const QFontMetricsF metrics(AfxWidgetOf(m_hWnd)->font());
    // Rounded up so that the text fits: a width of 41.2 gives 42.
    return CSize(LONG(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text)))), LONG(std::ceil(metrics.height())));
}
