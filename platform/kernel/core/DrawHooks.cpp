// The drawing hooks: function pointers the application fills and the kit's drawing functions call.
#include "KitCore.h"

extern "C" {

// A null hook means no drawing, so the functions in KitDrawing.cpp test the pointer right before
// the call. Suspension nulls the whole set: a hook added here also needs a place in Hooks in
// DrawSuspension.cpp, or it would keep drawing inside a span.
int (*dr_Draw)(int type, int number, int sub, const int* attr) = nullptr;
int (*dr_Line)(int mode, const double p1[3], const double p2[3], const int* attr, int type, int number,
               int sub) = nullptr;
int (*dr_Polyline)(int mode, const struct dbPointList* pts, const int* attr, int type, int number, int sub) = nullptr;
int (*dr_Curve)(int mode, int count, const struct dbCurve* curves, const int* attr, int type, int number,
                int sub) = nullptr;
int (*dr_Marker)(int mode, int count, const double (*pts)[3], const int* attr, int type, int number,
                 int sub) = nullptr;
int (*dr_Text)(int mode, const double p[3], const char* text, const int* attr, ...) = nullptr;
int (*dr_Erase)(int mode, int type, int number, int sub) = nullptr;
int (*dr_IsAlive)(...) = nullptr;

}  // extern "C"
