#include "shell/CExprCalc.h"

#include "KernelTolerance.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 180.0 / kPi;

// Operator tokens; the thousands hex digit is the class: a token pops every stacked one whose class
// is not lower than its own.
enum Token {
    kAdd = 0x1001,
    kSubtract = 0x1002,
    kUnaryPlus = 0x1003,
    kUnaryMinus = 0x1004,
    kMultiply = 0x2001,
    kDivide = 0x2002,
    kModulo = 0x2003,
    kDirection = 0x2004,
    kSin = 0x3001,
    kCos = 0x3002,
    kTan = 0x3003,
    kAsin = 0x3004,
    kAcos = 0x3005,
    kAtan = 0x3006,
    kAtan2 = 0x3007,
    kAbs = 0x3008,
    kExp = 0x3009,
    kMax = 0x300A,
    kMin = 0x300B,
    kRound = 0x300C,
    kSqrt = 0x300D,
    kSval = 0x300E,
    kLog = 0x300F,
    kLog10 = 0x3010,
    kPower = 0x3011,
    kMod = 0x3012,
};

struct Function {
    const char* name;
    int token;
};
const Function kFunctions[] = {
    {"SIN", kSin},   {"COS", kCos},     {"TAN", kTan},   {"ASIN", kAsin}, {"ACOS", kAcos},
    {"ATAN", kAtan}, {"ATAN2", kAtan2}, {"ABS", kAbs},   {"EXP", kExp},   {"MAX", kMax},
    {"MIN", kMin},   {"ROUND", kRound}, {"SQRT", kSqrt}, {"SVAL", kSval}, {"LOG", kLog},
    {"LOG10", kLog10}, {"MOD", kMod},
};

// The token of a binary operator character other than "+" and "-"; 0 for any other character.
int BinaryToken(char ch)
{
    switch (ch) {
    case '*': return kMultiply;
    case '/': return kDivide;
    case '%': return kModulo;
    case ':': return kDirection;
    case '^': return kPower;
    default: return 0;
    }
}

int ClassOf(int kind) { return kind & 0xF000; }

bool IsOperatorKind(int kind) { return ClassOf(kind) != 0; }

int OperandCount(int token)
{
    switch (token) {
    case kUnaryPlus:
    case kUnaryMinus:
    case kSin:
    case kCos:
    case kTan:
    case kAsin:
    case kAcos:
    case kAtan:
    case kAbs:
    case kExp:
    case kSqrt:
    case kSval:
    case kLog:
    case kLog10: return 1;
    default: return 2;
    }
}

// Degrees brought into 0 to 360 for the trigonometric functions.
double TurnDegrees(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    return d;
}

// The direction angle of the vector (x, y) in degrees, with the axes decided within the tolerance.
double DirectionDegrees(double x, double y)
{
    if (std::fabs(y) <= dbEps) return x >= 0.0 ? 0.0 : 180.0;
    if (std::fabs(x) <= dbEps) return y > 0.0 ? 90.0 : -90.0;
    return std::atan2(y, x) * kDegreesPerRadian;
}

// Rounds to the given number of decimals, halves away from zero.
double RoundToDecimals(double value, double decimals)
{
    const double scale = std::pow(10.0, std::trunc(decimals));
    return std::round(value * scale) / scale;
}

// Applies a numeric operator; false for a domain error.
bool Apply(int token, double a, double b, double& r)
{
    switch (token) {
    case kAdd: r = a + b; break;
    case kSubtract: r = a - b; break;
    case kUnaryPlus: r = a; break;
    case kUnaryMinus: r = -a; break;
    case kMultiply: r = a * b; break;
    case kDivide:
        if (b == 0.0) return false;
        r = a / b;
        break;
    case kModulo:
    case kMod:
        if (b == 0.0) return false;
        r = a - std::floor(a / b) * b;
        break;
    case kDirection: r = DirectionDegrees(a, b); break;
    case kSin: r = std::sin(TurnDegrees(a) / kDegreesPerRadian); break;
    case kCos: r = std::cos(TurnDegrees(a) / kDegreesPerRadian); break;
    case kTan: {
        const double d = TurnDegrees(a);
        if (d == 90.0 || d == 270.0) return false;
        r = std::tan(d / kDegreesPerRadian);
        break;
    }
    case kAsin:
        if (a < -1.0 || a > 1.0) return false;
        r = std::asin(a) * kDegreesPerRadian;
        break;
    case kAcos:
        if (a < -1.0 || a > 1.0) return false;
        r = std::acos(a) * kDegreesPerRadian;
        break;
    case kAtan: r = std::atan(a) * kDegreesPerRadian; break;
    case kAtan2:
        if (a == 0.0 && b == 0.0) return false;
        r = std::atan2(a, b) * kDegreesPerRadian;
        break;
    case kAbs: r = std::fabs(a); break;
    case kExp: r = std::exp(a); break;
    case kMax: r = a > b ? a : b; break;
    case kMin: r = a < b ? a : b; break;
    case kRound: r = RoundToDecimals(a, b); break;
    case kSqrt:
        if (a < 0.0) return false;
        r = std::sqrt(a);
        break;
    case kSval: r = 0.0; break;
    case kLog:
        if (a <= 0.0) return false;
        r = std::log(a);
        break;
    case kLog10:
        if (a <= 0.0) return false;
        r = std::log10(a);
        break;
    case kPower:
        if (a == 0.0 && b < 0.0) return false;
        r = std::pow(a, b);
        break;
    default: return false;
    }
    return std::isfinite(r);
}

bool DividesBySecond(int token) { return token == kDivide || token == kModulo || token == kMod || token == kDirection; }

// The text in upper case without blanks and tabs.
CString Compacted(const char* text)
{
    CString compact;
    for (const char* p = text; *p; ++p)
        if (*p != ' ' && *p != '\t') compact += *p;
    return compact.MakeUpper();
}

// The parts between commas outside parentheses; false for a ")" without its "(" or an empty part.
bool SplitParts(const CString& text, std::vector<CString>& parts)
{
    int depth = 0;
    CString part;
    for (char ch : text) {
        if (ch == '(') ++depth;
        if (ch == ')' && --depth < 0) return false;
        if (ch == ',' && depth == 0) {
            if (part.empty()) return false;
            parts.push_back(part);
            part.clear();
            continue;
        }
        part += ch;
    }
    if (part.empty()) return false;
    parts.push_back(part);
    return true;
}

}  // namespace

int CExprCalc::Evaluate(const char* text, double* first, double* second)
{
    m_results.clear();
    std::vector<CString> parts;
    if (!text || !SplitParts(Compacted(text), parts)) return 0;
    for (const CString& part : parts) {
        double value = 0.0;
        if (!EvaluatePart(part, value)) {
            m_results.clear();
            return 0;
        }
        m_results.push_back(value);
    }
    if (first) *first = m_results[0];
    if (second && m_results.size() > 1) *second = m_results[1];
    return int(m_results.size());
}

bool CExprCalc::EvaluatePart(const CString& part, double& value)
{
    CString body = part;
    const bool gradient = body.back() == '%';
    if (gradient) body.pop_back();
    if (body.empty() || !ReadPart(body) || !Run(value)) return false;
    if (gradient) value = std::atan2(value, 100.0) * kDegreesPerRadian;
    return true;
}

// Reads the part into the output queue in reverse Polish order (the shunting-yard rule).
bool CExprCalc::ReadPart(const CString& part)
{
    m_output.clear();
    m_stack.clear();
    size_t at = 0;
    while (at < part.size()) {
        const char ch = part[at];
        const char before = at > 0 ? part[at - 1] : '\0';
        switch (ch) {
        case '(':
            m_stack.push_back({"(", kOpenParenthesis, 0.0});
            ++at;
            continue;
        case ')':
            while (!m_stack.empty() && m_stack.back().kind != kOpenParenthesis) {
                m_output.push_back(m_stack.back());
                m_stack.pop_back();
            }
            if (m_stack.empty()) return false;
            m_stack.pop_back();
            ++at;
            continue;
        case ',':
            while (!m_stack.empty() && m_stack.back().kind != kOpenParenthesis) {
                m_output.push_back(m_stack.back());
                m_stack.pop_back();
            }
            if (m_stack.empty()) return false;
            ++at;
            continue;
        case '+':
        case '-': {
            const bool unary = at == 0 || (before != ')' && !std::isdigit((unsigned char)before));
            const int token = ch == '+' ? (unary ? kUnaryPlus : kAdd) : (unary ? kUnaryMinus : kSubtract);
            PushOperator(token);
            ++at;
            continue;
        }
        default: break;
        }
        if (const int token = BinaryToken(ch)) {
            PushOperator(token);
            ++at;
            continue;
        }
        const bool read = std::isdigit((unsigned char)ch) || ch == '.' ? ReadNumber(part, at) : ReadName(part, at);
        if (!read) return false;
    }
    while (!m_stack.empty()) {
        if (m_stack.back().kind == kOpenParenthesis) return false;
        m_output.push_back(m_stack.back());
        m_stack.pop_back();
    }
    return true;
}

// Digits with at most one ".", then optionally "E", a sign and digits.
bool CExprCalc::ReadNumber(const CString& part, size_t& at)
{
    const size_t start = at;
    bool point = false;
    size_t digits = 0;
    while (at < part.size() && (std::isdigit((unsigned char)part[at]) || (part[at] == '.' && !point))) {
        if (part[at] == '.') point = true;
        else ++digits;
        ++at;
    }
    if (digits == 0) return false;
    if (at < part.size() && part[at] == 'E') {
        ++at;
        if (at < part.size() && (part[at] == '+' || part[at] == '-')) ++at;
        const size_t exponentStart = at;
        while (at < part.size() && std::isdigit((unsigned char)part[at])) ++at;
        if (at == exponentStart) return false;
    }
    const double value = std::strtod(part.substr(start, at - start).c_str(), nullptr);
    if (!std::isfinite(value)) return false;
    m_output.push_back({part.substr(start, at - start), kNumber, value});
    return true;
}

// A function name, PI or a variable.
bool CExprCalc::ReadName(const CString& part, size_t& at)
{
    const size_t start = at;
    while (at < part.size() && std::isalnum((unsigned char)part[at])) ++at;
    if (at == start) return false;
    const CString name = part.substr(start, at - start);
    for (const Function& function : kFunctions)
        if (name == function.name) {
            PushOperator(function.token);
            return true;
        }
    if (name == "PI") {
        m_output.push_back({name, kNumber, kPi});
        return true;
    }
    for (const Item& variable : m_variables) {
        if (variable.text != name) continue;
        m_output.push_back(variable.kind == kNumber ? variable : Item{name, kVariable, 0.0});
        return true;
    }
    return false;
}

void CExprCalc::PushOperator(int token)
{
    while (!m_stack.empty() && IsOperatorKind(m_stack.back().kind) && ClassOf(m_stack.back().kind) >= ClassOf(token)) {
        m_output.push_back(m_stack.back());
        m_stack.pop_back();
    }
    m_stack.push_back({"", token, 0.0});
}

// Evaluates the output queue; valid when exactly one item remains.
bool CExprCalc::Run(double& value)
{
    std::vector<Item> operands;
    for (const Item& item : m_output) {
        if (!IsOperatorKind(item.kind)) {
            operands.push_back(item);
            continue;
        }
        const int count = OperandCount(item.kind);
        if (int(operands.size()) < count) return false;
        const Item b = count == 2 ? operands.back() : Item{};
        if (count == 2) operands.pop_back();
        const Item a = operands.back();
        operands.pop_back();
        if (a.kind == kVariable || b.kind == kVariable) {
            if (DividesBySecond(item.kind) && b.kind == kNumber && b.value == 0.0) return false;
            operands.push_back({"Variable", kVariable, 0.0});
            continue;
        }
        double r = 0.0;
        if (!Apply(item.kind, a.value, b.value, r)) return false;
        operands.push_back({"", kNumber, r});
    }
    if (operands.size() != 1) return false;
    value = operands.back().value;
    return true;
}
