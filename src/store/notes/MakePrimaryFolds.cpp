// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: writes the table of PrimaryFold, read from ICU's root collator, so that the
// program folds text without asking ICU for every character it reads.
//
//   MakePrimaryFolds OUTPUT
//
// Each character becomes the characters whose primary weights it has, each weight spelt by the
// lowest code point that has that weight alone: "é" and "E" have the weight of "E", "ß" those of
// "SS", "ﬁ" those of "FI"; a character of no primary weight (a combining accent) becomes nothing.
// ASCII folds a to z to their capitals and keeps every other byte, so that a line of ASCII is
// searched as it is. Only characters that fold to other characters are listed.
#include <unicode/coleitr.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/uclean.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Primaries = std::vector<std::uint32_t>;

// The primary weights of c, a weight split over two collation elements joined again.
Primaries PrimariesOf(const icu::RuleBasedCollator& collator, UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::CollationElementIterator> elements(
        collator.createCollationElementIterator(icu::UnicodeString(c)));
    Primaries primaries;
    for (;;) {
        const std::int32_t element = elements->next(status);
        if (U_FAILURE(status) || element == icu::CollationElementIterator::NULLORDER)
            break;
        const std::uint32_t primary = icu::CollationElementIterator::primaryOrder(element);
        if (primary == 0)
            continue;
        const bool continuation = (element & 0xC0) == 0xC0;
        if (continuation && !primaries.empty())
            primaries.back() = primaries.back() << 16 | primary;
        else
            primaries.push_back(primary);
    }
    return primaries;
}

std::string Utf8(UChar32 c) {
    std::string out;
    icu::UnicodeString(c).toUTF8String(out);
    return out;
}

// The bytes as a list of numbers: a string literal this long is more than compilers must take.
std::string ByteList(const std::string& bytes) {
    std::string out;
    for (const char byte : bytes)
        out += std::to_string(static_cast<int>(static_cast<signed char>(byte))) + ",";
    return out;
}

int Write(const char* path) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> root(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    const auto* collator = dynamic_cast<const icu::RuleBasedCollator*>(root.get());
    if (U_FAILURE(status) || !collator) {
        std::fprintf(stderr, "MakePrimaryFolds: no root collator: %s\n", u_errorName(status));
        return 1;
    }

    std::map<UChar32, Primaries> primaries;
    std::map<std::uint32_t, UChar32> spelling; // each weight's lowest code point of it alone
    for (UChar32 c = 0x80; c <= 0x10FFFF; ++c) {
        if (!u_isdefined(c) || U_IS_SURROGATE(c))
            continue;
        primaries[c] = PrimariesOf(*collator, c);
    }
    for (UChar32 c = 0; c < 0x80; ++c) {
        const Primaries own = PrimariesOf(*collator, c);
        if (own.size() == 1)
            spelling.emplace(own[0], c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    for (const auto& [c, own] : primaries)
        if (own.size() == 1)
            spelling.emplace(own[0], c);

    std::string pool;
    std::map<std::string, std::uint32_t> pooled;
    auto place = [&](const std::string& folded) {
        const auto [at, added] = pooled.emplace(folded, static_cast<std::uint32_t>(pool.size()));
        if (added)
            pool += folded;
        return at->second << 8 | static_cast<std::uint32_t>(folded.size());
    };
    auto fold = [&](UChar32 c) {
        if (c < 0x80)
            return Utf8(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        const auto own = primaries.find(c);
        if (own == primaries.end())
            return Utf8(c);
        std::string folded;
        for (const std::uint32_t primary : own->second) {
            const auto spelt = spelling.find(primary);
            if (spelt == spelling.end())
                return Utf8(c); // a weight nothing else has: the character stays itself
            folded += Utf8(spelt->second);
        }
        return folded;
    };

    std::ofstream out(path, std::ios::binary);
    out << "// Made by MakePrimaryFolds from ICU's root collator at build time.\n"
           "// Each character that folds to others: its code point, and where its fold lies in\n"
           "// FoldPool (offset << 8 | length); then the fold of each Windows-1252 byte.\n";
    out << "inline constexpr FoldEntry FoldEntries[] = {\n";
    for (const auto& [c, own] : primaries) {
        const std::string folded = fold(c);
        if (folded != Utf8(c))
            out << "    {" << c << "u, " << place(folded) << "u},\n";
    }
    out << "};\n";

    UConverter* windows1252 = ucnv_open("windows-1252", &status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "MakePrimaryFolds: no Windows-1252: %s\n", u_errorName(status));
        return 1;
    }
    out << "inline constexpr std::uint32_t Windows1252Folds[256] = {\n";
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        const char* at = &in;
        status = U_ZERO_ERROR;
        const UChar32 c = ucnv_getNextUChar(windows1252, &at, &in + 1, &status);
        out << "    " << place(fold(U_SUCCESS(status) ? c : byte)) << "u,\n";
    }
    out << "};\n";
    ucnv_close(windows1252);

    out << "inline constexpr char FoldPool[] = {\n";
    for (std::size_t at = 0; at < pool.size(); at += 24)
        out << "    " << ByteList(pool.substr(at, 24)) << "\n";
    out << "};\n";
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const int status = Write(argv[1]);
    u_cleanup(); // ICU's caches go, so that a leak check finds nothing
    return status;
}
