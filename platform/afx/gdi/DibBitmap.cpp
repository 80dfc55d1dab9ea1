/*
 * Keeps live bitmaps in one registry keyed by their own address, which is the handle callers hold.
 * Creation copies the caller's rows into a new entry, lookup hands out a pointer into that entry,
 * and deletion erases it. All three take the same mutex around the registry.
 */
#include "DibBitmap.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

struct HBITMAP__ {
    int width = 0;
    int height = 0;
    std::vector<BYTE> bits;
};

namespace {

constexpr int kMaxSide = 32768;

// Live bitmaps by handle, so a deleted or foreign handle is refused instead of read.
struct Bitmaps {
    std::mutex lock;
    std::unordered_map<HBITMAP, std::unique_ptr<HBITMAP__>> live;
};

Bitmaps& AllBitmaps()
{
    static Bitmaps bitmaps;
    return bitmaps;
}

}  // namespace

HBITMAP AfxCreateDibBitmap(int width, int height, const BYTE* dibBits)
{
    if (!dibBits || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
    auto bitmap = std::make_unique<HBITMAP__>();
    bitmap->width = width;
    bitmap->height = height;
    // Width 2 is 48 bits, rounded up to 64, so a row takes 8 bytes.
    const size_t stride = (size_t(width) * 24 + 31) / 32 * 4;
    bitmap->bits.assign(dibBits, dibBits + stride * height);
    Bitmaps& bitmaps = AllBitmaps();
    std::lock_guard<std::mutex> guard(bitmaps.lock);
    // Taken before the move, which leaves the local pointer null.
    const HBITMAP handle = bitmap.get();
    bitmaps.live.emplace(handle, std::move(bitmap));
    return handle;
}

BOOL AfxGetDibBitmap(HBITMAP bitmap, int* width, int* height, const BYTE** dibBits)
{
    Bitmaps& bitmaps = AllBitmaps();
    std::lock_guard<std::mutex> guard(bitmaps.lock);
    const auto it = bitmaps.live.find(bitmap);
    if (it == bitmaps.live.end()) return FALSE;
    if (width) *width = it->second->width;
    if (height) *height = it->second->height;
    if (dibBits) *dibBits = it->second->bits.data();
    return TRUE;
}

BOOL DeleteObject(HBITMAP bitmap)
{
    Bitmaps& bitmaps = AllBitmaps();
    std::lock_guard<std::mutex> guard(bitmaps.lock);
    // A null or already deleted handle erases nothing, giving FALSE.
    return bitmaps.live.erase(bitmap) == 1;
}
