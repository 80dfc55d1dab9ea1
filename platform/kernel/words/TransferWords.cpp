// Transfer between models: the span in which words may name elements of any model ($strdrg $enddrg), and the copies
// of bodies and shells of other models into the current model ($import1 $adapt1 $import2 $adapt2 $import7 $import8).
#include <cstdint>

#include "KitError.h"
#include "KitModel.h"
#include "ModelWordSupport.h"

namespace kit::lang {

namespace {

// What $import1 or $import2 copied in the running command, for $adapt1 or $adapt2 to hand on.
struct PendingImport {
    std::uint64_t command = 0;
    int model = 0;
    int body = 0;   // the receiving body
    int frame = 0;  // $import1: the copy of the named frame
};

PendingImport& pending()
{
    static PendingImport import;
    return import;
}

// Makes the element's model current for the kit's calls while it lives.
class InModel {
public:
    explicit InModel(int model) { prPushModel(model); }
    ~InModel() { prPopModel(); }
    InModel(const InModel&) = delete;
    InModel& operator=(const InModel&) = delete;
};

Outcome openSpan(WordCall& call)
{
    if (call.interpreter().transferSpan())
        return Outcome::SyntaxError;
    call.interpreter().setTransferSpan(true);
    return Outcome::Done;
}

Outcome closeSpan(WordCall& call)
{
    if (!call.interpreter().transferSpan())
        return Outcome::SyntaxError;
    call.interpreter().setTransferSpan(false);
    return Outcome::Done;
}

// Copies the model's body into the current model, into the target body when it is not 0; the copy of the frame,
// when given, is stored in copyFrame. The receiving body, or 0 with the kit's error.
int importBody(int model, int body, int target, int frame = 0, int* copyFrame = nullptr)
{
    int copy = 0, count = 0;
    int* pairs = prImportBody(model, body, target, &copy, &count);
    for (int i = 0; i < count && copyFrame; ++i)
        if (pairs[2 * i] == frame)
            *copyFrame = pairs[2 * i + 1];
    db_Free(pairs);
    return kitFailed() ? 0 : copy;
}

void remember(WordCall& call, int body, int frame)
{
    pending() = PendingImport{call.interpreter().commandSerial(), rbMCurrent(), body, frame};
}

// The body that owns the frame of another model is copied with all its frames.
Outcome importFrameOwner(WordCall& call)
{
    const dbElemId& frame = call.input(0).element;
    int owner = 0;
    {
        InModel scope(frame.model);
        owner = rbFBody(frame.body);
    }
    if (kitFailed())
        return Outcome::Failed;
    if (owner == 0) {
        raiseError(kErrNoBody);
        return Outcome::Failed;
    }
    int copyFrame = 0;
    const int copy = importBody(frame.model, owner, 0, frame.body, &copyFrame);
    if (!copy)
        return Outcome::Failed;
    remember(call, copy, copyFrame);
    return Outcome::Done;
}

// The first body is copied as a body of its own; the shells and frames of the others join it.
Outcome importBodies(WordCall& call)
{
    int copy = 0;
    for (const Value& body : call.input(0).items) {
        copy = importBody(body.element.model, body.element.body, copy);
        if (!copy)
            return Outcome::Failed;
    }
    if (!copy)
        return Outcome::ArgumentError;
    remember(call, copy, 0);
    return Outcome::Done;
}

// Takes the import of the running command, once; false with the kit's error when there is none.
bool takePending(WordCall& call, bool needsFrame, PendingImport& import)
{
    import = pending();
    if (import.command != call.interpreter().commandSerial() || import.body == 0 || (needsFrame && !import.frame)) {
        raiseError(kErrTransaction);
        return false;
    }
    pending() = PendingImport();
    return true;
}

Outcome adaptFrame(WordCall& call)
{
    PendingImport import;
    if (!takePending(call, true, import))
        return Outcome::Failed;
    call.result(Value::ofElement(Kind::Frame, import.model, import.frame));
    return Outcome::Done;
}

// The copy becomes the current body of its model; a copy without a frame gets one on the current placement.
Outcome adaptBody(WordCall& call)
{
    PendingImport import;
    if (!takePending(call, false, import))
        return Outcome::Failed;
    int body = import.body;
    {
        InModel scope(import.model);
        int frame = rbBFirstFrame(body);
        if (frame == 0) {
            const int mode = rbSetMcMode(0);
            double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
            prCreFrame(&frame, 0, origin, x, y);
            rbSetMcMode(mode);
            prAddFrame(frame, &body);
        }
        gmChgFrame(frame);
    }
    return giveUnlessKitFailed(call, Value::ofElement(Kind::Body, import.model, body));
}

Outcome importBodyCopy(WordCall& call)
{
    const dbElemId& body = call.input(0).element;
    const int copy = importBody(body.model, body.body, 0);
    return copy ? giveUnlessKitFailed(call, currentElement(Kind::Body, copy)) : Outcome::Failed;
}

Outcome importShell(WordCall& call)
{
    const dbElemId& shell = call.input(0).element;
    int copy = 0;
    prImportShell(shell.model, shell.body, shell.entity, &copy);
    return giveUnlessKitFailed(call, currentElement(Kind::Body, copy));
}

}  // namespace

// Part programs may not reach into other models.
void registerTransferWords(Interpreter& interpreter)
{
    interpreter.define("$strdrg", openSpan, kRefusedInPartPrograms);
    interpreter.define("$enddrg", closeSpan);
    interpreter.define("$import1 <frame>", importFrameOwner, kRefusedInPartPrograms);
    interpreter.define("$adapt1 <&frame>", adaptFrame);
    interpreter.define("$import2 <body*>", importBodies, kRefusedInPartPrograms);
    interpreter.define("$adapt2 <&body>", adaptBody);
    interpreter.define("$import7 <body[currentstyle=intermodel]> <&body>", importBodyCopy, kRefusedInPartPrograms);
    interpreter.define("$import8 <shell[currentstyle=intermodel]> <&body>", importShell, kRefusedInPartPrograms);
}

}  // namespace kit::lang
