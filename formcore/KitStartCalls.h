// The kit calls that start and stop it, gathered so that tests can stand in for a kit that fails to start.
#pragma once

#include "KitCore.h"

struct KitStartCalls {
    void (*envFuncSet)(const char* (*fn)(const char* name)) = fiEnvFuncSet;
    int (*funcSet)(void (*start)(void), void (*end)(void)) = coFuncSet;
    int (*init)(int mode) = coInit;
    int (*graphicsInit)(int mode) = grInit;
    void (*graphicsTerm)(int mode) = grTerm;
    void (*term)(void) = coTerm;
};

// The calls CFormcore makes; the kit's own unless a test replaced them.
KitStartCalls& CurrentKitStartCalls();
