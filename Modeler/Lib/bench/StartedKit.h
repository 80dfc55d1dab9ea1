// The kit, its custom words and the tessellation library started once for a benchmark program that works
// on 3D documents.
#pragma once

#include "CustomCommand.h"
#include "Formcore.h"
#include "Meshlane.h"
#include "Wnd.h"

struct BenchKit {
    CFormcore formcore;
    CMeshlane meshlane;
    bool started = false;
};

inline BenchKit& StartedKit()
{
    static BenchKit kit;
    if (!kit.started)
        kit.started = AfxWinInit() && kit.formcore.Initialize() && RegistCustomCommand() == 0 &&
                      kit.meshlane.Initialize(nullptr, nullptr);
    return kit;
}
