// The large-icon view of a list: the rows of the list's own item model shown as icons from its
// normal image list with their labels below, arranged in cells of the icon spacing, sharing the
// list's selection so that every state change reaches the parent as the report view's does.
#include "ControlKinds.h"
#include "ImageListImages.h"

#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kIconTop = 2;     // above the image in its cell
constexpr int kLabelGap = 2;    // between the image and its label
constexpr int kLabelLines = 2;  // the label's lines at most

// Draws a row as the image centred at the top of its cell and the label below, highlighted when
// selected.
class IconDelegate : public QStyledItemDelegate {
public:
    IconDelegate(QObject* parent, const CImageList* const* images) : QStyledItemDelegate(parent), m_images(images) {}

    QSize ImageSize() const
    {
        int cx = 32, cy = 32;
        if (*m_images) (*m_images)->GetImageSize(cx, cy);
        return QSize(cx, cy);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const QSize image = ImageSize();
        return QSize(image.width(), kIconTop + image.height() + kLabelGap + kLabelLines * option.fontMetrics.height());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        const QRect image = AfxIconImageRect(cell, ImageSize());
        const int shown = index.data(kAfxListImageRole).toInt() - 1;
        if (*m_images && shown >= 0) {
            const QImage picture = AfxImageOfList((*m_images)->GetSafeHandle(), shown);
            if (!picture.isNull()) painter->drawImage(image.topLeft(), picture);
        }
        const QRect label = AfxIconLabelRect(cell, ImageSize(), option.fontMetrics.height() * kLabelLines);
        const QString text = index.data(Qt::DisplayRole).toString();
        const bool selected = option.state & QStyle::State_Selected;
        const QRect used = option.fontMetrics.boundingRect(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        if (selected) painter->fillRect(used.intersected(label), option.palette.highlight());
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        painter->drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    }

private:
    const CImageList* const* m_images;
};

// Keeps the icon view over the whole of the list.
class CoverList : public QObject {
public:
    CoverList(QTreeWidget* tree, QListView* icons) : QObject(icons), m_tree(tree), m_icons(icons) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) m_icons->setGeometry(m_tree->rect());
        return false;
    }

private:
    QTreeWidget* m_tree;
    QListView* m_icons;
};

}  // namespace

QRect AfxIconImageRect(const QRect& cell, const QSize& image)
{
    return QRect(cell.left() + (cell.width() - image.width()) / 2, cell.top() + kIconTop, image.width(), image.height());
}

QRect AfxIconLabelRect(const QRect& cell, const QSize& image, int height)
{
    return QRect(cell.left(), cell.top() + kIconTop + image.height() + kLabelGap, cell.width(), height);
}

QListView* AfxMakeIconView(QTreeWidget* tree, const CImageList* const* images)
{
    auto* icons = new QListView(tree);
    icons->setViewMode(QListView::IconMode);
    icons->setMovement(QListView::Static);
    icons->setResizeMode(QListView::Adjust);
    icons->setFlow(QListView::LeftToRight);
    icons->setWrapping(true);
    icons->setUniformItemSizes(true);
    icons->setFrameShape(QFrame::NoFrame);
    icons->setItemDelegate(new IconDelegate(icons, images));
    icons->setModel(tree->model());
    icons->setSelectionModel(tree->selectionModel());
    icons->setSelectionMode(tree->selectionMode());
    icons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    icons->setGeometry(tree->rect());
    tree->installEventFilter(new CoverList(tree, icons));
    tree->setFocusProxy(icons);
    return icons;
}
