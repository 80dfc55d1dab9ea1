// The argument reader shared by built-in and custom words.
#include "ArgumentReader.h"

#include <cmath>

#include "KitModel.h"

namespace kit::lang {

namespace {

// Matches operand-stack entries to a template's slots by kind, then tests the matched values
// against each slot's options. takeArguments goes first and yields one value per slot in template
// order; checkArguments pairs slots and values by the same index, so that order has to survive
// between the two calls. Liveness and style queries on parts of a model run with that model
// pushed, and the error word is put back afterwards, so a refused value shows up in the Outcome
// alone.
enum class Fit { None, Loose, Exact };

bool kindFits(Kind slotKind, const Value& v)
{
    return slotKind == Kind::Any || v.kind == slotKind;
}

// Exact: a single value for a single slot, a list of the slot's kind (or an empty list) for a list slot. Loose: a
// single value of the kind for a list slot, taken as a one-item list.
Fit fitOf(const Slot& slot, const Value& v)
{
    if (!slot.list)
        return kindFits(slot.kind, v) ? Fit::Exact : Fit::None;
    if (v.kind == Kind::List) {
        // An empty list leaves this true and fits a list slot of whatever kind exactly. After one
        // item of another kind, the test below sees Kind::List as the value's kind, so a mixed
        // list can't pass as a loose fit for, say, an Edge slot.
        bool all = true;
        for (const Value& item : v.items)
            all = all && kindFits(slot.kind, item);
        if (all)
            return Fit::Exact;
    }
    return kindFits(slot.kind, v) ? Fit::Loose : Fit::None;
}

// Makes another model current for status queries and keeps the error word as it was.
class QueryScope {
public:
    explicit QueryScope(int model) : saved_(dbErrCode) { prPushModel(model); }
    ~QueryScope()
    {
        // Popping comes first so that an error word changed by prPopModel is overwritten too.
        prPopModel();
        dbErrCode = saved_;
    }
    QueryScope(const QueryScope&) = delete;
    QueryScope& operator=(const QueryScope&) = delete;

private:
    int saved_;
};

// Needs the element's model to be current, since the queries are given body and entity numbers but
// no model.
bool entityLive(const Value& v)
{
    const dbElemId& id = v.element;
    switch (v.kind) {
    case Kind::Frame:
        return rbFInStatus(id.body) == 1;
    case Kind::Body:
    case Kind::Dimension:
    case Kind::Auxiliary:
        return rbBInStatus(id.body) == 1;
    default:
        break;
    }
    if (rbBInStatus(id.body) != 1)
        return false;
    switch (v.kind) {
    case Kind::Shell:
    case Kind::Loop:
    case Kind::Boundary:
        return rbLStatus(id.body, id.entity) == 1;
    case Kind::Edge:
        return rbEStatus(id.body, id.entity) == 1;
    case Kind::Vertex:
        return rbVStatus(id.body, id.entity) == 1;
    case Kind::Seam:
        return rbSStatus(id.body, id.entity) == 1;
    case Kind::Point:
        return rbPStatus(id.body, id.entity) == 1;
    case Kind::Role:
        return rbRStatus(id.body, id.entity) == 1;
    case Kind::EdgeVertex: {
        if (rbEStatus(id.body, id.entity) != 1 || rbVStatus(id.body, id.sub) != 1)
            return false;
        // Edge and vertex can both be live without belonging together, so the vertex must also be
        // an end of the edge.
        int v1 = 0, v2 = 0;
        rbEVertex(id.body, id.entity, &v1, &v2);
        return id.sub == v1 || id.sub == v2;
    }
    default:
        return true;
    }
}

// The styles a template asks of an element, checked in the element's model.
bool styleFits(const Slot& slot, const Value& v)
{
    const dbElemId& id = v.element;
    switch (v.kind) {
    case Kind::Model:
        return !slot.realModel || rbMType(id.model) == 0;
    case Kind::Frame:
        if (slot.frameStyles) {
            // Frame 1 counts as bit 4 whatever rbFBody would say, so a mask of 3 refuses it. Other
            // frames give 1 when rbFBody is 0 and 2 otherwise.
            const unsigned style = id.body == 1 ? 4u : rbFBody(id.body) == 0 ? 1u : 2u;
            return (slot.frameStyles & style) != 0;
        }
        return true;
    case Kind::Shell:
        if (slot.shellTypes) {
            const int type = rbShType(id.body, id.entity);
            // Type 2 needs bit 1 << 2 = 4 in the mask. The range test stands before the shift
            // because a negative shift count is undefined.
            return type >= 0 && type < 4 && (slot.shellTypes & (1u << type)) != 0;
        }
        return true;
    case Kind::Loop:
        if (slot.loopClasses) {
            const int loopClass = rbLGCType(id.body, id.entity);
            return loopClass > 0 && loopClass < 5 && (slot.loopClasses & (1u << loopClass)) != 0;
        }
        return true;
    case Kind::Role:
        if (slot.roleKinds) {
            RoleDim dim{};
            rbRDimension(id.body, id.entity, &dim);
            const unsigned kind = dim.kind == 16 ? 1u : dim.kind == 32 ? 2u : dim.kind == 48 ? 4u : 0u;
            return (slot.roleKinds & kind) != 0;
        }
        return true;
    default:
        return true;
    }
}

// Tests the values of one slot. checkArguments builds a new one for each slot, so the body
// remembered for SameBody is compared within a list, not across slots.
struct ElementCheck {
    const Slot& slot;
    const CheckRules& rules;
    int bodyModel = 0;  // samebody: the model and body of the first element
    int body = 0;

    bool sameBody(const Value& v)
    {
        if (v.kind == Kind::Model || v.kind == Kind::Frame)
            return true;
        if (body == 0) {
            bodyModel = v.element.model;
            body = v.element.body;
            return true;
        }
        return v.element.model == bodyModel && v.element.body == body;
    }

    bool element(const Value& v)
    {
        if (v.kind != Kind::Model && !slot.unchecked && slot.currentStyle != CurrentStyle::InterModel &&
            !rules.anyModel && v.element.model != rbMCurrent())
            return false;
        // Placed before the unchecked exit, so an unchecked slot can still demand one body.
        if (slot.currentStyle == CurrentStyle::SameBody && !sameBody(v))
            return false;
        if (slot.unchecked)
            return true;
        // Saved by hand because QueryScope would push the model before it is known to be live.
        const int saved = dbErrCode;
        const bool modelLive = rbMInStatus(v.element.model) == 1;
        dbErrCode = saved;
        if (!modelLive)
            return false;
        if (v.kind == Kind::Model)
            return styleFits(slot, v);
        QueryScope scope(v.element.model);
        return entityLive(v) && styleFits(slot, v);
    }

    // Edge sequences and face sets: elements of one body; a sequence must be a connected chain.
    bool oneBodySet(const Value& set)
    {
        for (const Value& item : set.items)
            if (!element(item))
                return false;
        if (slot.unchecked || set.items.empty())
            return true;
        const dbElemId& first = set.items.front().element;
        std::vector<int> pairs;
        for (const Value& item : set.items) {
            if (item.element.model != first.model || item.element.body != first.body)
                return false;
            pairs.push_back(item.element.entity);
            pairs.push_back(item.element.sub);
        }
        if (set.kind != Kind::EdgeSeq)
            return true;
        QueryScope scope(first.model);
        return isEdgeChain(first.body, pairs.data(), static_cast<int>(set.items.size()));
    }

    bool value(Value& v)
    {
        if (v.kind == Kind::EdgeSeq || v.kind == Kind::FaceSet)
            return oneBodySet(v);
        if (isElementKind(v.kind))
            return element(v);
        if (slot.hasRange) {
            if (isIntegerKind(v.kind) && !slot.range.contains(v.integer))
                return false;
            if (isRealKind(v.kind) && !slot.range.contains(v.real))
                return false;
        }
        if (v.kind == Kind::UnitVector && slot.evalCheck) {
            const double length = std::sqrt(v.geometry[0] * v.geometry[0] + v.geometry[1] * v.geometry[1] +
                                            v.geometry[2] * v.geometry[2]);
            // Written as a negated comparison so that a NaN length fails too; isfinite catches
            // overflow, as squaring 1e200 gives infinity. A vector (3, 0, 4) has length 5 and
            // becomes (0.6, 0, 0.8).
            if (!(length > dbEps) || !std::isfinite(length))
                return false;
            for (int i = 0; i < 3; ++i)
                v.geometry[i] /= length;
        }
        // The loop variable is unsigned because plain char may be signed and would then never
        // reach 0x80.
        if (isTextKind(v.kind) && rules.asciiText && !slot.kanji)
            for (unsigned char c : v.text)
                if (c >= 0x80)
                    return false;
        return true;
    }
};

}  // namespace

bool isEdgeChain(int body, const int* pairs, int count)
{
    const int saved = dbErrCode;
    bool chained = true;
    // If edge 10 joins vertices 1 and 2 and edge 11 joins 2 and 3, the pairs {10, 1, 11, 2} chain:
    // entering 10 at 1 leaves at 2, where 11 is entered. {10, 1, 11, 3} fails. The first edge may
    // be entered at either end, and a count of 0 gives true.
    int leaving = 0;
    for (int i = 0; i < count && chained; ++i) {
        const int edge = pairs[2 * i];
        const int vertex = pairs[2 * i + 1];
        int v1 = 0, v2 = 0;
        if (rbEStatus(body, edge) != 1)
            chained = false;
        else
            rbEVertex(body, edge, &v1, &v2);
        chained = chained && (vertex == v1 || vertex == v2) && (i == 0 || vertex == leaving);
        leaving = vertex == v1 ? v2 : v1;
    }
    dbErrCode = saved;
    return chained;
}

Outcome takeArguments(const std::vector<Entry>& stack, const Template& signature, TakenArguments& taken)
{
    const std::vector<Slot>& slots = signature.inputs;
    std::vector<std::size_t> filledFrom(slots.size(), 0);
    std::vector<Fit> fits(slots.size(), Fit::None);
    std::size_t open = slots.size();

    for (std::size_t pos = stack.size(); pos > 0 && open > 0; --pos) {
        const Entry& entry = stack[pos - 1];
        if (entry.mark)
            break;
        std::size_t chosen = slots.size();
        Fit chosenFit = Fit::None;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            if (fits[s] != Fit::None)
                continue;
            // Fit is ordered None, Loose, Exact, so >= lets a better fit win and, between equals,
            // the later slot. With two Real slots and a stack of 1.0 below 2.0, the top value 2.0
            // takes slot 1 and 1.0 takes slot 0, which keeps stack order equal to template order.
            const Fit fit = fitOf(slots[s], entry.value);
            // The last fitting slot in signature order, exact fits before loose ones.
            if (fit != Fit::None && fit >= chosenFit) {
                chosen = s;
                chosenFit = fit;
            }
        }
        if (chosen == slots.size())
            continue;
        // The slot is now closed: a loose fit is not replaced by an exact one found deeper in the
        // stack.
        fits[chosen] = chosenFit;
        filledFrom[chosen] = pos - 1;
        --open;
    }

    // Built aside so that taken stays unchanged when a slot turns out to be missing.
    TakenArguments result;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        if (fits[s] == Fit::None) {
            if (!slots[s].list || !slots[s].optional)
                return Outcome::ArgumentError;
            result.inputs.push_back(Value::ofList({}));
            continue;
        }
        const Value& v = stack[filledFrom[s]].value;
        result.inputs.push_back(fits[s] == Fit::Loose ? Value::ofList({v}) : v);
        // Positions run in slot order, not stack order, and have no entry for an optional list
        // left empty.
        result.positions.push_back(filledFrom[s]);
        ++result.given;
    }
    taken = std::move(result);
    return Outcome::Done;
}

Outcome checkArguments(const Template& signature, std::vector<Value>& inputs, const CheckRules& rules)
{
    for (std::size_t s = 0; s < signature.inputs.size() && s < inputs.size(); ++s) {
        const Slot& slot = signature.inputs[s];
        if (slot.kind == Kind::Any)
            continue;
        ElementCheck check{slot, rules};
        // A reference, so normalising writes into inputs; vectors already normalised stay that way
        // when a later value fails.
        Value& v = inputs[s];
        if (slot.list && v.kind == Kind::List) {
            for (Value& item : v.items)
                if (!check.value(item))
                    return Outcome::ArgumentError;
        } else if (!check.value(v)) {
            return Outcome::ArgumentError;
        }
    }
    return Outcome::Done;
}

}  // namespace kit::lang
