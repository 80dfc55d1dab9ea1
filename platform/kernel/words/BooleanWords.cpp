// Booleans of bodies and shells, and the shell words the boolean texts use.
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "BodyBoolean.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ModelWordSupport.h"
#include "WordFamilies.h"
#include "language/Interpreter.h"

namespace kit::lang {

Value shellValue(int body, int shell)
{
    return Value::ofElement(Kind::Shell, rbMCurrent(), body, shell);
}

// The number of the shell that now holds the loop a shell was named by.
int shellHolding(int body, int loop)
{
    const Body* b = bodyIfLive(currentModel(), body);
    const int position = b ? b->shellOfLoop(loop) : -1;
    return position >= 0 ? b->shells[position].number : 0;
}

namespace {

bool isZero(const Value& v)
{
    return v.geometry[0] == 0 && v.geometry[1] == 0 && v.geometry[2] == 0;
}

// body body -> body: the second body's shells combined into the first; the second body goes unless kept.
Outcome bodyBooleanWord(WordCall& call, BodyOperation op, bool keepSecond)
{
    const dbElemId first = call.input(0).element;
    const int second = call.input(1).element.body;
    if (!bodyBoolean(first.body, second, op))
        return Outcome::Failed;
    if (!keepSecond)
        gmDelBody(second, 0);
    if (kitFailed())
        return Outcome::Failed;
    call.result(Value::ofElement(Kind::Body, first.model, first.body));
    return Outcome::Done;
}

// shell shell -> shell*: the kit's shell boolean; the results lie in the first shell's body, the second shell goes.
Outcome shellBooleanWord(WordCall& call, int op)
{
    const dbElemId a = call.input(0).element;
    const dbElemId b = call.input(1).element;
    int* shells = nullptr;
    int n = 0;
    nsShellBoolean(a.body, a.entity, b.body, b.entity, op, 1, &shells, &n);
    if (kitFailed())
        return Outcome::Failed;
    std::vector<Value> results;
    for (int i = 0; i < n; ++i)
        results.push_back(shellValue(a.body, shells[i]));
    db_Free(shells);
    call.result(Value::ofList(std::move(results)));
    return Outcome::Done;
}

// shell vector -> shell: a copy, moved by the vector, in the current body.
Outcome copyShell(WordCall& call)
{
    const dbElemId shell = call.input(0).element;
    double offset[3] = {call.input(1).geometry[0], call.input(1).geometry[1], call.input(1).geometry[2]};
    int* copy = gmCopyBody(shell.body, shell.entity, offset);
    if (kitFailed() || !copy)
        return Outcome::Failed;
    call.result(shellValue(copy[0], copy[1]));
    db_Free(copy);
    return Outcome::Done;
}

// Moves the shell into the current body (it leaves its own) and by the vector; the shell's new number.
int combineShell(const dbElemId& shell, const Value& vector)
{
    const int target = rbBCurrent();
    if (target == 0) {
        raiseError(kErrNoBody);
        return 0;
    }
    int moved = 0;
    int element = shell.entity;
    prAdd(target, shell.body, &moved, &element);
    if (kitFailed())
        return 0;
    if (!isZero(vector)) {
        double v[3] = {vector.geometry[0], vector.geometry[1], vector.geometry[2]};
        prMove(target, moved, v);
        if (kitFailed())
            return 0;
        moved = shellHolding(target, moved);
    }
    return moved;
}

Outcome combineShellWord(WordCall& call)
{
    const int moved = combineShell(call.input(0).element, call.input(1));
    if (!moved)
        return Outcome::Failed;
    call.result(shellValue(rbBCurrent(), moved));
    return Outcome::Done;
}

Outcome combineShellInPlace(WordCall& call)
{
    const double zero[3] = {0, 0, 0};
    return combineShell(call.input(0).element, Value::ofVector(Kind::Vector, zero)) ? Outcome::Done
                                                                                       : Outcome::Failed;
}

// shell* mode ->: mode 0 deletes the listed shells, mode 1 every other shell of their bodies; bodies stay.
Outcome deleteShells(WordCall& call)
{
    const int mode = call.input(1).integer;
    std::map<int, std::set<int>> listed;
    for (const Value& item : call.input(0).items)
        listed[item.element.body].insert(item.element.entity);
    for (const auto& [body, shells] : listed) {
        std::vector<int> doomed;
        if (mode == 0) {
            doomed.assign(shells.begin(), shells.end());
        } else {
            std::set<int> keptNumbers;
            for (int shell : shells)
                keptNumbers.insert(shellHolding(body, shell));
            int n = 0;
            int* all = rbBShell(body, &n);
            for (int i = 0; i < n; ++i)
                if (!keptNumbers.count(all[i]))
                    doomed.push_back(all[i]);
            db_Free(all);
        }
        if (!doomed.empty())
            gmDelShell(body, doomed.data(), static_cast<int>(doomed.size()), 0);
        if (kitFailed())
            return Outcome::Failed;
    }
    return Outcome::Done;
}

// shell vector -> shell
Outcome moveShell(WordCall& call)
{
    const dbElemId shell = call.input(0).element;
    double v[3] = {call.input(1).geometry[0], call.input(1).geometry[1], call.input(1).geometry[2]};
    prMove(shell.body, shell.entity, v);
    if (kitFailed())
        return Outcome::Failed;
    call.result(shellValue(shell.body, shellHolding(shell.body, shell.entity)));
    return Outcome::Done;
}

// shell line angle mode -> shell: turns the shell about the line by the angle (degrees); modes 0 and 1 (the
// spring's section) turn alike.
Outcome turnShell(WordCall& call)
{
    const dbElemId shell = call.input(0).element;
    const Value& line = call.input(1);
    const gp_Pnt from = inputPoint(&line.geometry[0]);
    const gp_Pnt to = inputPoint(&line.geometry[3]);
    if (from.Distance(to) <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(from, gp_Dir(gp_Vec(from, to))), call.input(2).real * M_PI / 180);

    const auto [model, body] = currentModelBody(shell.body);
    const int position = body ? liveShell(*body, shell.entity) : -1;
    if (position < 0)
        return Outcome::Failed;
    mapShellInPlace(*model, shell.body, *body, position, turn);
    call.result(shellValue(shell.body, shellHolding(shell.body, shell.entity)));
    return Outcome::Done;
}

}  // namespace

void registerBooleanWords(Interpreter& interpreter)
{
    interpreter.define("$union2 <body> <body> <&body>",
                       [](WordCall& call) { return bodyBooleanWord(call, kBodyUnion, false); });
    interpreter.define("$differ2 <body> <body> <&body>",
                       [](WordCall& call) { return bodyBooleanWord(call, kBodyDifference, false); });
    interpreter.define("$inter2 <body> <body> <&body>",
                       [](WordCall& call) { return bodyBooleanWord(call, kBodyIntersection, false); });
    interpreter.define("$differ1 <body> <body> <&body>",
                       [](WordCall& call) { return bodyBooleanWord(call, kBodyDifference, true); });
    interpreter.define("$inter3 <shell> <shell> <&shell*>", [](WordCall& call) { return shellBooleanWord(call, 3); });
    interpreter.define("$differ4 <shell> <shell> <&shell*>", [](WordCall& call) { return shellBooleanWord(call, 2); });
    interpreter.define("$inter4 <shell> <shell> <&shell*>", [](WordCall& call) { return shellBooleanWord(call, 3); });

    interpreter.define("$cpyshl <shell> <vector> <&shell>", copyShell);
    interpreter.define("$cmbshl <shell> <vector> <&shell>", combineShellWord);
    interpreter.define("$CMBSHL <shell>", combineShellInPlace);
    interpreter.define("$delshl <shell*> <mode[moderange=0_1]>", deleteShells);
    interpreter.define("$mvshl <shell> <vector> <&shell>", moveShell);
    interpreter.define("$rotshl <shell> <line> <angle> <mode[moderange=0_1]> <&shell>", turnShell);
}

}  // namespace kit::lang
