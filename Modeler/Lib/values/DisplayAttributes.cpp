#include "Lib/DisplayAttributes.h"

namespace {

const char* const kAttributeNames[DA_COUNT] = {
    "Frame",  "Site",   "Body",   "Seam",         "Role1",      "Role2",     "NGLoop",
    "GILoop", "Stick Vertex", "Point Grid", "Lattice Grid", "Select", "Candidate", "Target",
    "Reference", "", "", "HiddWire", "Background",
};

}  // namespace

const char* CDisplayAttributes::AttributeName(int i)
{
    return i >= 0 && i < DA_COUNT ? kAttributeNames[i] : "";
}
