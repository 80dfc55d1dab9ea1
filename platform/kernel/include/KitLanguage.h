// The kit's command interpreter as the system calls it: command text, custom words, their argument records and
// the result builders and conversions the custom words use.
//
// A custom word's callback gets (inputCount, ArgRecord* records): one record per input of its template, in template
// order; inputCount is the number of inputs taken from the stack. Record storage stays valid until the callback
// returns. Value layouts by kind:
//   model, frame, body, shell, loop, edge, vertex, seam, point, role, edgevertex, boundary, dimension, auxiliary:
//     a dbElemId (a frame's number in word 2, a shell's in word 3 with kind 35, kind 17 edge and vertex);
//   coord, vector, unitvector: 3 doubles; plane: 9 (origin, unit normal, unit x axis); line: 6 (two points);
//   length, radius, real, angle (degrees), factor, tolerance: a double; mode, integer, count: an int;
//   2dcoord: an ArgPoint2d; node: 5 ints, words 2 and 3 stage and step; attribute: 3 ints (colour, style, width);
//   message, file, folder: a NUL-terminated UTF-8 string.
// A list record holds count item pointers; an edgeseq or faceset record holds its edge-with-vertex or loop ids as
// items; a list of those holds pointers to one such record per item.
//
// Result handles are ints naming a kit-side list of values. A builder appends one value and returns the handle; a
// null handle pointer or *handle == 0 makes a new handle. Model 0 in a builder means the current model.
#pragma once

#include "KitCore.h"

#ifdef __cplusplus
extern "C" {
#endif

// Owned by the kit, valid until the next ioInputObject. status: 0 done, 1 no token, 2 command error (code = the
// error word), 3 interpreter error (code -1 syntax ... -7 other); wait -1 when the text left its command open.
typedef struct ioCiStat {
    short status;
    short wait;
    const char* text;
    int code;
} ioCiStat;

typedef struct ArgRecord {
    int type;    // 0x8081 bodies, 0x8083 shells, 0x80C2 edges, 0x80C3 loops, 0x8203 face sets (lists);
                 // 0x8101 unit vector, 0x8102 vector, 0x8103 coord; the layer's own codes for the other kinds
                 // (0x4000 and up for single values, 0x4400 and up for lists)
    int count;   // 1 for a single value, the item count of a list
    void* value; // a single value's storage, or count item pointers
    int spare1;  // free for the callback
    int spare2;
} ArgRecord;

typedef struct ArgPoint2d {
    int pick;  // 0 free, 1 on the curve, 2 tangent, 3 perpendicular
    int unused1;
    double x, y, z;
    int unused2;
    int model, body, edge, seam;
} ArgPoint2d;

// Null only when the kit is not started or failed fatally.
ioCiStat* ioInputObject(const char* text);
// 0 registered; nonzero when the template does not parse or its name is taken (nothing changes then).
int ioDefineCommand(const char* tmpl, int (*callback)(int inputCount, void* args));
void ioSetErrorFunc(int module, const char* (*fn)(int code));

// ---- Results --------------------------------------------------------------------------------------------------------

void* agAllocArg(int* handle, int typeCode, int n);
int agRetBody(int* handle, int model, int body);
int agRetMShell(int* handle, int model, int body, int shell);
int agRetMShtab(int* handle, int model, int body, int* shells, int count, int flag);
int agRetMLoop(int* handle, int model, int body, int loop);
int agRetMLptab(int* handle, int model, int body, int* loops, int count, int flag);
int agRetMEdge(int* handle, int model, int body, int edge);
int agRetMEdgeVertex(int* handle, int model, int body, int edge, int vertex);
int agRetMEdtab(int* handle, int model, int body, int* edges, int count, int flag);
int agRetMEdseq(int* handle, int model, int body, EdgeSeq* seq);
int agRetMEstab(int* handle, int model, int body, EdgeSeqTable* table, int count, int flag);
int agRetMEVtab(int* handle, int model, int body, int* pairs, int count);
int agRetMFcset(int* handle, int model, FaceSet* set);
int agRetMSeam(int* handle, int model, int body, int seam);
int agRetNullArg(int* handle);

// ---- Conversions of argument records --------------------------------------------------------------------------------
// Element lists of one body: the body and a kit array of the entity numbers (db_Free); null with an error when the
// items lie in more than one body.
int* agIDtab2Edtab(void** items, int count, int* body, int* n);
int* agIDtab2Lptab(void** items, int count, int* body, int* n);
int* agIDtab2Vttab(void** items, int count, int* body, int* n);
int* agIDtab2Pttab(void** items, int count, int* body, int* n);
int* agIDtab2Smtab(void** items, int count, int* body, int* n);
int* agIDtab2Shtab(void** items, int count, int* body, int* n);
// The following return 0 on success and -1 with an error in dbErrCode.
int agIDtab2Frtab(void** items, int count, int** bodies, int** frames, int* n);
// An edge sequence (or edge-with-vertex list) of one body forming a connected chain; free with rb_FreeEdseq.
int agIDset2Edseq(ArgRecord* arg, int* body, EdgeSeq* seq);
// A face set of one body; free with rb_FreeFcset.
int agIDset2Fcset(ArgRecord* arg, FaceSet* set);
// A list of face sets of one body: a kit array of n sets (free each with rb_FreeFcset, then the array with db_Free).
int agIStab2Fstab(ArgRecord* arg, int* body, FaceSet** sets, int* n);
// Removes repeated elements from a list record in place; the first occurrence stays.
void agDelDupElm(ArgRecord* arg);

#ifdef __cplusplus
}
#endif
