/*
 * Writes an overlay drawing as a fixed sequence of records, from magic bytes and version to the
 * end record; one C2DOverlayBodies feeds the info, layer and entity records.
 */
#include "2D/OverlayDrawingFile.h"

#include "Lib/C2DDataBase.h"
#include "Lib/C2DLayer.h"
#include "2D/DrawingFile.h"
#include "RecordStream.h"

void WriteOverlayDrawing(CArchive& ar, CDrawInfo& info, C2DLayerDataBase& layers, C2DDataBase& elements)
{
    RecWriteBytes(ar, GetQdwMagic(), UINT(GetQdwMagicLength()));
    RecWriteVersionRecord(ar);
    C2DOverlayBodies bodies(info, layers, elements);
    RecWriteOverlayInfo(ar, bodies);
    RecWriteOverlayLayers(ar, bodies);
    RecWriteOverlayEntities(ar, bodies);
    RecWriteEmptyThumbnail(ar);
    RecWriteEndRecord(ar);
}
