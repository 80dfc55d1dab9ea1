// Placing a stored part: a fixed part read from a working copy into a kernel model of its own, and the kernel
// texts that copy a part's body into the current model at a point, its placement frame through the point with
// the axes of the work frame and its own scale factors.
#pragma once

#include "AfxString.h"

struct ReadPartModel {
    int model = 0;   // the kernel model the part was read into, 0 for none
    int body = 0;    // its first live body
};

// Reads the fixed part (with its history) into a new model; the kit's errors are told by their message, the
// warnings read on. False, with no model left, when the file cannot be read or holds no live body.
bool ReadFixedPart(const CString& path, ReadPartModel& part);
// Deletes the read model unless it is current; the part is empty afterwards.
void DeleteReadPart(ReadPartModel& part);

// "$strdrg … $import2 $enddrg $adapt2 … $posbd2": the part's body copied into the current model and carried
// from frame 1 to the current frame, which is current again afterwards; the copy is left on the stack.
CString PartImportText(const ReadPartModel& part);
// The copy's stored placement becomes the frame that frameText defines (through the placement point, with the
// work frame's axes) with the part's scale factors; then the work frame that was current before the import is
// current again.
CString PartFrameText(const CString& frameText, const double scale[3]);
// The scale factors of the part body's placement.
void PartScale(const ReadPartModel& part, double scale[3]);
// Every shell of the copy gets group 1 when the part's folder is named with "外柵".
CString OuterFenceText(const CString& path);
// Whether the path's extension is the older kind's ("q3f", "q3p") while "Q3d scale" is on.
bool IsScaledOlderPart(const CString& path, const char* olderExtension);
constexpr double kOlderPartScale = 30.3;
