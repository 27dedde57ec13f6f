// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"
#include "Errors.h"
#include "HistorySettings.h"
#include "IntegerText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The order is fixed: colour, font colour, face and size of the list, the same four of the editor,
// then the flags for minimizing on startup and saving on exit. The two colours are clWindow
// (0x80000005) and clWindowText (0x80000008), written as signed decimals.
const std::vector<std::string> DefaultLines = {
    "-2147483643", "-2147483640", "MS Sans Serif", "8",
    "-2147483643", "-2147483640", "MS Sans Serif", "8",
    "0",           "0",
};

// The last line gets its CR LF too, so joined blocks can be put one after the other without
// running together.
std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The settings file of the starting values with line number (1 to 10) replaced.
std::string WithLine(int number, const std::string& text) {
    // Changes a copy, so the other cases still find the starting values. A number outside 1 to 10
    // would index past the lines.
    std::vector<std::string> lines = DefaultLines;
    lines[static_cast<std::size_t>(number - 1)] = text;
    return Join(lines);
}

// The ten lines of a file that sets everything and ticks both boxes.
const std::vector<std::string> FullLines = {
    "clRed", "$FF00", "Courier New", "12", "clInfoBk", "255", "  Sans  ", "-3", "1", "1",
};

// Cuts the full file short after a whole line, with its line end. The count must not exceed the
// ten lines there are.
std::string FirstLines(std::size_t count) {
    return Join({FullLines.begin(), FullLines.begin() + static_cast<std::ptrdiff_t>(count)});
}

using Change = std::function<void(Settings&)>;

// Serves both as a start, to show that a 0 unticks nothing, and as an expected result.
void Ticked(Settings& s) {
    s.minimizeOnStartup = s.saveOnExit = true;
}

// What FullLines sets in the first (list) or second (editor) half.
void FullList(Settings& s) {
    // "clRed" is 0x0000FF because red is the lowest byte, and "$FF00" is 0x00FF00, green.
    s.list = {0x0000FF, 0x00FF00, "Courier New", 12};
}
void FullEditor(Settings& s) {
    // "clInfoBk" keeps its system value and isn't resolved to a colour. The blanks around the face
    // and the negative size are kept as they stand.
    s.editor = {static_cast<TColor>(0x80000018u), 0x0000FF, "  Sans  ", -3};
}

// Returns the message, or an empty text when the read went through. The settings are passed by
// reference, so the caller can see what was changed before the failure.
std::string ReadError(std::string_view bytes, Settings& settings) {
    try {
        ReadSettings(bytes, settings);
    } catch (const PlatformError& error) {
        return error.what();
    }
    return {};
}

} // namespace

// Each case reads its bytes into prepared settings and compares both the message and the settings.
// Values take effect line by line, so a failure leaves the earlier lines applied. A flag line does
// something only if it is exactly "1"; other texts leave the box as it was.
TEST(SettingsRead, LinesAndTheirOutcomes) {
    // The face is cut to 31 characters, so nine of these 40 are dropped.
    const std::string face40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    const struct Case {
        const char* name;
        std::string bytes;
        // Left empty where the read begins from the default settings.
        Change start;    // the controls before the read
        // Applied to a copy of the started settings, so a case names only what the read changes.
        // Empty means that nothing changes.
        Change expected; // what the read leaves in them, from start
        // Empty where the read must succeed.
        std::string error;
    } cases[] = {
        {"starting values", Join(DefaultLines), {}, {}, {}},
        {"name", WithLine(1, "clRed"), {}, [](Settings& s) { s.list.color = 0xFF; }, {}},
        {"name in capitals",
         WithLine(2, "CLRED"),
         {},
         [](Settings& s) { s.list.fontColor = 0xFF; },
         {}},
        {"name mixed case",
         WithLine(5, "cLrEd"),
         {},
         [](Settings& s) { s.editor.color = 0xFF; },
         {}},
        {"system name",
         WithLine(6, "clBtnFace"),
         {},
         [](Settings& s) { s.editor.fontColor = static_cast<TColor>(0x8000000Fu); },
         {}},
        {"decimal with blanks",
         WithLine(1, "   255"),
         {},
         [](Settings& s) { s.list.color = 0xFF; },
         {}},
        {"prefix $", WithLine(1, "$FF"), {}, [](Settings& s) { s.list.color = 0xFF; }, {}},
        {"prefix x", WithLine(1, "xff"), {}, [](Settings& s) { s.list.color = 0xFF; }, {}},
        {"prefix X", WithLine(1, "XFF"), {}, [](Settings& s) { s.list.color = 0xFF; }, {}},
        {"prefix 0x", WithLine(1, "0xFF"), {}, [](Settings& s) { s.list.color = 0xFF; }, {}},
        {"prefix 0X", WithLine(1, "0X0000ff"), {}, [](Settings& s) { s.list.color = 0xFF; }, {}},
        {"hexadecimal system colour",
         WithLine(1, "$80000008"),
         {},
         [](Settings& s) { s.list.color = clWindowText; },
         {}},
        {"name with a blank",
         WithLine(1, "clRed "),
         {},
         {},
         "'clRed ' is not a valid integer value"},
        {"sign before a prefix",
         WithLine(5, "-$FF"),
         {},
         {},
         "'-$FF' is not a valid integer value"},
        {"empty colour", WithLine(2, ""), {}, {}, "'' is not a valid integer value"},
        {"size too large",
         WithLine(4, "2147483648"),
         {},
         {},
         "'2147483648' is not a valid integer value"},
        {"smallest size",
         WithLine(8, "-2147483648"),
         {},
         [](Settings& s) { s.editor.fontSize = INT32_MIN; },
         {}},
        {"size as a name", WithLine(4, "clRed"), {}, {}, "'clRed' is not a valid integer value"},
        {"face of 40 characters",
         WithLine(3, face40),
         {},
         [&](Settings& s) { s.list.fontName = face40.substr(0, 31); },
         {}},
        {"face cut between characters, not bytes",
         WithLine(7, std::string(30, 'a') + "\xc3\xa9\xc3\xa9"),
         {},
         [](Settings& s) { s.editor.fontName = std::string(30, 'a') + "\xc3\xa9"; },
         {}},
        {"face kept whole with blanks",
         WithLine(7, "  Courier  New "),
         {},
         [](Settings& s) { s.editor.fontName = "  Courier  New "; },
         {}},
        {"empty face", WithLine(3, ""), [](Settings& s) { s.list.fontName = "Before"; }, {}, {}},
        {"flag 1 ticks", WithLine(9, "1"), {}, [](Settings& s) { s.minimizeOnStartup = true; }, {}},
        {"flag 1 ticks the other",
         WithLine(10, "1"),
         {},
         [](Settings& s) { s.saveOnExit = true; },
         {}},
        {"flag 0 unticks nothing", Join(DefaultLines), Ticked, {}, {}},
        {"flag blank 1", WithLine(9, " 1"), {}, {}, {}},
        {"flag 1 blank", WithLine(10, "1 "), {}, {}, {}},
        {"flag 11", WithLine(10, "11"), {}, {}, {}},
        {"flag true", WithLine(9, "true"), Ticked, {}, {}},
        {"two blocks: the last look wins, ticks add up",
         WithLine(9, "1") + WithLine(1, "clAqua"),
         {},
         [](Settings& s) {
             // Ten more lines make a second block, read over the first. Its first line sets
             // clAqua, 0xFFFF00; its ninth is "0", which doesn't take back the tick from the first
             // block.
             s.list.color = 0xFFFF00;
             s.minimizeOnStartup = true;
         },
         {}},
        {"blank eleventh line",
         Join(FullLines) + "\r\n",
         {},
         [](Settings& s) {
             // The eleventh line opens a second block, where an empty line is no valid colour. The
             // ten lines before it have already taken effect.
             FullList(s);
             FullEditor(s);
             Ticked(s);
         },
         "'' is not a valid integer value"},
        {"LF alone ends no line",
         "clRed\n255\nArial\n8\n",
         {},
         {},
         "'clRed\u240a255\u240aArial\u240a8\u240a' is not a valid integer value"},
        {"a lone CR ends a line",
         "clRed\r255\rArial\r9\r",
         {},
         [](Settings& s) {
             // The four lines set the list. The file then ends in the middle of the block, so the
             // editor's colour is read as an empty text and refused.
             s.list = {0xFF, 0xFF, "Arial", 9};
         },
         "'' is not a valid integer value"},
        {"0 bytes", "", Ticked, {}, {}},
        {"Ctrl-Z ends the file",
         Join(FullLines) + "\x1a" + "garbage\r\n",
         {},
         [](Settings& s) {
             FullList(s);
             FullEditor(s);
             Ticked(s);
         },
         {}},
        {"stops after line 9",
         FirstLines(9),
         {},
         [](Settings& s) {
             // The missing tenth line acts like an empty flag: no tick and no error.
             FullList(s);
             FullEditor(s);
             s.minimizeOnStartup = true;
         },
         {}},
        {"stops after line 8",
         FirstLines(8),
         {},
         [](Settings& s) {
             // With both flag lines missing the read still succeeds, since the end of the file can
             // spoil only a line that needs a number.
             FullList(s);
             FullEditor(s);
         },
         {}},
        {"stops after line 8 without its end",
         FirstLines(8).substr(0, FirstLines(8).size() - 2),
         {},
         [](Settings& s) {
             // The last two bytes cut off are the CR LF after "-3". A last line without an end
             // still counts, so the size is set.
             FullList(s);
             FullEditor(s);
         },
         {}},
        {"stops after line 6",
         FirstLines(6),
         {},
         [](Settings& s) {
             // The missing seventh line reads as an empty face, which leaves the face alone. The
             // missing eighth is an empty size, and that is the error.
             FullList(s);
             s.editor.color = static_cast<TColor>(0x80000018u);
             s.editor.fontColor = 0xFF;
         },
         "'' is not a valid integer value"},
        {"a failure keeps the lines before it", WithLine(4, "big") + Join(FullLines),
         [](Settings& s) {
             // Values unlike the defaults, so that what the first three lines overwrite can be
             // told from what stays.
             s.list = {1, 2, "Before", 3};
         },
         [](Settings& s) {
             s.list = {clWindow, clWindowText, "MS Sans Serif", 3};
         },
         "'big' is not a valid integer value"},
        {"a failure keeps the lines before it in its block",
         Join(FullLines) + WithLine(6, "?"),
         {},
         [](Settings& s) {
             FullEditor(s);
             Ticked(s);
             s.editor.color = clWindow;
         },
         "'?' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        if (c.start)
            c.start(settings);
        // Copied after the start is applied and before the read, so it holds what must survive.
        Settings expected = settings;
        // An empty std::function throws when called, hence the test here and above.
        if (c.expected)
            c.expected(expected);
        EXPECT_EQ(ReadError(c.bytes, settings), c.error);
        // Compared after a failed read as well, which is how the partly applied files are checked.
        EXPECT_EQ(settings, expected);
    }
}

struct SettingsFile : testing::Test {
    // The process number and the test's name keep parallel runs out of each other's directory. The
    // name is available here because the fixture is built while its test is the current one.
    fs::path dir =
        fs::temp_directory_path() / ("jotwell-settings-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Needs dir, which is declared first and so initialised first. The slash at the end matters:
    // the file's name is put straight after it.
    std::string directory = dir.string() + "/";

    void SetUp() override {
        // Clears what a broken-off run with the same process number may have left, so each test
        // begins with an empty directory.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string read() const {
        // Binary mode and stream buffer iterators hand over each byte as it is, so CR LF and
        // blanks can be compared exactly.
        std::ifstream in(dir / "jotwell.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const std::string& bytes) const {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the test goes on. What the file held before is replaced.
        std::ofstream(dir / "jotwell.dat", std::ios::binary) << bytes;
    }
};

TEST_F(SettingsFile, TheStartingValuesGiveTheDocumentedTenLines) {
    SaveSettings(directory, Settings{});
    EXPECT_EQ(read(), "-2147483643\r\n-2147483640\r\nMS Sans Serif\r\n8\r\n"
                      "-2147483643\r\n-2147483640\r\nMS Sans Serif\r\n8\r\n0\r\n0\r\n");
}

TEST_F(SettingsFile, SaveThenLoadGivesTheSameValuesAndTicks) {
    // Covers the extremes: a system colour, the value of clNone, the smallest integer, a face with
    // blanks at both ends and a negative size. The two flags differ, so swapped lines would show.
    const Settings saved{
        {static_cast<TColor>(0x8000000Fu), 0x1FFFFFFF, "DejaVu Sans Mono", 72},
        {0x00C0FFEE, INT32_MIN, " spaced  face ", -5},
        true,
        false,
    };
    SaveSettings(directory, saved);
    // Colours are written as signed decimals, never as names: 0x8000000F becomes -2147483633 and
    // 0x00C0FFEE becomes 12648430.
    EXPECT_EQ(read(), "-2147483633\r\n536870911\r\nDejaVu Sans Mono\r\n72\r\n"
                      "12648430\r\n-2147483648\r\n spaced  face \r\n-5\r\n1\r\n0\r\n");
    Settings loaded;
    EXPECT_TRUE(LoadSettings(directory, loaded));
    EXPECT_EQ(loaded, saved);

    // Saving replaces the file: the box unticked now is unticked in the file.
    SaveSettings(directory, Settings{});
    // Has to be a fresh object: loading never unticks a box, so the settings loaded above would
    // keep their tick and hide what the file says.
    Settings again;
    EXPECT_TRUE(LoadSettings(directory, again));
    EXPECT_EQ(again, Settings{});
}

TEST_F(SettingsFile, NoFileChangesNothing) {
    Settings settings;
    // A value that isn't the default, so a load that reset the settings would be noticed.
    settings.list.color = 0x123456;
    const Settings before = settings;
    EXPECT_FALSE(LoadSettings(directory, settings));
    // A directory in the file's place is treated like a missing file: the load returns false and
    // doesn't throw.
    fs::create_directory(dir / "jotwell.dat");
    EXPECT_FALSE(LoadSettings(directory, settings));
    EXPECT_EQ(settings, before);
}

TEST_F(SettingsFile, AConversionFailureOnLoadKeepsTheEarlierLines) {
    // The first three lines are good and the fourth, the list's font size, is not a number.
    write("clRed\r\nclBlue\r\nArial\r\nten\r\n");
    Settings settings;
    try {
        LoadSettings(directory, settings);
        FAIL() << "no error";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "'ten' is not a valid integer value");
        // The detail gives the full path and the line, counted from 1; the message itself holds
        // only the refused text.
        EXPECT_EQ(error.detail(), "in " + directory + "jotwell.dat, line 4");
    }
    // Colour, font colour and face come from the file, while the size is still the default 8.
    EXPECT_EQ(settings.list, (Look{0xFF, 0xFF0000, "Arial", 8}));
}

// The quoted text ends after 60 characters with an ellipsis, counted in characters: an "é" of two
// bytes and 59 letters fill it, and the 61st is cut. Control characters are shown by their visible
// symbols, a tab as U+2409 and a delete as U+2421.
TEST_F(SettingsFile, ABadLineIsQuotedShortAndReadable) {
    struct Case {
        std::string bytes;
        std::string message;
        // Kept as text because it is only appended to the expected detail.
        std::string line;
    } cases[] = {
        {"clRed\r\n" + std::string(100, '7') + "x\r\n",
         "'" + std::string(60, '7') + "\u2026' is not a valid integer value", "2"},
        {std::string("\x89PNG\r\n\x1a\n", 8), "'\x89PNG' is not a valid integer value", "1"},
        {"clRed\r\nclBlue\r\nArial\r\n\t1\x7f\r\n", "'\u24091\u2421' is not a valid integer value",
         "4"},
        {"\xc3\xa9" + std::string(59, 'a') + "\xc3\xa9" + "\r\n",
         "'\xc3\xa9" + std::string(59, 'a') + "\u2026' is not a valid integer value", "1"},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        Settings settings;
        try {
            LoadSettings(directory, settings);
            // Unlike FAIL, this doesn't leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.message << ": no error";
        } catch (const ConvertError& error) {
            EXPECT_EQ(error.what(), c.message);
            EXPECT_EQ(error.detail(), "in " + directory + "jotwell.dat, line " + c.line);
        }
    }
}

namespace {

// Fails each write the way the system call does, with -1 and the reason in errno. The other
// operations keep the behaviour of FileOps, so a save gets as far as its first write.
struct FailingWrite : FileOps {
    ssize_t write(int, const void*, std::size_t) override {
        errno = ENOSPC;
        return -1;
    }
};

} // namespace

TEST_F(SettingsFile, AFailedSaveLeavesThePreviousFile) {
    write("old\r\n");
    FailingWrite ops;
    try {
        SaveSettings(directory, Settings{}, ops);
        FAIL() << "no error";
    } catch (const InOutError& error) {
        // ENOSPC, set by the failing write, must reach the caller as this message.
        EXPECT_STREQ(error.what(), "Disk full");
    }
    EXPECT_EQ(read(), "old\r\n");
    // Exactly one entry may remain in the directory, the old file, so the failed save has left no
    // half-written file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A path that leads through a regular file can't be opened. This covers a save that fails
    // before it writes, here with the real file operations.
    std::ofstream(dir / "plain") << "x";
    EXPECT_THROW(SaveSettings(dir.string() + "/plain/", Settings{}), InOutError);
}

// The history's limits: what each line gives, the defaults for what isn't a limit.
TEST(HistorySettings, LinesAndTheirOutcomes) {
    // 64-bit, as the limit is kept in bytes: 1 << 20 is 1048576, and the default of 64 megabytes
    // is 67108864.
    constexpr std::int64_t MB = 1 << 20;
    const struct {
        const char* bytes;
        // Days first, then bytes. Each limit falls back on its own, so a file that gives only the
        // days keeps 64 megabytes. Zero, negative numbers, numbers too large and numbers with text
        // after them count as no limit given.
        HistoryLimits expected;
    } cases[] = {
        {"", {90, 64 * MB}},
        {"history-days = 30\nhistory-megabytes=8\n", {30, 8 * MB}},
        {"  history-days\t=\t365  \r\n", {365, 64 * MB}},
        {"history-days = 0\nhistory-megabytes = -1\n", {90, 64 * MB}},
        {"history-days = 12 days\nhistory-megabytes = 1e3\n", {90, 64 * MB}},
        {"history-days = 99999999999999999999\n", {90, 64 * MB}},
        {"# history-days = 5\nhistory-days: 5\nsomething = 7\n", {90, 64 * MB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ReadHistoryLimits(c.bytes), c.expected);
    }
    EXPECT_EQ(HistorySettingsFile("/x/config", "/home/u"), "/x/config/jotwell/jotwell.conf");
    // A configuration directory counts only if its path is absolute; otherwise .config in the home
    // directory is used.
    EXPECT_EQ(HistorySettingsFile("relative", "/home/u"), "/home/u/.config/jotwell/jotwell.conf");
    // With neither directory known the result is an empty path.
    EXPECT_EQ(HistorySettingsFile(nullptr, nullptr), "");
}
