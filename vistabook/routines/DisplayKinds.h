// Which files of a project folder the sheets list: the display kinds of the settings ("DispEx", an
// extension and a description each, "その他" for every other file) and the mask of those shown
// ("DispExValue"), or, for the image picker, fixed picture kinds as bits.
#pragma once

#include "AfxString.h"

#include <vector>

struct DisplayKinds {
    std::vector<CString> kinds;
    std::vector<bool> shown;
};

constexpr const char* kOtherKind = "その他";

// Picture kinds of the image picker.
constexpr unsigned kPickWjl = 1, kPickQdw = 2, kPickBmp = 4, kPickJpg = 8, kPickGif = 16, kPickPng = 32;

// The kinds of the settings (the built-in list and mask where they are empty); normalised entries are
// the lower-case extension alone. Entries past the 32nd are never shown.
DisplayKinds LoadDisplayKinds(bool normalise);
// The kinds split from a list and a mask text.
DisplayKinds ParseDisplayKinds(const CString& list, const CString& maskText, bool normalise);
// The first kind whose extension ends the name decides; otherwise the "その他" entry.
bool MatchDisplayKind(const CString& name, const DisplayKinds& kinds);
// Whether the sheet lists the file: not the project's CSV, not hidden, not a preview bitmap whose
// document lies beside it, and of a shown kind (the picture bits when they are not 0). The name is
// turned into upper case.
bool IsFileShown(unsigned pictureBits, const CString& folder, CString& name, const DisplayKinds& kinds);
