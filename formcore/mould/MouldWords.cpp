/*
 * Pairs each mould word's name with its callback in one constant table, handed out as a span.
 */
#include "MouldWords.h"

#include "WordFamilies.h"

namespace {

constexpr WordCallback kCallbacks[] = {
    {"$MoldOutLoop", MoldOutLoopWord},
    {"$MoldOutLine", MoldOutLineWord},
    {"$MoldHole", MoldHoleWord},
    {"$MoldDelHole", MoldDelHoleWord},
    {"$MoldElec", MoldElecWord},
};

}  // namespace

std::span<const WordCallback> MouldWordCallbacks()
{
    return kCallbacks;
}
