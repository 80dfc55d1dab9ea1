// Drags on QDrag: the cached formats go as MIME data of their registered types.
#include "OleDataSource.h"

#include "OleFormats.h"
#include "Wnd.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QWindow>

#include <memory>

namespace {

// Built on first use and empty until a catcher is set, so a program that never sets one passes the
// test in DoDragDrop by.
AfxDragCatcher& Catcher()
{
    static AfxDragCatcher catcher;
    return catcher;
}

// Effects are bits and translate one by one: copy and move together give CopyAction | MoveAction,
// and any other bit is dropped.
Qt::DropActions ActionsOf(DROPEFFECT effects)
{
    Qt::DropActions actions;
    if (effects & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK) actions |= Qt::LinkAction;
    return actions;
}

DROPEFFECT EffectOfAction(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return DROPEFFECT_COPY;
    case Qt::MoveAction: return DROPEFFECT_MOVE;
    case Qt::LinkAction: return DROPEFFECT_LINK;
    default: return DROPEFFECT_NONE;
    }
}

// The QPointer turns null when the widget is destroyed, so DoDragDrop then goes back to real drags
// instead of using a dangling target.
struct DragRelease {
    QPointer<QWidget> widget;
    QPoint at;
};

DragRelease& Release()
{
    static DragRelease release;
    return release;
}

}  // namespace

void AfxSetDragCatcher(AfxDragCatcher catcher)
{
    Catcher() = std::move(catcher);
}

void AfxSetDragRelease(CWnd* window, POINT at)
{
    Release() = DragRelease{window && window->m_hWnd ? AfxClientWidget(AfxWidgetOf(window->m_hWnd)) : nullptr,
                            QPoint(at.x, at.y)};
}

namespace {

// The drag let go over the point of the widget: enter, move and drop handed to its top-level window as the
// window system hands them; the action the target took.
Qt::DropAction LetGoOver(QWidget* widget, QPoint at, QMimeData* mime, Qt::DropActions actions)
{
    // A top-level widget has no QWindow until its native window is made; the drag then counts as
    // refused.
    QWindow* handle = widget->window()->windowHandle();
    if (!handle) return Qt::IgnoreAction;
    // The events go to the top-level window, so the point is moved from the widget's coordinates
    // into that window's.
    const QPointF inTop(widget->mapTo(widget->window(), at));
    QDragEnterEvent enter(inTop.toPoint(), actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &enter);
    QDragMoveEvent move(inTop.toPoint(), actions, mime, Qt::LeftButton, Qt::NoModifier);
    // The move is sent only after an accepted enter. A refusal of either ends in a leave, so that
    // the target can clear its drag state, and no drop follows.
    if (enter.isAccepted()) QApplication::sendEvent(handle, &move);
    if (!enter.isAccepted() || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(handle, &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent drop(inTop, actions, mime, Qt::NoButton, Qt::NoModifier);
    drop.setDropAction(move.dropAction());
    QApplication::sendEvent(handle, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// The dragged data made when the target asks for it.
class DelayedMimeData : public QMimeData {
public:
    // Data and formats are copied, renderers included, so the MIME data can outlive the
    // COleDataSource; whatever a renderer refers to must still be alive when it runs.
    DelayedMimeData(const COleDataObject& data, const std::vector<CLIPFORMAT>& formats)
        : m_data(data), m_formats(formats)
    {
    }

    QStringList formats() const override
    {
        QStringList types;
        for (CLIPFORMAT format : m_formats)
            if (const QString type = AfxMimeTypeOfFormat(format); !type.isEmpty()) types << type;
        return types;
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        for (CLIPFORMAT format : m_formats) {
            std::vector<BYTE> bytes;
            // The type is compared first, so renderers of other types are not run.
            if (AfxMimeTypeOfFormat(format) != type || !m_data.GetData(format, bytes)) continue;
            const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
            return format == CF_HDROP ? UriListOf(raw) : raw;
        }
        return QVariant();
    }

private:
    // NUL-ended UTF-8 paths as file URLs, one a line.
    static QByteArray UriListOf(const QByteArray& paths)
    {
        QByteArray list;
        // The split leaves an empty piece after the last NUL; skipping it makes "a\0b\0" two
        // lines, not three.
        for (const QByteArray& path : paths.split('\0'))
            if (!path.isEmpty()) list += QUrl::fromLocalFile(QString::fromUtf8(path)).toEncoded() + "\r\n";
        return list;
    }

    COleDataObject m_data;
    std::vector<CLIPFORMAT> m_formats;
};

}  // namespace

QMimeData* AfxMakeDragMimeData(const COleDataObject& data, const std::vector<CLIPFORMAT>& formats)
{
    return new DelayedMimeData(data, formats);
}

void COleDataSource::CacheData(CLIPFORMAT format, std::vector<BYTE> bytes)
{
    // This check must come before SetData, which makes the format available; m_formats thus lists
    // each format once, in the order first offered.
    if (!m_data.IsDataAvailable(format)) m_formats.push_back(format);
    m_data.SetData(format, std::move(bytes));
}

void COleDataSource::DelayRenderData(CLIPFORMAT format, std::function<std::vector<BYTE>()> render)
{
    if (!m_data.IsDataAvailable(format)) m_formats.push_back(format);
    m_data.SetRenderer(format, std::move(render));
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed, CWnd* source)
{
    // A catcher goes before a release point, and both go before a real drag.
    if (Catcher()) return Catcher()(m_data, allowed);
    if (DragRelease& release = Release(); release.widget) {
        // LetGoOver only borrows the MIME data, so it is freed here.
        const std::unique_ptr<QMimeData> mime(AfxMakeDragMimeData(m_data, m_formats));
        return EffectOfAction(LetGoOver(release.widget, release.at, mime.get(), ActionsOf(allowed)));
    }
    QObject* from = source && source->m_hWnd ? static_cast<QObject*>(AfxWidgetOf(source->m_hWnd))
                                              : static_cast<QObject*>(QApplication::activeWindow());
    if (!from) return DROPEFFECT_NONE;
    // The QDrag takes over the MIME data and Qt disposes of the QDrag after exec, so neither is
    // deleted here. exec returns once the drag is over.
    auto* drag = new QDrag(from);
    drag->setMimeData(AfxMakeDragMimeData(m_data, m_formats));
    return EffectOfAction(drag->exec(ActionsOf(allowed)));
}
