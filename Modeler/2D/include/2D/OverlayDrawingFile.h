// A drawing file's stream made from a 3D document's 2D overlay: the magic, the version, the framed header, layers
// and elements, an empty thumbnail and the end record.
#pragma once

class CArchive;
class CDrawInfo;
class C2DDataBase;
class C2DLayerDataBase;

void WriteOverlayDrawing(CArchive& ar, CDrawInfo& info, C2DLayerDataBase& layers, C2DDataBase& elements);
