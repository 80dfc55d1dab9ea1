// The picture of an image-type item registered in the catalogue: its own copy beside the item, named
// name.jpg, name.png or name.tif for a picture of those kinds (".jpeg" and ".tiff" too, without case), else
// name.bmp.
#pragma once

#include "AfxTypes.h"
#include "AfxString.h"

// Copies the picture into the folder under the name; a picture already there (the item stored again
// under its own name and group) is left as it is. FALSE, after "CopyFile error! ..." is told, when
// the copy failed; target is the copy's path either way.
BOOL CopyCatalogPicture(const CString& source, const CString& folder, const CString& name, CString& target);
