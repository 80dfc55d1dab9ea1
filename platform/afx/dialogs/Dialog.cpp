/*
 * Builds a dialog's window and controls from a registered template, runs it modally or modeless,
 * and turns keys, closing and button commands into its virtual handlers. Both DoModal and Create
 * build the window first and then call InitDialogRun, which sends WM_CREATE and WM_INITDIALOG; the
 * second reaches OnInitDialog and the first data exchange. A modal run then waits in RunModalLoop
 * until EndDialog stores the result and sets m_bEnded. A ModalRun object brackets that run: it
 * keeps the list of nested runs, the owner's disabled state and the input gate, and destroys the
 * window at the end.
 */
#include "Dialog.h"

#include "ControlKinds.h"
#include "DataExchange.h"
#include "DialogResponder.h"
#include "ModalInput.h"
#include "Resources.h"
#include "TabCtrl.h"
#include "WinApp.h"
#include "fonts/FontSource.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <cstdio>
#include <strings.h>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// The modal runs in progress, outermost first. The pointers are borrowed: ModalRun adds a dialog
// when its run starts and removes it when the run ends, so an entry never outlives its DoModal
// call.
std::vector<CDialog*>& ModalRuns()
{
    static std::vector<CDialog*> s_runs;
    return s_runs;
}

// Nobody can answer a dialog in a batch run or on the offscreen platform.
bool NobodyAnswers()
{
    // Only the variable's presence counts: KIRAVEL_BATCH set to 0 or to an empty text still makes
    // a batch run.
    return std::getenv("KIRAVEL_BATCH") != nullptr || QGuiApplication::platformName() == QLatin1String("offscreen");
}

[[noreturn]] void FailUnansweredRun(UINT runId, const char* why)
{
    std::fprintf(stderr, "Modal run of dialog %u %s.\n", runId, why);
    std::fflush(stderr);
    std::abort();
}

// The dialog's window: Enter, Esc and closing are the dialog's decisions, taken through its messages.
class DialogWidget : public AfxWindowWidget<QDialog> {
public:
    using AfxWindowWidget<QDialog>::AfxWindowWidget;

    // Showing leaves the focus and the default button as the dialog set them (QDialog would move the
    // default and select the focused edit's text).
    void setVisible(bool visible) override { QWidget::setVisible(visible); }

protected:
    // QDialog turns Esc and a window close into reject, and Enter into a click on its default
    // button. Left to act, these would end the run without OnOK or OnCancel, and so without
    // validation or a derived dialog's own handling. EndDialog uses done instead, which does not
    // pass through here.
    void reject() override {}
    void keyPressEvent(QKeyEvent*) override {}
};

bool IsPushButton(CWnd* wnd)
{
    // A null window fails the cast as well, so callers need no check of their own. Check boxes,
    // radio buttons and group boxes are buttons too, but fail the test of the kind below.
    auto* button = dynamic_cast<CButton*>(wnd);
    if (!button) return false;
    const DWORD kind = button->GetButtonStyle();
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

// The first control that takes the focus from the Tab key: enabled, shown and a tab stop.
CWnd* FirstTabStop(const CWnd* dialog)
{
    // Visibility is asked relative to the dialog. InitDialogRun calls this before the dialog is
    // shown, when isVisible would be false for its children and no control would be found.
    for (CWnd* child : AfxChildWindows(dialog))
        if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowEnabled() && AfxWidgetOf(child->m_hWnd)->isVisibleTo(
                                                                                AfxWidgetOf(dialog->m_hWnd)))
            return child;
    return nullptr;
}

// The owner disabled as the window system disables a window: its own flag only. Its children are
// neither told nor drawn again (Qt's cascade would repaint the whole frame at the run's start and end);
// the run's gate holds their input. FALSE when it was disabled already.
BOOL DisableAlone(QWidget* owner)
{
    // With nested runs on one owner, the inner run gets FALSE here and leaves the owner disabled
    // when it ends; the outer run, which got TRUE, enables it.
    if (!owner->isEnabled()) return FALSE;
    owner->setAttribute(Qt::WA_Disabled, true);
    return TRUE;
}

void EnableAgain(QWidget* owner)
{
    // The owner's flag must go first: Qt does not enable a child whose parent is still disabled.
    // Children with WA_ForceDisabled were disabled explicitly and stay so.
    owner->setAttribute(Qt::WA_Disabled, false);
    // A child enabled during the run could not be while its parent was not: it is now.
    for (QObject* object : owner->children())
        if (auto* child = qobject_cast<QWidget*>(object);
            child && !child->isWindow() && !child->isEnabled() && !child->testAttribute(Qt::WA_ForceDisabled))
            child->setEnabled(true);
}

// A modal run with its owner disabled and the other windows' input held at the gate, undone on
// every way out of the run, an exception's included: the run leaves the list, the dialog's window
// goes and the owner is enabled again.
class ModalRun {
public:
    // The references must stay valid for the whole run, which holds because DoModal makes this
    // object on its stack from the dialog itself. The owner may be null; then nothing is disabled.
    ModalRun(CDialog& dialog, CWnd* owner, BOOL& modal) : m_dialog(dialog), m_owner(owner), m_modal(modal)
    {
        if (m_owner && m_owner->m_hWnd) m_ownerWasEnabled = DisableAlone(AfxWidgetOf(m_owner->m_hWnd));
        m_modal = TRUE;
        ModalRuns().push_back(&m_dialog);
    }
    ~ModalRun()
    {
        // The last entry is this run's own, because runs nest as DoModal calls do and end in
        // reverse order.
        ModalRuns().pop_back();
        m_modal = FALSE;
        m_dialog.DestroyWindow();
        // The owner's handle is looked at again, since its window may have gone during the run.
        if (m_owner && m_owner->m_hWnd && m_ownerWasEnabled) EnableAgain(AfxWidgetOf(m_owner->m_hWnd));
    }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

private:
    CDialog& m_dialog;
    CWnd* m_owner;
    BOOL& m_modal;
    BOOL m_ownerWasEnabled = FALSE;
    // As a member, the gate stands before the constructor's body disables the owner and falls only
    // after the destructor's body has enabled it again. No input slips through between the two.
    AfxModalInputGate m_gate;
};

}  // namespace

CDialog* AfxGetInnermostModalDialog()
{
    return ModalRuns().empty() ? nullptr : ModalRuns().back();
}

CWnd* AfxGetModalKeyboardFocus()
{
    CDialog* run = AfxGetInnermostModalDialog();
    if (!run || !run->m_hWnd) return nullptr;
    // Qt remembers a focus widget for each window even while the window is inactive, so this also
    // answers when another window is active. The focus may sit on an inner Qt widget without a
    // site of its own, hence the search for the nearest one.
    AfxWindowSite* site = AfxNearestSite(AfxWidgetOf(run->m_hWnd)->window()->focusWidget());
    return site ? site->wnd : run;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_nRunId(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // The body runs before the members are destroyed, so the font and the control objects still
    // exist while the window goes. Derived parts are already gone, and virtual calls made on the
    // way end at CDialog's versions.
    DestroyWindow();
}

CWnd* CDialog::FindOwner() const
{
    // May return null when there is neither a parent nor an application; the dialog is then built
    // and run without an owner.
    if (m_pParentWnd) return m_pParentWnd;
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

BOOL CDialog::BuildWindow(CWnd* owner)
{
    return BuildFromTemplate(m_nIDTemplate, owner, FALSE);
}

// Refuses to build over an existing window. On success m_hWnd, the font and the dialog units are
// set, and MapDialogRect and AddControl depend on them, so this comes before any control is
// placed.
BOOL CDialog::BuildShell(CWnd* owner, const char* caption, DWORD style, const char* fontFace, int pointSize,
                         BOOL asChild)
{
    if (m_hWnd || !AfxWinInit()) return FALSE;
    QWidget* ownerWidget = owner && owner->m_hWnd ? AfxWidgetOf(owner->m_hWnd) : nullptr;
    QWidget* widget;
    if (asChild) {
        widget = new AfxWindowWidget<QWidget>(ownerWidget ? AfxClientWidget(ownerWidget) : nullptr);
    } else {
        // No Qt parent: disabling the owner must not disable its dialogs. The owner keeps them on top.
        widget = new DialogWidget(nullptr);
    }
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    site->wnd = this;
    site->owner = asChild ? nullptr : (owner ? owner->m_hWnd : nullptr);
    m_hWnd = AfxHandleOf(widget);
    AfxWindowAccess::SetStyle(*this, style);
    if (!asChild) {
        widget->setWindowTitle(QString::fromUtf8(caption ? caption : ""));
        if (ownerWidget) {
            // Asking for winId makes Qt create the native window now; without it windowHandle
            // would still be null here. The owner's own native window may be missing, and then no
            // transient parent is set.
            widget->winId();
            if (QWindow* ownerWindow = ownerWidget->window()->windowHandle())
                widget->windowHandle()->setTransientParent(ownerWindow);
            // An owner that goes takes its dialogs with it; a dialog object already gone has left its
            // widget (the site no longer names it) and is not reached.
            QObject::connect(ownerWidget, &QObject::destroyed, widget, [site] {
                // The dialog's widget is the connection's context object, so Qt drops the
                // connection when the dialog goes first, and the site, which is part of that
                // widget, is not used after its end.
                if (site->wnd) site->wnd->DestroyWindow();
            });
        }
    }

    // The font sets the dialog units.
    m_pDialogFont = std::make_unique<CFont>();
    LOGFONT logFont{};
    // Points to pixels at 96 dots per inch, cut to whole pixels: 9 points give 9 * 96 / 72 = 12,
    // 10 points give 13. The minus sign asks for character height rather than cell height. A size
    // of zero or less counts as 9.
    logFont.lfHeight = -((pointSize > 0 ? pointSize : 9) * 96 / 72);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = SHIFTJIS_CHARSET;
    WriteFaceName(fontFace ? fontFace : "ＭＳ Ｐゴシック", logFont.lfFaceName);
    m_pDialogFont->CreateFontIndirect(&logFont);
    const QFont font = AfxQtFontOf(*m_pDialogFont);
    widget->setFont(font);
    // The site only borrows the font; m_pDialogFont must live as long as the window uses it.
    site->font = m_pDialogFont.get();
    const QFontMetrics metrics(font);
    const int sample = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The sample holds 52 letters, so a 26th of it is twice the average width, and adding 1 before
    // halving rounds up. A sample of 338 pixels gives 13, then 14 / 2 = 7. The lower limit of 1
    // keeps a failed measurement from shrinking every control to nothing.
    m_nDialogUnitX = std::max(1, (sample / 26 + 1) / 2);
    m_nDialogUnitY = std::max(1, metrics.height());
    return TRUE;
}

BOOL CDialog::BuildFromTemplate(UINT nIDTemplate, CWnd* owner, BOOL asChild)
{
    const AfxDialogTemplate* tmpl = AfxFindDialogTemplate(nIDTemplate);
    if (!tmpl) {
        std::fprintf(stderr, "No dialog template %u is registered.\n", nIDTemplate);
        return FALSE;
    }
    if (!BuildShell(owner, tmpl->caption, tmpl->style, tmpl->fontFace, tmpl->pointSize, asChild)) return FALSE;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    RECT size{0, 0, tmpl->cx, tmpl->cy};
    MapDialogRect(&size);
    widget->resize(size.right, size.bottom);
    if (asChild) {
        RECT at{tmpl->x, tmpl->y, 0, 0};
        MapDialogRect(&at);
        widget->move(at.left, at.top);
    }
    for (const AfxDialogControl& control : tmpl->controls) {
        // The template gives a position and a size, while the mapping works on edges. Converting
        // the edges rather than the size keeps controls that touch in dialog units touching in
        // pixels, as both round the shared edge alike.
        RECT place{control.x, control.y, control.x + control.cx, control.y + control.cy};
        MapDialogRect(&place);
        if (!AddControl(control.id, control.className, control.text, control.style, place)) {
            std::fprintf(stderr, "Dialog %u: control %u has the unknown class \"%s\".\n", nIDTemplate, control.id,
                         control.className ? control.className : "");
            // No half-built dialog is left behind. A window still standing would also make
            // BuildShell refuse the next attempt.
            DestroyWindow();
            return FALSE;
        }
    }
    return TRUE;
}

CWnd* CDialog::AddControl(UINT nID, const char* className, const char* text, DWORD style, const RECT& place)
{
    // Window class names compare without regard to case. Tab controls leave here because they are
    // made through CTabCtrl's own Create rather than by AfxMakeControl.
    if (className && !strcasecmp(className, "SysTabControl32")) return AddTabControl(nID, style, place);
    QWidget* widget = AfxWidgetOf(m_hWnd);
    AfxMadeControl made = AfxMakeControl(className, text, style, AfxClientWidget(widget));
    if (!made.widget) return nullptr;
    made.widget->setFont(widget->font());
    AfxPlaceControl(made.widget, place);
    dynamic_cast<AfxWindowSite*>(made.widget)->font = m_pDialogFont.get();
    AfxAttachControl(*made.object, made.widget, nID, style);
    made.widget->setVisible(style & WS_VISIBLE);
    // The plain pointer is taken before the move, which leaves made.object empty.
    CWnd* control = made.object.get();
    m_controls.push_back(std::move(made.object));
    return control;
}

CWnd* CDialog::AddTabControl(UINT nID, DWORD style, const RECT& place)
{
    auto tab = std::make_unique<CTabCtrl>();
    if (!tab->Create(style, place, this, nID)) return nullptr;
    tab->SetFont(m_pDialogFont.get());
    CWnd* control = tab.get();
    m_controls.push_back(std::move(tab));
    return control;
}

BOOL CDialog::InitDialogRun()
{
    // State of an earlier run is cleared, so one object can run again. The result starts at -1,
    // which is what DoModal returns if the window is destroyed without an EndDialog.
    m_bEnded = FALSE;
    m_bInitFailed = FALSE;
    m_nModalResult = -1;
    CREATESTRUCT cs;
    cs.hwndParent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    cs.style = GetStyle();
    GetWindowText(cs.lpszName);
    // A WM_CREATE handler can refuse with -1, and a handler of either message can destroy the
    // window, so the handle is tested after each.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !m_hWnd) return FALSE;
    const BOOL focusFirst = BOOL(SendMessage(WM_INITDIALOG, 0, 0));
    if (m_bInitFailed || !m_hWnd) return FALSE;
    // FALSE from OnInitDialog means that it has set the focus itself, and that choice is left
    // alone.
    if (focusFirst)
        if (CWnd* first = FirstTabStop(this)) GotoDlgCtrl(first);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    CWnd* owner = FindOwner();
    // Building comes before ModalRun, so a dialog that cannot be built never disables its owner.
    if (!BuildWindow(owner)) return -1;
    // This must be a named object: a temporary would end the run on this same line. Its destructor
    // destroys the window only after the return value has been worked out.
    const ModalRun run(*this, owner, m_bModal);
    if (!InitDialogRun()) return -1;
    return m_bEnded ? m_nModalResult : RunModalLoop();
}

INT_PTR CDialog::RunModalLoop()
{
    QWidget* widget = AfxWidgetOf(m_hWnd);
    widget->show();
    widget->activateWindow();
    // A responder takes precedence over the check for a batch run, so scripted answers work there.
    // The dialog is already shown, and the answer must end it before AnswerRun returns.
    if (CDialogResponder* responder = CDialogResponder::Current()) {
        responder->AnswerRun(*this);
        if (!m_bEnded) FailUnansweredRun(m_nRunId, "was left open by the scripted responder's answer");
        return m_nModalResult;
    }
    if (NobodyAnswers()) FailUnansweredRun(m_nRunId, "has no scripted responder, and nobody can answer it here");
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (!dialog) return -1;
    // Not QDialog::exec: Qt's modality would keep every click from the windows the run disabled,
    // which are to reach their frames as cursor requests; the run's gate holds the rest.
    QEventLoop loop;
    // EndDialog's done emits finished. The destroyed signal covers a window that goes without
    // EndDialog; the loop would otherwise wait forever.
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Showing or activating the window can already have run a handler that ended the dialog. Its
    // finished signal then came before the connection, and the loop would never be told to quit.
    if (!m_bEnded) loop.exec(QEventLoop::DialogExec);
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_nRunId = nIDTemplate;
    // Without a parent here, the one given to the constructor still holds.
    if (pParentWnd) m_pParentWnd = pParentWnd;
    // A child template goes inside the parent (a page inside the host control of the layer above).
    const AfxDialogTemplate* tmpl = AfxFindDialogTemplate(nIDTemplate);
    // A missing template also goes to BuildWindow, because an override may build its dialog
    // without one; CDialog's own version then reports the missing template and fails.
    const BOOL built = tmpl && (tmpl->style & WS_CHILD) && pParentWnd ? BuildFromTemplate(nIDTemplate, pParentWnd, TRUE)
                                                                         : BuildWindow(FindOwner());
    if (!built) return FALSE;
    if (!InitDialogRun()) {
        DestroyWindow();
        return FALSE;
    }
    if (AfxWindowAccess::Style(*this) & WS_VISIBLE) ShowWindow(SW_SHOW);
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    // Result and flag are stored before anything else, so they hold even without a window and also
    // when called from OnInitDialog, where DoModal reads m_bEnded and skips the loop. The window
    // is not destroyed here: a handler can still use its controls after this call, until ModalRun
    // ends.
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    if (!m_hWnd) return;
    if (auto* dialog = qobject_cast<QDialog*>(AfxWidgetOf(m_hWnd)); dialog && m_bModal) {
        dialog->done(nResult);
        return;
    }
    if (!m_bModal) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    // The result is not looked at because a missing control is recorded in m_bInitFailed, which
    // InitDialogRun tests after this handler.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // An override that calls this version must not take its return for success: after a failed
    // exchange the dialog is still open and m_bEnded is FALSE.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    // Nothing is read back from the controls, so the members keep what they held.
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// The exchange leaves DoDataExchange by exception at the first failure. Pairs listed earlier have
// been exchanged by then and are not rolled back, so after FALSE the members may be a mix of new
// and old values.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const AfxExchangeFailed&) {
        return FALSE;
    } catch (const AfxMissingControl& missing) {
        std::fprintf(stderr, "Dialog %u has no control %d.\n", m_nRunId, missing.id);
        m_bInitFailed = TRUE;
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || !m_hWnd) return FALSE;
    CWnd* target = CWnd::FromHandle(pMsg->hwnd);
    // Keys count only when they go to the dialog or a control inside it. Qt's ancestor test stops
    // at window borders, so a dialog owned by this one keeps its own Enter and Esc.
    const bool inside = target == this || (target && AfxWidgetOf(m_hWnd)->isAncestorOf(AfxWidgetOf(target->m_hWnd)));
    if (!inside) return FALSE;
    if (pMsg->wParam == VK_ESCAPE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
        return TRUE;
    }
    if (pMsg->wParam == VK_RETURN) {
        // Enter stays with a multi-line edit only when it also has ES_WANTRETURN; otherwise it
        // presses the button. The cast is needed because other control classes give the same style
        // bits other meanings.
        if (target != this && (target->GetStyle() & ES_MULTILINE) && (target->GetStyle() & ES_WANTRETURN) &&
            dynamic_cast<CEdit*>(target))
            return FALSE;
        // A focused push button answers for itself; else the default button, if it may.
        UINT id = IsPushButton(target) ? UINT(target->GetDlgCtrlID()) : GetDefID();
        CWnd* button = GetDlgItem(int(id));
        // A disabled button swallows Enter with a beep. With no such button at all, as when
        // GetDefID falls back to IDOK, the command is still sent, with the dialog's own handle.
        if (button && !button->IsWindowEnabled()) {
            MessageBeep(0);
            return TRUE;
        }
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                    reinterpret_cast<LPARAM>(button ? button->m_hWnd : m_hWnd));
        return TRUE;
    }
    return FALSE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The handler's return value travels back through SendMessage to InitDialogRun, which decides
    // the first focus by it.
    case WM_INITDIALOG: return OnInitDialog();
    case WM_CLOSE:
        // Closing a dialog is its Cancel.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
        // The message is not passed on to CWnd, so an OnCancel that declines to end the dialog
        // keeps it open.
        return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CDialog::SetDlgItemText(int nID, const char* text)
{
    if (CWnd* item = GetDlgItem(nID)) item->SetWindowText(text);
}

int CDialog::GetDlgItemText(int nID, CString& text) const
{
    // Cleared first, so a missing control yields an empty text and length 0 rather than the
    // caller's old content.
    text.clear();
    if (CWnd* item = GetDlgItem(nID)) item->GetWindowText(text);
    return text.GetLength();
}

void CDialog::SetDlgItemInt(int nID, UINT value, BOOL bSigned)
{
    // The same bits are written either way: 4294967295 appears as -1 when signed.
    SetDlgItemText(nID, bSigned ? FormatString("%d", int(value)).c_str() : FormatString("%u", value).c_str());
}

UINT CDialog::GetDlgItemInt(int nID, BOOL* pTranslated, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    char* end = nullptr;
    const long long value = bSigned ? std::strtoll(text.c_str(), &end, 10) : (long long)std::strtoull(text.c_str(), &end, 10);
    // The conversion has succeeded when at least one digit was used: "12abc" gives 12, while an
    // empty text or "abc" gives 0 with FALSE. A signed "-1" comes back as 4294967295, to be cast
    // to int by the caller.
    const bool ok = end && end != text.c_str();
    if (pTranslated) *pTranslated = ok;
    return ok ? UINT(value) : 0;
}

void CDialog::CheckDlgButton(int nID, UINT nCheck)
{
    SendDlgItemMessage(nID, BM_SETCHECK, nCheck);
}

UINT CDialog::IsDlgButtonChecked(int nID) const
{
    return UINT(SendDlgItemMessage(nID, BM_GETCHECK));
}

void CDialog::CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck)
{
    // Both ends are included, and ids without a control are passed over. An nIDCheck outside the
    // range clears the whole group.
    for (int id = nIDFirst; id <= nIDLast; ++id) SendDlgItemMessage(id, BM_SETCHECK, id == nIDCheck ? BST_CHECKED : BST_UNCHECKED);
}

int CDialog::GetCheckedRadioButton(int nIDFirst, int nIDLast) const
{
    // The lowest checked id wins. Any state other than 0 counts, the mixed one included.
    for (int id = nIDFirst; id <= nIDLast; ++id)
        if (GetDlgItem(id) && IsDlgButtonChecked(id)) return id;
    return 0;
}

LRESULT CDialog::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    CWnd* item = GetDlgItem(nID);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl || !pWndCtrl->m_hWnd) return;
    pWndCtrl->SetFocus();
    if (dynamic_cast<CEdit*>(pWndCtrl)) pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::NextDlgCtrl() const
{
    if (!m_hWnd) return;
    QWidget* dialog = AfxWidgetOf(m_hWnd);
    QWidget* start = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    // The focus chain is a ring through the whole window, so the walk ends back at its start,
    // leaving the focus unchanged when nothing else qualifies. The ancestor test keeps it inside
    // this dialog when the dialog is a child of another window.
    for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
        if (dialog->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(dialog)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Whole-number division cuts the fraction: with units of 6 by 12 pixels, x 10 becomes 60 / 4 = 15
// and y 7 becomes 84 / 8 = 10.
void CDialog::MapDialogRect(RECT* rect) const
{
    if (!rect) return;
    rect->left = rect->left * m_nDialogUnitX / 4;
    rect->right = rect->right * m_nDialogUnitX / 4;
    rect->top = rect->top * m_nDialogUnitY / 8;
    rect->bottom = rect->bottom * m_nDialogUnitY / 8;
}

UINT CDialog::GetDefID() const
{
    for (CWnd* child : AfxChildWindows(this))
        if (auto* button = dynamic_cast<CButton*>(child); button && button->GetButtonStyle() == BS_DEFPUSHBUTTON)
            return UINT(child->GetDlgCtrlID());
    return IDOK;
}

void CDialog::SetDefID(UINT nID)
{
    // Every push button is visited, so the former default loses its mark and one remains at most
    // per id. If no button has nID, none is the default and GetDefID answers IDOK.
    for (CWnd* child : AfxChildWindows(this)) {
        if (!IsPushButton(child)) continue;
        // Only the type bits change; tab stop, visibility and the other style bits are kept.
        const DWORD style = (child->GetStyle() & ~BS_TYPEMASK) |
                            (UINT(child->GetDlgCtrlID()) == nID ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        AfxWindowAccess::SetStyle(*child, style);
        if (auto* push = qobject_cast<QPushButton*>(AfxWidgetOf(child->m_hWnd)))
            push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    }
}

BOOL AfxSubclassDlgItem(CWnd& object, UINT nID, CWnd* pDialog)
{
    CWnd* existing = pDialog ? pDialog->GetDlgItem(int(nID)) : nullptr;
    if (!existing || (object.m_hWnd && &object != existing)) return FALSE;
    // Binding the same object again succeeds without doing anything, so an exchange that repeats
    // the binding on each UpdateData does no harm. An object that already has another window was
    // refused above.
    if (&object == existing) return TRUE;
    // The widget stays in place with its id and style; only the object that stands for it changes.
    AfxAttachControl(object, AfxWidgetOf(existing->m_hWnd), nID, AfxWindowAccess::Style(*existing));
    return TRUE;
}
