// The pictures of the hollow panels, drawn when the library loads (60 × 48): the stone's corner in section with the
// groove cut along its edge. The rounded hollow's one arc (10811), two radii (10847) or two steps (10848); the flat
// hollow's curve ending in a flat on the side face (12054) or on the top face (12055). The sizes marked.
#include "BmpFileBytes.h"
#include "Gdi.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 48;
const QColor kFace(236, 233, 216);
const QColor kStone(150, 150, 150);
const QColor kInk(20, 20, 20);
const QColor kMark(200, 30, 30);

// The stone's corner at (44, 8), top to the left and side downwards, with the groove's outline cut from it.
QImage Section(const QPainterPath& groove)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath stone;
    stone.addRect(4, 8, 40, 36);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kStone);
    p.drawPath(stone.subtracted(groove));
    p.setPen(QPen(kMark, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawLine(24, 4, 44, 4);
    p.drawLine(48, 8, 48, 28);
    return image;
}

QPainterPath Arc()
{
    QPainterPath groove;
    groove.moveTo(24, 8);
    groove.arcTo(24, -12, 40, 40, 180, 90);
    groove.lineTo(44, 8);
    groove.closeSubpath();
    return groove;
}

QPainterPath TwoRadii()
{
    QPainterPath groove;
    groove.moveTo(24, 8);
    groove.quadTo(26, 26, 44, 28);
    groove.lineTo(44, 8);
    groove.closeSubpath();
    return groove;
}

QPainterPath Steps()
{
    QPainterPath groove;
    groove.moveTo(24, 8);
    groove.lineTo(24, 20);
    groove.lineTo(34, 20);
    groove.lineTo(34, 28);
    groove.lineTo(44, 28);
    groove.lineTo(44, 8);
    groove.closeSubpath();
    return groove;
}

// A curve from the top face down to a flat and a step on the side face; mirrored about the corner's diagonal, the
// flat lies on the top face.
QPainterPath Flat(bool onTop)
{
    const auto at = [onTop](double dx, double dy) { return onTop ? QPointF(44 - dy, 8 - dx) : QPointF(44 + dx, 8 + dy); };
    QPainterPath groove;
    groove.moveTo(at(-20, 0));
    groove.quadTo(at(-10, 2), at(-8, 12));
    groove.lineTo(at(-8, 20));
    groove.lineTo(at(0, 20));
    groove.lineTo(at(0, 0));
    groove.closeSubpath();
    return groove;
}

void Register(UINT id, const QImage& image)
{
    PixelPicture picture(image.width(), image.height(), RGB(0, 0, 0));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            picture.Set(x, y, RGB(qRed(c), qGreen(c), qBlue(c)));
        }
    RegisterPictureBitmap(id, picture);
}

const bool s_pictures = [] {
    Register(10811, Section(Arc()));
    Register(10847, Section(TwoRadii()));
    Register(10848, Section(Steps()));
    Register(12054, Section(Flat(false)));
    Register(12055, Section(Flat(true)));
    return true;
}();

}  // namespace
