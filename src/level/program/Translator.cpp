/*
 * Holds the compiler of the block language, feeds it programs and functions, and turns its errors
 * into texts and row numbers. It starts by loading the blocks of the edition and the localized
 * message pieces. `Parse` compiles `Program` together with the stored functions, after which
 * orders can be drawn. When the loading scene gives way to another, the compiled program is either
 * replayed, if `RestartProgram` asked for it, or dropped.
 */
#include "level/program/Translator.h"

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "language/catalogue/BlocksManager.h"
#include "level/orders/Commander.h"
#include "level/program/CommandList.h"
#include "shell/LoadingSceneManager.h"
#include "shell/config/GameConfig.h"

namespace {

// Writes each row's ids with a bar behind it: rows of 1, 2 and of 3 give "1 2 |3 |".
std::string IdsText(const MarkerProgram& program) {
    std::string text;
    for (const MarkerRow& row : program) {
        for (int id : row) text += Text::Format("{0} ", id);
        text += '|';
    }
    return text;
}

}  // namespace

void Translator::OnAwake() {
    Singleton::OnAwake();
    if (const auto& config = GameConfigManager::instance()) blocksManager = &config->GameConfig.BlocksManager;
}

void Translator::OnStart() {
    Singleton::OnStart();
    if (!blocksManager) throw std::logic_error("The translator cannot start without an edition.");
    Scenes::ActiveChanged().Add(this, &Translator::ActiveSceneChanged);
    commandList.LoadConfiguration(blocksManager->getJSON());
    AddCommandListMessageTokens();
    Localization::LanguageChanged().Add(this, &Translator::AddCommandListMessageTokens);
}

bool Translator::Parse() {
    try {
        commandList.SetProgram(Program.value_or(MarkerProgram()));
        return commandList.Parse();
    } catch (const std::exception& exception) {
        throw std::runtime_error("Error in Translator. Code: " + DescribeCode() + " Exception: " + exception.what());
    }
}

std::string Translator::DescribeCode() const {
    std::string code = Program ? IdsText(*Program) : "";
    for (const char* name : {"A", "B", "C"}) {
        if (isFunctionDefined(name)) code += "& " + IdsText(getFunction(name));
    }
    return code;
}

void Translator::RestartProgram() {
    commandList.Restart();
    programRestarted = true;
}

void Translator::addFunction(const std::string& name, MarkerProgram rows) {
    if (commandList.addFunction(name, std::move(rows))) PutCalleesFirst();
}

// Moves one function at a time to the end of the compiler's list, choosing one that calls none of
// those still waiting. If A calls B and the list is A, B, then A has to wait, B is moved first and
// A after it, which leaves B, A.
void Translator::PutCalleesFirst() {
    std::vector<std::string> waiting = FunctionNames();
    const auto isReady = [&](const std::string& caller) {
        return std::ranges::none_of(waiting, [&](const std::string& callee) { return Calls(caller, callee); });
    };
    while (!waiting.empty()) {
        auto next = std::ranges::find_if(waiting, isReady);
        // No order suits functions that call each other, and the compiler will say so.
        if (next == waiting.end()) next = waiting.begin();
        // The rows are copied out first, since the reference would not outlive the removal.
        MarkerProgram rows = getFunction(*next);
        commandList.removeFunction(*next);
        commandList.addFunction(*next, std::move(rows));
        waiting.erase(next);
    }
}

bool Translator::Calls(const std::string& caller, const std::string& callee) const {
    const auto namesCallee = [&](int id) { return blocksManager->isBlockTypeOf(id, "FUNCTION_" + callee); };
    // A function's call to itself does not count, or it would never become ready.
    return caller != callee && std::ranges::any_of(getFunction(caller), [&](const MarkerRow& row) {
               return std::ranges::any_of(row, namesCallee);
           });
}

std::string Translator::getMessageError() const {
    std::string text;
    for (const auto& error : getMessageErrors()) {
        if (text.ends_with('.')) text += ' ';
        text += error.text;
    }
    return text;
}

std::optional<int> Translator::FaultyRow(const std::string& function) const {
    // Errors are keyed by the rows of the functions, in the order in which they are compiled, and then of the program.
    int begin = 0;
    std::optional<int> functionBegin;
    for (const std::string& name : FunctionNames()) {
        if (name == function) functionBegin = begin;
        begin += static_cast<int>(getFunction(name).size());
    }
    // Functions of 2 and 3 rows take the keys 0 to 1 and 2 to 4, so a program of 4 rows takes 5 to
    // 8. Key 6 is then row 1 of the program, and key 3 is row 1 of the second function.
    if (!function.empty() && !functionBegin) return std::nullopt;
    const int first = function.empty() ? begin : *functionBegin;
    const int count =
        static_cast<int>(function.empty() ? Program.value_or(MarkerProgram()).size() : getFunction(function).size());
    const auto within = [&](int key) {
        return key >= first && key < first + count ? std::optional(key - first) : std::nullopt;
    };

    const auto error = std::ranges::find_if(getMessageErrors(), [](const auto& error) { return error.lineKey >= 0; });
    // Errors with a negative key belong to no row and are passed over; without a usable one, the
    // last order's row stands in.
    const int key = error != getMessageErrors().end() ? error->lineKey : commandList.LastOrderRow();
    if (key < 0) return std::nullopt;
    if (const std::optional<int> row = within(key)) return row;
    if (!function.empty()) return std::nullopt;
    // The fault lies in a function, so the program shows the call. Calls made from within
    // functions fall outside the program's range and are skipped.
    for (const int call : commandList.CallRows()) {
        if (const std::optional<int> row = within(call)) return row;
    }
    return std::nullopt;
}

void Translator::AddCommandListMessageTokens() {
    // Also runs on a change of language, so the old texts have to go first.
    commandList.clearCommandMessageTokens();
    for (const auto& [key, term] : BlocksGrammarTranslator::kMessageTerms) {
        // The compiler puts the reason right behind the sentence that names the line.
        const char* gap = key == "ErrorInLine2" ? " " : "";
        commandList.addCommandMessageToken(std::string(key), Localization::Translate(term) + gap);
    }
}

void Translator::ActiveSceneChanged(const std::string& previous, const std::string&) {
    if (previous != LoadingSceneManager::LOADING_SCENE_NAME) return;
    // The request is cleared before the commander is looked for, so it never carries over to a
    // later level.
    const bool isReplay = std::exchange(programRestarted, false) && Commander::Find();
    isReplay ? Replay() : Reset();
}

void Translator::Replay() {
    Commander::Find()->StartExecutingProgram();
    // `WinConditions::Win` grades by this count, which starts at 0 in a new component.
    Scenes::FindWithTag("CommandList")->Get<CommandList>().markersLineCount = getNumberOfLine();
}

void Translator::Reset() {
    // An empty program does not compile, and so leaves nothing to run.
    commandList.SetProgram({});
    commandList.Parse();
    Program.reset();
}
