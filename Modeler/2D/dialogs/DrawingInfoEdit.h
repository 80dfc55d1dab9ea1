// The drawing information of a 2D document edited in its dialog: the stored values handed in (those out of
// their ranges as the dialog's defaults), what changed stored back and the document marked modified.
#pragma once

#include "AfxTypes.h"

class CDr2dDoc;

// TRUE when the dialog was confirmed.
BOOL EditDrawingInfo(CDr2dDoc& document);
