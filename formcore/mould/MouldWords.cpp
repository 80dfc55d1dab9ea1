#include "MouldWords.h"

#include "WordFamilies.h"

namespace {

constexpr WordCallback kCallbacks[] = {
    {"$MoldOutLoop", MoldOutLoopWord},
    {"$MoldOutLine", MoldOutLineWord},
};

}  // namespace

std::span<const WordCallback> MouldWordCallbacks()
{
    return kCallbacks;
}
