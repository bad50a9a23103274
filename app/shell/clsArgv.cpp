/*
 * Keeps a program-wide command line and splits it into plain arguments and switches.
 * captureCommandLine joins argv into one quoted line and stores it under a mutex; the default
 * constructor reads that line back and parses it. Tokens starting with "-" or "/" become switches,
 * and the rest are numbered "arg1", "arg2" and so on. storeSwitch keeps the switch names and
 * values in two vectors in step, and lookups ignore ASCII case.
 */
#include "clsArgv.h"

#include <algorithm>
#include <mutex>

namespace {

// The captured line lives in a function-local static guarded by this mutex, so setCommandLine and
// commandLine may run on different threads.
std::mutex& commandLineMutex()
{
    static std::mutex m;
    return m;
}

std::string& capturedCommandLine()
{
    static std::string text;
    return text;
}

std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

// Byte length of the UTF-8 character that starts at text[0]; a stray byte counts as one.
std::size_t characterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t n = 1;
    // Lead bytes F0 to F7 start four bytes, E0 to EF three and C0 to DF two; F8 and up count as
    // one, like ASCII. Example: "é" is C3 A9, length 2.
    if (lead >= 0xF0 && lead < 0xF8)
        n = 4;
    else if (lead >= 0xE0)
        n = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        n = 2;
    n = std::min(n, text.size());
    // A sequence cut off by the end of the text is shortened by the min above; a following byte
    // not of the form 10xxxxxx makes the lead byte stand alone.
    for (std::size_t i = 1; i < n; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    }
    return n;
}

} // namespace

void clsArgv::captureCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    // argv[0] is skipped, as are null entries; a null argv gives an empty line.
    for (int i = 1; i < argc && argv != nullptr; ++i) {
        if (argv[i] != nullptr)
            arguments.emplace_back(argv[i]);
    }
    setCommandLine(joinArguments(arguments));
}

void clsArgv::setCommandLine(std::string text)
{
    std::lock_guard lock(commandLineMutex());
    capturedCommandLine() = std::move(text);
}

std::string clsArgv::commandLine()
{
    std::lock_guard lock(commandLineMutex());
    return capturedCommandLine();
}

std::string clsArgv::joinArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    bool first = true;
    for (const auto& argument : arguments) {
        std::string plain;
        std::copy_if(argument.begin(), argument.end(), std::back_inserter(plain),
                     [](char c) { return c != '"'; });
        if (!first)
            line += ' ';
        first = false;
        // Quote characters are removed first; then an argument that is empty or holds a space is
        // wrapped in quotes, so the arguments x and y z join to x "y z".
        if (plain.empty() || plain.find(' ') != std::string::npos)
            line += '"' + plain + '"';
        else
            line += plain;
    }
    return line;
}

clsArgv::clsArgv() : clsArgv(commandLine()) {}

clsArgv::clsArgv(std::string_view commandLine)
{
    const auto trimmed = trimBlanks(commandLine);
    if (!trimmed.empty())
        parseCommandLine(trimmed);
}

// Quotes toggle and are dropped. Every unquoted space ends a token, so two spaces in a row give an
// empty token, which parseCommandLine stores as a plain argument; an empty final token is not
// kept.
std::vector<std::string> clsArgv::CommandToStringArray(std::string_view rstrInline)
{
    std::vector<std::string> tokens;
    std::string current;
    bool inQuotes = false;
    for (const char c : rstrInline) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ' ' && !inQuotes) {
            tokens.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        tokens.push_back(std::move(current));
    return tokens;
}

bool clsArgv::SwitchUsed(std::string_view strOption) const
{
    return collectionContains(strOption, switchNames_, false);
}

const std::string* clsArgv::switchValue(std::string_view name) const
{
    for (const auto& [key, value] : switchValues_) {
        if (equalsIgnoringAsciiCase(key, name))
            return &value;
    }
    return nullptr;
}

void clsArgv::parseCommandLine(std::string_view commandLine)
{
    commandTokens_ = CommandToStringArray(commandLine);
    for (const auto& token : commandTokens_) {
        if (!token.empty() && (token.front() == '-' || token.front() == '/'))
            parseSwitchToken(token);
        else
            plainArguments_.emplace_back("arg" + std::to_string(plainArguments_.size() + 1), token);
    }
}

void clsArgv::parseSwitchToken(const std::string& token)
{
    if (token.front() != '-') {
        ParseSwitch(token);
        return;
    }
    // "-" style: a one-letter name with its value attached. A bare "-" or a
    // blank after it names nothing and is skipped.
    const std::string_view rest = std::string_view(token).substr(1);
    if (rest.empty() || rest.front() == ' ')
        return;
    // The name is exactly one UTF-8 character and everything after it is the value: "-fout.txt"
    // gives name "f" and value "out.txt".
    const auto nameLength = characterLength(rest);
    std::string value;
    try {
        value = stripQuotes(rest.substr(nameLength));
    } catch (const clsArgvError&) {
        return;
    }
    storeSwitch(std::string(rest.substr(0, nameLength)), std::move(value));
}

// "/out=a.txt" gives name "out" and value "a.txt", and "/v" gives name "v" with an empty value.
// substr(1) drops the leading "/", so "/=x" has an empty name and storeSwitch ignores it.
void clsArgv::ParseSwitch(std::string_view rstrSwitchPair)
{
    std::string accumulator;
    std::string name;
    bool nameFound = false;
    bool inQuotes = false;
    for (const char c : rstrSwitchPair) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '=' && !inQuotes && !nameFound) {
            // Only the first "=" separates; later ones belong to the value.
            name = accumulator.empty() ? std::string() : accumulator.substr(1);
            accumulator.clear();
            nameFound = true;
        } else {
            accumulator += c;
        }
    }
    if (nameFound) {
        storeSwitch(std::move(name), std::move(accumulator));
    } else {
        storeSwitch(accumulator.empty() ? std::string() : accumulator.substr(1), std::string());
    }
}

void clsArgv::storeSwitch(std::string name, std::string value)
{
    // The first occurrence of a name wins. Later duplicates, as collectionContains judges them
    // with its default comparison, are dropped, and so are empty names.
    if (name.empty() || collectionContains(name, switchNames_))
        return;
    switchValues_.emplace_back(name, std::move(value));
    switchNames_.push_back(std::move(name));
}

std::string clsArgv::stripQuotes(std::string_view text)
{
    const auto trimmed = trimBlanks(text);
    if (trimmed.empty() || trimmed.front() != '"')
        return std::string(trimmed);
    // Only spaces are trimmed. A lone quote, or one without a closing quote, throws clsArgvError,
    // which parseSwitchToken catches.
    if (trimmed.size() < 2 || trimmed.back() != '"')
        throw clsArgvError(clsArgvError::noTerminatingQuote,
                           "Bad DOS/VMS command line format, no terminating quote");
    return std::string(trimmed.substr(1, trimmed.size() - 2));
}

bool clsArgv::collectionContains(std::string_view text, const std::vector<std::string>& collection, bool exact)
{
    return std::any_of(collection.begin(), collection.end(), [&](const std::string& element) {
        return exact ? element == text : equalsIgnoringAsciiCase(element, text);
    });
}
