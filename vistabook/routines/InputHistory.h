// The ten-word input histories of the criterion and wizard fields, kept in section "History" of the
// settings as the key name followed by the slot number: slot 9 the newest, empty slots free.
#pragma once

#include "AfxString.h"

#include <array>

constexpr int kHistorySlots = 10;
using InputHistory = std::array<CString, kHistorySlots>;

// The slots read from the settings; missing keys read as empty.
InputHistory LoadHistory(const char* keyName);
// Moves a word already held to the newest end (no duplicate) or drops the oldest for a new one,
// then writes all ten slots. A blank word changes nothing. Returns whether the word was taken.
bool AddToHistory(InputHistory& history, const char* keyName, const CString& word);
