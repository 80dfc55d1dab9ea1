/*
 * Packs level, module and number into one error word and keeps the latest in dbErrCode, where a
 * new error replaces the previous one. The raise functions fill in the kit's own module.
 */
#include <new>

#include <Standard_OutOfMemory.hxx>

#include "KitCore.h"
#include "KitError.h"

namespace {

int composeWord(int level, int module, int number)
{
    // Level takes bits 0 to 1, module bits 2 to 9, number bits 10 to 21; higher bits of an
    // argument are dropped. Level 2, module 1 and number 2014 give 2 + 4 + 2062336 = 2062342.
    return (level & 3) | ((module & 0xFF) << 2) | ((number & 0xFFF) << 10);
}

}  // namespace

extern "C" {

int dbErrCode = 0;

int dbErrGet(void)
try {
    return dbErrCode;
} catch (...) {
    return kit::failed(0);
}

void dbErrAssign(int word)
try {
    dbErrCode = word;
} catch (...) {
    kit::failed();
}

void dbErrWord(int level, int module, int number)
try {
    dbErrCode = composeWord(level, module, number);
} catch (...) {
    kit::failed();
}

}  // extern "C"

namespace kit {

void raiseError(int number)
{
    dbErrCode = composeWord(2, kKitModule, number);
}

void raiseFatal(int number)
{
    dbErrCode = composeWord(3, kKitModule, number);
}

void raiseForCaughtException()
{
    try {
        // Rethrowing is how the type of the exception is found, so this may run only while a
        // handler is active; with no exception in hand, the bare throw ends the program.
        throw;
    } catch (const std::bad_alloc&) {
        raiseFatal(kErrNoMemory);
    } catch (const Standard_OutOfMemory&) {
        raiseFatal(kErrNoMemory);
    } catch (...) {
        raiseError(kErrGeometry);
    }
}

}  // namespace kit
