/* The rendering kit's C interface: the calls through which model faces hand their render geometry to the
 * renderer. Handles are opaque and of distinct types; 0 means none. Every call copies what it is given and
 * never throws; a failing call returns its failure value (0, or a non-zero status) and changes nothing.
 *
 * Until the renderer itself lands this layer records the calls (lw/LiRecorder.h) and keeps the objects they
 * make, so that callers can be tested against the exact sequence. */
#ifndef KIRAVEL_LW_LI_H
#define KIRAVEL_LW_LI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Starting and stopping the kit, once per program run: the core first, then the OpenGL render style; 0 =
 * success for both. LiSystemTerminate frees everything still alive. */
int LaInitialiseCore(void);
int LiOpenGLInitialise(void);
void LiSystemTerminate(void);

typedef struct LtPrimitive_* LtPrimitive;
typedef struct LtPrimRef_* LtPrimRef;
typedef struct LtMaterial_* LtMaterial;
typedef struct LtShader_* LtShader;

/* Opens a polygonal primitive: kind 1 one triangle (exactly 3 vertices), kind 2 a triangle strip (3 or more).
 * Only one is open at a time. 0 = success. */
int LiPrimitiveBeginPolygonal(int32_t kind);
/* Adds a vertex with its normal to the open polygonal primitive. 0 = success. */
int LiPolygonalAddNewVertex(const float position[3], const float normal[3]);
/* Closes the open polygonal primitive; 0 when none is open or its vertices do not make its kind. */
LtPrimitive LiPrimitiveEndPolygonal(void);
/* One primitive showing every primitive of the list; it takes the list over (destroying the instance releases
 * the list, not the primitives in it). 0 for a dead or null list. */
LtPrimitive LiPrimitiveCreateInstance(LtPrimRef list);
/* Frees the primitive; lists that still refer to it keep it valid for themselves. */
void LiPrimitiveDestroy(LtPrimitive primitive);
/* Attach a material (not owned), a texture-space shader (not owned), and the sidedness (1 two-sided). */
int LiPrimitiveSetMaterial(LtPrimitive primitive, LtMaterial material);
int LiPrimitiveSetTextureSpace(LtPrimitive primitive, LtShader textureSpace);
int LiPrimitiveSetSidedness(LtPrimitive primitive, int32_t sides);
/* A reference to one primitive; 0 on failure. */
LtPrimRef LiPrimitiveReferenceCreate(LtPrimitive primitive);
/* Appends the reference (or a whole list) to the list, creating the list when it is null, and returns the
 * list, which takes over what was appended; 0 on failure. */
LtPrimRef LiPrimitiveReferenceAppend(LtPrimRef listOrNull, LtPrimRef referenceOrList);

#ifdef __cplusplus
}
#endif

#endif
