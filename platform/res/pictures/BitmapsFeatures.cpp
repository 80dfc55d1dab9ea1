// The pictures of the rib and boss panels, drawn when the library loads: the boss by draft, cap and hole
// (10801 + 4 × draft + 2 × cap + hole, 72 × 58: the boss in blue on the grey stone, tapered with a draft, a dome
// on it with a cap, a white bore through it with a hole) and the rib's two (10809: a wall grown from its line up
// to the stone, its thickness marked; 10810: the wall's end with its edges rounded; 56 × 72).
#include "BmpFileBytes.h"
#include "Resources.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <memory>
#include <vector>

namespace {

const QColor kFace(236, 233, 216);
const QColor kStone(150, 150, 150);
const QColor kFeature(70, 110, 200);
const QColor kInk(20, 20, 20);

struct Registered {
    std::vector<unsigned char> bytes;
    std::unique_ptr<AfxBitmapResource> record;
    std::unique_ptr<AfxResourceRegistration> registration;
};

void Register(std::vector<Registered>& registered, UINT id, const QImage& image)
{
    std::vector<COLORREF> pixels;
    pixels.reserve(std::size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            pixels.push_back(RGB(qRed(c), qGreen(c), qBlue(c)));
        }
    Registered& entry = registered.emplace_back();
    entry.bytes = BmpFileBytes(image.width(), image.height(), pixels);
    entry.record = std::make_unique<AfxBitmapResource>(AfxBitmapResource{id, entry.bytes});
    entry.registration = std::make_unique<AfxResourceRegistration>("KORVEN", *entry.record);
}

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kFace);
    return image;
}

// The boss in section: the stone below, the boss standing on it.
QImage Boss(bool draft, bool cap, bool hole)
{
    QImage image = Canvas(72, 58);
    QPainter p(&image);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kStone);
    p.drawRect(4, 44, 63, 10);
    const int inset = draft ? 7 : 0;
    QPainterPath boss;
    boss.moveTo(20, 44);
    boss.lineTo(20 + inset, 22);
    if (cap) boss.cubicTo(24 + inset, 6, 48 - inset, 6, 52 - inset, 22);
    else boss.lineTo(52 - inset, 22);
    boss.lineTo(52, 44);
    boss.closeSubpath();
    p.setBrush(kFeature);
    p.drawPath(boss);
    if (hole) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(32, cap ? 10 : 22, 8, cap ? 40 : 28);
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawLine(36, 4, 36, 56);
    }
    return image;
}

// The rib from the side: its line above the stone, the wall grown down to it, the thickness between arrows.
QImage RibWall()
{
    QImage image = Canvas(56, 72);
    QPainter p(&image);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kStone);
    p.drawRect(4, 58, 47, 10);
    p.setBrush(kFeature);
    p.drawPolygon(QPolygon({QPoint(22, 14), QPoint(34, 14), QPoint(37, 58), QPoint(19, 58)}));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(18, 14, 38, 14);
    p.setPen(QPen(kInk, 1));
    p.drawLine(8, 6, 22, 6);
    p.drawLine(34, 6, 48, 6);
    p.drawLine(22, 3, 22, 10);
    p.drawLine(34, 3, 34, 10);
    p.drawPolygon(QPolygon({QPoint(22, 6), QPoint(18, 4), QPoint(18, 8)}));
    p.drawPolygon(QPolygon({QPoint(34, 6), QPoint(38, 4), QPoint(38, 8)}));
    return image;
}

// The rib's end: the wall's top with its edges rounded.
QImage RibEnd()
{
    QImage image = Canvas(56, 72);
    QPainter p(&image);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kStone);
    p.drawRect(4, 58, 47, 10);
    p.setBrush(kFeature);
    QPainterPath wall;
    wall.moveTo(18, 58);
    wall.lineTo(18, 24);
    wall.cubicTo(18, 10, 38, 10, 38, 24);
    wall.lineTo(38, 58);
    wall.closeSubpath();
    p.drawPath(wall);
    return image;
}

const bool s_pictures = [] {
    static std::vector<Registered> s_registered;
    s_registered.reserve(10);
    for (int index = 0; index < 8; ++index)
        Register(s_registered, UINT(10801 + index), Boss(index & 4, index & 2, index & 1));
    Register(s_registered, 10809, RibWall());
    Register(s_registered, 10810, RibEnd());
    return true;
}();

}  // namespace
