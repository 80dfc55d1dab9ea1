// Starting and stopping the kit. Starting makes model 1, the working model, current.
#include "KitCore.h"
#include "Model.h"
#include "language/Interpreter.h"

using namespace kit;

extern "C" {

void fiEnvFuncSet(const char* (*fn)(const char* name))
{
    state().env = fn;
}

int coFuncSet(void (*start)(void), void (*end)(void))
{
    state().start = start;
    state().end = end;
    return 0;
}

int coInit(int mode)
{
    KitState& kit = state();
    if (kit.running)
        return 0;
    kit.running = true;
    kit.current = createModel(gp_Ax3()).number;
    // The start function registers the system's words and may already use every kit service.
    if (kit.start)
        kit.start();
    return 0;
}

int grInit(int mode)
{
    // The layer has no graphics part of its own: drawing goes through the dr_ hooks.
    return 0;
}

void grTerm(int mode)
{
}

void coTerm(void)
{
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
}

void elInitElemNameFuncs(void)
{
    // The kit keeps no element-name callbacks of its own, so its default start function has nothing to set up.
}

void elTermElemNameFuncs(void)
{
}

}  // extern "C"
