/*
 * Keeps the layers, annotations and rubber bands that drawing the model mirror reads, and looks
 * elements up in the model by kind and numbers. DrawingStamp compares the attributes and layers
 * with the copies it took at the last change, so one number tells a caller whether a recorded
 * drawing still holds. The Convert functions read the material, texture and texture scale stored
 * as attributes on a kit body or loop, and move a reference in renderMaterials when the material
 * changes. Annotations and rubber bands are held as bare pointers that are not deleted here.
 */
#include "Lib/DisplayTables.h"

#include "Lib/DrawBatch.h"

#include "Lib/Edge.h"
#include "Lib/Element.h"
#include "Lib/Frame.h"
#include "Lib/GuidePoint.h"
#include "Lib/GuideSeam.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"
#include "Lib/Loop.h"
#include "Lib/Primitive.h"
#include "Lib/MirrorModel.h"
#include "Role.h"
#include "Lib/Shell.h"
#include "Lib/Vertex.h"

#include <algorithm>

CDisplayTables::CDisplayTables()
{
    layers.AddCopy(CLayer());
}

CLayer* CDisplayTables::GetLayer(int n) const
{
    // The count bounds the number before the search: with three layers, -1 and 3 both ask for
    // layer 0. When the search finds nothing, the first layer of the list stands in, so null comes
    // back only for an empty list.
    if (n < 0 || n >= layers.GetCount())
        n = 0;
    CLayer* found = layers.FindByNumber(n);
    if (!found) {
        CLayerList::POSITION position = layers.GetHeadPosition();
        found = position ? layers.GetNext(position) : nullptr;
    }
    return found;
}

unsigned CDisplayTables::DrawingStamp()
{
    // The sizes are compared first because the loops below index the seen copies by position; once
    // same is false neither loop goes on. A stamp of 0 means that nothing has been seen yet.
    bool same = m_drawingStamp != 0 && int(m_seenLayers.size()) == layers.GetCount() &&
                m_seenAttributes.size() == std::size(attributes);
    for (size_t i = 0; same && i < m_seenAttributes.size(); ++i)
        same = SameGLState(m_seenAttributes[i], attributes[i]);
    CLayerList::POSITION position = layers.GetHeadPosition();
    for (size_t i = 0; same && position; ++i) {
        const CLayer* layer = layers.GetNext(position);
        const SeenLayer& seen = m_seenLayers[i];
        same = seen.number == layer->number && seen.visible == layer->visible &&
               SameGLState(seen.attribute, layer->attribute);
    }
    if (same)
        return m_drawingStamp;
    m_seenAttributes.assign(std::begin(attributes), std::end(attributes));
    m_seenLayers.clear();
    for (position = layers.GetHeadPosition(); position;) {
        const CLayer* layer = layers.GetNext(position);
        m_seenLayers.push_back({layer->number, layer->visible, layer->attribute});
    }
    // Drawn from the counter that also versions the draw batches; stamps are meant to be compared
    // for equality, and the distance between two says nothing.
    m_drawingStamp = NextGeometryStamp();
    return m_drawingStamp;
}

int CDisplayTables::AddAnnotation(CPrimitive* annotation)
{
    // The number is written into the primitive itself, and removal and lookup go by it: a
    // primitive added twice carries just the later number.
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

int CDisplayTables::AddRubberBand(CPrimitive* figure)
{
    rubberBands.push_back(figure);
    return 1;
}

int CDisplayTables::RemoveRubberBand(CPrimitive* figure)
{
    // Compares pointers and takes out the first match, so a figure added twice needs two removals.
    const auto found = std::find(rubberBands.begin(), rubberBands.end(), figure);
    if (found == rubberBands.end())
        return 0;
    rubberBands.erase(found);
    return 1;
}

void CDisplayTables::DrawRubberBand(CPrimitive*, CGLViewport*) {}

// ---- Render materials of bodies and loops ------------------------------------------------------------------------

bool CDisplayTables::ConvertsOldMaterials() const { return false; }
int CDisplayTables::OldMaterial(int index) { return index; }
bool CDisplayTables::OldTexture(int, int&) { return true; }
void CDisplayTables::OldTextureScale(double, int&) {}

void CDisplayTables::MoveReference(int& material, int id)
{
    // Equal ids leave the counts alone; otherwise one reference passes from the old id to the new.
    // Without renderMaterials only the number changes.
    if (id == material)
        return;
    if (renderMaterials) {
        renderMaterials->Release(material);
        renderMaterials->AddRef(id);
    }
    material = id;
}

int CDisplayTables::ConvertMaterial(int body, int entity, int kindCode, int& material)
{
    int value = 0;
    // atGet has to deliver all 4 bytes of the int. Without the attribute, material keeps its value
    // and its reference.
    if (atIsName(body, entity, kindCode, "MAT") == 1 && atGet(body, entity, kindCode, "MAT", 4, &value) == 4)
        MoveReference(material, ConvertsOldMaterials() ? OldMaterial(value) : value);
    return ClearedKitFailure() ? 0 : 1;
}

int CDisplayTables::ConvertTexture(int body, int entity, int kindCode, int& texture, int& material)
{
    int value = 0;
    // -1 remains when there is no TEX attribute, whereas ConvertMaterial leaves its value as it
    // was.
    texture = -1;
    bool known = true;
    if (atGet(body, entity, kindCode, "TEX", 4, &value) == 4) {
        texture = value;
        if (ConvertsOldMaterials()) {
            int id = material;
            known = OldTexture(value, id);
            if (known)
                MoveReference(material, id);
        }
    }
    // The kit failure is asked for first, so that the call is made even when the texture is
    // unknown. An unknown texture gives 0 with texture already set and material not moved.
    return ClearedKitFailure() || !known ? 0 : 1;
}

int CDisplayTables::ConvertTextureScale(int body, int entity, int kindCode, double& scale, int& material)
{
    double value = 0.0;
    if (atGet(body, entity, kindCode, "TEX_S", 8, &value) == 8) {
        scale = value;
        if (ConvertsOldMaterials()) {
            // OldTextureScale works on a copy, so that material still holds the old id when
            // MoveReference releases it.
            int id = material;
            OldTextureScale(value, id);
            MoveReference(material, id);
        }
    }
    return ClearedKitFailure() ? 0 : 1;
}

int CDisplayTables::ConvertLoopMaterial(int body, int loop, int& material)
{
    return ConvertMaterial(body, loop, ELEM_LOOP, material);
}

int CDisplayTables::ConvertBodyMaterial(int body, int& material) { return ConvertMaterial(body, 0, ELEM_BODY, material); }

int CDisplayTables::ConvertLoopTexture(int body, int loop, int& texture, int& material)
{
    return ConvertTexture(body, loop, ELEM_LOOP, texture, material);
}

int CDisplayTables::ConvertBodyTexture(int body, int& texture, int& material)
{
    return ConvertTexture(body, 0, ELEM_BODY, texture, material);
}

int CDisplayTables::ConvertLoopTextureScale(int body, int loop, double& scale, int& material)
{
    return ConvertTextureScale(body, loop, ELEM_LOOP, scale, material);
}

int CDisplayTables::ConvertBodyTextureScale(int body, double& scale, int& material)
{
    return ConvertTextureScale(body, 0, ELEM_BODY, scale, material);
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
