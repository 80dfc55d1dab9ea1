// Shells brought into one body, so that the words working inside one body can combine them ($Bmvl1-3): a shell
// moves by being copied into the body whose frame is current and deleted where it was.
#include <vector>

#include "CustomCommand.h"
#include "SurfaceBodies.h"
#include "SurfaceWordFamilies.h"

#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrEmptyList = 3849;
constexpr int kShellListFlag = 2;

// Moves the shell into the current body; false with the kit's error (the shell stays where it was).
bool MoveIntoCurrentBody(dbElemId& shell)
{
    double still[3] = {0, 0, 0};
    int* made = gmCopyBody(shell.body, shell.entity, still);
    if (dbErrPending() || !made) {
        db_Free(made);
        return false;
    }
    const int body = made[0], copy = made[1];
    db_Free(made);
    const int source = shell.entity;
    gmDelShell(shell.body, &source, 1, 1);
    if (dbErrPending())
        return false;
    shell.body = body;
    shell.entity = copy;
    return true;
}

// Moves every shell not yet in the body (the current one) into it; false at the first failed move.
bool MoveAllInto(int body, std::vector<dbElemId>& shells)
{
    for (dbElemId& shell : shells)
        if (shell.body != body && !MoveIntoCurrentBody(shell))
            return false;
    return true;
}

void ReturnShells(int& handle, const std::vector<dbElemId>& shells)
{
    for (const dbElemId& shell : shells)
        agRetMShell(&handle, shell.model, shell.body, shell.entity);
}

void ReturnShellTable(int& handle, int model, int body, const std::vector<dbElemId>& shells)
{
    std::vector<int> numbers;
    for (const dbElemId& shell : shells)
        numbers.push_back(shell.entity);
    agRetMShtab(&handle, model, body, numbers.data(), int(numbers.size()), kShellListFlag);
}

// $Bmvl1: two shells and the mode (0: both into the current body; else the second into the first's body).
int MoveShellPair(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    if (dbErrPending())
        return 0;
    std::vector<dbElemId> pair = {args.Element(0), args.Element(1)};
    const int model = rbMCurrent();
    if (pair[0].model != model || pair[1].model != model)
        return 0;
    int handle = 0;
    if (pair[0].body == pair[1].body) {
        ReturnShells(handle, pair);
        return handle;
    }
    const CoordinateModeScope frameCoordinates(1);
    if (args.Integer(2) == 0) {
        const int body = CurrentOrDefaultBody();
        if (!body) {
            ReturnShells(handle, pair);
            return handle;
        }
        if (!MoveAllInto(body, pair))
            return 0;
    } else {
        const BodyFrameScope firstBody(pair[0].body);
        if (!MoveIntoCurrentBody(pair[1]))
            return 0;
    }
    ReturnShells(handle, pair);
    return handle;
}

bool InOneBody(const std::vector<dbElemId>& shells)
{
    for (const dbElemId& shell : shells)
        if (shell.body != shells.front().body)
            return false;
    return true;
}

// $Bmvl2: two shell lists brought into one body; both lists come back with it, first list first.
int MoveShellLists(int inputCount, void* records)
{
    auto* recordList = static_cast<ArgRecord*>(records);
    agDelDupElm(&recordList[0]);
    agDelDupElm(&recordList[1]);
    const WordArguments args(inputCount, records);
    std::vector<dbElemId> first = ElementItems(args, 0), second = ElementItems(args, 1);
    if (first.empty() || second.empty()) {
        dbErrCode = CustomErrorWord(kErrEmptyList);
        return 0;
    }
    if (dbErrPending())
        return 0;
    std::vector<dbElemId> all = first;
    all.insert(all.end(), second.begin(), second.end());
    const int model = first.front().model;
    for (const dbElemId& shell : all)
        if (shell.model != model)
            return 0;
    int body = first.front().body;
    if (!InOneBody(all)) {
        const CoordinateModeScope frameCoordinates(1);
        body = CurrentOrDefaultBody();
        if (!body || !MoveAllInto(body, first) || !MoveAllInto(body, second))
            return 0;
    }
    int handle = 0;
    ReturnShellTable(handle, model, body, first);
    ReturnShellTable(handle, model, body, second);
    return handle;
}

// $Bmvl3: the shells brought into the current body; the list comes back with it.
int MoveShellsToCurrentBody(int inputCount, void* records)
{
    agDelDupElm(&static_cast<ArgRecord*>(records)[0]);
    const WordArguments args(inputCount, records);
    std::vector<dbElemId> shells = ElementItems(args, 0);
    if (shells.empty()) {
        dbErrCode = CustomErrorWord(kErrEmptyList);
        return 0;
    }
    if (dbErrPending())
        return 0;
    const CoordinateModeScope frameCoordinates(1);
    const int body = CurrentOrDefaultBody();
    if (!body || !MoveAllInto(body, shells))
        return 0;
    int handle = 0;
    ReturnShellTable(handle, rbMCurrent(), body, shells);
    return handle;
}

constexpr WordCallback kCallbacks[] = {
    {"$Bmvl1", MoveShellPair},
    {"$Bmvl2", MoveShellLists},
    {"$Bmvl3", MoveShellsToCurrentBody},
};

}  // namespace

std::span<const WordCallback> ShellMoveWordCallbacks()
{
    return kCallbacks;
}
