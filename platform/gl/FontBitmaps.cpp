#include "FontBitmaps.h"

#include "Cp932.h"

#include <GL/gl.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

// The character a single CP932 byte stands for; null for bytes that start a double-byte character
// or are not printable.
QChar CharacterOf(unsigned byte)
{
    const bool printable = (byte >= 0x20 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xDF);
    if (!printable)
        return QChar();
    return QString::fromStdString(Utf8FromCp932(std::string(1, char(byte)))).front();
}

// Text as glBitmap wants it: rows bottom-up, one bit per pixel, most significant first.
std::vector<GLubyte> GlyphBits(const QFont& font, const QString& text, int width, int height, int ascent)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!text.isEmpty()) {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, ascent, text);
    }
    const int rowBytes = (width + 7) / 8;
    std::vector<GLubyte> bits(std::size_t(rowBytes) * std::size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        GLubyte* row = bits.data() + std::size_t(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                row[x / 8] |= GLubyte(0x80 >> (x % 8));
        }
    }
    return bits;
}

} // namespace

bool BuildBitmapFontLists(unsigned first, unsigned count, unsigned listBase, int& cellWidth, int& cellHeight)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QFontMetrics metrics(font);
    cellWidth = metrics.averageCharWidth();
    cellHeight = metrics.height();

    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (unsigned byte = first; byte < first + count; ++byte) {
        const QChar character = CharacterOf(byte);
        const int advance = character.isNull() ? 0 : metrics.horizontalAdvance(character);
        const int width = advance > 0 ? advance : 1;
        const std::vector<GLubyte> bits =
            GlyphBits(font, character.isNull() ? QString() : QString(character), width, cellHeight, metrics.ascent());
        glNewList(listBase + byte, GL_COMPILE);
        glBitmap(width, cellHeight, 0.0f, float(metrics.descent()), float(advance), 0.0f, bits.data());
        glEndList();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    return true;
}

bool DrawBitmapText(const std::string& utf8)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(utf8);
    const int advance = metrics.horizontalAdvance(text);
    const int width = advance > 0 ? advance : 1;
    const std::vector<GLubyte> bits = GlyphBits(font, text, width, metrics.height(), metrics.ascent());
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBitmap(width, metrics.height(), 0.0f, float(metrics.descent()), float(advance), 0.0f, bits.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    return true;
}
