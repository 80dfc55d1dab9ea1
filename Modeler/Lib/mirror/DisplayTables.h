// CDisplayTables: what the model mirror reads of the display-list manager of a 3D document: the
// table of drawing attributes (state colours, frame, seam, role and special-edge attributes), the
// layer list with its current layer, the loading flag, the pick filter, the dimension attribute,
// copies of the view settings the mirror needs, and the model it looks elements up in. The
// display-list manager is a CDisplayTables and fills these from the settings at its start.
#pragma once

#include "Attribute.h"
#include "Layer.h"

#include <string>
#include <utility>
#include <vector>

class CElement;
class CModel;
class CPrimitive;
class CRenderMaterialPropertyList;

// Indexes of the attribute table, as the settings section "Attribute" names them.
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
    DA_HIDDWIRE = 17,
    DA_BACKGROUND = 18,
    DA_COUNT = 19,
};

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

class CDisplayTables {
public:
    // The attributes at their defaults; one layer 0, shown and unlocked.
    CDisplayTables();
    virtual ~CDisplayTables() = default;
    CDisplayTables(const CDisplayTables&) = delete;
    CDisplayTables& operator=(const CDisplayTables&) = delete;

    // The settings name of table entry i ("Frame", ..., "Background"); empty for 15 and 16.
    static const char* AttributeName(int i);

    CAttribute& Attribute(int i) { return attributes[i]; }
    const CColor& Colour(int i) const { return attributes[i].material.color; }

    // The layer of that number; a number below 0 or not below the layer count gives layer 0.
    CLayer* GetLayer(int n) const;

    // The mirror element of that kind and numbers in the model: frames and bodies by their own
    // number (entity 0), the rest by body and entity. Null when there is none.
    CElement* FindElement(int kindCode, int body, int entity) const;

    // Registers a primitive drawn with the model under the next dimension number, which it returns;
    // the caller keeps owning it.
    int AddDimension(CPrimitive* dimension);
    // Unregisters the primitive of that number.
    void RemoveDimension(int number);

    int PickFilterTakes(int which) const { return pickFilter[which]; }
    int PickFilterTakesAny() const;

    CAttribute attributes[DA_COUNT];
    CLayerList layers;
    int loading = 0;               // 1 while the mirror of a newly opened model is built
    int pickFilter[PF_COUNT] = {};
    CAttribute dimensionAttribute;
    std::vector<std::pair<int, CPrimitive*>> dimensions;   // by dimension number, in registration order
    int lastDimensionNumber = 0;
    int dimensionDecimals = 2;     // digits of dimension and role labels
    int unitDisplay = 0;           // 1: lengths are shown divided by unitFactor
    double unitFactor = 1.0;
    CModel* model = nullptr;       // the mirror's root; the display-list manager owns it
    int currentCommand = 0;        // id of the 3D command running, 0 when none runs
    // The render bridge's material lists, by material number and by layer number; null without one.
    CRenderMaterialPropertyList* renderMaterials = nullptr;
    CRenderMaterialPropertyList* layerRenderMaterials = nullptr;
};
