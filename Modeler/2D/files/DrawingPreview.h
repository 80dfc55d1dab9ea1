// The preview of a drawing file that the file-open dialogs show: just enough of the file is read to find its
// thumbnail record, which becomes a bitmap of the requested size.
#pragma once

#include <memory>

class CBitmap;
class CDR2D_Kernel;

// The thumbnail of the drawing file (a compound file) named by the store's path name, fitted into width ×
// height with white as the key colour; a drawing on paper taller than wide comes turned a quarter turn on a
// background of 0x707070. The drawing information (title, scale, paper, dates) is read into the store on the
// way. Null when the file cannot be opened, is no drawing file or has no thumbnail; the archive's exceptions
// pass to the caller.
std::unique_ptr<CBitmap> ReadQdwPreview(CDR2D_Kernel& kernel, int width, int height);
