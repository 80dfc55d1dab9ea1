// Bitmap display lists of the system font, for text drawn at the raster position with glCallLists.
#pragma once

#include <string>

// Builds, in the current context, list listBase + c for each single-byte character c from first to
// first + count − 1 (CP932: ASCII and half-width katakana; other bytes draw nothing). Each list
// draws its character with glBitmap, the baseline at the raster position, and advances the
// position by the character's width. cellWidth and cellHeight give the font's average character
// width and its line height. False, building nothing, without a graphical application object.
bool BuildBitmapFontLists(unsigned first, unsigned count, unsigned listBase, int& cellWidth, int& cellHeight);

// Draws the text (UTF-8) in the same font with one glBitmap at the raster position, the baseline there, and
// advances the position by its width: for texts the single-byte lists cannot spell (kanji, kana). False, drawing
// nothing, without a graphical application object.
bool DrawBitmapText(const std::string& utf8);
