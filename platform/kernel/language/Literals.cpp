/*
 * Turns the body of one literal into a Value. readLiteral looks the type letter up in a table that
 * gives the value's kind and the form of its body, and a BodyReader cursor then reads that form
 * piece by piece up to the end of the body. Planes and lines may instead hold one element literal,
 * which goes through the lexer and readLiteral again before the model is queried for its geometry.
 * Ids in short form take the current model, so the same text can mean another element once that
 * changes. The output value is written only on success; malformed text is a syntax error,
 * well-formed text without a usable value an argument error.
 */
#include "Literals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "KitModel.h"
#include "Lexer.h"

namespace kit::lang {

namespace {

// ---- Body forms per letter -----------------------------------------------------------------------------------------

enum class Form { Integer, Real, Coord, UnitVector, Plane, Line, Point2d, ElementId, Text };

// Several kinds share a form, so a new letter with a known body form needs just a table row.
struct LetterRule {
    char letter;
    Kind kind;
    Form form;
};

// Letters are case-sensitive: 'v' is a vector and 'V' a vertex, 'l' a length and 'L' a loop. Each
// letter may appear once, since the search stops at the first match.
constexpr LetterRule kLetters[] = {
    {'m', Kind::Mode, Form::Integer},      {'K', Kind::Integer, Form::Integer},
    {'j', Kind::Count, Form::Integer},     {'l', Kind::Length, Form::Real},
    {'r', Kind::Radius, Form::Real},       {'a', Kind::Angle, Form::Real},
    {'k', Kind::Factor, Form::Real},       {'W', Kind::Real, Form::Real},
    {'q', Kind::Tolerance, Form::Real},    {'c', Kind::Coord, Form::Coord},
    {'v', Kind::Vector, Form::Coord},      {'u', Kind::UnitVector, Form::UnitVector},
    {'h', Kind::Plane, Form::Plane},       {'d', Kind::Line, Form::Line},
    {'t', Kind::Coord2d, Form::Point2d},   {'M', Kind::Model, Form::ElementId},
    {'F', Kind::Frame, Form::ElementId},   {'B', Kind::Body, Form::ElementId},
    {'S', Kind::Shell, Form::ElementId},   {'L', Kind::Loop, Form::ElementId},
    {'E', Kind::Edge, Form::ElementId},    {'V', Kind::Vertex, Form::ElementId},
    {'G', Kind::Seam, Form::ElementId},    {'P', Kind::Point, Form::ElementId},
    {'J', Kind::EdgeVertex, Form::ElementId}, {'Q', Kind::Boundary, Form::ElementId},
    {'D', Kind::Dimension, Form::ElementId},  {'A', Kind::Auxiliary, Form::ElementId},
    {'R', Kind::Role, Form::ElementId},    {'N', Kind::Node, Form::ElementId},
    {'C', Kind::Attribute, Form::ElementId},  {'U', Kind::Message, Form::Text},
    {'f', Kind::File, Form::Text},         {'i', Kind::Folder, Form::Text},
};

// Id names with their letter and number counts; a short count of 0 means the id has no short form. The long
// form of an element id starts with the model number.
struct IdRule {
    std::string_view name;
    char letter;
    Kind kind;
    int shortCount;
    int longCount;
};

// The number count alone doesn't tell short from long: three numbers are the long form of EID but
// the short form of JID. Each count must therefore be compared with the row of the id's own name.
constexpr IdRule kIds[] = {
    {"MID", 'M', Kind::Model, 0, 1},     {"FID", 'F', Kind::Frame, 1, 2},
    {"BID", 'B', Kind::Body, 1, 2},      {"SH", 'S', Kind::Shell, 2, 3},
    {"LID", 'L', Kind::Loop, 2, 3},      {"EID", 'E', Kind::Edge, 2, 3},
    {"VID", 'V', Kind::Vertex, 2, 3},    {"SID", 'G', Kind::Seam, 2, 3},
    {"PID", 'P', Kind::Point, 2, 3},     {"JID", 'J', Kind::EdgeVertex, 3, 4},
    {"RID", 'R', Kind::Role, 2, 3},      {"QID", 'Q', Kind::Boundary, 3, 4},
    {"AID", 'A', Kind::Auxiliary, 2, 3}, {"DID", 'D', Kind::Dimension, 3, 4},
    {"NID", 'N', Kind::Node, 0, 2},      {"CTS", 'C', Kind::Attribute, 0, 3},
};

const LetterRule* letterRule(char letter)
{
    const auto* rule = std::find_if(std::begin(kLetters), std::end(kLetters),
                                    [letter](const LetterRule& r) { return r.letter == letter; });
    return rule != std::end(kLetters) ? rule : nullptr;
}

const IdRule* idRule(std::string_view name)
{
    const auto* rule =
        std::find_if(std::begin(kIds), std::end(kIds), [name](const IdRule& r) { return r.name == name; });
    return rule != std::end(kIds) ? rule : nullptr;
}

// ---- Vectors -------------------------------------------------------------------------------------------------------

double dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Scales v to unit length; false when it is within dbEps of zero.
bool normalise(double v[3])
{
    // Written as a negated comparison so that a NaN length is refused too. On failure v is
    // unchanged.
    const double length = std::sqrt(dot(v, v));
    if (!(length > dbEps))
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
    return true;
}

// Makes x a unit vector perpendicular to the unit normal n; false when x has no part across n.
bool makePerpendicular(const double n[3], double x[3])
{
    // Subtracts the part of x that runs along n, which is right only if n has unit length. With n
    // = (0,0,1) and x = (1,0,5), `along` is 5 and x becomes (1,0,0). An x parallel to n shrinks to
    // about zero and normalise refuses it.
    const double along = dot(x, n);
    for (int i = 0; i < 3; ++i)
        x[i] -= along * n[i];
    return normalise(x);
}

// Some unit vector perpendicular to the unit vector n: the axis n leans on least, made perpendicular.
void anyPerpendicular(const double n[3], double x[3])
{
    // The smallest component of a unit vector is at most about 0.58 in size, so at least about
    // 0.81 of the chosen axis remains across n. That is why the result of makePerpendicular needs
    // no check. For n = (0,0,1) the first axis wins and x is (1,0,0).
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(n[i]) < std::fabs(n[axis]))
            axis = i;
    x[0] = x[1] = x[2] = 0;
    x[axis] = 1;
    makePerpendicular(n, x);
}

// Stores a plane as origin, unit normal and unit x axis across it.
LiteralError setPlane(Value& out, const double origin[3], const double normal[3], const double xAxis[3])
{
    // Works on copies, so the caller's vectors stay as given. The normal must be normalised first,
    // because makePerpendicular relies on its unit length; a zero normal or an x axis parallel to
    // it is an argument error and leaves `out` alone.
    double n[3] = {normal[0], normal[1], normal[2]};
    double x[3] = {xAxis[0], xAxis[1], xAxis[2]};
    if (!normalise(n) || !makePerpendicular(n, x))
        return LiteralError::Argument;
    out = Value{};
    out.kind = Kind::Plane;
    // The geometry slots are 0-2 for the origin, 3-5 for the normal and 6-8 for the x axis.
    std::copy(origin, origin + 3, out.geometry.begin());
    std::copy(n, n + 3, out.geometry.begin() + 3);
    std::copy(x, x + 3, out.geometry.begin() + 6);
    return LiteralError::None;
}

void setLine(Value& out, const double p[3], const double q[3])
{
    // The geometry slots are 0-2 for the first point and 3-5 for the second.
    out = Value{};
    out.kind = Kind::Line;
    std::copy(p, p + 3, out.geometry.begin());
    std::copy(q, q + 3, out.geometry.begin() + 3);
}

// ---- Reading a body ------------------------------------------------------------------------------------------------

// A cursor over a literal body. Blanks may stand before every piece; each read skips them first.
class BodyReader {
public:
    // Holds a view, not a copy: the body text must outlive the reader and the names it returns.
    explicit BodyReader(std::string_view body) : text_(body) {}

    // Each literal form ends with this test. Without it, text left behind a valid piece would
    // pass, such as the ".5" that remains after an integer read of "12.5".
    bool atEnd()
    {
        skipBlanks();
        return pos_ == text_.size();
    }

    bool peek(char c)
    {
        skipBlanks();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    bool expect(char c)
    {
        if (!peek(c))
            return false;
        ++pos_;
        return true;
    }

    // A run of ASCII letters (id names, form names, relations).
    std::string_view name()
    {
        // Returns an empty view when no letter stands here; no id or form has an empty name, so
        // the callers' comparisons then fail by themselves.
        skipBlanks();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isAsciiLetter(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // [+-]digits, within int32.
    bool integer(int& out)
    {
        skipBlanks();
        std::size_t end = pos_;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-'))
            ++end;
        // Requires a digit directly behind the sign, so "- 5" and a lone "+" are refused. The
        // cursor moves past the number only on success.
        const std::size_t digits = end;
        end = skipDigits(end);
        if (end == digits)
            return false;
        // from_chars takes a '-' but not a '+'.
        const std::size_t first = text_[pos_] == '+' ? pos_ + 1 : pos_;
        // from_chars reports a number outside int as an error, so 2147483648 is refused and not
        // wrapped.
        if (std::from_chars(text_.data() + first, text_.data() + end, out).ec != std::errc())
            return false;
        pos_ = end;
        return true;
    }

    // [+-](digits[.digits]|.digits)[(e|E)[+-]digits], read in the C locale and finite.
    bool real(double& out)
    {
        skipBlanks();
        std::size_t end = pos_;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-'))
            ++end;
        const std::size_t whole = end;
        end = skipDigits(end);
        // Counts digits on both sides of the point together: ".5" and "1." have one each and pass,
        // "." has none and fails.
        std::size_t digits = end - whole;
        if (end < text_.size() && text_[end] == '.') {
            const std::size_t fraction = ++end;
            end = skipDigits(end);
            digits += end - fraction;
        }
        if (digits == 0)
            return false;
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            ++end;
            if (end < text_.size() && (text_[end] == '+' || text_[end] == '-'))
                ++end;
            // An exponent mark must be followed by digits, so "2e" and "2e+" are refused as a
            // whole and not read as 2.
            const std::size_t exponent = end;
            end = skipDigits(end);
            if (end == exponent)
                return false;
        }
        const std::size_t first = text_[pos_] == '+' ? pos_ + 1 : pos_;
        // The scan above has fixed where the number ends, and from_chars must stop exactly there.
        // Words it would accept by itself, such as "inf" or "nan", never get here because they
        // have no leading digit, and "1e999" fails as out of range.
        const auto [ptr, ec] = std::from_chars(text_.data() + first, text_.data() + end, out);
        if (ec != std::errc() || ptr != text_.data() + end || !std::isfinite(out))
            return false;
        pos_ = end;
        return true;
    }

    // "[x,y,z]"
    bool triple(double out[3])
    {
        // The first piece that doesn't fit ends the chain, with the cursor and part of `out`
        // already changed. Callers have to give up on failure and can't try another form.
        return expect('[') && real(out[0]) && expect(',') && real(out[1]) && expect(',') && real(out[2]) &&
               expect(']');
    }

    // "[n{,n}]"
    bool integers(std::vector<int>& out)
    {
        if (!expect('['))
            return false;
        // At least one number is needed, and one must follow each comma, so "[]" and "[1,]" both
        // fail.
        do {
            int n = 0;
            if (!integer(n))
                return false;
            out.push_back(n);
        } while (expect(','));
        return expect(']');
    }

    // '"' characters '"', a backslash taking the next byte literally.
    bool quoted(std::string& out)
    {
        if (!expect('"'))
            return false;
        for (; pos_ < text_.size(); ++pos_) {
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            // The byte after a backslash is taken as it is, which lets a quote or a backslash into
            // the text; there are no control escapes, so \n gives the letter n. A backslash at the
            // very end of the body is an error.
            if (c == '\\') {
                if (++pos_ == text_.size())
                    return false;
                c = text_[pos_];
            }
            out.push_back(c);
        }
        return false;
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
    }

    std::size_t skipDigits(std::size_t at) const
    {
        while (at < text_.size() && isDigit(text_[at]))
            ++at;
        return at;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// "Name[n,...]" with the id's numbers in dbElemId order: model first for elements (the current model for a
// short form), as written for nodes and attributes.
LiteralError readId(BodyReader& reader, char letter, Value& out)
{
    // Letter 0 accepts any id name, while a typed literal needs the name that belongs to its
    // letter: #E{LID[4,2]} is a syntax error.
    const IdRule* rule = idRule(reader.name());
    std::vector<int> numbers;
    if (!rule || (letter != 0 && rule->letter != letter) || !reader.integers(numbers) || !reader.atEnd())
        return LiteralError::Syntax;
    const int count = static_cast<int>(numbers.size());
    // A short count of 0 can't match by accident, since integers() delivers at least one number.
    // MID, NID and CTS therefore have just their long form.
    if (count != rule->longCount && count != rule->shortCount)
        return LiteralError::Syntax;
    // These two kinds keep their numbers as written and must leave before the model number is put
    // in front.
    if (rule->kind == Kind::Node || rule->kind == Kind::Attribute) {
        out = Value{};
        out.kind = rule->kind;
        std::copy(numbers.begin(), numbers.end(), out.numbers.begin());
        return LiteralError::None;
    }
    // With model 1 current, EID[4,12] becomes {1,4,12} and is then filled up to {1,4,12,0}: model,
    // body, entity, sub. EID[2,4,12] already names model 2 and just gets the zero.
    if (count == rule->shortCount)
        numbers.insert(numbers.begin(), rbMCurrent());
    numbers.resize(4, 0);
    out = Value::ofElement(rule->kind, numbers[0], numbers[1], numbers[2], numbers[3]);
    return LiteralError::None;
}

// "XY[[x,y]]" or "XY[[x,y],R,EID[...]]" / "...,SID[...]]" with R one of A, T, P and 2 or 3 numbers.
LiteralError readPoint2d(BodyReader& reader, Value& out)
{
    // The two opening brackets are the outer one and that of the coordinate pair.
    // XY[[0.5,0.25],T,EID[4,12]] gives x 0.5, y 0.25, relation 2, the current model, body 4 and
    // edge 12; with SID the last number goes to the seam.
    Point2d point;
    if (reader.name() != "XY" || !reader.expect('[') || !reader.expect('[') || !reader.real(point.x) ||
        !reader.expect(',') || !reader.real(point.y) || !reader.expect(']'))
        return LiteralError::Syntax;
    if (reader.expect(',')) {
        const std::string_view relation = reader.name();
        if (relation == "A")
            point.relation = 1;
        else if (relation == "T")
            point.relation = 2;
        else if (relation == "P")
            point.relation = 3;
        else
            return LiteralError::Syntax;
        if (!reader.expect(','))
            return LiteralError::Syntax;
        const std::string_view curve = reader.name();
        std::vector<int> numbers;
        if ((curve != "EID" && curve != "SID") || !reader.integers(numbers) ||
            (numbers.size() != 2 && numbers.size() != 3))
            return LiteralError::Syntax;
        if (numbers.size() == 2)
            numbers.insert(numbers.begin(), rbMCurrent());
        point.model = numbers[0];
        point.body = numbers[1];
        (curve == "EID" ? point.edge : point.seam) = numbers[2];
    }
    if (!reader.expect(']') || !reader.atEnd())
        return LiteralError::Syntax;
    out = Value{};
    out.kind = Kind::Coord2d;
    out.point2d = point;
    return LiteralError::None;
}

// ---- Planes and lines of elements ----------------------------------------------------------------------------------

// Runs the kit's queries on an element's model: that model is pushed when it is not the current one, and the error
// word is kept as it was, a query that raised an error being reported by failed().
class ElementQuery {
public:
    explicit ElementQuery(int model) : saved_(dbErrCode)
    {
        // Cleared so that failed() reports errors of this object's queries and not one left from
        // earlier. The old word is already in saved_.
        dbErrCode = 0;
        usable_ = rbMInStatus(model) == 1;
        // Remembers whether a push was made, so the destructor pops exactly then.
        pushed_ = usable_ && model != rbMCurrent();
        if (pushed_)
            prPushModel(model);
    }

    ~ElementQuery()
    {
        // The pop comes before the restore, so that the error word ends as it was even if popping
        // changes it.
        if (pushed_)
            prPopModel();
        dbErrCode = saved_;
    }

    // A copy would pop the model a second time.
    ElementQuery(const ElementQuery&) = delete;
    ElementQuery& operator=(const ElementQuery&) = delete;

    bool usable() const { return usable_; }
    // The two low bits hold the level, and 2 and 3 are errors: a word of 6 has level 2 and counts,
    // a word of 5 has level 1 and doesn't.
    bool failed() const { return (dbErrCode & 3) >= 2; }

    // The frame's axes in the coordinates of the current mode.
    bool frameAxes(int frame, double origin[3], double x[3], double z[3]) const
    {
        // The status is tested before the matrix is asked for, so a dead frame is refused without
        // a query on it. In mode 1 the frame's own matrix is used; otherwise the one between the
        // frame and the current frame of the element's model, which the constructor has made
        // current.
        if (rbFInStatus(frame) != 1)
            return false;
        dbMatrix m{};
        if (rbGetMcMode() == 1)
            rbFMatrix(frame, m, nullptr);
        else
            rbF2FMatrix(rbMCurrent(), frame, rbMCurrent(), rbFCurrent(), nullptr, m);
        clMakeAxes(m, origin, x, nullptr, z);
        return !failed();
    }

private:
    int saved_;
    bool usable_ = false;
    bool pushed_ = false;
};

// The plane of a face (planar faces: through the face's centre with its outward normal), a frame (its XY plane) or
// an edge with vertex (through the vertex, normal to the edge's tangent there).
LiteralError elementPlane(const dbElemId& id, Kind kind, Value& out)
{
    // Lives until the function returns, so each return below restores the current model and the
    // error word.
    ElementQuery query(id.model);
    if (!query.usable())
        return LiteralError::Argument;
    double origin[3] = {}, normal[3] = {}, x[3] = {};
    switch (kind) {
    case Kind::Frame:
        if (!query.frameAxes(id.body, origin, x, normal))
            return LiteralError::Argument;
        break;
    case Kind::Loop: {
        if (rbLType(id.body, id.entity) != dbSurfacePlane)
            return LiteralError::Argument;
        dbSurface surface{};
        if (rbLSurface(id.body, id.entity, &surface)) {
            const auto* plane = static_cast<const dbSfPlane*>(surface.data);
            // The x axis has to be copied out before the surface is freed, because `plane` points
            // into its data. If the surface can't be had, x stays zero and setPlane reports an
            // argument error.
            std::copy(plane->xaxis, plane->xaxis + 3, x);
        }
        sf_FreeSurf(&surface);
        raLSfCenter(id.body, id.entity, origin);
        rbLNormal(id.body, id.entity, normal);
        break;
    }
    case Kind::EdgeVertex: {
        int first = 0, last = 0;
        rbEVertex(id.body, id.entity, &first, &last);
        // The vertex must be one of the edge's two ends, since only there is the curve parameter
        // known without a search: 0 at the first, 1 at the last. On a closed edge, where both are
        // the same vertex, the start is used.
        if (query.failed() || (id.sub != first && id.sub != last))
            return LiteralError::Argument;
        dbCurve curve{};
        if (rbECurve(id.body, id.entity, &curve))
            cvDeriv(&curve, id.sub == first ? 0.0 : 1.0, normal);
        cv_FreeCurve(&curve);
        rbVPosition(id.body, id.sub, origin);
        // anyPerpendicular needs a unit vector. A tangent of zero length leaves x at zero, and
        // setPlane then refuses the plane.
        if (normalise(normal))
            anyPerpendicular(normal, x);
        break;
    }
    default:
        return LiteralError::Argument;
    }
    // One test covers the queries of each case above, because the error word stays set until the
    // ElementQuery goes.
    if (query.failed())
        return LiteralError::Argument;
    return setPlane(out, origin, normal, x);
}

// The line of a line edge or line seam (start to end), a frame (its Z axis) or a face (its unit normal through its
// centre).
LiteralError elementLine(const dbElemId& id, Kind kind, Value& out)
{
    ElementQuery query(id.model);
    if (!query.usable())
        return LiteralError::Argument;
    double p[3] = {}, q[3] = {};
    switch (kind) {
    case Kind::Frame: {
        double x[3], z[3];
        if (!query.frameAxes(id.body, p, x, z))
            return LiteralError::Argument;
        // The second point lies one step along the Z axis. An origin of (1,2,3) with Z = (0,0,1)
        // gives the line from (1,2,3) to (1,2,4).
        for (int i = 0; i < 3; ++i)
            q[i] = p[i] + z[i];
        break;
    }
    // Unlike elementPlane, this asks for no planar face: a centre and a normal are enough for a
    // line.
    case Kind::Loop: {
        double n[3] = {};
        raLSfCenter(id.body, id.entity, p);
        rbLNormal(id.body, id.entity, n);
        for (int i = 0; i < 3; ++i)
            q[i] = p[i] + n[i];
        break;
    }
    case Kind::Edge:
    case Kind::Seam: {
        const bool edge = kind == Kind::Edge;
        // The type is tested first, because start and end point alone would turn a curved edge
        // into its chord.
        if ((edge ? rbEType(id.body, id.entity) : rbSType(id.body, id.entity)) != dbCurveLine)
            return LiteralError::Argument;
        dbCurve curve{};
        if (edge ? rbECurve(id.body, id.entity, &curve) : rbSCurve(id.body, id.entity, &curve)) {
            cvStartPoint(&curve, p);
            cvEndPoint(&curve, q);
        }
        cv_FreeCurve(&curve);
        break;
    }
    default:
        return LiteralError::Argument;
    }
    if (query.failed())
        return LiteralError::Argument;
    setLine(out, p, q);
    return LiteralError::None;
}

// "#h{L}" / "#d{L}": one element literal inside the body; an empty body is an argument error.
LiteralError readNested(std::string_view body, Kind kind, Value& out)
{
    // The lexer finds the end of the inner literal, so braces and quotes follow the same rules as
    // in command text.
    const LexResult lexed = lex(body);
    if (!lexed.ok)
        return LiteralError::Syntax;
    if (lexed.tokens.empty())
        return LiteralError::Argument;
    const Token& nested = lexed.tokens[0];
    const LetterRule* rule = letterRule(nested.letter);
    // Just one literal is allowed, untyped or with an element letter. Refusing the plane and line
    // letters here also ends the recursion: the inner readLiteral call can't come back to
    // readNested.
    if (lexed.tokens.size() != 1 || nested.type != TokenType::Literal ||
        (nested.letter != 0 && (!rule || rule->form != Form::ElementId)))
        return LiteralError::Syntax;
    Value element;
    const LiteralError error = readLiteral(nested.letter, nested.text, element);
    if (error != LiteralError::None)
        return error;
    // The letter test lets through every id form, and an untyped literal has had no kind test so
    // far. Kinds that aren't model elements stop here, before their `element` field is used.
    if (!isElementKind(element.kind))
        return LiteralError::Syntax;
    return kind == Kind::Plane ? elementPlane(element.element, element.kind, out)
                               : elementLine(element.element, element.kind, out);
}

bool startsNested(std::string_view body)
{
    // A blank body counts as nested on purpose: readNested answers it with an argument error,
    // where the "Plane" or "Line" form would report a syntax error.
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos || body[first] == '#';
}

}  // namespace

// Letters that stand for no id, such as 'l' or 'c', give an empty view. The names are constants,
// so the view stays valid.
std::string_view idName(char letter)
{
    const auto* rule =
        std::find_if(std::begin(kIds), std::end(kIds), [letter](const IdRule& r) { return r.letter == letter; });
    return rule != std::end(kIds) ? rule->name : std::string_view{};
}

LiteralError readLiteral(char letter, std::string_view body, Value& out)
{
    BodyReader reader(body);
    // Without a letter the body must be an id, as its name alone can tell the kind.
    if (letter == 0)
        return readId(reader, 0, out);
    const LetterRule* rule = letterRule(letter);
    if (!rule)
        return LiteralError::Syntax;
    switch (rule->form) {
    case Form::Integer: {
        int v = 0;
        if (!reader.integer(v) || !reader.atEnd())
            return LiteralError::Syntax;
        out = Value::ofInteger(rule->kind, v);
        return LiteralError::None;
    }
    case Form::Real: {
        double v = 0;
        if (!reader.real(v) || !reader.atEnd())
            return LiteralError::Syntax;
        out = Value::ofReal(rule->kind, v);
        return LiteralError::None;
    }
    case Form::Coord:
    case Form::UnitVector: {
        double v[3];
        if (reader.name() != "Coord" || !reader.triple(v) || !reader.atEnd())
            return LiteralError::Syntax;
        // The whole body is read before the length is judged, so bad text stays a syntax error and
        // a zero vector an argument error. Coord[0,3,4] is stored as (0, 0.6, 0.8) for 'u' and
        // unchanged for 'c' and 'v'.
        if (rule->form == Form::UnitVector && !normalise(v))
            return LiteralError::Argument;
        out = Value::ofVector(rule->kind, v);
        return LiteralError::None;
    }
    case Form::Plane: {
        if (startsNested(body))
            return readNested(body, Kind::Plane, out);
        double origin[3], normal[3], x[3];
        if (reader.name() != "Plane" || !reader.expect('[') || !reader.triple(origin) || !reader.expect(',') ||
            !reader.triple(normal) || !reader.expect(',') || !reader.triple(x) || !reader.expect(']') ||
            !reader.atEnd())
            return LiteralError::Syntax;
        // The axes needn't be exact in the text: Plane[[0,0,0],[0,0,2],[1,0,5]] is stored with
        // normal (0,0,1) and x axis (1,0,0).
        return setPlane(out, origin, normal, x);
    }
    case Form::Line: {
        if (startsNested(body))
            return readNested(body, Kind::Line, out);
        double p[3], q[3];
        if (reader.name() != "Line" || !reader.expect('[') || !reader.triple(p) || !reader.expect(',') ||
            !reader.triple(q) || !reader.expect(']') || !reader.atEnd())
            return LiteralError::Syntax;
        setLine(out, p, q);
        return LiteralError::None;
    }
    case Form::Point2d:
        return readPoint2d(reader, out);
    case Form::ElementId:
        return readId(reader, letter, out);
    case Form::Text: {
        std::string text;
        if (!reader.quoted(text) || !reader.atEnd())
            return LiteralError::Syntax;
        out = Value{};
        out.kind = rule->kind;
        out.text = std::move(text);
        return LiteralError::None;
    }
    }
    return LiteralError::Syntax;
}

}  // namespace kit::lang
