/*
 * Finds which shell of a body holds a given loop by searching the shells' loop lists in turn; 0
 * means that none does.
 */
#include "stone/LoopShell.h"

#include "KitCore.h"
#include "KitModel.h"

int ShellOfLoop(int body, int loop)
{
    int shellCount = 0;
    int* shells = rbBShell(body, &shellCount);
    int found = 0;
    for (int i = 0; i < shellCount && !found; ++i) {
        int loopCount = 0;
        int* loops = rbShLoop(body, shells[i], &loopCount);
        for (int k = 0; k < loopCount; ++k)
            if (loops[k] == loop) found = shells[i];
        db_Free(loops);
    }
    db_Free(shells);
    return found;
}
