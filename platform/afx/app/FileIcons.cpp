/*
 * Maps a file to an icon through its MIME type and the desktop icon theme and delivers the pixels
 * as tightly packed RGBA rows, first making sure that Qt has a theme to look in.
 */
#include "FileIcons.h"

#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPixmap>
#include <QStandardPaths>

namespace {

// Where the platform names no theme (the offscreen platform, a bare session): the icon folders of the
// data folders and a theme that has the types' icons.
void EnsureIconTheme()
{
    // A theme name set below makes later calls return here, so the folders are searched once.
    if (!QIcon::themeName().isEmpty()) return;
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory))
        if (!paths.contains(folder)) paths.append(folder);
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QStringLiteral("Adwaita"));
}

}  // namespace

BOOL AfxGetFileIconPixels(const char* path, int size, std::vector<BYTE>& rgba)
{
    if (!path || size <= 0) return FALSE;
    EnsureIconTheme();
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromUtf8(path));
    QIcon icon;
    // From the most specific name to the plainest; the first one the theme has wins.
    for (const QString& name : {type.iconName(), type.genericIconName(), QStringLiteral("text-x-generic")}) {
        icon = QIcon::fromTheme(name);
        if (!icon.isNull()) break;
    }
    if (icon.isNull()) return FALSE;
    // The theme may hand out a pixmap of another size than asked for, so it is scaled to exactly
    // size × size.
    const QImage image =
        icon.pixmap(size, size).toImage().scaled(size, size).convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) return FALSE;
    rgba.assign(size_t(size) * size_t(size) * 4, 0);
    // With size 16 a row takes 64 bytes, so row 2 starts at byte 128.
    for (int y = 0; y < size; ++y)
        std::copy_n(image.constScanLine(y), size_t(size) * 4, rgba.data() + size_t(y) * size_t(size) * 4);
    return TRUE;
}
