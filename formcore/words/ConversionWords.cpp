// Geometry conversion words: listed edges and loops given line, arc or plane geometry, or converted into the
// free-form kind a mode chooses. A failure on one element leaves the kit error word and the others go on.
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitLanguage.h"

namespace {

using ListConversion = int* (*)(void** items, int count, int* body, int* n);

// Calls the kit once per element of the list in list order; an empty list makes no call. Each call starts with a
// clear error word, so that a failed element does not stop the next; the first failure is left at the end.
template <ListConversion convertList, class Call>
void ForEachListed(const WordArguments& args, Call call)
{
    const auto items = args.Items(0);
    if (items.empty())
        return;
    int body = 0, count = 0;
    int* numbers = convertList(const_cast<void**>(items.data()), int(items.size()), &body, &count);
    int firstFailure = 0;
    for (int i = 0; numbers && i < count; ++i) {
        dbErrCode = 0;
        call(body, numbers[i]);
        if (dbErrPending() && !firstFailure)
            firstFailure = dbErrCode;
    }
    db_Free(numbers);
    if (numbers)
        dbErrCode = firstFailure;
}

// The analytic kind is attached where an element has it: an element of another exact kind (a line asked for an
// arc, a plane for a quadric) is passed over, so that the words can run over all the edges or faces of a body.
template <ListConversion convertList, void (*attach)(int, int, int*)>
int AttachGeometry(int inputCount, void* records)
{
    ForEachListed<convertList>(WordArguments(inputCount, records), [](int body, int element) {
        int status = 0;
        attach(body, element, &status);
        if (dbErrPending() && ((dbErrCode >> 10) & 0xFFF) == kErrWrongKind)
            dbErrCode = 0;
    });
    return 0;
}

// The target kinds of modes 1 to 4; any other mode gives the fallback.
struct ModeKinds {
    int kinds[4];
    int fallback;

    int For(int mode) const { return mode >= 1 && mode <= 4 ? kinds[mode - 1] : fallback; }
};

constexpr ModeKinds kLineKinds{{48, 64, 80, 96}, 64};
constexpr ModeKinds kArcKinds{{64, 64, 64, 96}, 64};
constexpr ModeKinds kPlaneKinds{{80, 96, 176, 192}, 96};
constexpr ModeKinds kQuadricKinds{{96, 96, 96, 192}, 96};

template <ListConversion convertList, void (*convert)(int, int, int, int*), const ModeKinds& kinds>
int ConvertGeometry(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int kind = kinds.For(args.Integer(1));
    ForEachListed<convertList>(args, [kind](int body, int element) {
        int status = 0;
        convert(body, element, kind, &status);
    });
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$AddLine", AttachGeometry<agIDtab2Edtab, moAddLine>},
    {"$AddArc", AttachGeometry<agIDtab2Edtab, moAddArc>},
    {"$AddPlane", AttachGeometry<agIDtab2Lptab, moAddPlane>},
    {"$AddQuad", AttachGeometry<agIDtab2Lptab, moAddQuad>},
    {"$ConvLine", ConvertGeometry<agIDtab2Edtab, moConvLine, kLineKinds>},
    {"$ConvArc", ConvertGeometry<agIDtab2Edtab, moConvArc, kArcKinds>},
    {"$ConvPlane", ConvertGeometry<agIDtab2Lptab, moConvPlane, kPlaneKinds>},
    {"$ConvQuad", ConvertGeometry<agIDtab2Lptab, moConvQuad, kQuadricKinds>},
};

}  // namespace

std::span<const WordCallback> ConversionWordCallbacks()
{
    return kCallbacks;
}
