#include "FontBitmaps.h"

#include "Cp932.h"

#include <GL/gl.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The most texts whose bitmaps are kept; more start the store again.
constexpr std::size_t kMostKeptTexts = 256;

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

// A text's glyphs as one glBitmap: its size, the baseline's height in it and the advance of the raster position.
struct TextBitmap {
    int width = 1;
    int height = 0;
    int descent = 0;
    int advance = 0;
    std::vector<GLubyte> bits;
};

QFont ListFont()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

TextBitmap MakeTextBitmap(const QFont& font, const QFontMetrics& metrics, const QString& text)
{
    TextBitmap bitmap;
    bitmap.advance = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
    bitmap.width = bitmap.advance > 0 ? bitmap.advance : 1;
    bitmap.height = metrics.height();
    bitmap.descent = metrics.descent();
    bitmap.bits = GlyphBits(font, text, bitmap.width, bitmap.height, metrics.ascent());
    return bitmap;
}

// Draws (or, inside a list being compiled, records) the bitmap with rows packed byte by byte.
void DrawTextBitmap(const TextBitmap& bitmap)
{
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBitmap(bitmap.width, bitmap.height, 0.0f, float(bitmap.descent), float(bitmap.advance), 0.0f,
             bitmap.bits.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

} // namespace

bool BuildBitmapFontLists(unsigned first, unsigned count, unsigned listBase, int& cellWidth, int& cellHeight)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QFont font = ListFont();
    const QFontMetrics metrics(font);
    cellWidth = metrics.averageCharWidth();
    cellHeight = metrics.height();
    for (unsigned byte = first; byte < first + count; ++byte) {
        const QChar character = CharacterOf(byte);
        const TextBitmap glyph = MakeTextBitmap(font, metrics, character.isNull() ? QString() : QString(character));
        glNewList(listBase + byte, GL_COMPILE);
        DrawTextBitmap(glyph);
        glEndList();
    }
    return true;
}

bool DrawBitmapText(const std::string& utf8)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    // Every frame draws its texts again: each is rasterised once. The font does not change while the program runs.
    static std::unordered_map<std::string, TextBitmap> made;
    auto found = made.find(utf8);
    if (found == made.end()) {
        if (made.size() >= kMostKeptTexts)
            made.clear();
        const QFont font = ListFont();
        found = made.emplace(utf8, MakeTextBitmap(font, QFontMetrics(font), QString::fromStdString(utf8))).first;
    }
    DrawTextBitmap(found->second);
    return true;
}
