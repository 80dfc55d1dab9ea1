// Stack and list words: they work on positions above the innermost open list mark, not by kind.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "WordFamilies.h"
#include "language/Interpreter.h"

namespace kit::lang {

namespace {

// Position 0 is the top. The index is unsigned and would wrap on a short stack, so callers first
// compare against valuesAboveMark, which also keeps them from reaching the mark or what lies under
// it. The reference holds only until the stack changes size.
Value& fromTop(Interpreter& in, std::size_t k)
{
    return in.stack()[in.stack().size() - 1 - k].value;
}

void pop(Interpreter& in, std::size_t n = 1)
{
    in.stack().resize(in.stack().size() - n);
}

// For the words that append to the stack directly instead of through push: they ask here before
// changing anything.
bool room(Interpreter& in, std::size_t more)
{
    return in.stack().size() + more <= kMaxStackEntries;
}

// The integer operand k places below the top; the caller has checked that it is there.
Outcome integerOperand(Interpreter& in, std::size_t k, int& out)
{
    const Value& v = fromTop(in, k);
    if (v.kind != Kind::Integer)
        return Outcome::ArgumentError;
    out = v.integer;
    return Outcome::Done;
}

// Count operands: the integer on top and the values it counts below it.
Outcome countOperand(Interpreter& in, int& n)
{
    if (in.valuesAboveMark() < 1)
        return Outcome::StackError;
    if (Outcome o = integerOperand(in, 0, n); o != Outcome::Done)
        return o;
    // The integer does not count itself, hence the 1 taken off; the first check has made sure this
    // cannot go below zero. The operand stays on the stack for the caller to pop.
    if (n < 0 || static_cast<std::size_t>(n) > in.valuesAboveMark() - 1)
        return Outcome::StackError;
    return Outcome::Done;
}

Outcome popWord(Interpreter& in)
{
    if (in.valuesAboveMark() < 1)
        return Outcome::StackError;
    pop(in);
    return Outcome::Done;
}

Outcome dupWord(Interpreter& in)
{
    if (in.valuesAboveMark() < 1)
        return Outcome::StackError;
    return in.push(fromTop(in, 0));
}

Outcome exchWord(Interpreter& in)
{
    if (in.valuesAboveMark() < 2)
        return Outcome::StackError;
    std::swap(fromTop(in, 0), fromTop(in, 1));
    return Outcome::Done;
}

Outcome indexWord(Interpreter& in)
{
    if (in.valuesAboveMark() < 1)
        return Outcome::StackError;
    int n = 0;
    if (Outcome o = integerOperand(in, 0, n); o != Outcome::Done)
        return o;
    // Index 0 means the value just below the integer. With a b c 1 there are 4 values, 1 + 1 is
    // within the 3 others, and b is fetched; a 3 there would be refused.
    if (n < 0 || static_cast<std::size_t>(n) + 1 > in.valuesAboveMark() - 1)
        return Outcome::StackError;
    // The copy overwrites the integer, so the stack keeps its height and needs no room check.
    fromTop(in, 0) = fromTop(in, static_cast<std::size_t>(n) + 1);
    return Outcome::Done;
}

// n j $roll: b_i = a_((i + j) mod n), a_0 the deepest of the n values.
Outcome rollWord(Interpreter& in)
{
    if (in.valuesAboveMark() < 2)
        return Outcome::StackError;
    int n = 0, j = 0;
    // The count n lies under the shift j. Both are read and checked before either is popped, so a
    // refused roll leaves the stack as it was.
    if (Outcome o = integerOperand(in, 1, n); o != Outcome::Done)
        return o;
    if (Outcome o = integerOperand(in, 0, j); o != Outcome::Done)
        return o;
    if (n < 0 || static_cast<std::size_t>(n) > in.valuesAboveMark() - 2)
        return Outcome::StackError;
    pop(in, 2);
    // Leaving on n of 0 also keeps the remainder below from dividing by zero.
    if (n == 0 || j == 0)
        return Outcome::Done;
    auto& stack = in.stack();
    const auto first = stack.end() - n;
    // In C++ the remainder takes the sign of j, so n is added and the remainder taken again to
    // land in 0 to n - 1. For a b c, j = 1 gives b c a; j = -1 becomes 2 and gives c a b.
    std::rotate(first, first + ((j % n) + n) % n, stack.end());
    return Outcome::Done;
}

Outcome copyWord(Interpreter& in)
{
    int n = 0;
    if (Outcome o = countOperand(in, n); o != Outcome::Done)
        return o;
    if (!room(in, static_cast<std::size_t>(n)))
        return Outcome::StackError;
    pop(in);
    auto& stack = in.stack();
    const std::size_t first = stack.size() - static_cast<std::size_t>(n);
    // Goes by index because push_back may move the stack's storage, which would invalidate
    // iterators. The originals stay, so a b 2 ends as a b a b.
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        stack.push_back(stack[first + i]);
    return Outcome::Done;
}

Outcome countWord(Interpreter& in)
{
    // The count is taken before the push and leaves out its own result: three values above the
    // mark give 3.
    return in.push(Value::ofInteger(Kind::Integer, static_cast<int>(in.valuesAboveMark())));
}

Outcome listWord(Interpreter& in)
{
    int n = 0;
    if (Outcome o = countOperand(in, n); o != Outcome::Done)
        return o;
    auto& stack = in.stack();
    // Points at the deepest counted value, past the integer on top. From a b c 2 it is b, so the
    // list holds b c in that order and a stays.
    const auto first = stack.end() - 1 - n;
    // Depth is checked for every item before the integer is popped or a value moved out, so a
    // refusal leaves the operands whole.
    for (auto it = first; it != stack.end() - 1; ++it)
        if (nestsTooDeep(it->value))
            return Outcome::StackError;
    pop(in);
    std::vector<Value> items;
    for (auto it = first; it != stack.end(); ++it)
        items.push_back(std::move(it->value));
    stack.erase(first, stack.end());
    return in.push(Value::ofList(std::move(items)));
}

Outcome unlistWord(Interpreter& in)
{
    if (in.valuesAboveMark() < 1)
        return Outcome::StackError;
    if (fromTop(in, 0).kind != Kind::List)
        return Outcome::ArgumentError;
    // The list entry goes and the count comes, so the stack grows by just the number of items:
    // height 5 with a list of 3 ends at 8.
    if (!room(in, fromTop(in, 0).items.size()))
        return Outcome::StackError;
    std::vector<Value> items = std::move(fromTop(in, 0).items);
    pop(in);
    for (Value& item : items)
        in.stack().push_back(Entry{false, std::move(item)});
    // Moving the items out empties the values but not the vector, so its size is still the number
    // pushed.
    return in.push(Value::ofInteger(Kind::Integer, static_cast<int>(items.size())));
}

Outcome addWord(Interpreter& in)
{
    if (in.valuesAboveMark() < 2)
        return Outcome::StackError;
    const Value& a = fromTop(in, 1);
    const Value& b = fromTop(in, 0);
    // No conversion between kinds: both operands must have the same one, and the sum keeps it.
    if (a.kind != b.kind || !(a.kind == Kind::Integer || isRealKind(a.kind)))
        return Outcome::ArgumentError;
    Value sum;
    if (a.kind == Kind::Integer) {
        // Added in 64 bits so that the range test sees the true sum: 2147483647 + 1 gives
        // 2147483648 and is refused rather than overflowing.
        const std::int64_t s = std::int64_t{a.integer} + b.integer;
        if (s < INT32_MIN || s > INT32_MAX)
            return Outcome::ArgumentError;
        sum = Value::ofInteger(Kind::Integer, static_cast<int>(s));
    } else {
        // The reader refuses infinite reals; a sum must not make one.
        if (!std::isfinite(a.real + b.real))
            return Outcome::ArgumentError;
        sum = Value::ofReal(a.kind, a.real + b.real);
    }
    // Only now may the operands go, as a and b refer into the stack.
    pop(in, 2);
    return in.push(std::move(sum));
}

// What becomes of the values a run leaves: Keep lets them pile up on the stack, Discard cuts them
// off after each run, Collect gathers those of all runs into one list.
enum class MapResults { Keep, Discard, Collect };

// list block: pushes each item and runs the block on the whole stack.
Outcome mapWord(Interpreter& in, MapResults mode)
{
    if (in.valuesAboveMark() < 2)
        return Outcome::StackError;
    // The null test comes before any use of the block, which is dereferenced for each item.
    if (fromTop(in, 0).kind != Kind::Block || !fromTop(in, 0).block || fromTop(in, 1).kind != Kind::List)
        return Outcome::ArgumentError;
    // Held here: a ";!" sent from inside a run empties the stack that held them.
    const std::shared_ptr<const Block> block = fromTop(in, 0).block;
    const std::vector<Value> items = fromTop(in, 1).items;
    pop(in, 2);

    std::vector<Value> collected;
    for (const Value& item : items) {
        // Height before the item goes on, so whatever stands above it after the run counts as
        // results, the item included if the block left it there.
        const std::size_t start = in.stack().size();
        if (Outcome o = in.push(item); o != Outcome::Done)
            return o;
        if (Outcome o = in.runBlock(*block); o != Outcome::Done)
            return o;
        auto& stack = in.stack();
        // A block may also use up values from below its item. The stack can then be shorter than
        // at the start, and the resize below would pad it with blank entries.
        if (mode == MapResults::Keep || stack.size() <= start)
            continue;
        if (mode == MapResults::Collect) {
            for (std::size_t i = start; i < stack.size(); ++i) {
                // A list mark the block left open is no value and cannot go into a list.
                if (stack[i].mark || nestsTooDeep(stack[i].value))
                    return Outcome::StackError;
                collected.push_back(std::move(stack[i].value));
            }
        }
        stack.resize(start);
    }
    // An empty input list still gives a result here, an empty list; in the other modes only the
    // two operands disappear.
    if (mode == MapResults::Collect)
        return in.push(Value::ofList(std::move(collected)));
    return Outcome::Done;
}

}  // namespace

void registerStackWords(Interpreter& interpreter)
{
    interpreter.defineStackWord("pop", popWord);
    interpreter.defineStackWord("dup", dupWord);
    interpreter.defineStackWord("exch", exchWord);
    interpreter.defineStackWord("index", indexWord);
    interpreter.defineStackWord("roll", rollWord);
    interpreter.defineStackWord("copy", copyWord);
    interpreter.defineStackWord("count", countWord);
    interpreter.defineStackWord("list", listWord);
    interpreter.defineStackWord("unlist", unlistWord);
    interpreter.defineStackWord("add", addWord);
    // The three map words share one routine and differ only in the mode bound here.
    interpreter.defineStackWord("map", [](Interpreter& in) { return mapWord(in, MapResults::Keep); });
    interpreter.defineStackWord("map1", [](Interpreter& in) { return mapWord(in, MapResults::Discard); });
    interpreter.defineStackWord("map2", [](Interpreter& in) { return mapWord(in, MapResults::Collect); });
}

}  // namespace kit::lang
