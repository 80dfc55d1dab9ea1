// Primitive solids ($Block ... $Polyhd3) and the helix ($hlxcv): each makes one new shell in the current body on
// the current frame and leaves it on the stack.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "KernelTolerance.h"
#include "KitModel.h"
#include "Model.h"
#include "ModelWordSupport.h"
#include "WordFamilies.h"

namespace kit::lang {

namespace {

using Maker = std::function<void(const WordCall&, double point[3])>;

double real(const WordCall& call, std::size_t i)
{
    return call.input(i).real;
}

int integer(const WordCall& call, std::size_t i)
{
    return call.input(i).integer;
}

// Runs a maker on the current body and gives the shell it added, 0 when the kit raised. A new shell takes its
// lowest loop number, and new loops take numbers above every existing one.
int makeShell(const WordCall& call, const Maker& make, Vec3 point, int& body)
{
    body = rbBCurrent();
    const int before = body ? rbBLoopNumber(body) : 0;
    make(call, point.data());
    if (kitFailed())
        return 0;
    int count = 0;
    int* shells = rbBShell(body, &count);
    for (int shell : takeKitArray(shells, count))
        if (shell > before)
            return shell;
    return 0;
}

Outcome shellWord(WordCall& call, const Maker& make)
{
    int body = 0;
    const int shell = makeShell(call, make, part(call.input(0)), body);
    if (!shell)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;
    call.result(currentElement(Kind::Shell, body, shell));
    return Outcome::Done;
}

// A length role of the body between two vertices; literal is where the length stands in the command's text.
int addLengthRole(int body, int from, int to, double length, int literal)
{
    Model& model = *currentModel();
    Body& b = editBodyRecords(model, body);
    b.roleMembers.push_back({kVertexKind, from, kVertexKind, to});
    RoleEntry role;
    role.dimension.kind = 16;
    role.dimension.value = length;
    role.dimension.factor = 1.0;
    role.members = {static_cast<int>(b.roleMembers.size())};
    const int number = b.roles.append(role);
    noteEntity(model, body, kRoleKind, number, kNew);
    noteRoleLiteral(model, body, number, literal);
    return number;
}

// $block: the box with the roles of its x, y and z sizes, each between the corner lowest on every frame axis and
// the corner beyond it along that axis.
Outcome blockWithRoles(WordCall& call)
{
    const double sizes[3] = {real(call, 1), real(call, 2), real(call, 3)};
    int body = 0;
    const int shell = makeShell(
        call, [&](const WordCall&, double* p) { gmGenBlock(p, sizes[0], sizes[1], sizes[2]); },
        part(call.input(0)), body);
    if (!shell)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;

    int count = 0;
    int* list = rbShVertex(body, shell, &count);
    const std::vector<int> vertices = takeKitArray(list, count);
    std::vector<Vec3> positions(vertices.size());
    const int mode = rbSetMcMode(0);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        rbVPosition(body, vertices[i], positions[i].data());
    rbSetMcMode(mode);

    const auto sum = [](const Vec3& p) { return p[0] + p[1] + p[2]; };
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
        if (sum(positions[i]) < sum(positions[lowest]))
            lowest = i;
    std::array<int, 3> roles{};
    for (int axis = 0; axis < 3; ++axis) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Vec3 d = {positions[i][0] - positions[lowest][0], positions[i][1] - positions[lowest][1],
                            positions[i][2] - positions[lowest][2]};
            if (std::abs(d[axis] - sizes[axis]) <= dbEps && std::abs(d[(axis + 1) % 3]) <= dbEps &&
                std::abs(d[(axis + 2) % 3]) <= dbEps)
                roles[axis] =
                    addLengthRole(body, vertices[lowest], vertices[i], sizes[axis], call.input(axis + 1).origin);
        }
    }
    call.result(currentElement(Kind::Shell, body, shell));
    for (int role : roles)
        call.result(currentElement(Kind::Role, body, role));
    return Outcome::Done;
}

// $hlxcv: the helix about the frame's z axis through the point (the frame's origin without one). Results: its
// edges from its start, its start vertex and its end vertex.
Outcome helix(WordCall& call)
{
    const Value& points = call.input(0);
    if (points.items.size() > 1)
        return Outcome::ArgumentError;
    const Vec3 centre = points.items.empty() ? Vec3{0, 0, 0} : part(points.items[0]);
    const Maker make = [](const WordCall& c, double* p) {
        gmGenHelix(p, real(c, 1), real(c, 2), integer(c, 3), integer(c, 4), integer(c, 5));
    };
    int body = 0;
    const int shell = makeShell(call, make, centre, body);
    if (!shell)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;

    // The wire's loop runs the open chain along from its start and back.
    int count = 0;
    int* pairs = rbLEdgeVertex(body, shell, &count);
    const std::vector<int> steps = takeKitArray(pairs, 2 * count);
    std::vector<int> edges;
    for (std::size_t i = 0; i < steps.size() / 2; i += 2)
        edges.push_back(steps[i]);
    int first = 0, last = 0;
    rbEVertex(body, edges.back(), &first, &last);
    const int start = steps[1];
    const int end = steps[steps.size() / 2 - 1] == first ? last : first;
    call.result(elementList(Kind::Edge, body, edges));
    call.result(currentElement(Kind::Vertex, body, start));
    call.result(currentElement(Kind::Vertex, body, end));
    return Outcome::Done;
}

struct ShellWord {
    const char* signature;
    Maker make;
};

}  // namespace

void registerPrimitiveWords(Interpreter& interpreter)
{
    const ShellWord words[] = {
        {"$Block <coord> <length> <length> <length> <&shell>",
         [](const WordCall& c, double* p) { gmGenBlock(p, real(c, 1), real(c, 2), real(c, 3)); }},
        {"$Sphere <coord> <radius> <&shell>", [](const WordCall& c, double* p) { gmGenSphere(p, real(c, 1)); }},
        {"$Cylind <coord> <radius> <length> <count> <&shell>",
         [](const WordCall& c, double* p) { gmGenCyli(p, real(c, 1), real(c, 2), integer(c, 3)); }},
        {"$Prism <coord> <radius> <length> <count> <&shell>",
         [](const WordCall& c, double* p) { gmGenPrism(p, real(c, 1), real(c, 2), integer(c, 3)); }},
        {"$Cone1 <coord> <radius> <length> <count> <&shell>",
         [](const WordCall& c, double* p) { gmGenCone(p, real(c, 1), 0, real(c, 2), integer(c, 3)); }},
        {"$Cone3 <coord> <radius> <radius> <length> <count> <&shell>",
         [](const WordCall& c, double* p) { gmGenCone(p, real(c, 1), real(c, 2), real(c, 3), integer(c, 4)); }},
        {"$Pyram1 <coord> <radius> <length> <count> <&shell>",
         [](const WordCall& c, double* p) { gmGenPyramid(p, real(c, 1), 0, real(c, 2), integer(c, 3)); }},
        {"$Pyram3 <coord> <radius> <radius> <length> <count> <&shell>",
         [](const WordCall& c, double* p) { gmGenPyramid(p, real(c, 1), real(c, 2), real(c, 3), integer(c, 4)); }},
        {"$Tube <coord> <radius> <radius> <length> <count> <&shell>",
         [](const WordCall& c, double* p) { gmGenTube(p, real(c, 1), real(c, 2), real(c, 3), integer(c, 4)); }},
        {"$Torus <coord> <radius> <radius> <count> <count> <&shell>",
         [](const WordCall& c, double* p) { gmGenTorus(p, real(c, 1), real(c, 2), integer(c, 3), integer(c, 4)); }},
        {"$Polyhd2 <coord> <radius> <mode> <&shell>",
         [](const WordCall& c, double* p) { gmGenPolyhd(p, real(c, 1), integer(c, 2), 0); }},
        {"$Polyhd3 <coord> <radius> <mode> <&shell>",
         [](const WordCall& c, double* p) { gmGenPolyhd(p, real(c, 1), integer(c, 2), 1); }},
    };
    for (const ShellWord& word : words)
        interpreter.define(word.signature, [make = word.make](WordCall& call) { return shellWord(call, make); });
    interpreter.define("$block <coord> <length> <length> <length> <&shell> <&role> <&role> <&role>", blockWithRoles);
    interpreter.define("$hlxcv <coord*+> <radius> <length> <count> <count> <mode> <&edge*> <&vertex> <&vertex>",
                       helix);
}

}  // namespace kit::lang
