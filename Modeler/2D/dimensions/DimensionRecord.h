// The interchange form of a dimension in record 264 of the drawing file: point arrays, marks and leader items
// carrying the texts. A dimension fills it before it writes its record (CDR2D_Dimension::PrepareRecord) and is
// rebuilt from it after reading one (CDR2D_Dimension::BuildFromRecord); it lives only for that one call.
#pragma once

#include "2D/CDR2D_Text.h"
#include "2D/Geo2dTypes.h"

#include <memory>
#include <vector>

struct CDR2D_DimensionMark {
    Geo2dPoint centre;
    int kind = 0;
    double direction = 0.0;   // radians
    double parameter = 0.0;   // the size of the mark's kind
};

struct CDR2D_DimensionRecord {
    std::vector<Geo2dPoint> RecArrowPoints;   // where the marks sit
    std::vector<Geo2dPoint> RecTopPoints;     // dimension-line ends of the legs
    std::vector<Geo2dPoint> RecLegPoints;     // object ends of the legs
    std::vector<Geo2dPoint> RecSnapPoints;    // the definition points
    std::vector<Geo2dPoint> RecEdgePoints;    // ends of the drawn dimension line
    std::vector<CDR2D_DimensionMark> RecMarks;
    int RecPickUpCount = 0;                   // leader items
    // The texts the leader items carry, in order; an item read without a text adds none.
    std::vector<std::unique_ptr<CDR2D_Text>> PickupTexts;
};
