// The kit's callbacks into the program, installed once at start-up:
//
//   - attribute callbacks: new bodies get the default name "グループ n", and copies of bodies and shells
//     take the names (and the shell's layer) of their originals;
//   - message callbacks: the kit's messages are discarded;
//   - temporary drawing callbacks: what the kit draws while a command runs becomes primitives kept or
//     drawn by a display list in a viewport, the active 3D view's. The application gives the function
//     that finds them; the drawing itself is the Kernel* functions below, which take the display list
//     and viewport.
#pragma once

#include "Lib/Id.h"

struct dbCurve;
struct dbPointList;
class CDisplayList;
class CGLViewport;

// The display list and viewport the kit's temporary drawing goes to; both null when there is no
// active 3D view.
struct KernelDrawTarget {
    CDisplayList* displayList = nullptr;
    CGLViewport* view = nullptr;
};
using KernelDrawTargetFinder = KernelDrawTarget (*)();

// atFuncSet with the three attribute callbacks; 0 when the kit refuses them.
int InstallAttributeCallbacks();
inline int InstallKernelAttributeCallbacks() { return InstallAttributeCallbacks(); }
// The kit's drawing hooks draw into the target the finder gives at each call.
void InstallDrawCallbacks(KernelDrawTargetFinder finder);
// msFuncSet with a message callback that discards the kit's messages. Returns 1.
int InstallMessageCallbacks();

// The attribute callbacks (levels: 2 body, 3 shell); each returns what the kit's attribute call it made
// returned, or its level argument (the operation code for OnBodyCopyName) when it is not for it.
int OnBodyCreatedName(int entity, int sub, int level);
int OnShellCopyAttributes(int sourceEntity, int sourceSub, int sourceLevel, int targetEntity, int targetSub,
                          int targetLevel);
int OnBodyCopyName(int operation, int sourceEntity, int sourceSub, int sourceLevel, int targetEntity, int targetSub,
                   int targetLevel);

// The element reference of a kit entity type (1 model, 2 frame, 3 body, 4 loop, 5 edge, 6 vertex, 7 kind 6,
// 8 guide seam, 9 guide point, 10 role); any other type gives a reference of zeros.
CId KernelEntityId(int type, int number, int sub);

// The drawing of the hooks. Attribute records are three ints: colour-table index, line style and width
// code (-1: not given). Points and curves are in the current work frame's coordinates when the kit is not
// in model-coordinate mode. Each returns 0.
int KernelDrawElement(CDisplayList* displayList, CGLViewport* view, int type, int number, int sub, const int* attr);
int KernelDrawLine(CDisplayList* displayList, CGLViewport* view, int mode, const double p1[3], const double p2[3],
                   const int* attr, int type, int number, int sub);
int KernelDrawPolyline(CDisplayList* displayList, CGLViewport* view, int mode, const dbPointList* points,
                       const int* attr, int type, int number, int sub);
int KernelDrawCurves(CDisplayList* displayList, CGLViewport* view, int mode, int count, const dbCurve* curves,
                     const int* attr, int type, int number, int sub);
int KernelDrawMarkers(CDisplayList* displayList, CGLViewport* view, int mode, int count, const double (*points)[3],
                      const int* attr, int type, int number, int sub);
// Bitmap text at the point, in screen pixels whatever the zoom; element-less, like a line of type 0.
int KernelDrawText(CDisplayList* displayList, CGLViewport* view, int mode, const double p[3], const char* text,
                   const int* attr);
int KernelErase(CDisplayList* displayList, CGLViewport* view, int mode, int type, int number, int sub);
