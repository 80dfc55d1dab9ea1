/*
 * Keeps the table of named data formats and turns the drag events Qt delivers to a window into
 * calls on a drop target, which by default passes them to the window's view. Register puts an
 * adapter into the window's site; for each enter, move or drop the adapter copies the offered data
 * into a COleDataObject, asks the target, and writes the answer back to the event as a Qt action.
 * The format table is shared by the whole program and also names the types of outgoing drags, so a
 * format has to be registered before a drag arrives for its data to be found.
 */
#include "OleDropTarget.h"

#include "OleFormats.h"
#include "View.h"
#include "WindowWidget.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

constexpr const char* kMimePrefix = "application/x-kiravel-";

// Both maps grow together in RegisterClipboardFormat. Entries must stay, since the size of numbers
// yields the next number and a removal would hand out one still in use.
struct RegisteredFormats {
    std::map<std::string, CLIPFORMAT> numbers;   // by name
    std::map<CLIPFORMAT, std::string> mimeTypes;
};

RegisteredFormats& Formats()
{
    static RegisteredFormats formats;
    return formats;
}

// The formats the program knows, as the drag offers them.
COleDataObject DataOf(const QMimeData* mime)
{
    // Only registered formats are looked for. Their bytes are copied, so the object does not
    // depend on the QMimeData afterwards.
    COleDataObject data;
    if (!mime) return data;
    for (const auto& [format, type] : Formats().mimeTypes) {
        const QString name = QString::fromStdString(type);
        if (!mime->hasFormat(name)) continue;
        const QByteArray bytes = mime->data(name);
        data.SetData(format, std::vector<BYTE>(bytes.begin(), bytes.end()));
    }
    return data;
}

DWORD KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    DWORD state = 0;
    if (buttons & Qt::LeftButton) state |= MK_LBUTTON;
    if (buttons & Qt::RightButton) state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) state |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) state |= MK_CONTROL;
    return state;
}

DROPEFFECT EffectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return DROPEFFECT_COPY;
    case Qt::MoveAction: return DROPEFFECT_MOVE;
    case Qt::LinkAction: return DROPEFFECT_LINK;
    default: return DROPEFFECT_NONE;
    }
}

Qt::DropAction ActionOf(DROPEFFECT effect, Qt::DropAction proposed)
{
    // The source's proposal wins if the effect allows it, else copy, move and link are tried in
    // that order: for copy | move, a proposed move stays a move, while a proposed link becomes a
    // copy.
    if (effect & EffectOf(proposed)) return proposed;
    if (effect & DROPEFFECT_COPY) return Qt::CopyAction;
    if (effect & DROPEFFECT_MOVE) return Qt::MoveAction;
    if (effect & DROPEFFECT_LINK) return Qt::LinkAction;
    return Qt::IgnoreAction;
}

// A handler answering 1 (TRUE) takes the drag with the action the source proposed.
DROPEFFECT Accepted(DROPEFFECT answer, Qt::DropAction proposed)
{
    return answer == TRUE ? EffectOf(proposed) : answer;
}

}  // namespace

// The drags Qt delivers to the window, handed to the drop target.
class AfxDropAdapter : public AfxDropHandler {
public:
    explicit AfxDropAdapter(COleDropTarget& target) : m_target(target) {}

    bool HandleDrag(QWidget* widget, QEvent* event) override
    {
        CWnd* window = CWnd::FromHandle(AfxHandleOf(widget));
        if (!window) return false;
        // A leave event is no QDropEvent and carries no data or position, so it must be handled
        // before the cast below; enter, move and drop all derive from QDropEvent.
        if (event->type() == QEvent::DragLeave) {
            m_target.OnDragLeave(window);
            return true;
        }
        auto* drop = static_cast<QDropEvent*>(event);
        COleDataObject data = DataOf(drop->mimeData());
        const QPoint at = drop->position().toPoint();
        const CPoint point(at.x(), at.y());
        const Qt::DropAction proposed = drop->proposedAction();
        // A drop is answered with yes or no rather than with an effect, so it skips the mapping of
        // effects to actions below.
        if (event->type() == QEvent::Drop) {
            if (m_target.OnDrop(window, &data, EffectOf(proposed), point)) drop->acceptProposedAction();
            else drop->ignore();
            return true;
        }
        const DWORD keyState = KeyStateOf(drop->buttons(), drop->modifiers());
        const DROPEFFECT answer = event->type() == QEvent::DragEnter
                                      ? m_target.OnDragEnter(window, &data, keyState, point)
                                      : m_target.OnDragOver(window, &data, keyState, point);
        const Qt::DropAction action = ActionOf(Accepted(answer, proposed), proposed);
        if (action == Qt::IgnoreAction) {
            drop->ignore();
        } else {
            // The chosen action may differ from the proposed one, so plain accept() is used;
            // acceptProposedAction() would put the proposal back.
            drop->setDropAction(action);
            drop->accept();
        }
        return true;
    }

private:
    // The target owns this adapter through m_pAdapter, so the reference holds as long as the
    // adapter exists.
    COleDropTarget& m_target;
};

CLIPFORMAT RegisterClipboardFormat(const char* name)
{
    if (!name || !*name) return 0;
    RegisteredFormats& formats = Formats();
    // The candidate number is worked out before the insertion: the first name gets 0xC000, the
    // second 0xC001. For a known name emplace changes nothing and the number given earlier is
    // returned.
    const auto [entry, added] = formats.numbers.emplace(name, CLIPFORMAT(0xC000 + formats.numbers.size()));
    if (added) {
        std::string type = name;
        // tolower is undefined for negative values, hence the unsigned char parameter for bytes
        // above 0x7F.
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        formats.mimeTypes[entry->second] = kMimePrefix + type;
    }
    return entry->second;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format) const
{
    // Looks at the format numbers alone, so asking does not run a renderer.
    const auto offered = [format](const auto& entry) { return entry.first == format; };
    return std::any_of(m_data.begin(), m_data.end(), offered) ||
           std::any_of(m_renderers.begin(), m_renderers.end(), offered);
}

BOOL COleDataObject::GetData(CLIPFORMAT format, std::vector<BYTE>& bytes) const
{
    // Cached bytes go before a renderer of the same format. A renderer runs anew on each call, as
    // its result is not kept; when the format is in neither list, bytes stays untouched.
    for (const auto& [offered, data] : m_data) {
        if (offered != format) continue;
        bytes = data;
        return TRUE;
    }
    for (const auto& [offered, render] : m_renderers) {
        if (offered != format) continue;
        bytes = render();
        return TRUE;
    }
    return FALSE;
}

void COleDataObject::SetRenderer(CLIPFORMAT format, std::function<std::vector<BYTE>()> render)
{
    for (auto& [offered, renderer] : m_renderers) {
        if (offered != format) continue;
        renderer = std::move(render);
        return;
    }
    m_renderers.emplace_back(format, std::move(render));
}

void COleDataObject::SetData(CLIPFORMAT format, std::vector<BYTE> bytes)
{
    // A second call for a format replaces its bytes in place, so the list holds one entry per
    // format.
    for (auto& [offered, data] : m_data) {
        if (offered != format) continue;
        data = std::move(bytes);
        return;
    }
    m_data.emplace_back(format, std::move(bytes));
}

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget()
{
    // The site holds a plain pointer to the adapter, which must be cleared before the adapter
    // goes.
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* window)
{
    AfxWindowSite* site = window && window->m_hWnd ? AfxSiteOf(window->m_hWnd) : nullptr;
    if (!site) return FALSE;
    // Comes after the check, so a failed call leaves an earlier registration standing. A target
    // serves one window at a time.
    Revoke();
    m_pAdapter = std::make_unique<AfxDropAdapter>(*this);
    site->dropHandler = m_pAdapter.get();
    // Qt delivers no drag events to a widget that does not accept drops.
    AfxWidgetOf(window->m_hWnd)->setAcceptDrops(true);
    m_pWindow = window;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    // Another target may have registered on the same window since; its handler is left in place.
    if (m_pWindow && m_pWindow->m_hWnd)
        if (AfxWindowSite* site = AfxSiteOf(m_pWindow->m_hWnd); site && site->dropHandler == m_pAdapter.get())
            site->dropHandler = nullptr;
    m_pWindow = nullptr;
    m_pAdapter.reset();
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point)
{
    // A window that is not a view refuses the drag.
    auto* view = dynamic_cast<CView*>(window);
    return view ? view->OnDragEnter(data, keyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point)
{
    auto* view = dynamic_cast<CView*>(window);
    return view ? view->OnDragOver(data, keyState, point) : DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd* window)
{
    if (auto* view = dynamic_cast<CView*>(window)) view->OnDragLeave();
}

BOOL COleDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT dropEffect, CPoint point)
{
    auto* view = dynamic_cast<CView*>(window);
    return view ? view->OnDrop(data, dropEffect, point) : FALSE;
}

QString AfxMimeTypeOfFormat(CLIPFORMAT format)
{
    // These two have fixed standard types and need no registration. An unknown format gives an
    // empty string, which makes an outgoing drag leave it out.
    if (format == CF_HDROP) return QStringLiteral("text/uri-list");
    if (format == CF_DIB) return QStringLiteral("image/bmp");
    const auto found = Formats().mimeTypes.find(format);
    return found == Formats().mimeTypes.end() ? QString() : QString::fromStdString(found->second);
}
