// The readers of the files of other programs that a 3D document opens, by file kind (FileKinds.h): the kernel's
// files, IGES, DXF, Wavefront OBJ and XVL. A reader reads the file into a new kernel model that the document's
// model list shows; when it cannot, it tells the user why and answers 0.
#pragma once

class CModelerDoc;

using DocumentReader = int (*)(CModelerDoc& document, const char* path);

// The reader of the file kind, or null when the program reads no file of that kind.
DocumentReader FindDocumentReader(int kind);

// The readers' message box: the file's path over the text.
void ShowPathMessage(const char* path, const char* text);
