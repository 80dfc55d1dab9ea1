// Inside the layer: the MIME type a registered drag format travels as. Not part of the layer's interface.
#pragma once

#include "OleDropTarget.h"

#include <QString>

#include <vector>

class QMimeData;

// Empty for a format that was not registered.
QString AfxMimeTypeOfFormat(CLIPFORMAT format);
// The data of a drag out of the program: each format under its MIME type, its bytes made when the
// target asks (the file list as file URLs); the caller owns it.
QMimeData* AfxMakeDragMimeData(const COleDataObject& data, const std::vector<CLIPFORMAT>& formats);
