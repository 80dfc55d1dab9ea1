// CLoop: the mirror of one loop of a kernel body. A loop of kernel loop type 3 or 4 bounds a face: the
// loop tessellates the face's surfaces (lazily, at the first drawing after a change), compiles them into
// an OpenGL display list and draws them shaded, outlined, as iso-parameter wires or as a hidden-line fill;
// it writes them as VRML faces and hands them to the renderer as one instance of polygonal primitives.
// Inner loops (type 1), NG loops and wire loops draw through their edges. The loop carries the layer,
// material and texture numbers that the kernel attributes "LAYER", "MAT", "TEX" and "TEX_S" give it or its
// body, remembers its edges as element references, and keeps its "DISP" and "LOCK" attributes.
//
// Tessellation goes through Formcore; only when Formcore leaves a kernel error and the surface has an
// area does it fall back to Meshlane.
#pragma once

#include "Lib/Element.h"
#include "Lib/IdArray.h"
#include "KitGeometry.h"
#include "lw/li.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

class CLayer;
class CPolyline;

// The Surface blocks of a loop's VRML block: each surface that tessellate turns into polygons, numbered
// from 0 among those written; a surface it refuses writes nothing. The count written.
int WriteVrmlSurfaces(FILE* file, dbSurface* surfaces, int count,
                      const std::function<bool(dbSurface&, dbPolygon&)>& tessellate);

// Kernel loop types (rbLGCType).
enum LoopType {
    LOOP_INNER = 1,
    LOOP_NG = 2,
    LOOP_FACE_NEEDING_SURFACE = 3,
    LOOP_FACE = 4,
};

// Display-style bits of a loop's special face drawing in wire mode.
enum LoopDisplayStyle {
    LOOP_STYLE_LIT_FACES = 2,
    LOOP_STYLE_FACE_OUTLINES = 4,
};

class CBatchGeometry;

class CLoop : public CElement {
    DECLARE_SERIAL(CLoop)
public:
    CLoop();
    // Material and texture numbers -1, texture scale 1, named "ループ body-loop".
    CLoop(int bodyNumber, int loopNumber);
    // Frees the polygons, the iso wires, the GL lists and the render primitive.
    ~CLoop() override;

    // The layer attribute for faces (loop types 3 and 4), else "GILoop"; then the state colour.
    void ApplyStateColour(CDisplayTables* displayList, CAttribute& attr, int flags) override;
    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    // The edges in the state colour, then the own primitives.
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    // Stores the owner body; unless mode is 3 reads type, trim and inner-loop flags, edges and box from
    // the kernel and marks the tessellation stale. Returns 1.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    // Called by the owning shell: display style, layer, and material, texture and texture scale.
    void BuildPrimitives(CDisplayTables* displayList, CElement* ownerShell, int mode) override;
    // The base drawing with lighting off.
    void DrawPrimitives(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    CId& GetId(CId& out) const override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    // Tessellates the face when the polygons are stale; 1 when it tessellated.
    int EnsureTessellation();
    // Marks everything stale and tessellates again.
    int Retessellate();
    // Tessellates the stale face loops of the list together, their surfaces meshed side by side; a loop with a
    // surface that this leaves undone stays stale and tessellates alone when it is drawn.
    static void EnsureTessellations(const std::vector<CLoop*>& loops);

    void DrawFaces();
    // The faces' triangles, as the loop's own list draws them (strips as their triangles, each turned as GL turns it,
    // left out unless strips is set).
    void RecordFaces(CBatchGeometry& geometry, bool strips) const;
    // Changes whenever the loop tessellates again.
    unsigned GeometryStamp() const { return m_geometryStamp; }
    // The most the polygons stray from the surfaces, in model units.
    double ChordError() const { return m_chordError; }
    // The silhouettes of the faces seen along the view's direction, kept until the loop tessellates again, the
    // view turns or the silhouette switch changes; the stamp changes whenever they are found again.
    unsigned SilhouetteStamp(CGLViewport* view);
    // Whether a view shows silhouettes, and the direction it looks along; a shell reads it once for its loops.
    struct SilhouetteView {
        bool on = false;
        double along[3] = {};
    };
    static SilhouetteView SilhouetteViewOf(CGLViewport* view);
    unsigned SilhouetteStamp(const SilhouetteView& seen);
    // The kept silhouettes as line strips, into GL and into a batch.
    void EmitSilhouettes();
    void RecordSilhouettes(CBatchGeometry& geometry) const;
    // The background colour and the polygon offset on that hidden-line faces of this chord error draw with; the
    // caller turns the offset off after the faces.
    static void ApplyHiddenLineFill(CDisplayTables* displayList, CGLViewport* view, double chordError);
    // The faces compiled into the loop's GL list (tessellated first when stale), whatever the list
    // settings; the list's id, 0 without faces or when the current GL context does not share the list
    // space the loop's lists belong to.
    unsigned CompileFaceList();
    // Forgets the faces' list without deleting it: its new owner deletes it; the next drawing compiles anew.
    void ReleaseFaceList();
    // The faces as white lines.
    void DrawFaceOutlines();
    void DrawEdges(CDisplayTables* displayList, CGLViewport* view, int flags);
    void DrawIsoWires();
    void DrawHiddenLine(CDisplayTables* displayList, CGLViewport* view);
    // The faces or the edges, then the own primitives, in the own state bits, without names; nothing while
    // hidden or locked, or on a hidden or locked layer.
    void PickDraw(CDisplayTables* displayList, CGLViewport* view);

    // 1 when the loop's layer material is transparent; the model draws such loops last, farthest first.
    int IsTransparent(CDisplayTables* displayList) const;
    // The middle of the bounding box, by which the model sorts transparent loops.
    CCoord GetBoxCentre() const;

    // The loop's VRML block; 1 when one was written.
    int WriteVrml(CDisplayTables* displayList, FILE* file);

    // Appends a reference to the loop's render primitive to the list (built first when stale).
    void AppendRenderPrimitive(CDisplayTables* displayList, LtPrimRef& list);
    void BuildRenderPrimitive();
    void ApplyRenderMaterial(CDisplayTables* displayList);
    // Forgets the render material and texture space, so that they are looked up again.
    void ResetTessellation(CDisplayTables* displayList);
    // Gives back the reference held on the material number; the number becomes -1.
    void ReleaseMaterialRef(CDisplayTables* displayList);
    // The first 15 characters of the layer's name as the kernel's colour name of the loop; 1.
    int WriteColourName(CDisplayTables* displayList);

    int PolygonCount() const { return int(m_polygons.size()); }
    const dbPolygon& PolygonAt(int i) const { return m_polygons[i]; }
    int IsoWireCount() const { return int(m_isoWires.size()); }

    int bodyNumber = 0;
    int loopType = 0;
    CIdArray edges;            // kind 4, the display list's model, body, edge, 0
    CElementField<int> tessellated {this, 0};
    int facesCompiled = 0;
    int wiresBuilt = 0;
    int materialNumber = -1;   // -1: the layer's render material
    int textureNumber = -1;
    double textureScale = 1.0;
    LtPrimitive renderPrimitive = nullptr;   // owned
    unsigned char renderPrimitiveBuilt = 0;
    LtMaterial renderMaterial = nullptr;     // not owned
    LtShader renderTextureSpace = nullptr;   // not owned
    int rebuilt = 1;

private:
    int TessellateSurface(dbSurface* surface, dbPolygon* polygon, bool strips);
    void FreePolygons();
    void EmitPolygons(bool strips, bool vertexArrays);
    // The faces' list in the current context, compiled when stale; 0 without faces.
    unsigned FaceList();
    void BuildIsoWires();
    // The loop whose attributes stand for this one: its parent for an inner loop.
    int AttributeLoop() const;
    CLayer* Layer(CDisplayTables* displayList) const;


    void FindSilhouettes(const double along[3]);

    std::vector<dbPolygon> m_polygons;
    double m_chordError = 0.0;   // the most the polygons stray from the surfaces, in model units
    unsigned m_geometryStamp = 0;
    std::vector<std::unique_ptr<CPolyline>> m_silhouettes;
    double m_silhouetteAlong[3] = {};
    bool m_silhouettesOn = false;
    unsigned m_silhouetteSource = 0;   // the geometry stamp the silhouettes were found for
    unsigned m_silhouetteStamp = 0;
    std::vector<std::unique_ptr<CPolyline>> m_isoWires;
};
