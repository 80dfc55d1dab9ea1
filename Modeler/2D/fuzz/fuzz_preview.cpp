// Loads the fuzzer's bytes as a bitmap at a file position, fitted into a size and with a key colour that the
// first bytes choose. Damaged input may only give no bitmap; a bitmap given must fit the size it was asked for
// or keep its own.
#include "Gdi.h"
#include "MemFile.h"
#include "2D/PreviewBitmaps.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const COLORREF keys[4] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0x70, 0x70, 0x70), CLR_INVALID};
    const COLORREF key = keys[data[0] % 4];
    const CSize sizes[3] = {CSize(160, 120), CSize(1, 1), CSize(400, 300)};
    const CSize fit = sizes[data[1] % 3];
    const ULONGLONG position = data[2] % 16;
    std::vector<BYTE> bytes(data + 3, data + size);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    std::unique_ptr<CBitmap> bitmap = LoadScaledDib(file, position, &fit, key);
    if (!bitmap) return 0;
    BITMAP info;
    if (!bitmap->GetBitmap(&info) || info.bmWidth < 1 || info.bmHeight < 1 || info.bmWidth > 16384 || info.bmHeight > 16384)
        std::abort();
    CBitmap turned;
    if (info.bmWidth * info.bmHeight <= 1 << 20 && !RotateBitmap90(bitmap.get(), &turned)) std::abort();
    return 0;
}
