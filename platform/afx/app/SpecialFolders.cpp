#include "SpecialFolders.h"

#include <QStandardPaths>

CString AfxGetSpecialFolderPath(int csidl)
{
    QStandardPaths::StandardLocation location;
    switch (csidl) {
    case CSIDL_DESKTOPDIRECTORY: location = QStandardPaths::DesktopLocation; break;
    case CSIDL_PERSONAL: location = QStandardPaths::DocumentsLocation; break;
    default: return CString();
    }
    return QStandardPaths::writableLocation(location).toStdString();
}
