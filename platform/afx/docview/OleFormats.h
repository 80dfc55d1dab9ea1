// Inside the layer: the MIME type a registered drag format travels as. Not part of the layer's interface.
#pragma once

#include "OleDropTarget.h"

#include <QString>

// Empty for a format that was not registered.
QString AfxMimeTypeOfFormat(CLIPFORMAT format);
