// A part held by a hidden 3D document of its own while a panel fits it: the document opened without a window in
// the list, a variable part run into it, its part frame, and the document closed again.
#pragma once

#include "AfxString.h"

class CDocument;
class CModelerDoc;
class CModelerView;

struct PreviewPart {
    int model = 0;
    int body = 0;
    int frame = 0;
};

// A new 3D document, not shown and out of the template's document list; null when none opens.
CModelerDoc* OpenPreviewDocument();
CModelerView* FirstModelerView(CDocument& document);
// Back in the template's list, unmodified, its window closed.
void ClosePreviewDocument(CModelerDoc* document);
// The body's first frame whose two matrices agree, else its first frame; 0 when it has none.
int PartFrameOf(int body);
// Runs the variable part (a working copy, by the kit's restricted part call) into the document in place of its
// default body; false when it is refused or leaves no body with a frame.
bool RunVariablePartIn(CModelerDoc& document, const CString& path, PreviewPart& part);
