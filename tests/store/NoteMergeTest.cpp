// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteMerge.h"
#include "HeldBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Copies the merged views into owning strings, so that a result compares by content with the
// expected lines. Where each view points is lost here, so the pointer checks below read
// merged.lines itself.
Lines Texts(const PageVector<std::string_view>& lines) {
    return {lines.begin(), lines.end()};
}

std::string Show(const Lines& lines) {
    // The opening bracket makes the size 1, so a size above 1 means that text is already there and
    // a comma is due: lines a and b give "[a, b]".
    std::string shown = "[";
    for (const std::string& line : lines)
        shown += (shown.size() > 1 ? ", " : "") + line;
    return shown + "]";
}

// Notes a and b in two versions each, and two notes titled n: one line each.
const std::string A = "a~01/01/2001 - 00:00:00~one~";
const std::string A2 = "a~02/01/2001 - 00:00:00~one, changed here~";
// Shares its title with A and A2 but has a text and time of its own, so it stands for the other
// side's change of the same note.
const std::string A3 = "a~03/01/2001 - 00:00:00~one, changed there~";
const std::string B = "b~01/01/2001 - 00:00:00~two~";
const std::string C = "c~01/01/2001 - 00:00:00~three~";
const std::string N = "n~04/01/2001 - 00:00:00~new here~";
const std::string T = "t~04/01/2001 - 00:00:00~new there~";
// The title of N with another time and text: as whole lines the two differ, so a merge keeps both
// and counts one title kept twice.
const std::string N2 = "n~05/01/2001 - 00:00:00~new there, same title~";

} // namespace

// The result is ordered: their lines first, less those we removed, then our additions. So a note
// we changed leaves its place and comes back at the end: {A, B} with A changed to A2 gives {B,
// A2}, counted as one removed and one added.
TEST(NoteMerge, EachSidesChangesAreKept) {
    struct Case {
        const char* what;
        Lines base, ours, theirs, merged;
        // Counted against their list, not the base: what they added or deleted counts 0, and so
        // does a change that both sides made alike. Where A became A2 here and A3 there, A is
        // already gone from their list, so removed is 0, while A2 is added and title a is kept
        // twice.
        std::size_t added, removed, keptBoth;
    } cases[] = {
        {"nothing changed", {A, B}, {A, B}, {A, B}, {A, B}, 0, 0, 0},
        {"all empty", {}, {}, {}, {}, 0, 0, 0},
        {"we added", {A}, {A, N}, {A}, {A, N}, 1, 0, 0},
        {"they added", {A}, {A}, {A, T}, {A, T}, 0, 0, 0},
        {"both added, each their own", {A}, {N, A}, {A, T}, {A, T, N}, 1, 0, 0},
        {"we deleted", {A, B}, {B}, {A, B}, {B}, 0, 1, 0},
        {"they deleted", {A, B}, {A, B}, {B}, {B}, 0, 0, 0},
        {"we changed", {A, B}, {A2, B}, {A, B}, {B, A2}, 1, 1, 0},
        {"they changed", {A, B}, {A, B}, {A3, B}, {A3, B}, 0, 0, 0},
        {"both changed alike", {A, B}, {A2, B}, {A2, B}, {A2, B}, 0, 0, 0},
        {"both changed otherwise: both kept", {A, B}, {A2, B}, {A3, B}, {A3, B, A2}, 1, 0, 1},
        {"both added one line once", {A}, {A, N}, {N, A}, {N, A}, 0, 0, 0},
        {"both deleted", {A, B, C}, {B, C}, {C, B}, {C, B}, 0, 0, 0},
        {"we deleted what they changed", {A, B}, {B}, {A3, B}, {A3, B}, 0, 0, 0},
        {"they deleted what we changed", {A, B}, {A2, B}, {B}, {B, A2}, 1, 0, 0},
        {"a title both gave a new note", {}, {N}, {N2}, {N2, N}, 1, 0, 1},
        {"we dropped one of two alike", {A, A, B}, {A, B}, {A, A, B, T}, {A, B, T}, 0, 1, 0},
        {"we made a second alike", {A}, {A, A}, {A, T}, {A, T, A}, 1, 0, 0},
        {"both made seconds alike", {A}, {A, A}, {A, A}, {A, A}, 0, 0, 0},
        {"we made a second, they deleted it", {A, B}, {A, B, A}, {B}, {B, A}, 1, 0, 0},
        {"our order is theirs", {A, B, C}, {C, N, B, A}, {B, A, C, T}, {B, A, C, T, N}, 1, 0, 0},
        {"they emptied the file", {A, B}, {A, B, N}, {}, {N}, 1, 0, 0},
        {"we emptied the notes", {A, B}, {}, {A, B, T}, {T}, 0, 2, 0},
    };
    for (const Case& c : cases) {
        // The merged lines are views into the lists passed in. The case holds those lists, so they
        // outlive the result that is read below.
        const MergedNotes merged = MergeNotes(c.base, c.ours, c.theirs);
        EXPECT_EQ(Texts(merged.lines), c.merged) << c.what << ": " << Show(Texts(merged.lines));
        EXPECT_EQ(merged.report.added, c.added) << c.what;
        EXPECT_EQ(merged.report.removed, c.removed) << c.what;
        EXPECT_EQ(merged.report.keptBoth, c.keptBoth) << c.what;
    }
}

// Here the open notes come first and the copy only adds to them. Lines are matched by number, not
// mere presence: A open and A twice in the copy adds one A. A3 beside an open A is added as well,
// and counts as kept twice because the title is the same.
TEST(NoteMerge, CopyAddsWhatTheOpenNotesLack) {
    struct Case {
        const char* what;
        Lines open, copy, merged;
        std::size_t added, keptBoth;
    } cases[] = {
        {"the same notes", {A, B}, {B, A}, {A, B}, 0, 0},
        {"an empty copy", {A}, {}, {A}, 0, 0},
        {"nothing open", {}, {A, B}, {A, B}, 2, 0},
        {"a note more", {A, B}, {A, T, B}, {A, B, T}, 1, 0},
        {"a note less stays", {A, B}, {B}, {A, B}, 0, 0},
        {"other text, same title: both", {A, B}, {A3, B, C}, {A, B, A3, C}, 2, 1},
        {"one line twice", {A}, {A, A}, {A, A}, 1, 0},
    };
    for (const Case& c : cases) {
        const MergedNotes merged = MergeCopy(c.open, c.copy);
        EXPECT_EQ(Texts(merged.lines), c.merged) << c.what << ": " << Show(Texts(merged.lines));
        EXPECT_EQ(merged.report.added, c.added) << c.what;
        // A note the copy lacks is no deletion, since there is no base to tell a deleted note from
        // one added after the copy was made.
        EXPECT_EQ(merged.report.removed, 0u) << c.what;
        EXPECT_EQ(merged.report.keptBoth, c.keptBoth) << c.what;
    }
}

// The notes as the program holds them: held lines of a file's block.
TEST(NoteMerge, MergesTheRecordListsInPlace) {
    // The blocks are declared before the lists and the result, so they are destroyed last, and the
    // pointers into them compared below stay valid.
    const HeldBlock base({A, B, C});
    const HeldBlock ours({A2, B, C, N});
    const HeldBlock theirs({A, C, T});
    RecordList baseList, ourList, theirList;
    baseList.assign(base.lines, base.bytes);
    ourList.assign(ours.lines, ours.bytes);
    theirList.assign(theirs.lines, theirs.bytes);

    // They deleted B and added T; we changed A to A2 and added N. Their list without A leaves C
    // and T, and our A2 and N follow.
    const MergedNotes merged = MergeNotes(baseList, ourList, theirList);
    EXPECT_EQ(Texts(merged.lines), (Lines{C, T, A2, N})) << Show(Texts(merged.lines));
    // Compares addresses, not text: the first merged line is C as it lies in their block, at index
    // 1 of {A, C, T}. A merge that copied its lines would fail here even with the right text.
    EXPECT_EQ(merged.lines[0].data(), theirs.lines[1]);
    EXPECT_EQ(merged.lines[3].data(), ours.lines[3]);
}

namespace {

using Counts = std::map<std::string, int>;

// Only lines that occur get an entry, so no count is 0. Model must keep to the same rule for its
// map to compare equal to one made here.
Counts Count(const Lines& lines) {
    Counts counts;
    for (const std::string& line : lines)
        ++counts[line];
    return counts;
}

int Of(const Counts& counts, const std::string& line) {
    // The map is const, so operator[] can't be used; a line without an entry counts as 0.
    const auto found = counts.find(line);
    return found == counts.end() ? 0 : found->second;
}

// The merge in multisets: the base, less the union of what each side removed, plus the union of
// what each side added.
Counts Model(const Lines& base, const Lines& ours, const Lines& theirs) {
    const Counts b = Count(base), o = Count(ours), t = Count(theirs);
    // Used as the set of distinct lines in the three lists; the zeros stored with them are never
    // read.
    Counts lines;
    for (const Counts* side : {&b, &o, &t})
        for (const auto& [line, count] : *side)
            lines[line] = 0;
    Counts merged;
    for (const auto& [line, unused] : lines) {
        // The larger of the two losses, not their sum, so a copy that both sides deleted is taken
        // away once. With 3 in the base, 2 in ours and 1 in theirs, 2 are removed and 1 is left.
        const int removed = std::max({0, Of(b, line) - Of(o, line), Of(b, line) - Of(t, line)});
        // The larger gain, likewise. A side may gain while the other loses: with 1 in the base, 2
        // in ours and 0 in theirs, 1 is removed and 1 added, which leaves 1.
        const int added = std::max({0, Of(o, line) - Of(b, line), Of(t, line) - Of(b, line)});
        // Lines that end at 0 are left out, as Count leaves them out.
        if (const int count = Of(b, line) - removed + added; count > 0)
            merged[line] = count;
    }
    return merged;
}

// Few titles and texts, so that lines repeat and notes of one title meet often.
struct Variety {
    // Both numbers are divisors in RandomLine, so neither may be 0.
    unsigned titles;
    unsigned texts;
};

// The time stamp is the same throughout, so two lines are equal as soon as title and text are: 5
// titles and 6 texts give just 30 different lines.
std::string RandomLine(std::mt19937& random, Variety variety) {
    return "t" + std::to_string(random() % variety.titles) + "~01/01/2001 - 00:00:00~body " +
           std::to_string(random() % variety.texts) + "~";
}

// Deletes, changes, adds, repeats and moves lines at random.
void Edit(Lines& lines, std::mt19937& random, int edits, Variety variety) {
    for (; edits > 0; --edits) {
        // An empty list has no position to draw, and a remainder by its size would divide by zero.
        const std::size_t at = lines.empty() ? 0 : random() % lines.size();
        // With no line to delete, change, repeat or move, an empty list can only get an insertion.
        switch (lines.empty() ? 2 : random() % 5) {
        case 0:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 1: { // a new text under the same title
            const std::string other = RandomLine(random, variety);
            // Keeps everything before the first ~ and takes the rest, that ~ included, from the
            // other line. The text drawn may be the old one, in which case the line stays as it
            // was.
            lines[at] = lines[at].substr(0, lines[at].find('~')) + other.substr(other.find('~'));
            break;
        }
        case 2:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                         RandomLine(random, variety));
            break;
        case 3:
            lines.push_back(lines[at]);
            break;
        default:
            // Moves the first lines, as many as the position drawn, to the end. The multiset stays
            // the same, so this edit tests that a mere change of order is not taken for a change
            // of notes.
            std::rotate(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(at),
                        lines.end());
        }
    }
}

// Whether lines holds part as a subsequence, content for content.
bool HoldsInOrder(const Lines& lines, const Lines& part) {
    auto next = lines.begin();
    for (const std::string& line : part) {
        // Taking the earliest match leaves the most lines for the rest of part, so one pass
        // without going back is enough.
        next = std::find(next, lines.end(), line);
        if (next == lines.end())
            return false;
        // Steps past the line found, so that it serves once: {A, A} is not held in {A}.
        ++next;
    }
    return true;
}

std::set<const char*> Starts(const Lines& lines) {
    // A set of pointers compares addresses, so equal lines at different places stay apart. The
    // addresses hold only while the list is left unchanged.
    std::set<const char*> starts;
    for (const std::string& line : lines)
        starts.insert(line.data());
    return starts;
}

} // namespace

TEST(NoteMerge, RandomEditsMergeAsMultisetsOfLines) {
    // A fixed seed repeats the same draws on each run, so a failing trial can be run again.
    std::mt19937 random(1984);
    for (int trial = 0; trial < 5000; ++trial) {
        // Now and then a long list, in which edits are far apart and lines repeat less.
        const bool large = trial % 500 == 0;
        const Variety variety = large ? Variety{400, 6} : Variety{5, 6};
        // A small trial makes 0 to 5 edits a side, a large one 200. Each call draws anew, so the
        // two sides may differ in number.
        const auto edits = [&] { return static_cast<int>(large ? 200 : random() % 6); };
        Lines base;
        for (int n = static_cast<int>(large ? 3000 : random() % 12); n > 0; --n)
            base.push_back(RandomLine(random, variety));
        Lines ours = base;
        Edit(ours, random, edits(), variety);
        // In about one trial of four their list starts from ours as already edited, so the same
        // additions and deletions occur on both sides.
        Lines theirs = random() % 4 ? base : ours; // sometimes both made the same edits first
        Edit(theirs, random, edits(), variety);

        const MergedNotes merged = MergeNotes(base, ours, theirs);
        const Lines got = Texts(merged.lines);
        const std::string trialText = "trial " + std::to_string(trial) + ": base " + Show(base) +
                                      "\nours " + Show(ours) + "\ntheirs " + Show(theirs) +
                                      "\nmerged " + Show(got);
        const Counts b = Count(base), o = Count(ours), t = Count(theirs), m = Count(got);
        // Checks how often each line occurs, whatever the order; the order is checked further
        // down.
        ASSERT_EQ(m, Model(base, ours, theirs)) << trialText;
        for (const Counts* side : {&o, &t}) {
            for (const auto& [line, unused] : *side) {
                const int count = Of(m, line);
                // What one side added stays; what both removed stays removed.
                const bool onlyOursAdded = Of(o, line) > Of(b, line) && Of(t, line) == Of(b, line);
                const bool onlyTheirsAdded =
                    Of(t, line) > Of(b, line) && Of(o, line) == Of(b, line);
                const bool bothRemoved = Of(o, line) < Of(b, line) && Of(t, line) < Of(b, line);
                EXPECT_FALSE(onlyOursAdded && count < Of(o, line)) << line << ", " << trialText;
                EXPECT_FALSE(onlyTheirsAdded && count < Of(t, line)) << line << ", " << trialText;
                // With 3 in the base, 2 in ours and 1 in theirs, at most 1 may be left.
                EXPECT_FALSE(bothRemoved && count > std::min(Of(o, line), Of(t, line)))
                    << line << ", " << trialText;
            }
        }
        // Theirs first, less what we removed, then our additions in our order.
        const std::size_t kept = theirs.size() - merged.report.removed;
        // Must hold before the list is split at kept: were it shorter than that, the iterators
        // below would run past its end.
        ASSERT_EQ(got.size(), kept + merged.report.added) << trialText;
        const Lines fromTheirs(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(kept));
        const Lines fromOurs(got.begin() + static_cast<std::ptrdiff_t>(kept), got.end());
        ASSERT_TRUE(HoldsInOrder(theirs, fromTheirs)) << trialText;
        ASSERT_TRUE(HoldsInOrder(ours, fromOurs)) << trialText;
        const std::set<const char*> theirStarts = Starts(theirs), ourStarts = Starts(ours);
        // Each view must start at a string of the side it came from, not at an equal line of the
        // base or at a copy.
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_TRUE((i < kept ? theirStarts : ourStarts).contains(merged.lines[i].data()))
                << trialText;
    }
}
