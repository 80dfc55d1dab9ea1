// Divisions: $divbd1 (by a plane), $divbd2 and $divbd4 (by a face set). Each pushes the shells on the far side, then
// the shells on the near side, which it has moved by the vector.
#include <vector>


#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ShellShapes.h"
#include "operations/divisions/Divisions.h"
#include "words/ModelWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

// Moves the near shells by the vector, then pushes the far list and the near list.
Outcome giveSides(WordCall& call, int body, const std::vector<int>& far, const std::vector<int>& near,
                  const Value& vector)
{
    std::vector<int> moved;
    const bool moving = modelVector(vector).Magnitude() > dbEps;
    for (int shell : near) {
        if (moving) {
            double v[3] = {vector.geometry[0], vector.geometry[1], vector.geometry[2]};
            prMove(body, shell, v);
            if (kitFailed())
                return Outcome::Failed;
        }
        const Body* b = liveBody(body);
        const int position = b ? b->shellOfLoop(shell) : -1;
        moved.push_back(position >= 0 ? b->shells[position].number : shell);
    }
    call.result(elementList(Kind::Shell, body, far));
    call.result(elementList(Kind::Shell, body, moved));
    return Outcome::Done;
}

// body plane coord vector mode -> shell* shell*: side 1 puts the shells on the plane's normal side far, side 2 those
// on the other side; modes 0 and 3 take the side of the point, 2 and 5 side 2, others side 1.
Outcome divideByPlaneWord(WordCall& call)
{
    const int body = call.input(0).element.body;
    const Value& plane = call.input(1);
    const gp_Vec normal = inputVector(&plane.geometry[3]);
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    const gp_Pln cut(inputPoint(&plane.geometry[0]), gp_Dir(normal));
    const int mode = call.input(4).integer;
    int side = 1;
    if (mode == 0 || mode == 3)
        side = signedDistance(cut, inputPoint(call.input(2).geometry.data())) < -dbEps ? 1 : 2;
    else if (mode == 2 || mode == 5)
        side = 2;
    if (!liveBody(body))
        return Outcome::Failed;
    divideByPlane(body, cut);
    if (kitFailed())
        return Outcome::Failed;
    std::vector<int> far, near;
    for (const Shell& shell : liveBody(body)->shells) {
        if (!hasFaces(shell.shape))
            continue;
        const double distance = signedDistance(cut, centreOf(shell.shape));
        const bool isFar = side == 1 ? distance > dbEps : distance < -dbEps;
        (isFar ? far : near).push_back(shell.number);
    }
    return giveSides(call, body, far, near, call.input(3));
}

// body faceset vector mode -> shell* shell*: the side is the mode (0 as 1); a shell behind every face is on side 2,
// any other on side 1; shells on the side are near, the others far.
Outcome divideByFaceSetWord(WordCall& call)
{
    const int body = call.input(0).element.body;
    int setBody = 0;
    const std::vector<int> loops = faceSetLoops(call.input(1), setBody);
    FaceSet set{setBody, static_cast<int>(loops.size()), const_cast<int*>(loops.data())};
    FaceSetFaces faces;
    if (!liveBody(body) || !facesOfSets(&set, 1, faces))
        return Outcome::Failed;
    const int side = call.input(3).integer == 0 ? 1 : call.input(3).integer;
    divideByFaces(body, faces.faces);
    if (kitFailed())
        return Outcome::Failed;
    std::vector<int> far, near;
    for (const Shell& shell : liveBody(body)->shells) {
        if (!hasFaces(shell.shape))
            continue;
        (sideOfFaces(faces.faces, pointWithin(shell.shape)) == side ? near : far).push_back(shell.number);
    }
    return giveSides(call, body, far, near, call.input(2));
}

}  // namespace

void registerDivisionWords(Interpreter& interpreter)
{
    interpreter.define("$divbd1 <body> <plane> <coord> <vector> <mode> <&shell*> <&shell*>", divideByPlaneWord);
    interpreter.define("$divbd2 <body> <faceset> <vector> <mode[moderange=0_2]> <&shell*> <&shell*>",
                       divideByFaceSetWord);
    interpreter.define("$divbd4 <body> <faceset> <vector> <mode[moderange=0_2]> <&shell*> <&shell*>",
                       divideByFaceSetWord);
}

}  // namespace kit::lang
