// Starting and stopping the kit. Starting makes model 1, the working model, current.
#include "KitCore.h"

#include "KitError.h"
#include "Model.h"
#include "OpenCascadeMessages.h"
#include "language/Interpreter.h"

#include <Standard_Version.hxx>

using namespace kit;

extern "C" {

void fiEnvFuncSet(const char* (*fn)(const char* name))
try {
    state().env = fn;
} catch (...) {
    kit::failed();
}

int coFuncSet(void (*start)(void), void (*end)(void))
try {
    state().start = start;
    state().end = end;
    return 0;
} catch (...) {
    return kit::failed(1);
}

int coInit(int mode)
try {
    KitState& kit = state();
    if (kit.running)
        return 0;
    routeOpenCascadeMessages();
    kit.running = true;
    kit.current = createModel(gp_Ax3()).number;
    // The start function registers the system's words and may already use every kit service.
    if (kit.start)
        kit.start();
    return 0;
} catch (...) {
    return kit::failed(1);
}

int grInit(int mode)
try {
    // The layer has no graphics part of its own: drawing goes through the dr_ hooks.
    return 0;
} catch (...) {
    return kit::failed(1);
}

void grTerm(int mode)
try {
} catch (...) {
    kit::failed();
}

void coTerm(void)
try {
    KitState& kit = state();
    if (!kit.running)
        return;
    if (kit.end)
        kit.end();
    kit::lang::dropInterpreter();
    KitState fresh;
    fresh.start = kit.start;
    fresh.end = kit.end;
    fresh.env = kit.env;
    kit = std::move(fresh);
} catch (...) {
    kit::failed();
}

void elInitElemNameFuncs(void)
try {
    // The kit keeps no element-name callbacks of its own, so its default start function has nothing to set up.
} catch (...) {
    kit::failed();
}

void elTermElemNameFuncs(void)
try {
} catch (...) {
    kit::failed();
}

}  // extern "C"

const char* coLibraryVersion(void)
{
    return "Open CASCADE " OCC_VERSION_COMPLETE;
}
