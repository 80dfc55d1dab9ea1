// The mould words' callbacks, one file each: NC programs, hole lists, electrodes and hole removal.
#pragma once

int MoldOutLoopWord(int inputCount, void* records);  // NcOutputWords.cpp
int MoldOutLineWord(int inputCount, void* records);  // NcOutputWords.cpp
int MoldHoleWord(int inputCount, void* records);     // HoleListWord.cpp
int MoldElecWord(int inputCount, void* records);     // ElectrodeWord.cpp
int MoldDelHoleWord(int inputCount, void* records);  // HoleRemovalWord.cpp
