// The built-in word families, each registered by its own file.
#pragma once

namespace kit::lang {

class Interpreter;

void registerStackWords(Interpreter& interpreter);      // StackWords.cpp: $pop $dup ... $map2
void registerPrimitiveWords(Interpreter& interpreter);  // PrimitiveWords.cpp: $Block ... $Polyhd3, $hlxcv
void registerModelWords(Interpreter& interpreter);      // ModelWords.cpp: models, frames, bodies, conversions
void registerBooleanWords(Interpreter& interpreter);    // BooleanWords.cpp: booleans and the shell words they use
void registerHistoryWords(Interpreter& interpreter);    // HistoryWords.cpp: $mark $goto $undo ...
void registerExchangeWords(Interpreter& interpreter);   // ExchangeWords.cpp: $wrstl* $wriges* $rdiges* $write1 $save1 $call1 $bodyrec1 $shlset1

}  // namespace kit::lang
