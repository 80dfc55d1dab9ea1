#include "DisplayTables.h"

#include "Edge.h"
#include "Frame.h"
#include "GuidePoint.h"
#include "GuideSeam.h"
#include "Loop.h"
#include "MirrorModel.h"
#include "Role.h"
#include "Shell.h"
#include "Vertex.h"

namespace {

const char* const kAttributeNames[DA_COUNT] = {
    "Frame",  "Site",   "Body",   "Seam",         "Role1",      "Role2",     "NGLoop",
    "GILoop", "Stick Vertex", "Point Grid", "Lattice Grid", "Select", "Candidate", "Target",
    "Reference", "", "", "HiddWire", "Background",
};

}  // namespace

CDisplayTables::CDisplayTables()
{
    layers.AddCopy(CLayer());
}

const char* CDisplayTables::AttributeName(int i)
{
    return i >= 0 && i < DA_COUNT ? kAttributeNames[i] : "";
}

CLayer* CDisplayTables::GetLayer(int n) const
{
    if (n < 0 || n >= layers.GetCount())
        n = 0;
    CLayer* found = layers.FindByNumber(n);
    if (!found) {
        CLayerList::POSITION position = layers.GetHeadPosition();
        found = position ? layers.GetNext(position) : nullptr;
    }
    return found;
}

int CDisplayTables::AddDimension(CPrimitive* dimension)
{
    dimensions.emplace_back(++lastDimensionNumber, dimension);
    return lastDimensionNumber;
}

void CDisplayTables::RemoveDimension(int number)
{
    std::erase_if(dimensions, [&](const auto& entry) { return entry.first == number; });
}

int CDisplayTables::PickFilterTakesAny() const
{
    for (int flag : pickFilter)
        if (flag)
            return 1;
    return 0;
}

CElement* CDisplayTables::FindElement(int kindCode, int body, int entity) const
{
    if (!model)
        return nullptr;
    switch (kindCode) {
    case ELEM_MODEL:
        return model;
    case ELEM_FRAME:
        return model->FindFrame(body);
    case ELEM_BODY:
        return model->FindBody(body);
    case ELEM_SHELL:
        return model->FindShell(body, entity);
    case ELEM_LOOP:
        return model->FindLoop(body, entity);
    case ELEM_EDGE:
        return model->FindEdge(body, entity);
    case ELEM_VERTEX:
        return model->FindVertex(body, entity);
    case ELEM_GUIDESEAM:
        return model->FindGuideSeam(body, entity);
    case ELEM_GUIDEPOINT:
        return model->FindGuidePoint(body, entity);
    case ELEM_ROLE:
        return model->FindRole(body, entity);
    default:
        return nullptr;
    }
}
