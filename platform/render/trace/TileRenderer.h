// Renders a rectangle in 16 x 16 tiles on every core (oneTBB) and hands its rows to a sink on the
// calling thread, top to bottom, as the tiles under them finish: each row after a poll, then progress.
// While it waits the calling thread renders tiles too and polls at least every 100 ms; a poll answering
// stop cancels the tiles not yet started, waits for those under way and delivers nothing more.
#pragma once

#include "output/RowSink.h"

#include <functional>

namespace lw {

constexpr int kTileSize = 16;

// Fills rgba (four floats) for the output pixel (x, y); called from many threads at once.
using PixelRenderer = std::function<void(int x, int y, float* rgba)>;

// False when a poll stopped the render. Begin and End are the caller's.
bool RenderInTiles(const PixelRect& rect, const PixelRenderer& pixel, RowSink& sink);

}  // namespace lw
