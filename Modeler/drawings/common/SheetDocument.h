// The 2D document of a generated sheet: opened, named in the project folder, and saved when filled.
#pragma once

#include "AfxString.h"

class CDr2dDoc;
class CModelerDoc;

// A new visible 2D document for a sheet of the model's drawing, saved under the first free name
// "<property>_<kind>_NN.qdw" in the project folder (the system's data folder without one), at scale 1:1 with
// the paper given; null when none could be made, unnamed without a model.
CDr2dDoc* CreateSheetDocument(CModelerDoc* pModel, const char* kind, int nPaperCode, int nOrientation,
                              double dPaperWidth, double dPaperHeight, CString& path);
// The filled sheet shown again and saved under its path; 1 when it has a drawing view, else 0.
int SaveSheetDocument(CDr2dDoc& document);
