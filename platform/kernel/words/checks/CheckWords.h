// The check and analysis words: they draw through the kit's hooks; only the repairs change the model.
#pragma once

#include "language/Interpreter.h"

namespace kit::lang {

void registerCheckWords(Interpreter& interpreter);  // CheckWords.cpp: $chktopl $rfntopl $chkgeom $rfngeom

}  // namespace kit::lang
