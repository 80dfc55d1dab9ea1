// The interpreter: tokens on the operand stack, commands as atomic history steps, the word dictionary.
#include "Interpreter.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "ArgumentReader.h"
#include "CustomWords.h"
#include "DrawSuspension.h"
#include "KitModel.h"
#include "Literals.h"
#include "Model.h"

namespace kit::lang {

int outcomeCode(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Done:
    case Outcome::Failed:
        return 0;
    case Outcome::SyntaxError:
        return -1;
    case Outcome::EvaluationError:
        return -2;
    case Outcome::UnknownWord:
        return -3;
    case Outcome::ArgumentError:
        return -4;
    case Outcome::StackError:
        return -5;
    case Outcome::DesignTreeError:
        return -6;
    case Outcome::OtherError:
        return -7;
    }
    return -7;
}

bool kitFailed()
{
    return (dbErrCode & 3) >= 2;
}

namespace {

// Whether the value holds lists (or sets) nested more than depth levels.
bool nestedDeeper(const Value& v, int depth)
{
    if (v.items.empty())
        return false;
    if (depth <= 0)
        return true;
    for (const Value& item : v.items)
        if (nestedDeeper(item, depth - 1))
            return true;
    return false;
}

}  // namespace

bool nestsTooDeep(const Value& item)
{
    return nestedDeeper(item, kMaxListDepth - 1);
}

// ---- WordCall -------------------------------------------------------------------------------------------------------

WordCall::WordCall(Interpreter& interpreter, const Template& signature, std::vector<Value> inputs, std::size_t given)
    : interp_(interpreter), signature_(signature), inputs_(std::move(inputs)), given_(given)
{
}

const Value& WordCall::input(std::size_t i) const
{
    return inputs_.at(i);
}

std::size_t WordCall::inputCount() const
{
    return given_;
}

void WordCall::result(Value v)
{
    results_.push_back(std::move(v));
}

std::vector<Value> WordCall::takeResults()
{
    return std::move(results_);
}

Interpreter& WordCall::interpreter()
{
    return interp_;
}

const Template& WordCall::signature() const
{
    return signature_;
}

// ---- The interpreter's state ----------------------------------------------------------------------------------------

namespace {

// Tokens of a block being read: depth counts the open braces.
struct BlockReader {
    int depth = 0;
    std::vector<Token> tokens;
};

// Blocks may run blocks ($map inside $map); a block that maps itself would otherwise recurse without end.
constexpr int kMaxBlockDepth = 200;

// Where tokens run: a command text, a block ($map and its kin), a part program ($call1), a recorded step that a
// replay runs again (runRecorded).
enum class Where { Text, Block, Program, Replay };

// What a command's first word found, so that a failing command can be undone.
struct CommandRecord {
    struct ModelState {
        int number = 0;
        bool live = false;
        std::shared_ptr<const ModelContent> content;
    };
    bool taken = false;
    int current = 0;
    std::vector<int> modelStack;
    std::vector<int> bodyStack;
    int coordMode = 0;
    std::vector<ModelState> models;
};

struct NodeRef {
    int model = 0;
    int stage = 0;
    int step = 0;
};

// Unique in the process, so that a new interpreter never repeats an old one's command serials.
std::uint64_t nextCommandSerial()
{
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

struct Interpreter::Impl {
    std::map<std::string, WordDef, std::less<>> words;
    std::vector<Entry> stack;
    BlockReader block;      // a block left open by the last text
    bool commandOpen = false;  // tokens ran since the last ';'
    CommandRecord command;
    bool historyMoved = false;
    bool transferSpan = false;
    std::uint64_t commandSerial = nextCommandSerial();
    std::vector<NodeRef> unlabelled;  // unlabelled nodes since the last ";!"
    bool restricted = false;
    std::size_t programBase = 0;
    int runDepth = 0;
    int blockDepth = 0;  // blocks running inside one another
    std::size_t steps = 0;        // tokens the open command has run
    // The open command's text: what earlier runs gave of it, the text the present run holds and where the command
    // starts in it (npos: before it, in an earlier run).
    std::string commandText;
    std::string_view runText;
    std::size_t commandStart = std::string_view::npos;
    bool valuesExceeded = false;  // the command built more values than kMaxValues
    // Where the innermost open list mark stands, or kNoMark when the stack holds none. Only an opening list makes a
    // mark, so a mark above it always comes with a new position here; one taken away is noticed when asked.
    static constexpr std::size_t kNoMark = static_cast<std::size_t>(-1);
    std::size_t innermostMark = kNoMark;

    std::size_t valuesAboveMark()
    {
        if (innermostMark != kNoMark && !(innermostMark < stack.size() && stack[innermostMark].mark)) {
            std::size_t i = std::min(innermostMark, stack.size());
            innermostMark = kNoMark;
            while (i > 0 && innermostMark == kNoMark)
                if (stack[--i].mark)
                    innermostMark = i;
        }
        return innermostMark == kNoMark ? stack.size() : stack.size() - innermostMark - 1;
    }

    Outcome push(Value v)
    {
        if (stack.size() >= kMaxStackEntries)
            return Outcome::StackError;
        stack.push_back(Entry{false, std::move(v)});
        return Outcome::Done;
    }

    void takeCommandRecord()
    {
        KitState& kit = state();
        command = CommandRecord();
        command.taken = true;
        command.current = kit.current;
        command.modelStack = kit.stack;
        command.bodyStack = kit.bodyStack;
        command.coordMode = kit.coordMode;
        for (const auto& [number, model] : kit.models)
            if (model->live)
                command.models.push_back({number, true, std::make_shared<const ModelContent>(model->content)});
    }

    // Puts every model back as the command's first word found it.
    void rollBack()
    {
        if (!command.taken)
            return;
        KitState& kit = state();
        for (auto& [number, model] : kit.models) {
            auto found = std::find_if(command.models.begin(), command.models.end(),
                                      [number = number](const CommandRecord::ModelState& m) {
                                          return m.number == number;
                                      });
            if (found == command.models.end()) {
                model->live = false;  // made by the failed command; its number stays taken
                continue;
            }
            model->live = found->live;
            restoreContent(*model, *found->content);
            // A model deleted by the command comes back with its history.
            auto retired = kit.retiredHistories.find(number);
            if (retired != kit.retiredHistories.end()) {
                model->history = std::move(retired->second);
                kit.retiredHistories.erase(retired);
            }
            if (!model->history.root)
                startHistory(*model);
        }
        kit.current = command.current;
        kit.stack = command.modelStack;
        kit.bodyStack = command.bodyStack;
        kit.coordMode = command.coordMode;
        command = CommandRecord();
        releaseRetiredHistories();
    }

    void resetCommand()
    {
        command = CommandRecord();
        commandText.clear();
        commandStart = std::string_view::npos;
        dropStepWaits();
        steps = 0;
        valuesExceeded = false;
        commandOpen = false;
        historyMoved = false;
        transferSpan = false;
        commandSerial = nextCommandSerial();
    }

    // Each model the command changed gets one node carrying the label and the command's text.
    void addNodes(const std::string& label, const std::string& text)
    {
        if (historyMoved || !command.taken)
            return;
        for (const CommandRecord::ModelState& before : command.models) {
            auto found = state().models.find(before.number);
            if (found == state().models.end() || !found->second->live ||
                found->second->content.revision == before.content->revision)
                continue;
            Model* model = found->second.get();
            const HistoryNode* node = addCommandStep(*model, label, text);
            if (label.empty())
                unlabelled.push_back({before.number, node->stage, node->step});
        }
    }

    // A command that moved the history (a step left out) has no node of its own: its label names the jump back
    // that the current model's current node has been given.
    void labelJump(const std::string& label)
    {
        if (!historyMoved || label.empty())
            return;
        auto found = state().models.find(state().current);
        if (found == state().models.end() || !found->second->live)
            return;
        HistoryTree& history = found->second->history;
        if (history.jumpFromCurrent(history.undoJump) && history.undoJump.label.empty())
            history.undoJump.label = label;
    }

    // ";label": the unlabelled nodes since the last ";!" become one node with the label.
    void foldUnlabelled(const std::string& label)
    {
        std::vector<int> models;
        for (const NodeRef& ref : unlabelled)
            if (std::find(models.begin(), models.end(), ref.model) == models.end())
                models.push_back(ref.model);
        const int saved = dbErrCode;
        for (int number : models) {
            const NodeRef* first = nullptr;
            const NodeRef* last = nullptr;
            for (const NodeRef& ref : unlabelled)
                if (ref.model == number) {
                    first = first ? first : &ref;
                    last = &ref;
                }
            prPushModel(number);
            void* a = trGetNode(first->stage, first->step);
            void* b = trGetNode(last->stage, last->step);
            // Nodes the history words moved away from stay as they are.
            if (rbMCurrent() == number && a && b)
                trCompact(a, b, label.c_str());
            prPopModel();
        }
        dbErrCode = saved;
        unlabelled.clear();
    }

    // The open command's text up to the end at the offset of the present run's text, without the blanks after it.
    std::string textUpTo(std::size_t end) const
    {
        const std::size_t start = commandStart == std::string_view::npos ? 0 : commandStart;
        std::string text = commandText + std::string(runText.substr(start, end - start));
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        return text;
    }

    // Where a literal token of the present run's text lies in its command's text.
    int literalOrigin(const Token& token) const
    {
        const std::size_t start = commandStart == std::string_view::npos ? 0 : commandStart;
        return static_cast<int>(commandText.size() + token.offset - start);
    }

    Outcome endCommand(const std::string& label, std::size_t end)
    {
        if (transferSpan)
            return Outcome::SyntaxError;
        if (!commandOpen) {
            if (!label.empty() && !unlabelled.empty())
                foldUnlabelled(label);
        } else {
            labelJump(label);
            addNodes(label, textUpTo(end));
        }
        resetCommand();
        stack.clear();
        releaseRetiredHistories();
        return Outcome::Done;
    }

    void clearAll()
    {
        rollBack();
        state().bodyStack.clear();
        endDrawingSuspension();
        resetCommand();
        stack.clear();
        block = BlockReader();
        unlabelled.clear();
    }

    Outcome closeList()
    {
        auto mark = std::find_if(stack.rbegin(), stack.rend(), [](const Entry& e) { return e.mark; });
        if (mark == stack.rend())
            return Outcome::SyntaxError;
        const auto first = mark.base();  // the first value above the mark
        for (auto it = first; it != stack.end(); ++it)
            if (nestsTooDeep(it->value))
                return Outcome::StackError;
        std::vector<Value> items;
        items.reserve(static_cast<std::size_t>(stack.end() - first));
        for (auto it = first; it != stack.end(); ++it)
            items.push_back(std::move(it->value));
        stack.erase(first - 1, stack.end());
        return push(Value::ofList(std::move(items)));
    }

    Outcome literal(const Token& token, Where where)
    {
        Value v;
        const int saved = dbErrCode;
        LiteralError error = LiteralError::None;
        try {
            error = readLiteral(token.letter, token.text, v);
        } catch (...) {
            dbErrCode = saved;
            return Outcome::OtherError;
        }
        dbErrCode = saved;
        if (error == LiteralError::Syntax)
            return Outcome::SyntaxError;
        if (error == LiteralError::Argument)
            return Outcome::ArgumentError;
        if (where == Where::Text)
            v.origin = literalOrigin(token);
        else if (where == Where::Replay)
            v.origin = static_cast<int>(token.offset);
        return push(std::move(v));
    }

    Outcome word(Interpreter& self, const std::string& name);
    Outcome runTokens(Interpreter& self, const std::vector<Token>& tokens, std::size_t end, BlockReader& reader,
                      Where where);
    Outcome step(Interpreter& self, const Token& token, BlockReader& reader, Where where);
    Status controlText(std::string_view text);
};

Outcome Interpreter::Impl::word(Interpreter& self, const std::string& name)
{
    const WordDef* def = self.lookup(name);
    if (!def)
        return Outcome::UnknownWord;
    if (restricted && (def->callback || (def->flags & kRefusedInPartPrograms)))
        return Outcome::ArgumentError;
    if (!command.taken)
        takeCommandRecord();

    const int saved = dbErrCode;
    Outcome outcome = Outcome::Done;
    try {
        if (def->stackHandler) {
            dbErrCode = 0;
            outcome = def->stackHandler(self);
        } else {
            TakenArguments taken;
            outcome = takeArguments(stack, def->signature, taken);
            if (outcome == Outcome::Done)
                outcome = checkArguments(def->signature, taken.inputs,
                                         CheckRules{transferSpan, def->callback != nullptr});
            if (outcome != Outcome::Done)
                return outcome;
            // Erased from the top down, so the lower positions stay valid.
            std::sort(taken.positions.begin(), taken.positions.end(), std::greater<>());
            for (std::size_t pos : taken.positions)
                stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(pos));
            dbErrCode = 0;
            WordCall call(self, def->signature, std::move(taken.inputs), taken.given);
            outcome = def->callback ? callCustomWord(*def, call) : def->handler(call);
            if (outcome == Outcome::Done && kitFailed())
                outcome = Outcome::Failed;
            std::vector<Value> results = call.takeResults();
            if (outcome == Outcome::Done && stack.size() + results.size() > kMaxStackEntries)
                outcome = Outcome::StackError;
            if (outcome == Outcome::Done)
                for (Value& result : results)
                    stack.push_back(Entry{false, std::move(result)});
        }
    } catch (...) {
        outcome = Outcome::OtherError;
    }
    if (outcome == Outcome::Done && (dbErrCode & 3) != 1)
        dbErrCode = saved;
    return outcome;
}

Outcome Interpreter::Impl::step(Interpreter& self, const Token& token, BlockReader& reader, Where where)
{
    if (where == Where::Text && token.type != TokenType::CommandEnd && token.type != TokenType::Clear &&
        !commandOpen) {
        commandOpen = true;
        commandText.clear();
        commandStart = token.offset;
    }

    if (token.type == TokenType::Clear && where != Where::Block) {
        if (where == Where::Program || where == Where::Replay) {
            stack.resize(std::min(stack.size(), programBase));
            return Outcome::Done;
        }
        clearAll();
        return Outcome::Done;
    }
    if (reader.depth > 0) {
        if (token.type == TokenType::CommandEnd || token.type == TokenType::Clear)
            return Outcome::SyntaxError;
        if (token.type == TokenType::BlockOpen)
            ++reader.depth;
        if (token.type == TokenType::BlockClose && --reader.depth == 0) {
            Value v;
            v.kind = Kind::Block;
            v.block = std::make_shared<const Block>(Block{std::move(reader.tokens)});
            reader.tokens.clear();
            return push(std::move(v));
        }
        reader.tokens.push_back(token);
        return Outcome::Done;
    }

    switch (token.type) {
    case TokenType::Literal:
        return literal(token, where);
    case TokenType::Word:
        return word(self, token.text);
    case TokenType::ListOpen:
        if (stack.size() >= kMaxStackEntries)
            return Outcome::StackError;
        innermostMark = stack.size();
        stack.push_back(Entry{true, Value()});
        return Outcome::Done;
    case TokenType::ListClose:
        return closeList();
    case TokenType::BlockOpen:
        reader.depth = 1;
        reader.tokens.clear();
        return Outcome::Done;
    case TokenType::BlockClose:
        return Outcome::SyntaxError;
    case TokenType::CommandEnd:
        if (where == Where::Block)
            return Outcome::SyntaxError;
        if (where == Where::Program || where == Where::Replay) {
            stack.resize(std::min(stack.size(), programBase));
            return Outcome::Done;
        }
        return endCommand(token.text, token.offset);
    case TokenType::Clear:
        return Outcome::SyntaxError;
    }
    return Outcome::OtherError;
}

Outcome Interpreter::Impl::runTokens(Interpreter& self, const std::vector<Token>& tokens, std::size_t end,
                                     BlockReader& reader, Where where)
{
    for (std::size_t i = 0; i < tokens.size() && tokens[i].offset < end; ++i) {
        if (++steps > kMaxStepsPerCommand)
            return Outcome::EvaluationError;
        const Outcome outcome = step(self, tokens[i], reader, where);
        if (outcome != Outcome::Done)
            return outcome;
        if (ValueCount::existing() > kMaxValues) {
            valuesExceeded = true;
            return Outcome::StackError;
        }
    }
    return Outcome::Done;
}

// A custom word's callback may send ";" or ";!" while a text runs: both empty the stack; the running command keeps
// its own record and ends as it would.
Interpreter::Status Interpreter::Impl::controlText(std::string_view text)
{
    const LexResult lexed = lex(text);
    if (!lexed.ok)
        return {3, 0, -1};
    for (const Token& token : lexed.tokens)
        if (token.type != TokenType::CommandEnd && token.type != TokenType::Clear)
            return {3, 0, -7};
    if (lexed.tokens.empty())
        return {1, 0, 0};
    for (const Token& token : lexed.tokens) {
        stack.clear();
        if (token.type == TokenType::Clear) {
            block = BlockReader();
            unlabelled.clear();
        }
    }
    return {0, 0, 0};
}

// ---- Interpreter ----------------------------------------------------------------------------------------------------

Interpreter::Interpreter() : impl_(std::make_shared<Impl>()) {}

namespace {

bool validName(std::string_view name)
{
    if (name.empty())
        return false;
    return std::all_of(name.begin(), name.end(), isNameChar);
}

}  // namespace

bool Interpreter::define(std::string_view templ, WordHandler handler, unsigned flags)
{
    Template parsed;
    if (!handler || !parseTemplate(templ, parsed) || impl_->words.count(parsed.name))
        return false;
    WordDef def;
    const std::string name = parsed.name;
    def.signature = std::move(parsed);
    def.handler = std::move(handler);
    def.flags = flags;
    impl_->words.emplace(name, std::move(def));
    return true;
}

bool Interpreter::defineStackWord(std::string_view name, StackHandler handler, unsigned flags)
{
    if (!name.empty() && name.front() == '$')
        name.remove_prefix(1);
    if (!handler || !validName(name) || impl_->words.count(name))
        return false;
    WordDef def;
    def.signature.name = std::string(name);
    def.stackHandler = std::move(handler);
    def.flags = flags;
    impl_->words.emplace(std::string(name), std::move(def));
    return true;
}

int Interpreter::defineCustom(std::string_view templ, CustomCallback callback)
{
    Template parsed;
    if (!callback || !parseTemplate(templ, parsed) || impl_->words.count(parsed.name))
        return 1;
    for (const std::vector<Slot>* slots : {&parsed.inputs, &parsed.results})
        for (const Slot& slot : *slots)
            if (!customKind(slot.kind))
                return 1;
    WordDef def;
    const std::string name = parsed.name;
    def.signature = std::move(parsed);
    def.callback = callback;
    impl_->words.emplace(name, std::move(def));
    return 0;
}

const WordDef* Interpreter::lookup(std::string_view name) const
{
    const auto& words = impl_->words;
    if (auto it = words.find(name); it != words.end())
        return &it->second;
    if (name.empty() || name.back() == '+' || name.back() == '-')
        return nullptr;
    std::string marked(name);
    for (char mark : {'+', '-'}) {
        marked.push_back(mark);
        if (auto it = words.find(marked); it != words.end())
            return &it->second;
        marked.pop_back();
    }
    return nullptr;
}

Interpreter::Status Interpreter::run(std::string_view text)
{
    const std::shared_ptr<Impl> keep = impl_;
    Impl& m = *keep;
    if (m.runDepth > 0)
        return m.controlText(text);
    ++m.runDepth;
    struct DepthGuard {
        Impl& m;
        ~DepthGuard() { --m.runDepth; }
    } guard{m};

    const LexResult lexed = lex(text);
    const std::size_t end = lexed.ok ? text.size() + 1 : lexed.errorOffset;
    const bool anyToken = !lexed.tokens.empty() && lexed.tokens.front().offset < end;
    m.runText = text;
    Outcome outcome = m.runTokens(*this, lexed.tokens, end, m.block, Where::Text);
    if (outcome == Outcome::Done && !lexed.ok)
        outcome = Outcome::SyntaxError;
    // A command still open goes on in the next text; what it has of this one is kept.
    if (outcome == Outcome::Done && m.commandOpen) {
        m.commandText = m.textUpTo(text.size()) + "\n";
        m.commandStart = std::string_view::npos;
    }
    m.runText = {};

    Status status;
    if (outcome != Outcome::Done) {
        const bool kitError = outcome == Outcome::Failed && kitFailed();
        status.status = kitError ? 2 : 3;
        status.code = kitError ? dbErrCode : outcome == Outcome::Failed ? -2 : outcomeCode(outcome);
        if (m.valuesExceeded)
            m.stack.clear();
        m.rollBack();
        endDrawingSuspension();
        m.resetCommand();
        m.block = BlockReader();
        return status;
    }
    if (!anyToken)
        return status;
    status.status = 0;
    status.wait = m.commandOpen ? -1 : 0;
    return status;
}

Outcome Interpreter::runBlock(const Block& block)
{
    const std::shared_ptr<Impl> keep = impl_;
    if (keep->blockDepth >= kMaxBlockDepth)
        return Outcome::StackError;
    ++keep->blockDepth;
    BlockReader reader;
    const Outcome outcome = keep->runTokens(*this, block.tokens, static_cast<std::size_t>(-1), reader, Where::Block);
    --keep->blockDepth;
    if (outcome == Outcome::Done && reader.depth > 0)
        return Outcome::SyntaxError;
    return outcome;
}

Outcome Interpreter::runProgram(std::string_view text)
{
    const std::shared_ptr<Impl> keep = impl_;
    Impl& m = *keep;
    if (m.restricted)
        return Outcome::ArgumentError;
    const LexResult lexed = lex(text);
    if (!lexed.ok)
        return Outcome::SyntaxError;
    struct RestrictedScope {
        Impl& m;
        std::size_t base;
        RestrictedScope(Impl& impl) : m(impl), base(impl.programBase)
        {
            m.restricted = true;
            m.programBase = m.stack.size();
        }
        ~RestrictedScope()
        {
            m.restricted = false;
            m.programBase = base;
        }
    } scope(m);
    BlockReader reader;
    const Outcome outcome = m.runTokens(*this, lexed.tokens, text.size() + 1, reader, Where::Program);
    if (outcome == Outcome::Done && reader.depth > 0)
        return Outcome::SyntaxError;
    return outcome;
}

Outcome Interpreter::runRecorded(std::string_view text)
{
    const std::shared_ptr<Impl> keep = impl_;
    Impl& m = *keep;
    const LexResult lexed = lex(text);
    if (!lexed.ok)
        return Outcome::SyntaxError;
    // The recorded text runs on a stack of its own; the present one, and where its list mark stands, come back after.
    struct StackAside {
        Impl& m;
        std::vector<Entry> stack;
        std::size_t mark, base;
        StackAside(Impl& impl)
            : m(impl), stack(std::move(impl.stack)), mark(impl.innermostMark), base(impl.programBase)
        {
            m.stack.clear();
            m.innermostMark = Impl::kNoMark;
            m.programBase = 0;
        }
        ~StackAside()
        {
            m.stack = std::move(stack);
            m.innermostMark = mark;
            m.programBase = base;
        }
    } aside(m);
    BlockReader reader;
    Outcome outcome = m.runTokens(*this, lexed.tokens, text.size() + 1, reader, Where::Replay);
    if (outcome == Outcome::Done && reader.depth > 0)
        outcome = Outcome::SyntaxError;
    if (outcome == Outcome::Done && m.transferSpan)
        outcome = Outcome::SyntaxError;
    m.transferSpan = false;
    return outcome;
}

bool Interpreter::restricted() const
{
    return impl_->restricted;
}

std::vector<Entry>& Interpreter::stack()
{
    return impl_->stack;
}

Outcome Interpreter::push(Value v)
{
    return impl_->push(std::move(v));
}

std::size_t Interpreter::valuesAboveMark() const
{
    return impl_->valuesAboveMark();
}

void Interpreter::setTransferSpan(bool open)
{
    impl_->transferSpan = open;
}

bool Interpreter::transferSpan() const
{
    return impl_->transferSpan;
}

std::uint64_t Interpreter::commandSerial() const
{
    return impl_->commandSerial;
}

void Interpreter::noteHistoryMoved()
{
    impl_->historyMoved = true;
    impl_->command = CommandRecord();
}

void Interpreter::clear()
{
    impl_->clearAll();
}

// ---- The kit's interpreter ------------------------------------------------------------------------------------------

namespace {

std::unique_ptr<Interpreter>& theInterpreter()
{
    static std::unique_ptr<Interpreter> instance;
    return instance;
}

std::map<int, ErrorWordFunction>& errorWordFunctions()
{
    static std::map<int, ErrorWordFunction> functions;
    return functions;
}

}  // namespace

Interpreter& interpreter()
{
    std::unique_ptr<Interpreter>& instance = theInterpreter();
    if (!instance) {
        instance = std::make_unique<Interpreter>();
        registerBuiltinWords(*instance);
    }
    return *instance;
}

void dropInterpreter()
{
    theInterpreter().reset();
    dropResultHandles();
    endDrawingSuspension();
}

void setErrorWordFunction(int module, ErrorWordFunction function)
{
    if (function)
        errorWordFunctions()[module] = function;
    else
        errorWordFunctions().erase(module);
}

ErrorWordFunction errorWordFunction(int module)
{
    auto& functions = errorWordFunctions();
    auto it = functions.find(module);
    return it == functions.end() ? nullptr : it->second;
}

}  // namespace kit::lang
