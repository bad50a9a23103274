/*
 * Tests clsArgv, which splits a command line into tokens and sorts them into plain arguments and
 * switches. The parameterised table feeds one line per case to the constructor and compares the
 * tokens, the plain arguments, the switch values and the switch names. The remaining tests cover
 * case-insensitive SwitchUsed queries, direct ParseSwitch calls, and capturing argc/argv into a
 * static command line that default-constructed objects then parse. Capture tests change shared
 * static state, so each one ends with setCommandLine("") to leave an empty line for later tests.
 */
#include "clsArgv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Keyed = clsArgv::KeyedTexts;

// One table row: name becomes the test name, and the three expected collections are compared in
// the order they are listed here.
struct ParseCase {
    const char* name;
    std::string commandLine;
    Texts tokens;
    Keyed arguments;
    Keyed switches;
};

class ArgvParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ArgvParse, TokensArgumentsAndSwitches)
{
    const auto& c = GetParam();
    const clsArgv argv(c.commandLine);
    EXPECT_EQ(argv.commandTokens(), c.tokens);
    EXPECT_EQ(argv.plainArguments(), c.arguments);
    EXPECT_EQ(argv.switchValues(), c.switches);
    // Expected switch names are the keys of the expected switches in the same order, so
    // switchNames() must follow first-seen order.
    Texts names;
    for (const auto& [name, value] : c.switches)
        names.push_back(name);
    EXPECT_EQ(argv.switchNames(), names);
}

// Worked rules from the rows. A dash switch takes one character as its name and the rest as its
// value, while a slash switch takes everything up to the first "=". Two blanks leave an empty
// token between them. Plain arguments are numbered among plain tokens only: "other" is the fourth
// token but arg2. A repeated name, compared without case, keeps the first value. Quotes are
// removed before splitting, so "/\"a=b\"=c" still splits at the first "=".
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ArgvParse,
    ::testing::Values(
        ParseCase{"Empty", "", {}, {}, {}},
        ParseCase{"OnlyBlanks", "    ", {}, {}, {}},
        ParseCase{"SlashSwitch", "/hidden", {"/hidden"}, {}, {{"hidden", ""}}},
        ParseCase{"SlashSwitchWithValue", "/hidden=yes", {"/hidden=yes"}, {}, {{"hidden", "yes"}}},
        ParseCase{"DashIsOneLetter", "-hidden", {"-hidden"}, {}, {{"h", "idden"}}},
        ParseCase{"DashAlone", "-x", {"-x"}, {}, {{"x", ""}}},
        ParseCase{"PlainArgument", "hidden", {"hidden"}, {{"arg1", "hidden"}}, {}},
        ParseCase{"QuotedValue", "/name=\"a b\"", {"/name=a b"}, {}, {{"name", "a b"}}},
        ParseCase{"QuotedName", "\"/na me\"=x", {"/na me=x"}, {}, {{"na me", "x"}}},
        ParseCase{"TwoBlanksGiveEmptyArgument", "one  two", {"one", "", "two"},
                  {{"arg1", "one"}, {"arg2", ""}, {"arg3", "two"}}, {}},
        ParseCase{"LeadingAndTrailingBlanksTrimmed", "  a /b  ", {"a", "/b"}, {{"arg1", "a"}}, {{"b", ""}}},
        ParseCase{"EmptyQuotedToken", "\"\" x", {"", "x"}, {{"arg1", ""}, {"arg2", "x"}}, {}},
        ParseCase{"FirstEqualsSeparates", "/a=b=c", {"/a=b=c"}, {}, {{"a", "b=c"}}},
        ParseCase{"EqualsInsideQuotesBelongsToName", "/\"a=b\"=c", {"/a=b=c"}, {}, {{"a", "b=c"}}},
        ParseCase{"RepeatKeepsFirstValue", "/Hidden=1 /hidden=2 -hx -hy", {"/Hidden=1", "/hidden=2", "-hx", "-hy"},
                  {}, {{"Hidden", "1"}, {"h", "x"}}},
        ParseCase{"NamelessTokensSkipped", "- / /=x \"- x\" /ok", {"-", "/", "/=x", "- x", "/ok"}, {},
                  {{"ok", ""}}},
        ParseCase{"DashValueBlanksTrimmed", "\"-v  spaced \"", {"-v  spaced "}, {}, {{"v", "spaced"}}},
        ParseCase{"MixedOrder", "file.dat /hidden -p7 other",
                  {"file.dat", "/hidden", "-p7", "other"}, {{"arg1", "file.dat"}, {"arg2", "other"}},
                  {{"hidden", ""}, {"p", "7"}}},
        ParseCase{"UnterminatedQuoteRunsToEnd", "/a=\"b c", {"/a=b c"}, {}, {{"a", "b c"}}},
        ParseCase{"MultiByteDashName", "-\xC3\xA9t\xC3\xA9", {"-\xC3\xA9t\xC3\xA9"}, {}, {{"\xC3\xA9", "t\xC3\xA9"}}}),
    [](const auto& p) { return std::string(p.param.name); });

// SwitchUsed ignores ASCII case. A dash switch is stored under its single letter, so "-hidden"
// answers "h" but not "hidden". Plain tokens are never switches, and a prefix of a name does not
// match.
TEST(ArgvSwitchUsed, HiddenSwitchQueries)
{
    struct Case {
        std::string commandLine;
        const char* query;
        bool used;
    };
    const Case cases[] = {
        {"/hidden", "hidden", true},
        {"/hidden", "HIDDEN", true},
        {"/HiDdEn=no", "hidden", true},
        {"-hidden", "hidden", false},
        {"-hidden", "h", true},
        {"-hidden", "H", true},
        {"hidden", "hidden", false},
        {"", "hidden", false},
        {"/hidden", "hidde", false},
        // Case folding is ASCII-only: a non-ASCII letter matches only itself.
        {"/\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", false},
        {"/\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9", true},
    };
    for (const auto& c : cases) {
        const clsArgv argv(c.commandLine);
        EXPECT_EQ(argv.SwitchUsed(c.query), c.used) << c.commandLine << " ? " << c.query;
    }
}

// captureCommandLine drops the first argv entry and joins the rest so that CommandToStringArray
// splits them back unchanged, including empty, blank-padded and tab-containing arguments. An empty
// list must come back empty.
TEST(ArgvCapture, JoinedArgumentsGiveTheSameTokensBack)
{
    const std::vector<Texts> argumentLists = {
        {},
        {"/hidden"},
        {"a b", "", "/name=x y", "-q"},
        {"", "lead"},
        {"tab\tinside", "  padded  "},
    };
    for (const auto& arguments : argumentLists) {
        // This first entry stands for the program name and must not appear in the result.
        Texts argvTexts = {"velmoran"};
        argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
        std::vector<const char*> raw;
        for (const auto& t : argvTexts)
            raw.push_back(t.c_str());
        // Stores the joined line in static state, read back by commandLine().
        clsArgv::captureCommandLine(static_cast<int>(raw.size()), raw.data());
        EXPECT_EQ(clsArgv::CommandToStringArray(clsArgv::commandLine()), arguments)
            << clsArgv::commandLine();
    }
    // Clears the static line so later tests start from nothing.
    clsArgv::setCommandLine("");
}

// A default-constructed clsArgv parses the captured line. "-platform" registers switch "p" with
// value "latform", and "offscreen" becomes a plain argument.
TEST(ArgvCapture, DefaultObjectParsesTheCapturedLine)
{
    const char* raw[] = {"velmoran", "-platform", "offscreen", "/hidden"};
    clsArgv::captureCommandLine(4, raw);
    EXPECT_TRUE(clsArgv().SwitchUsed("hidden"));
    EXPECT_TRUE(clsArgv().SwitchUsed("p"));
    clsArgv::setCommandLine("");
    // After the reset, a fresh default object sees no switches.
    EXPECT_FALSE(clsArgv().SwitchUsed("hidden"));
}

// Quotes inside an argument are dropped, not preserved: "/name=\"q\"" comes back as "/name=q".
TEST(ArgvCapture, QuotesInsideArgumentsAreDropped)
{
    const char* raw[] = {"velmoran", "/name=\"q\"", "say \"hi\""};
    clsArgv::captureCommandLine(3, raw);
    EXPECT_EQ(clsArgv::CommandToStringArray(clsArgv::commandLine()), (Texts{"/name=q", "say hi"}));
    const clsArgv argv;
    // switchValue looks names up without case and returns a pointer, which is null when the name
    // is absent.
    ASSERT_NE(argv.switchValue("NAME"), nullptr);
    EXPECT_EQ(*argv.switchValue("NAME"), "q");
    clsArgv::setCommandLine("");
}

// ParseSwitch adds to the same switch list the constructor fills. "/A=2" repeats "a" and is
// ignored, the nameless "/=nameless" is skipped, and the quotes around "x=y" are stripped.
TEST(ArgvParseSwitch, DirectCallsFollowTheSameRules)
{
    clsArgv argv("");
    argv.ParseSwitch("/a=1");
    argv.ParseSwitch("/A=2");
    argv.ParseSwitch("/=nameless");
    argv.ParseSwitch("/b=\"x=y\"");
    EXPECT_EQ(argv.switchValues(), (Keyed{{"a", "1"}, {"b", "x=y"}}));
    EXPECT_EQ(argv.switchValue("missing"), nullptr);
}

} // namespace
