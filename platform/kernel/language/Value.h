// Values of the command language: what literals push, words take and give, and lists and blocks hold.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "KitCore.h"

namespace kit::lang {

struct Token;

// Value kinds. Element kinds carry a dbElemId in the kit's element numbering (KitCore.h).
enum class Kind {
    Integer,     // #K{}
    Mode,        // #m{}
    Count,       // #j{}
    Real,        // #W{}
    Length,      // #l{}
    Radius,      // #r{}
    Angle,       // #a{} (degrees)
    Factor,      // #k{}
    Tolerance,   // #q{}
    Coord,       // #c{}
    Vector,      // #v{}
    UnitVector,  // #u{} (normalised by the reader)
    Coord2d,     // #t{}
    Plane,       // #h{}: origin, unit normal, unit x axis
    Line,        // #d{}: two points
    Model,       // #M{MID[m]}
    Frame,       // #F{FID[..]}: element.body is the frame number
    Body,        // #B{}
    Shell,       // #S{}: element kind 35, entity = shell
    Loop,        // #L{}
    Edge,        // #E{}
    Vertex,      // #V{}
    Seam,        // #G{}
    Point,       // #P{}
    EdgeVertex,  // #J{}: entity = edge, sub = vertex (element kind 17)
    Boundary,    // #Q{}: entity = loop, sub = the picked boundary element
    Dimension,   // #D{}
    Auxiliary,   // #A{}
    Role,        // #R{}
    EdgeSeq,     // items: EdgeVertex values of one body, in chain order
    FaceSet,     // items: Loop values of one body
    Node,        // #N{NID[stage,step]}: numbers[0] stage, numbers[1] step
    Attribute,   // #C{CTS[c,s,w]}: numbers colour index, line style, line width code
    Message,     // #U{"..."}
    File,        // #f{"..."}
    Folder,      // #i{"..."}
    Law,         // $WW2g
    List,        // [ ... ]
    Block,       // { ... }
    Any,         // template kind only: a slot that takes any value
};

// The name a template writes for the kind ("length", "edgevertex", ...); "list"/"block" for those two.
std::string_view kindName(Kind kind);
// The kind a template name stands for; false for an unknown name.
bool kindFromName(std::string_view name, Kind& kind);
bool isElementKind(Kind kind);
bool isRealKind(Kind kind);     // Real, Length, Radius, Angle, Factor, Tolerance
bool isIntegerKind(Kind kind);  // Integer, Mode, Count
bool isTextKind(Kind kind);     // Message, File, Folder

// The work-plane point of a #t{} literal. relation: 0 free, 1 on (A), 2 tangent (T), 3 perpendicular (P).
struct Point2d {
    int relation = 0;
    double x = 0, y = 0, z = 0;
    int model = 0, body = 0, edge = 0, seam = 0;
};

// A scalar law over the edge parameter 0..1: linear between the (parameter, value) pairs.
struct Law {
    std::vector<double> parameters;
    std::vector<double> values;
};

// The tokens of a { ... } block, kept to be run later by $map and its kin.
struct Block {
    std::vector<Token> tokens;
};

// Counts the values in existence, items of lists included, so that the interpreter can bound what a command builds
// however it nests it.
class ValueCount {
public:
    ValueCount() noexcept { ++count_; }
    ValueCount(const ValueCount&) noexcept { ++count_; }
    ValueCount& operator=(const ValueCount&) noexcept { return *this; }
    ~ValueCount() { --count_; }

    static std::size_t existing() { return count_; }

private:
    static inline std::size_t count_ = 0;
};

// The text of a value, shared by its copies: copying a value never copies its bytes, so the count of values bounds
// their memory.
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    const std::string& str() const { return text_ ? *text_ : empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool operator==(std::string_view other) const { return str() == other; }
    const char* c_str() const { return str().c_str(); }
    std::string::const_iterator begin() const { return str().begin(); }
    std::string::const_iterator end() const { return str().end(); }

private:
    static const std::string& empty()
    {
        static const std::string none;
        return none;
    }

    std::shared_ptr<const std::string> text_;
};

struct Value {
    Kind kind = Kind::Integer;
    int integer = 0;                   // Integer, Mode, Count
    double real = 0;                   // the real kinds
    std::array<double, 9> geometry{};  // Coord/Vector/UnitVector: 3; Line: 2 x 3; Plane: origin, normal, x axis
    Point2d point2d;                   // Coord2d
    dbElemId element{};                // element kinds (model always filled in: short forms name the current model)
    std::array<int, 3> numbers{};      // Node, Attribute
    SharedText text;                   // Message, File, Folder (UTF-8, escapes resolved)
    std::vector<Value> items;          // List, EdgeSeq, FaceSet
    Law law;                           // Law
    std::shared_ptr<const Block> block;  // Block
    // Where the literal that made the value starts in the text of its command (or of the recorded step a replay
    // runs), -1 for a value no literal of that text made. Roles remember it, so a replay can alter the literal.
    int origin = -1;
    [[no_unique_address]] ValueCount counted;

    static Value ofInteger(Kind kind, int v);
    static Value ofReal(Kind kind, double v);
    static Value ofVector(Kind kind, const double v[3]);
    static Value ofElement(Kind kind, int model, int body, int entity = 0, int sub = 0);
    static Value ofList(std::vector<Value> items);
};

}  // namespace kit::lang
