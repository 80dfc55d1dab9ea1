/*
 * Maps value kinds to template names and to the kit's element codes, and builds values of a given
 * kind. The name table is searched linearly in both directions, while the element code switch also
 * decides which kinds count as elements. The factories start from a default Value and fill in the
 * kind and one payload member, so the rest keeps its defaults. They take the kind as given, so the
 * caller has to pair it with the right factory.
 */
#include "Value.h"

#include <algorithm>
#include <utility>

namespace kit::lang {

namespace {

struct KindEntry {
    Kind kind;
    std::string_view name;
};

// The template names; list and block are written by the interpreter only.
constexpr KindEntry kKindNames[] = {
    {Kind::Integer, "integer"},       {Kind::Mode, "mode"},          {Kind::Count, "count"},
    {Kind::Real, "real"},             {Kind::Length, "length"},      {Kind::Radius, "radius"},
    {Kind::Angle, "angle"},           {Kind::Factor, "factor"},      {Kind::Tolerance, "tolerance"},
    {Kind::Coord, "coord"},           {Kind::Vector, "vector"},      {Kind::UnitVector, "unitvector"},
    {Kind::Coord2d, "2dcoord"},       {Kind::Plane, "plane"},        {Kind::Line, "line"},
    {Kind::Model, "model"},           {Kind::Frame, "frame"},        {Kind::Body, "body"},
    {Kind::Shell, "shell"},           {Kind::Loop, "loop"},          {Kind::Edge, "edge"},
    {Kind::Vertex, "vertex"},         {Kind::Seam, "seam"},          {Kind::Point, "point"},
    {Kind::EdgeVertex, "edgevertex"}, {Kind::Boundary, "boundary"},  {Kind::Dimension, "dimension"},
    {Kind::Auxiliary, "auxiliary"},   {Kind::Role, "role"},          {Kind::EdgeSeq, "edgeseq"},
    {Kind::FaceSet, "faceset"},       {Kind::Node, "node"},          {Kind::Attribute, "attribute"},
    {Kind::Message, "message"},       {Kind::File, "file"},          {Kind::Folder, "folder"},
    {Kind::Law, "law"},               {Kind::Any, "any"},
};

// The kit's element kind code (dbElemId.kind) of an element value kind.
int elementCode(Kind kind)
{
    // The codes do not follow the order of the enum (Shell is 35, Dimension 12), so a cast cannot
    // replace the switch. A kind added here becomes an element kind for isElementKind as well.
    switch (kind) {
    case Kind::Model: return 0;
    case Kind::Frame: return 1;
    case Kind::Body: return 2;
    case Kind::Loop: return 3;
    case Kind::Edge: return 4;
    case Kind::Vertex: return 5;
    case Kind::Auxiliary: return 6;
    case Kind::Seam: return 7;
    case Kind::Point: return 8;
    case Kind::Role: return 9;
    case Kind::Dimension: return 12;
    case Kind::EdgeVertex: return 17;
    case Kind::Boundary: return 18;
    case Kind::Shell: return 35;
    default: return -1;
    }
}

}  // namespace

std::string_view kindName(Kind kind)
{
    // List and Block have no row in the table and are answered first. For the same reason
    // kindFromName returns false for "list" and "block".
    if (kind == Kind::List)
        return "list";
    if (kind == Kind::Block)
        return "block";
    const auto* entry = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                     [kind](const KindEntry& e) { return e.kind == kind; });
    return entry != std::end(kKindNames) ? entry->name : std::string_view{};
}

bool kindFromName(std::string_view name, Kind& kind)
{
    const auto* entry = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                     [name](const KindEntry& e) { return e.name == name; });
    // The match is exact, case included. For an unknown name kind keeps the value the caller gave
    // it.
    if (entry == std::end(kKindNames))
        return false;
    kind = entry->kind;
    return true;
}

bool isElementKind(Kind kind)
{
    return elementCode(kind) >= 0;
}

bool isRealKind(Kind kind)
{
    return kind == Kind::Real || kind == Kind::Length || kind == Kind::Radius || kind == Kind::Angle ||
           kind == Kind::Factor || kind == Kind::Tolerance;
}

bool isIntegerKind(Kind kind)
{
    return kind == Kind::Integer || kind == Kind::Mode || kind == Kind::Count;
}

bool isTextKind(Kind kind)
{
    return kind == Kind::Message || kind == Kind::File || kind == Kind::Folder;
}

Value Value::ofInteger(Kind kind, int v)
{
    Value value;
    value.kind = kind;
    value.integer = v;
    return value;
}

Value Value::ofReal(Kind kind, double v)
{
    Value value;
    value.kind = kind;
    value.real = v;
    return value;
}

Value Value::ofVector(Kind kind, const double v[3])
{
    Value value;
    value.kind = kind;
    // v must hold three numbers. They fill geometry[0..2] and the other six stay 0, so a Line or a
    // Plane needs more than this factory copies.
    std::copy(v, v + 3, value.geometry.begin());
    return value;
}

Value Value::ofElement(Kind kind, int model, int body, int entity, int sub)
{
    Value value;
    value.kind = kind;
    // ofElement(Kind::Edge, 1, 2, 7) gives the id {4, 1, 2, 7, 0}. A kind without an element code
    // gets -1 as its id kind.
    value.element = dbElemId{elementCode(kind), model, body, entity, sub};
    return value;
}

Value Value::ofList(std::vector<Value> items)
{
    Value value;
    // The kind is List whatever the items are; an EdgeSeq or FaceSet needs its kind set
    // afterwards.
    value.kind = Kind::List;
    value.items = std::move(items);
    return value;
}

}  // namespace kit::lang
