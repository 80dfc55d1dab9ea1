#include "KitCore.h"
#include "KitError.h"

namespace {

int composeWord(int level, int module, int number)
{
    return (level & 3) | ((module & 0xFF) << 2) | ((number & 0xFFF) << 10);
}

}  // namespace

extern "C" {

int dbErrCode = 0;

int dbErrGet(void)
{
    return dbErrCode;
}

void dbErrAssign(int word)
{
    dbErrCode = word;
}

void dbErrWord(int level, int module, int number)
{
    dbErrCode = composeWord(level, module, number);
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

}  // namespace kit
