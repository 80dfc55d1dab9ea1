// The hollow words: mouldings cut along picked edges ($Hollow to $Hollow5) and, in the round modes of $Hollow5, the
// edges filleted or chamfered.
#include <vector>

#include "CustomCommand.h"
#include "Hollows.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"

namespace {

constexpr int kErrListTooShort = 2007;
constexpr int kFirstRoundMode = 31;
constexpr int kLastRoundMode = 34;

std::vector<const dbElemId*> Pointers(const std::vector<dbElemId>& ids)
{
    std::vector<const dbElemId*> pointers;
    for (const dbElemId& id : ids)
        pointers.push_back(&id);
    return pointers;
}

// The items of a list input (or of an edge sequence), as values of the type.
template <class T>
std::vector<T> Values(const WordArguments& args, int i)
{
    std::vector<T> values;
    if (!args.Given(i))
        return values;
    for (void* item : args.Items(i))
        values.push_back(*static_cast<const T*>(item));
    return values;
}

int Cut(const WordArguments& args, const HollowValues& values, int verticesAt)
{
    std::vector<dbElemId> edges = Values<dbElemId>(args, 0);
    const std::vector<dbElemId> vertices =
        verticesAt >= 0 ? Values<dbElemId>(args, verticesAt) : std::vector<dbElemId>{};
    const std::vector<const dbElemId*> pointers = Pointers(vertices);
    const MarkedVertices marks{pointers.data(), int(pointers.size()), nullptr};
    return ScHollowCut(args.Record(0).type, edges.data(), int(edges.size()), values, marks);
}

// $Hollow: an edge sequence, a rebate of width A and depth B with wall angles C and D.
int Hollow(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    HollowValues values;
    values.mode = 1;
    values.a = args.Real(1);
    values.b = args.Real(2);
    values.c = args.Real(3);
    values.d = args.Real(4);
    return Cut(args, values, -1);
}

// The five measures A to E from consecutive inputs, the first at index first.
void ReadFiveMeasures(const WordArguments& args, int first, HollowValues& values)
{
    values.a = args.Real(first);
    values.b = args.Real(first + 1);
    values.c = args.Real(first + 2);
    values.d = args.Real(first + 3);
    values.e = args.Real(first + 4);
}

HollowValues RoundedValues(const WordArguments& args)
{
    HollowValues values;
    ReadFiveMeasures(args, 1, values);
    values.mode = values.e < dbEps ? 1 : values.a < dbEps ? 2 : 3;
    return values;
}

// $Hollow1, $Hollow2: a rebate, a cove of radius E (A 0) or an ovolo (flats A and B, radius E).
int Hollow12(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    return Cut(args, RoundedValues(args), -1);
}

// $Hollow3: as $Hollow2, with marked vertices.
int Hollow3(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    return Cut(args, RoundedValues(args), 6);
}

// $Hollow4: one mode for every edge, five values and marked vertices.
int Hollow4(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    HollowValues values;
    values.mode = args.Integer(1);
    ReadFiveMeasures(args, 2, values);
    return Cut(args, values, 7);
}

// $Hollow5: a mode and five values per edge, marked vertices with a trim distance each.
int Hollow5(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    std::vector<dbElemId> edges = Values<dbElemId>(args, 0);
    const std::vector<int> modes = Values<int>(args, 1);
    std::vector<std::vector<double>> reals;
    for (int i = 2; i <= 6; ++i)
        reals.push_back(Values<double>(args, i));
    const std::vector<dbElemId> vertices = Values<dbElemId>(args, 7);
    const std::vector<double> trims = Values<double>(args, 8);
    bool complete = modes.size() >= edges.size() && trims.size() >= vertices.size();
    for (const auto& list : reals)
        complete = complete && list.size() >= edges.size();
    if (!complete) {
        dbErrCode = CustomErrorWord(kErrListTooShort);
        return 0;
    }
    const std::vector<const dbElemId*> pointers = Pointers(vertices);
    const MarkedVertices marks{pointers.data(), int(pointers.size()), trims.data()};
    const int count = int(edges.size());
    if (count > 0 && modes[0] >= kFirstRoundMode && modes[0] <= kLastRoundMode)
        return ScHollowRound(edges.data(), count, reals[4].data(), marks, modes[0]);
    std::vector<HollowValues> values(edges.size());
    for (size_t i = 0; i < edges.size(); ++i)
        values[i] = {modes[i], reals[0][i], reals[1][i], reals[2][i], reals[3][i], reals[4][i]};
    return ScHollowCut5(args.Record(0).type, edges.data(), count, values.data(), marks);
}

constexpr WordCallback kCallbacks[] = {
    {"$Hollow", Hollow},   {"$Hollow1", Hollow12}, {"$Hollow2", Hollow12},
    {"$Hollow3", Hollow3}, {"$Hollow4", Hollow4},  {"$Hollow5", Hollow5},
};

}  // namespace

std::span<const WordCallback> HollowWordCallbacks()
{
    return kCallbacks;
}
