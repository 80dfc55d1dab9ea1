// The kit's conventions and services: the error word, tolerances, the kit allocator, the shared records,
// start-up, messages and progress, drawing hooks, attributes, colours and the design history.
//
// Every kit function reports failure only through dbErrCode (level 2 for an ordinary failure, 3 for a broken
// model or exhausted memory) and never clears it on success. Arrays and records the kit hands out are single
// blocks from db_Malloc, owned by the caller and freed with db_Free or the typed free named for them.
// Element kinds (element ids, attribute holders, rbClrAccess): 0 model, 1 frame, 2 body, 3 loop, 4 edge,
// 5 vertex, 7 seam, 8 point, 9 role, 17 edge with vertex, 35 shell.
#pragma once

#include <stddef.h>

#include "KernelTolerance.h"

#ifdef __cplusplus
extern "C" {
#endif

// ---- Error word: bits 0-1 level, 2-9 module, 10-21 number --------------------------------------------------------

extern int dbErrCode;

int dbErrGet(void);
void dbErrAssign(int word);
void dbErrWord(int level, int module, int number);

// ---- Memory -------------------------------------------------------------------------------------------------------

void* db_Malloc(size_t bytes);
void* db_Realloc(void* p, size_t bytes);
void db_Free(void* p);
void* pr_Malloc(size_t bytes);
void* pr_Realloc(void* p, size_t bytes);
void pr_Free(void* p);

// ---- Records ------------------------------------------------------------------------------------------------------

// Element id: kind, model, body (the frame number for a frame), entity (0 for models, frames and bodies), sub
// (the vertex of an edge with vertex).
typedef struct dbElemId {
    int kind;
    int model;
    int body;
    int entity;
    int sub;
} dbElemId;

// Edge sequence: count pairs {edge, vertex} in chain order, the vertex being where the chain enters the edge.
typedef struct EdgeSeq {
    int count;
    int* pairs;
} EdgeSeq;

typedef struct EdgeSeqTable {
    int count;
    EdgeSeq* sequences;
} EdgeSeqTable;

// Face set: a body and count of its face loops.
typedef struct FaceSet {
    int body;
    int count;
    int* loops;
} FaceSet;

// Dimension record of a role: kind 16 length, 32 radius, 48 angle. Displayed value = (value + change) x factor
// for lengths and radii; arrow side 0 both, -1 first, 1 second.
typedef struct RoleDim {
    int kind;
    double value;
    double change;
    double factor;
    int arrowSide;
    int kit[3];
} RoleDim;

// Colour record (136 bytes).
typedef struct ColorRec {
    char name[16];
    double ambient[3];
    double diffuse[3];
    double specular[3];
    double transparency[3];
    int zero[2];
    int one;
    int unused;
    double shininess;
} ColorRec;

void rb_FreeEdseq(EdgeSeq* s);
void rb_FreeEstab(EdgeSeqTable* t);
void rb_FreeFcset(FaceSet* s);

// ---- Start-up and shut-down ---------------------------------------------------------------------------------------

// The environment callback answers "DB_SYS_DIR" (the folder for temporary files) and other names, or null.
void fiEnvFuncSet(const char* (*fn)(const char* name));
int coFuncSet(void (*start)(void), void (*end)(void));
int coInit(int mode);
int grInit(int mode);
void grTerm(int mode);
void coTerm(void);
void elInitElemNameFuncs(void);
void elTermElemNameFuncs(void);
// The name and version of the modelling library the kit stands on, e.g. "Open CASCADE 7.6.3".
const char* coLibraryVersion(void);

// ---- Messages and progress ----------------------------------------------------------------------------------------

// The message callback receives the messages of the kit's Open CASCADE algorithms, one call each with the text as a
// NUL-terminated string, for the application's trace log; the kit prints nothing itself.
void msFuncSet(void* a, void* b, void (*message)(...));
void msPgsFuncSet(void (*start)(int total, int first), void (*end)(void), void (*step)(int value));
void msPgsFuncReset(void);
void msPgsClose(void);

// ---- Drawing hooks ------------------------------------------------------------------------------------------------
// Filled by the application; the kit skips a hook that is null. Modes: 768 kept until erased, 1024 attached to an
// element, others drawn once. Entity types: 2 frame, 3 body, 4 loop, 5 edge, 6 vertex, 8 seam, 9 point, 10 role.
// Attribute records are three ints: colour index, line style, line width code (-1 = not given).

struct dbCurve;
struct dbPointList;

extern int (*dr_Draw)(int type, int number, int sub, const int* attr);
extern int (*dr_Line)(int mode, const double p1[3], const double p2[3], const int* attr, int type, int number,
                      int sub);
extern int (*dr_Polyline)(int mode, const struct dbPointList* pts, const int* attr, int type, int number, int sub);
extern int (*dr_Curve)(int mode, int count, const struct dbCurve* curves, const int* attr, int type, int number,
                       int sub);
extern int (*dr_Marker)(int mode, int count, const double (*pts)[3], const int* attr, int type, int number,
                        int sub);
extern int (*dr_Text)(int mode, const double p[3], const char* text, const int* attr, ...);
extern int (*dr_Erase)(int mode, int type, int number, int sub);
extern int (*dr_IsAlive)(...);

// ---- Attributes ---------------------------------------------------------------------------------------------------
// Holder (number, entity, kind): kind 0 the current model, 1 a frame, 2 a body (the entity word is ignored for
// these three); 3 loop, 4 edge, 5 vertex, 7 seam, 8 point, 9 role (number = body, entity = its number). Names
// have 1 to 15 characters. atSet, atDelete and atFSet return 1 on success, 0 on failure.

int atSet(int number, int entity, int kind, const char* name, int size, const void* value);
int atGet(int number, int entity, int kind, const char* name, int size, void* buffer);
int atIsName(int number, int entity, int kind, const char* name);
int atDelete(int number, int entity, int kind, const char* name);
int atFSet(int number, int entity, int kind, const char* name, int size, const void* value);
int atFGet(int number, int entity, int kind, const char* name, int size, void* buffer);
int atFIsName(int number, int entity, int kind, const char* name);
int atMGenId(void);
int atMSet(int body, int loop, int kind, int marker, int size, int value);
int atMIsId(int body, int loop, int marker);
// Slot 1 (entity, sub, level) runs when a body is made (level 2); slot 5 (source body, loop, 3, target body,
// loop, 3) for every loop copied; slot 9 (3074, source body, 0, 2, target body, 0, 2) when a whole body is
// copied into another. The other slots are accepted and never called.
int atFuncSet(void* f1, void* f2, void* f3, void* f4, void* f5, void* f6, void* f7, void* f8, void* f9, void* f10);

// ---- Colours (per model) ------------------------------------------------------------------------------------------

int enRegColor(const ColorRec* rec);
int enSetBodyColor(int body, const ColorRec* rec);
int enSetLoopColor(int body, int loop, const char* name);
int enGetBodyColor(int body, char name[16]);
int enGetLoopColor(int body, int loop, char name[16]);
int enGetNameColor(const char* name, ColorRec* rec);
void enCopyColor(int fromModel, int toModel);

// ---- Design history, fences, transactions (the model on top of the model stack) ----------------------------------

int trHasTree(int model);
void* trGetRootNode(void);
void* trGetCurrentNode(void);
void* trGetChildNode(void* node);
void* trGetParentNode(void* node);
const char* trGetLabel(void* node);
// The labels of what $undo and $redo at the current node would take back and bring: a jump's own label where the
// current node has one (a step left out), else the current node's (undo, below the root) or its first child's
// (redo); null when there is no such step or it has no label.
const char* trGetUndoLabel(void);
const char* trGetRedoLabel(void);
int trGetStage(void* node);
int trGetStep(void* node);
void* trGetNode(int stage, int step);
void trSetMark(void* node);
void* trGetMarkedNode(void);
void** trGetPath(void* from, void* to, int* count);
int trGetDegree(void* node);
// Grid of cols x rows cells, row by row: a node, 0, or one of the four connector markers handed out in m1..m4
// (1 from the right to the centre and down, 2 from the left to the centre and down, 3 through and down,
// 4 through). Children go down, branches to the right.
void** trTreeLayout(int* cols, int* rows, int* u1, int* u2, void** m1, void** m2, void** m3, void** m4);
void trOnNodeBit(void* node, int bit);
void trOffNodeBit(void* node, int bit);
int trIsOnNodeBit(void* node, int bit);
int trCompact(void* from, void* to, const char* label);
int trMarkFence(void);
void trUdGotoFence(int fence);
void trDeleteFence(int fence);
// Goes back to the active fence and deletes it; the numbers given out since that no step and no other fence hold
// are given out again, as after a pruned step. For work taken back before the mirror has seen it.
void trUdDropFence(int fence);
void trOpen(void);
void trClose(void);
int trIsClose(void);
void trPutLabel(const char* label);
void trCancel(void);

#ifdef __cplusplus
}
#endif
