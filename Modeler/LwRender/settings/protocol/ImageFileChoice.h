// The image file dialog of the panels that take a picture (BMP, JPEG, TIFF or PNG, the kinds the renderer
// reads): it starts in the folder of the path typed in the panel's box when that folder exists, offering
// the typed file when it exists, else in the remembered image folder; the current file's extension
// preselects its filter. The folder of the chosen file is remembered for the next choice.
#pragma once

#include "AfxTypes.h"
#include "AfxString.h"

class CDialog;

// The current file is the property's image; the box is the panel's path box. TRUE with the chosen
// file's full path and title after OK.
BOOL ChooseImageFile(CDialog* panel, int boxId, const CString& currentFile, CString& chosen, CString& title);
