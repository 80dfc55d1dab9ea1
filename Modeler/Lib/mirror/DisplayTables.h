// CDisplayTables: what the model mirror reads of the display-list manager of a 3D document: the
// table of drawing attributes (state colours, frame, seam, role and special-edge attributes), the
// layer list with its current layer, the loading flag, the pick filter, the dimension attribute, the
// annotations, copies of the view settings the mirror needs, and the model it looks elements up in.
// The display-list manager (CDisplayList) is a CDisplayTables and fills these from the settings when
// it is reset.
#pragma once

#include "DisplayAttributes.h"
#include "Layer.h"

#include <string>
#include <vector>

class CElement;
class CModel;
class CPrimitive;
class CRenderMaterialPropertyList;

// Indexes of the pick filter.
enum PickFilter {
    PF_FRAMES = 0,
    PF_BODIES,
    PF_SHELLS,
    PF_LOOPS,
    PF_EDGES,
    PF_VERTICES,
    PF_GUIDESEAMS,
    PF_GUIDEPOINTS,
    PF_ROLES,
    PF_COUNT,
};

class CDisplayTables : public CDisplayAttributes {
public:
    // The attributes at their defaults; one layer 0, shown and unlocked.
    CDisplayTables();
    virtual ~CDisplayTables() = default;
    CDisplayTables(const CDisplayTables&) = delete;
    CDisplayTables& operator=(const CDisplayTables&) = delete;

    // The layer of that number; a number below 0 or not below the layer count gives layer 0.
    CLayer* GetLayer(int n) const;

    // The mirror element of that kind and numbers in the model: frames and bodies by their own
    // number (entity 0), the rest by body and entity. Null when there is none.
    CElement* FindElement(int kindCode, int body, int entity) const;

    // Annotations: primitives drawn and picked on top of the model (3D dimensions, the guide shapes of
    // lights, trees and texture spaces); their owners keep them. Adding gives the annotation the next
    // number (its entity number), which is returned; numbers are not reused until ClearAnnotations.
    int AddAnnotation(CPrimitive* annotation);
    // Removes the first annotation of that number (not deleted); 1 removed, 0 not found.
    int RemoveAnnotation(int number);
    int RemoveAnnotationOf(CPrimitive* annotation);
    // The first annotation of that number, or null.
    CPrimitive* FindAnnotation(int number) const;
    // Forgets every annotation; numbering starts again at 1.
    void ClearAnnotations();
    // The model mirror's names for adding and removing its dimensions.
    int AddDimension(CPrimitive* dimension) { return AddAnnotation(dimension); }
    void RemoveDimension(int number) { RemoveAnnotation(number); }

    int PickFilterTakes(int which) const { return pickFilter[which]; }
    int PickFilterTakesAny() const;

    CLayerList layers;
    int loading = 0;               // 1 while the mirror of a newly opened model is built
    int pickFilter[PF_COUNT] = {};
    CAttribute dimensionAttribute;
    std::vector<CPrimitive*> annotations;   // in the order they were added
    int lastAnnotation = 0;                 // the last number handed out
    int dimensionDecimals = 2;     // digits of dimension and role labels
    int unitDisplay = 0;           // 1: lengths are shown divided by unitFactor
    double unitFactor = 1.0;
    CModel* model = nullptr;       // the mirror's root; the display-list manager owns it
    int currentCommand = 0;        // id of the 3D command running, 0 when none runs
    // The render bridge's material lists, by material number and by layer number; null without one.
    CRenderMaterialPropertyList* renderMaterials = nullptr;
    CRenderMaterialPropertyList* layerRenderMaterials = nullptr;
};
