// Drags on QDrag: the cached formats go as MIME data of their registered types.
#include "OleDataSource.h"

#include "OleFormats.h"
#include "Wnd.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>

namespace {

AfxDragCatcher& Catcher()
{
    static AfxDragCatcher catcher;
    return catcher;
}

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

}  // namespace

void AfxSetDragCatcher(AfxDragCatcher catcher)
{
    Catcher() = std::move(catcher);
}

void COleDataSource::CacheData(CLIPFORMAT format, std::vector<BYTE> bytes)
{
    if (!m_data.IsDataAvailable(format)) m_formats.push_back(format);
    m_data.SetData(format, std::move(bytes));
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed, CWnd* source)
{
    if (Catcher()) return Catcher()(m_data, allowed);
    QObject* from = source && source->m_hWnd ? static_cast<QObject*>(AfxWidgetOf(source->m_hWnd))
                                              : static_cast<QObject*>(QApplication::activeWindow());
    if (!from) return DROPEFFECT_NONE;
    auto* mime = new QMimeData;
    for (CLIPFORMAT format : m_formats) {
        std::vector<BYTE> bytes;
        const QString type = AfxMimeTypeOfFormat(format);
        if (type.isEmpty() || !m_data.GetData(format, bytes)) continue;
        mime->setData(type, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    }
    auto* drag = new QDrag(from);
    drag->setMimeData(mime);
    return EffectOfAction(drag->exec(ActionsOf(allowed)));
}
