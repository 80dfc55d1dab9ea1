// CDisplayAttributes: the 19 drawing attributes of a display list by index, as the settings section
// "Attribute" names them: the state colours of picked, highlighted and marked elements, the attributes
// of frames, seams, roles, special loops and edges, the grid's, the rubber-band pen and the erase colour.
#pragma once

#include "Lib/Attribute.h"

// Indexes of the attribute table.
enum DisplayAttribute {
    DA_FRAME = 0,
    DA_SITE = 1,
    DA_BODY = 2,
    DA_SEAM = 3,
    DA_ROLE1 = 4,
    DA_ROLE2 = 5,
    DA_NGLOOP = 6,
    DA_GILOOP = 7,
    DA_STICK_VERTEX = 8,
    DA_POINT_GRID = 9,
    DA_LATTICE_GRID = 10,
    DA_SELECT = 11,
    DA_CANDIDATE = 12,
    DA_TARGET = 13,
    DA_REFERENCE = 14,
    DA_RUBBER_BAND = 16,
    DA_HIDDWIRE = 17,
    DA_BACKGROUND = 18,
    DA_COUNT = 19,
};

class CDisplayAttributes {
public:
    // The settings name of entry i ("Frame", ..., "Background"); empty for 15 and 16.
    static const char* AttributeName(int i);

    CAttribute& Attribute(int i) { return attributes[i]; }
    const CAttribute& Attribute(int i) const { return attributes[i]; }
    const CColor& Colour(int i) const { return attributes[i].material.color; }

    CAttribute attributes[DA_COUNT];
};
