#include "DisplayTables.h"

#include "Edge.h"
#include "Frame.h"
#include "GuidePoint.h"
#include "GuideSeam.h"
#include "Loop.h"
#include "Primitive.h"
#include "MirrorModel.h"
#include "Role.h"
#include "Shell.h"
#include "Vertex.h"

#include <algorithm>

CDisplayTables::CDisplayTables()
{
    layers.AddCopy(CLayer());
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

int CDisplayTables::AddAnnotation(CPrimitive* annotation)
{
    annotation->number = ++lastAnnotation;
    annotations.push_back(annotation);
    return lastAnnotation;
}

int CDisplayTables::RemoveAnnotation(int number)
{
    const auto found = std::find_if(annotations.begin(), annotations.end(),
                                    [&](const CPrimitive* annotation) { return annotation->number == number; });
    if (found == annotations.end())
        return 0;
    annotations.erase(found);
    return 1;
}

int CDisplayTables::RemoveAnnotationOf(CPrimitive* annotation)
{
    return RemoveAnnotation(annotation->number);
}

CPrimitive* CDisplayTables::FindAnnotation(int number) const
{
    for (CPrimitive* annotation : annotations)
        if (annotation->number == number)
            return annotation;
    return nullptr;
}

void CDisplayTables::ClearAnnotations()
{
    annotations.clear();
    lastAnnotation = 0;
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
