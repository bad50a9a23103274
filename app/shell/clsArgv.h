// Command-line parser: tokens, plain arguments and switches.
//
// Two switch styles: "/name" or "/name=value", and "-x" with a one-letter
// name and its value attached ("-hidden" is the switch "h" with the value
// "idden"). Each object parses the captured command line once when it is
// created; a faulty token is skipped, never reported.
#ifndef VELMORAN_SHELL_CLSARGV_H
#define VELMORAN_SHELL_CLSARGV_H

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A parse error, numbered as the parser's own errors are.
class clsArgvError : public std::runtime_error {
public:
    static constexpr int noTerminatingQuote = 41003;

    clsArgvError(int number, const char* description)
        : std::runtime_error(description), number_(number) {}
    int number() const noexcept { return number_; }
    static const char* source() noexcept { return "clsArgv"; }

private:
    int number_;
};

class clsArgv {
public:
    using KeyedTexts = std::vector<std::pair<std::string, std::string>>;

    // Keeps the process arguments (argv[1..]) as one command-line text. Call it
    // before QApplication is created: Qt removes its own options from argv.
    static void captureCommandLine(int argc, const char* const* argv);
    // Replaces the captured command line (tests, or a caller with its own text).
    static void setCommandLine(std::string text);
    static std::string commandLine();
    // Joins arguments so that CommandToStringArray gives the same tokens back.
    // A double quote inside an argument cannot be represented and is dropped.
    static std::string joinArguments(const std::vector<std::string>& arguments);

    // Parses the captured command line.
    clsArgv();
    // Parses the given command line instead.
    explicit clsArgv(std::string_view commandLine);

    // Splits a text at blanks outside double quotes; the quotes are dropped and
    // two blanks in a row give an empty token.
    static std::vector<std::string> CommandToStringArray(std::string_view rstrInline);

    // True when a switch of that name was given (ASCII letters compared
    // without regard to case).
    bool SwitchUsed(std::string_view strOption) const;

    // Stores a "/" switch: "/name" or "/name=value". A token without a name is
    // skipped; a name already stored keeps its first value.
    void ParseSwitch(std::string_view rstrSwitchPair);

    const std::vector<std::string>& commandTokens() const { return commandTokens_; }
    // Keyed "arg1", "arg2", ...
    const KeyedTexts& plainArguments() const { return plainArguments_; }
    // Keyed by switch name, in the order first given.
    const KeyedTexts& switchValues() const { return switchValues_; }
    const std::vector<std::string>& switchNames() const { return switchNames_; }
    // The value of a switch, or nullptr when it was not given.
    const std::string* switchValue(std::string_view name) const;

private:
    void parseCommandLine(std::string_view commandLine);
    void parseSwitchToken(const std::string& token);
    void storeSwitch(std::string name, std::string value);
    static std::string stripQuotes(std::string_view text);
    static bool collectionContains(std::string_view text, const std::vector<std::string>& collection,
                                   bool exact = false);

    std::vector<std::string> commandTokens_;
    KeyedTexts plainArguments_;
    KeyedTexts switchValues_;
    std::vector<std::string> switchNames_;
};

#endif
