// Custom words (ioDefineCommand): argument records for their callbacks and the result handles their builders fill.
#pragma once

#include <vector>

#include "Interpreter.h"

namespace kit::lang {

// Kinds a custom word's template may use: those with an argument record layout.
bool customKind(Kind kind);
// The argument record type code of a value kind, single or as a list; the kind back from a code.
int argumentTypeCode(Kind kind, bool list);
bool kindOfTypeCode(int code, Kind& kind, bool& list);

// Builds the records of the call's inputs, runs the callback and hands the values of its result handle to the call.
// Failed when the callback leaves an error in dbErrCode; its results are dropped then.
Outcome callCustomWord(const WordDef& def, WordCall& call);

// An element value as a result builder or a callback's result gives it: model 0 names the current model.
Value elementValue(Kind kind, int model, int body, int entity = 0, int sub = 0);

// Result handles. Appends a value (a null pointer or *handle == 0 makes a new handle) and returns the handle.
int appendResult(int* handle, Value v);
// Appends n items of the code's layout, zeroed, for the caller to fill; read back when the handle is taken.
void* allocateResult(int* handle, int typeCode, int n);
void dropResultHandles();

}  // namespace kit::lang
