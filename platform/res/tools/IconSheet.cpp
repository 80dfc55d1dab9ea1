// Draws a contact sheet of toolbars for review: each bar's title, then each button's picture at
// 16 × 15 and at 32 × 30 with the command's name under it (its id where the string table has no
// text for it yet).
//
//   toolbar-rows | icon-sheet <sheet.png>
//
// The listing on standard input holds a line "bar <id> <title>" for each toolbar, then a line
// "<command id> <bitmap id>" for each button, in order (separators left out).
#include "Resources.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

struct Button {
    unsigned command = 0;
    unsigned bitmap = 0;
};

struct Bar {
    QString heading;
    std::vector<Button> buttons;
};

constexpr int kColumns = 12;
constexpr int kCellWidth = 92;
constexpr int kCellHeight = 72;
constexpr int kHeadingHeight = 26;
constexpr int kMargin = 10;

std::vector<Bar> ReadListing(QTextStream& in)
{
    std::vector<Bar> bars;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QStringLiteral("bar "))) {
            const QString rest = line.mid(4);
            const int space = rest.indexOf(' ');
            bars.push_back(Bar{rest.mid(space + 1) + QStringLiteral("  (") + rest.left(space) + QStringLiteral(")"), {}});
            continue;
        }
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() == 2 && !bars.empty()) bars.back().buttons.push_back(Button{fields[0].toUInt(), fields[1].toUInt()});
    }
    return bars;
}

// The command's name: its string up to the first line break, its id where it has none.
QString NameOf(unsigned command)
{
    CString text;
    if (AfxLoadString(command, text)) {
        const QString name = QString::fromUtf8(text.c_str()).section('\n', 0, 0);
        if (!name.isEmpty()) return name;
    }
    return QString::number(command);
}

QImage PictureOf(unsigned bitmap, bool doubled)
{
    const AfxBitmapResource* resource = AfxFindBitmapResource(bitmap);
    QImage picture;
    if (!resource) return picture;
    const std::span<const unsigned char> bytes = doubled ? resource->encodedDouble : resource->encoded;
    if (!bytes.empty()) picture.loadFromData(bytes.data(), int(bytes.size()));
    return picture;
}

int RowsOf(const Bar& bar)
{
    return std::max<int>(1, (int(bar.buttons.size()) + kColumns - 1) / kColumns);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: toolbar-rows | icon-sheet <sheet.png>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QTextStream in(stdin);
    const std::vector<Bar> bars = ReadListing(in);
    int height = kMargin;
    for (const Bar& bar : bars) height += kHeadingHeight + RowsOf(bar) * kCellHeight;
    QImage sheet(2 * kMargin + kColumns * kCellWidth, height + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    QFont headingFont(QStringLiteral("IPAGothic"), 11, QFont::Bold);
    QFont nameFont(QStringLiteral("IPAGothic"), 8);
    int top = kMargin;
    for (const Bar& bar : bars) {
        painter.setFont(headingFont);
        painter.setPen(Qt::black);
        painter.drawText(QRect(kMargin, top, kColumns * kCellWidth, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         bar.heading);
        top += kHeadingHeight;
        painter.setFont(nameFont);
        for (std::size_t i = 0; i < bar.buttons.size(); ++i) {
            const Button& button = bar.buttons[i];
            const int left = kMargin + int(i % kColumns) * kCellWidth;
            const int cellTop = top + int(i / kColumns) * kCellHeight;
            painter.setPen(QColor(200, 200, 200));
            painter.drawRect(left, cellTop, kCellWidth - 4, kCellHeight - 4);
            painter.drawImage(left + 18, cellTop + 12, PictureOf(button.bitmap, false));
            painter.drawImage(left + 42, cellTop + 4, PictureOf(button.bitmap, true));
            painter.setPen(Qt::black);
            painter.drawText(QRect(left + 2, cellTop + 36, kCellWidth - 8, kCellHeight - 42),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, NameOf(button.command));
        }
        top += RowsOf(bar) * kCellHeight;
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", argv[1]);
        return 1;
    }
    return 0;
}
