// CDisplayTables: what the model mirror reads of the display-list manager of a 3D document: the
// table of drawing attributes (state colours, frame, seam, role and special-edge attributes), the
// layer list with its current layer, the loading flag, the pick filter, the dimension attribute, the
// annotations and rubber bands, copies of the view settings the mirror needs, the model it looks elements
// up in, and the render material lists its bodies and loops count their materials in. The display-list
// manager (CDisplayList) is a CDisplayTables and fills these from the settings when it is reset; the
// guides and the render data reach the display list through it.
#pragma once

#include "Lib/DisplayAttributes.h"
#include "Lib/Layer.h"
#include "lw/li.h"

#include <string>
#include <vector>

class CElement;
class CGLViewport;
class CModel;
class CPrimitive;

// What the mirror asks of a render material list: a count of the bodies and loops that refer to an id,
// and the renderer's material and texture-space shader of the id (0 before the list made them).
class CRenderMaterialReferences {
public:
    virtual ~CRenderMaterialReferences() = default;
    // 1, or 0 when the list holds nothing for the id.
    virtual int AddRef(int id) = 0;
    virtual int Release(int id) = 0;
    virtual LtMaterial GetMaterialHandle(int id) const = 0;
    virtual LtShader GetTextureSpaceShader(int id) const = 0;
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

    // Rubber bands: figures drawn over the views while the user drags; their owners keep them. Adding gives 1;
    // removing 1 when the figure was in the list, else 0.
    int AddRubberBand(CPrimitive* figure);
    int RemoveRubberBand(CPrimitive* figure);
    // The figure over the view, or over every 3D view of the document; drawing twice restores the picture.
    // Without a display-list manager nothing is drawn.
    virtual void DrawRubberBand(CPrimitive* figure, CGLViewport* view);

    // The render material of a loop or body: the kernel attribute "MAT" (4 bytes) when present; a changed
    // id moves the reference held in the document's render material list.
    int ConvertLoopMaterial(int body, int loop, int& material);
    int ConvertBodyMaterial(int body, int& material);
    // The texture index "TEX" (4 bytes) into texture, -1 when it cannot be read.
    int ConvertLoopTexture(int body, int loop, int& texture, int& material);
    int ConvertBodyTexture(int body, int& texture, int& material);
    // The texture scale "TEX_S" (a double) into scale when readable.
    int ConvertLoopTextureScale(int body, int loop, double& scale, int& material);
    int ConvertBodyTextureScale(int body, double& scale, int& material);
    // Each of the six returns 0, with the kit's error word cleared, when the kit reported an error of
    // level 2 or 3 (a missing attribute is one), else 1; the texture readers also return 0 for an old
    // document's texture index outside its name table.

    // A stamp new whenever the layers (numbers, visibility, attributes) or the drawing attributes set other GL
    // state than at the last call: what bodies drawing from what they kept read of the tables once a frame.
    unsigned DrawingStamp();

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
    std::vector<CPrimitive*> rubberBands;   // in the order they were added
    // The document's render material list (by material id) and the list made from the layers (by layer
    // number); null without them.
    CRenderMaterialReferences* renderMaterials = nullptr;
    CRenderMaterialReferences* layerRenderMaterials = nullptr;

protected:
    // Old documents (before version 768) give their elements indices into the kernel file's material and
    // texture name tables; while the mirror of such a model is first built, the display-list manager
    // turns them into render materials. Without it the values stand as they are.
    virtual bool ConvertsOldMaterials() const;
    // The render material made for entry index of the material names; -1 for an index outside them.
    virtual int OldMaterial(int index);
    // A render material like material with entry index of the texture names as its image, or with the
    // texture scale; false for an index outside the names.
    virtual bool OldTexture(int index, int& material);
    virtual void OldTextureScale(double scale, int& material);

private:
    struct SeenLayer {
        int number, visible;
        CAttribute attribute;
    };
    std::vector<SeenLayer> m_seenLayers;
    std::vector<CAttribute> m_seenAttributes;
    unsigned m_drawingStamp = 0;

    int ConvertMaterial(int body, int entity, int kindCode, int& material);
    int ConvertTexture(int body, int entity, int kindCode, int& texture, int& material);
    int ConvertTextureScale(int body, int entity, int kindCode, double& scale, int& material);
    // Moves the element's reference from its old id to the new one.
    void MoveReference(int& material, int id);
};
