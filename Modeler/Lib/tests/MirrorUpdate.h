// The display-list manager's update of a model mirror after a kernel command, for tests: coordinate mode 1, the
// model pushed, the model's own change code decides how it builds, its flag cleared, the model popped.
#pragma once

#include "Lib/DisplayTables.h"
#include "Formcore.h"
#include "KitModel.h"
#include "Lib/MirrorModel.h"

// Build's result; -1 when the model went away.
inline int UpdateMirror(CModel& model, CDisplayTables& tables)
{
    const int oldMode = rbSetMcMode(1);
    g_pcFormcore->prPushModel(model.number);
    int result = -1;
    switch (rbMAccess(model.number)) {
    case 0: result = model.Build(&tables, nullptr, 0); break;
    case 1:
    case 4: result = model.Build(&tables, nullptr, 1); break;
    default: break;
    }
    rbMClrAccess(model.number);
    g_pcFormcore->prPopModel();
    rbSetMcMode(oldMode);
    return result;
}
