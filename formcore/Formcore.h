// CFormcore: starts and stops the solid-modelling kit with reference counting, hands command text to the kit's
// interpreter and wraps a few kit calls so that callers get 1 for success and 0 for failure. The main program
// holds one and reaches it through g_pcFormcore.
#pragma once

#include "KitGeometry.h"
#include "KitLanguage.h"

class CFormcore {
public:
    CFormcore();
    virtual ~CFormcore();
    CFormcore(const CFormcore&) = delete;
    CFormcore& operator=(const CFormcore&) = delete;

    // Starts the kit on the first call; later calls only count. Null functions stand for the kit's own
    // element-name start and end functions. A failed start leaves the count at 0, so the next call starts over.
    int Initialize(void (*start)(void) = nullptr, void (*end)(void) = nullptr);
    // Stops the kit when the last successful Initialize is matched; always 1.
    int Terminate();

    // The kit's status record for the text, unchanged; null when the interpreter failed fatally.
    ioCiStat* ioInputObject(const char* text);

    // Each calls the kit function of the same name and reports 1 while the kit error level stays below 2. The
    // error word is left for the caller.
    int prPushModel(int model);
    int prPopModel();
    int prChgModel(int* model, int* second);
    // prChgModel with a second word that is discarded.
    int prSelModel(int model);
    int prCreModel(int* model, int* second, char* name, dbMatrix* frame);
    int prMevvl(int body, int* edge, int* vertex1, int* vertex2, int* loop, dbCurve* curve);
    int prMng(int body, int loop);
    // The list of glued wires the kit returns is freed at once.
    int smGlueCurve(int body, int* loops, int n);

    // The kit's tessellation with flag bit 0 moved to bit 8; its result unchanged.
    int sfTessellate(dbSurface* surface, int count, double tolerance, int flags, sfPolyPntTab* points,
                     dbPolygon* polygon);
    // The kit's tessellation of several surfaces at once, meshed side by side, with the same flags.
    int sfTessellateMany(dbSurface* surfaces, int n, int count, double tolerance, int flags, dbPolygon* polygons,
                         int* done);

    // Set while the shell booleans repeat a boolean with swapped operands; returns the previous value.
    int ReverseAttributeInheritSet(int value);
    int IsReverseAttributeInherit() const;

    // The kit's environment callback: the variable's value; for an unset "DB_SYS_DIR" (in any case) the
    // temporary folder; else null.
    static const char* KernelEnvValue(const char* name);

    static int m_iCreateCount;   // live objects
    static int m_iRefCount;      // successful Initialize calls not yet matched by Terminate

private:
    int m_iReverseAttributeInherit = 0;
};

// The first CFormcore made while none was registered; null once the last one is destroyed.
extern CFormcore* g_pcFormcore;

// The flags CFormcore::sfTessellate hands the kit: bit 0 becomes bit 8, other bits pass.
int KitTessellationFlags(int flags);
