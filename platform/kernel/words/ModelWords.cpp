// Model words ($defrmdl $selrmdl $delrmdl $getrmdl2 $M2B); the frame, body, conversion and geometry value words
// register from here too.
#include <gp_Ax2.hxx>

#include "KitModel.h"
#include "Model.h"
#include "ModelWordSupport.h"
#include "WordFamilies.h"

namespace kit::lang {

// The model number is read from rbMCurrent at the time of the call, so the value goes on naming
// that model after another one is made current.
Value currentElement(Kind kind, int body, int entity, int sub)
{
    return Value::ofElement(kind, rbMCurrent(), body, entity, sub);
}

// Keeps the order of the entity numbers; an empty vector gives an empty list value, not an error.
Value elementList(Kind kind, int body, const std::vector<int>& entities)
{
    std::vector<Value> items;
    for (int entity : entities)
        items.push_back(currentElement(kind, body, entity));
    return Value::ofList(std::move(items));
}

std::vector<int> takeKitArray(int* array, const int& count)
{
    // A null array gives an empty vector whatever the count says, because both ends of the range
    // are then the same null pointer.
    std::vector<int> numbers(array, array + (array ? count : 0));
    db_Free(array);
    return numbers;
}

// The normal must not be zero, since gp_Dir cannot be built from a zero vector. The value keeps
// the normal at the length it came in, while the x axis has length 1.
Value planeAcross(const Vec3& origin, const Vec3& normal)
{
    const gp_Ax2 axes(gp_Pnt(origin[0], origin[1], origin[2]), gp_Dir(normal[0], normal[1], normal[2]));
    const gp_Dir x = axes.XDirection();
    return planeValue(origin, normal, {x.X(), x.Y(), x.Z()});
}

Vec3 outputOf(const gp_Pnt& p)
{
    Vec3 out;
    outputPoint(p, out.data());
    return out;
}

Vec3 outputOf(const gp_Vec& v)
{
    Vec3 out;
    outputVector(v, out.data());
    return out;
}

namespace {

Value modelValue(int model)
{
    return Value::ofElement(Kind::Model, model, 0);
}

// The new model's world frame lies on the plane, which is given in the current model's coordinates.
Outcome defineModel(WordCall& call)
{
    const Value& plane = call.input(0);
    const Vec3 origin = part(plane, 0), normal = part(plane, 1), xAxis = part(plane, 2);
    const gp_Pnt o = inputPoint(origin.data());
    const gp_Vec z = inputVector(normal.data());
    const gp_Vec x = inputVector(xAxis.data());
    // The base frame is given by its x axis (row 0), z axis (row 2) and origin (row 3).
    dbMatrix base = {x.X(), x.Y(), x.Z(), 0, 0, 0, 0, 0, z.X(), z.Y(), z.Z(), 0, o.X(), o.Y(), o.Z(), 1};
    // Only model becomes the word's result; second just gives the kit a place to write its other
    // output.
    int model = 0, second = 0;
    prCreModel(&model, &second, nullptr, &base);
    return giveUnlessKitFailed(call, modelValue(model));
}

Outcome selectModel(WordCall& call)
{
    int model = call.input(0).element.model;
    // Read before the switch, because afterwards rbMCurrent would name the new model. Selecting
    // model 2 while 1 is current returns 1, which a program can keep to switch back.
    const int previous = rbMCurrent();
    int second = 0;
    prChgModel(&model, &second);
    return giveUnlessKitFailed(call, modelValue(previous));
}

Outcome deleteModel(WordCall& call)
{
    prDelModel(call.input(0).element.model);
    return kitOutcome();
}

Outcome currentModelWord(WordCall& call)
{
    call.result(modelValue(rbMCurrent()));
    return Outcome::Done;
}

// The model's live bodies, named in that model.
Outcome modelBodies(WordCall& call)
{
    const int model = call.input(0).element.model;
    std::vector<Value> bodies;
    // The body queries below ask the current model, so the named one is pushed for the loop. The
    // pop has to come before the return, on failure too, which is why the kit's error is looked at
    // only after it.
    prPushModel(model);
    const int highest = rbBNumber();
    // Body numbers start at 1 and may have gaps: with a highest number of 4 and body 2 not in
    // status 1, the list is 1, 3, 4.
    for (int body = 1; body <= highest; ++body)
        if (rbBInStatus(body) == 1)
            bodies.push_back(Value::ofElement(Kind::Body, model, body));
    prPopModel();
    return giveUnlessKitFailed(call, Value::ofList(std::move(bodies)));
}

}  // namespace

void registerModelWords(Interpreter& interpreter)
{
    // The words that create, select or delete a model carry kRefusedInPartPrograms; the two that
    // only read are defined without it.
    interpreter.define("$defrmdl <plane> <&model>", defineModel, kRefusedInPartPrograms);
    interpreter.define("$selrmdl <model[currentstyle=intermodel]> <&model>", selectModel, kRefusedInPartPrograms);
    interpreter.define("$delrmdl <model[currentstyle=intermodel]>", deleteModel, kRefusedInPartPrograms);
    interpreter.define("$getrmdl2 <&model>", currentModelWord);
    interpreter.define("$M2B <model[currentstyle=intermodel]> <&body*>", modelBodies);
    registerFrameWords(interpreter);
    registerBodyWords(interpreter);
    registerConversionWords(interpreter);
    registerGeometryValueWords(interpreter);
    registerGuideWords(interpreter);
    registerBoundaryWords(interpreter);
    registerTransferWords(interpreter);
    registerEditWords(interpreter);
    registerShellWords(interpreter);
}

}  // namespace kit::lang
