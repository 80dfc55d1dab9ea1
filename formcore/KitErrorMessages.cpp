#include "KitErrorMessages.h"

#include "CustomCommand.h"
#include "KitErrors.h"

#include <algorithm>
#include <iterator>

namespace {

// Kit error numbers first..last show the texts firstId, firstId + 1, ... in turn.
struct NumberRange {
    int first;
    int last;
    UINT firstId;
};

// In number order, without overlaps.
constexpr NumberRange kMessageRanges[] = {
    {kErrNoModel, kErrVertexNotJoined, IDS_FIRST_KIT_ERROR},
    {2066, 2067, 22104},
    {2100, 2101, 22102},
    {2107, 2109, 22106},
    {2123, 2124, 22100},
    {2357, 2357, 22234},
    {2359, 2363, 22235},
    {2365, 2366, 22241},
    {2373, 2373, 22116},
    {2376, 2387, 22117},
    {2390, 2394, 22229},
    {2406, 2406, 22359},
    {2434, 2441, 22289},
    {2486, 2486, 22314},
    {2487, 2487, 22148},
    {2488, 2489, 22157},
    {2490, 2497, 22149},
    {2498, 2498, 22223},
    {2508, 2508, 22179},
    {2509, 2509, 22363},
    {2510, 2515, 22180},
    {2516, 2517, 22361},
    {2544, 2545, 22322},
    {2572, 2572, 22315},
    {2583, 2588, 22110},
    {2591, 2598, 22271},
    {2599, 2605, 22186},
    {2607, 2607, 22193},
    {2608, 2612, 22202},
    {2613, 2620, 22194},
    {2627, 2631, 22254},
    {2632, 2634, 22356},
    {2648, 2650, 22175},
    {2699, 2699, 22313},
    {2710, 2715, 22110},
    {2720, 2720, 22310},
    {2721, 2721, 22310},
    {2734, 2735, 22311},
    {2738, 2739, 22129},
    {2745, 2752, 22215},
    {2756, 2761, 22169},
    {2762, 2764, 22224},
    {2767, 2767, 22227},
    {2772, 2779, 22207},
    {2815, 2821, 22162},
    {2829, 2840, 22259},
    {2852, 2854, 22145},
    {2855, 2858, 22141},
    {2861, 2862, 22139},
    {2877, 2882, 22279},
    {2884, 2884, 22286},
    {2989, 2991, 22353},
    {3040, 3041, 22110},
    {3042, 3043, 22114},
    {3051, 3057, 22247},
    {3080, 3087, 22131},
    {3150, 3150, 22297},
    {3151, 3153, 22306},
    {3159, 3166, 22298},
    {3168, 3169, 22243},
    {3181, 3181, 25017},
    {3182, 3182, 25024},
    {3183, 3188, 25018},
    {3222, 3222, 22317},
    {3224, 3224, 22318},
    {3235, 3240, 22110},
    {3249, 3249, 22287},
    {3312, 3312, 22700},
    {3410, 3410, 22600},
    {3841, 3848, 22500},
    {3890, 3895, 22110},
};

constexpr int kSilentError = 2404;

// The chamfer errors that the custom words raise, shown under the command error title with a detail each.
constexpr int kFirstChamferError = 3905;
constexpr const char* kChamferDetails[] = {
    "２本の稜線が接続していません。",
    "頂点に繋がる稜線が２本ではありません。",
    "面取り値が大きすぎます。",
};

constexpr const char* kGenericDetail = "指定したパラメータからコマンドを正常に実行することができません";

}  // namespace

KitErrorReport KitErrorReportFor(int number)
{
    if (number == kSilentError) return {.silent = true};
    if (number >= kFirstChamferError && number < kFirstChamferError + int(std::size(kChamferDetails)))
        return {.messageId = IDS_COMMAND_ERROR, .detail = kChamferDetails[number - kFirstChamferError]};
    auto range = std::upper_bound(std::begin(kMessageRanges), std::end(kMessageRanges), number,
                                  [](int n, const NumberRange& r) { return n < r.first; });
    if (range != std::begin(kMessageRanges)) {
        --range;
        if (number <= range->last) return {.messageId = range->firstId + UINT(number - range->first)};
    }
    return {.clearStack = true, .messageId = IDS_COMMAND_ERROR, .detail = kGenericDetail};
}
