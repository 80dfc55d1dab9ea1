// Array copy words: one shell copied to the points of a rectangular grid, the copies listed in creation order.
#include <cstdint>
#include <vector>

#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kShellListType = 0x8083;
constexpr int kShellKind = 35;

// The number of copies of a grid of (cx + 1) x (cy + 1) x (cz + 1) points, the source being one of them; -1 for
// a negative count or more copies than the kit's most pieces.
std::int64_t CopyCount(int cx, int cy, int cz)
{
    if (cx < 0 || cy < 0 || cz < 0)
        return -1;
    std::int64_t points = 1;
    for (const int count : {cx, cy, cz}) {
        points *= std::int64_t(count) + 1;
        if (points - 1 > kMostPieces)
            return -1;
    }
    return points - 1;
}

// $arCpyShl and $arCpyShl2: shell, counts cx, cy, cz, spacings dx, dy, dz; the copies as a shell list.
int CopyShellOnGrid(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId source = args.Element(0);
    const int counts[3] = {args.Integer(1), args.Integer(2), args.Integer(3)};
    const double spacings[3] = {args.Real(4), args.Real(5), args.Real(6)};
    const std::int64_t copies = CopyCount(counts[0], counts[1], counts[2]);
    if (copies < 0) {
        dbErrWord(2, kKitModule, kErrOutOfRange);
        return 0;
    }

    std::vector<int> shells;
    shells.reserve(std::size_t(copies));
    int copyBody = 0;
    for (int k = 0; k <= counts[2]; ++k)
        for (int j = 0; j <= counts[1]; ++j)
            for (int i = 0; i <= counts[0]; ++i) {
                if (i == 0 && j == 0 && k == 0)
                    continue;
                double offset[3] = {i * spacings[0], j * spacings[1], k * spacings[2]};
                int* pair = gmCopyBody(source.body, source.entity, offset);
                if (!pair)
                    return 0;
                copyBody = pair[0];
                shells.push_back(pair[1]);
                db_Free(pair);
            }

    int handle = 0;
    auto* result = static_cast<dbElemId*>(agAllocArg(&handle, kShellListType, int(shells.size())));
    if (!result)
        return 0;
    for (std::size_t n = 0; n < shells.size(); ++n)
        result[n] = dbElemId{kShellKind, source.model, copyBody, shells[n], 0};
    return handle;
}

constexpr WordCallback kCallbacks[] = {
    {"$arCpyShl", CopyShellOnGrid},
    {"$arCpyShl2", CopyShellOnGrid},
};

}  // namespace

std::span<const WordCallback> ArrayCopyWordCallbacks()
{
    return kCallbacks;
}
