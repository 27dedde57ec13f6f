// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs that the kill tests of fuzz/ kill share: a base folder FOLDER with its
// database FOLDER/default.jw and its journals and histories in FOLDER/journal, a session on it
// that recovers what a killed run left, and telling on standard output what was done.
#include "Database.h"
#include "FakeViews.h"
#include "NotesSession.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline std::string Hex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += Digits[static_cast<unsigned char>(c) >> 4];
        hex += Digits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

inline std::string Unhex(std::string_view hex) {
    const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(nibble(hex[i]) << 4 | nibble(hex[i + 1]));
    return bytes;
}

// A word that an empty field would leave out of a line of words.
inline std::string Field(std::string_view bytes) {
    return "x" + Hex(bytes);
}
inline std::string Unfield(const std::string& field) {
    return Unhex(std::string_view(field).substr(1));
}

// One line to standard output in one write, so that a kill leaves it whole or torn at its end.
inline void Tell(const std::string& line) {
    const std::string whole = line + "\n";
    if (::write(STDOUT_FILENO, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()))
        std::_Exit(2);
}

[[noreturn]] inline void Fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    std::exit(1);
}

// What the log at path told, cut after its last whole line: a line torn by the kill is gone
// for the next runs too.
inline std::string WholeLog(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    const std::size_t whole = bytes.rfind('\n') + 1;
    if (whole < bytes.size() && ::truncate(path.c_str(), static_cast<off_t>(whole)) != 0)
        Fail("the log can't be cut");
    bytes.resize(whole);
    return bytes;
}

inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), {}};
}

inline std::string JournalsOf(const std::string& folder) {
    return folder + "journal";
}

inline std::string DatabaseOf(const std::string& folder) {
    return folder + "default.jw";
}

inline Lines DatabaseLines(const std::string& database) {
    std::string bytes;
    ReadFileBytes(database, bytes);
    const std::vector<std::string_view> lines = SplitTextLines(bytes);
    return {lines.begin(), lines.end()};
}

// Answers the question about the work of a program that ended with Recover, and the save dialog
// with the database when saveAs names it. Nothing else may be asked or told: a failure of the
// journal, the history, the load or a save ends the program.
class RecoveringPrompts : public SessionPrompts {
public:
    explicit RecoveringPrompts(std::string saveAs = {}) : saveAs_(std::move(saveAs)) {}

    int ask(const SessionQuestion& question) override {
        if (asked_ || English(question.text) != "Jotwell was closed without saving changes to "
                                                "default.jw. Recover them?")
            Fail("asked: " + English(question.text));
        asked_ = true;
        const auto recover =
            std::find_if(question.buttons.begin(), question.buttons.end(),
                         [](const Message& button) { return English(button) == "Recover"; });
        if (recover == question.buttons.end())
            Fail("no Recover button");
        return static_cast<int>(recover - question.buttons.begin());
    }
    std::optional<std::string> chooseFile(FileChoice which, const std::string&) override {
        if (which != FileChoice::Save || saveAs_.empty())
            Fail("a file dialog was asked for");
        return saveAs_;
    }
    void showFailure(std::exception_ptr failure) override {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            Fail(std::string("failed: ") + error.what());
        }
    }
    std::unique_ptr<BusyWork> busy(const Message&, long long) override {
        return std::make_unique<BusyWork>();
    }
    void status(const Message& message) override { Fail("told: " + English(message)); }
    void follow(const std::string&) override {}

    bool asked() const { return asked_; }

private:
    std::string saveAs_;
    bool asked_ = false;
};

// The edit page: the note being written that recovery puts back on it.
struct DraftEditor : NoteEditor {
    std::optional<JournalDraft> draft;
    bool writing() const override { return draft.has_value(); }
    bool saveNote() override { Fail("the session saved the note being written"); }
    void discardNote() override { draft.reset(); }
    void restoreDraft(const JournalDraft& restored) override { draft = restored; }
};

// A session started on folder, the work that the journal in journals held recovered.
struct Started {
    FakeViews views;
    NoteStore store{views, MakeCollator("")};
    RecoveringPrompts prompts;
    DraftEditor editor;
    NotesSession session;

    Started(const std::string& folder, const std::string& journals)
        : session(store, prompts, editor, SystemFileOps(), journals) {
        session.start(folder);
    }
};

// The program's modes: "FOLDER prepare", "FOLDER run SEED" and "FOLDER check [WORD]", where check
// is given WORD or "". FOLDER is passed on ending in a slash.
struct LoopModes {
    std::function<void(const std::string& folder)> prepare;
    std::function<void(const std::string& folder, unsigned seed)> run;
    std::function<int(const std::string& folder, const std::string& word)> check;
};

inline int LoopMain(int argc, char** argv, const LoopModes& modes) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER prepare|run SEED|check [WORD]\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.ends_with('/'))
        folder += '/';
    const std::string mode = argv[2];
    if (mode == "prepare") {
        modes.prepare(folder);
        return 0;
    }
    if (mode == "run" && argc == 4) {
        modes.run(folder, static_cast<unsigned>(std::stoul(argv[3])));
        return 0;
    }
    if (mode == "check")
        return modes.check(folder, argc == 4 ? argv[3] : "");
    Fail("unknown mode " + mode);
}
