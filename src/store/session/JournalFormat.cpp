// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalFormat.h"

#include "Crc32.h"

#include <charconv>
#include <cstdio>
#include <iterator>

namespace {

// One row ties a kind to its word in the file and to the number of fields it needs. The reader
// stores fields by index into the four slots of Entry, so fields plus optional must not exceed
// four: draft-modify, with 3 and 1, fills them.
struct KindName {
    EntryKind kind;
    std::string_view name;
    std::size_t fields;
    // A last field that journals of earlier versions leave out.
    std::size_t optional = 0;
};
// The rows stand in the order of EntryKind, since NameOf() indexes by it. The words are what the
// files hold: change one and entries already on disk under the old word no longer read.
constexpr KindName Kinds[] = {
    {EntryKind::Start, "start", 2},
    {EntryKind::Add, "add", 1},
    {EntryKind::Modify, "modify", 2},
    {EntryKind::Delete, "delete", 1},
    {EntryKind::Clear, "clear", 0},
    {EntryKind::DraftNew, "draft-new", 2, 1},
    {EntryKind::DraftModify, "draft-modify", 3, 1},
    {EntryKind::DraftEnd, "draft-end", 0},
    {EntryKind::Change, "change", 4},
};

constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < std::size(Kinds); ++i) {
        if (static_cast<std::size_t>(Kinds[i].kind) != i)
            return false;
    }
    return true;
}
static_assert(InKindOrder(), "Kinds is looked up by kind");

const KindName& NameOf(EntryKind kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

// An entry's first line is short; anything longer is not one.
constexpr std::size_t LongestHead = 64;
// Lengths up to this many digits can't overflow.
constexpr std::size_t MostDigits = 18;

// A decimal number that is the whole of text.
std::optional<std::size_t> Number(std::string_view text) {
    std::size_t value = 0;
    if (text.empty() || text.size() > MostDigits)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes a number off the front of text and leaves what follows it, unlike Number(), which wants
// the whole text. On no digits or an overflow it returns false and text stays as it was.
template <class Integer> bool TakeNumber(std::string_view& text, Integer& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// Takes a space, or the end of text when last.
bool TakeSpace(std::string_view& text, bool last) {
    if (last)
        return text.empty();
    if (text.empty() || text.front() != ' ')
        return false;
    text.remove_prefix(1);
    return true;
}

// Zeros pad the value to eight digits, so 0x2a gives "0000002a": AppendEntry() overwrites exactly
// eight characters with it, and the reader compares it as text, so upper-case digits don't match.
std::string Hex8(std::uint32_t value) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    return digits;
}

// Each field costs its length's digits, a space, its bytes and a LF: "abc" is stored as "3 abc"
// and a LF, 6 bytes, and an empty field takes 3.
std::size_t FieldsSize(std::initializer_list<std::string_view> fields) {
    std::size_t size = 0;
    for (const std::string_view field : fields)
        size += std::to_string(field.size()).size() + 1 + field.size() + 1;
    return size;
}

} // namespace

std::size_t EntrySize(EntryKind kind, std::initializer_list<std::string_view> fields) {
    const std::size_t size = FieldsSize(fields);
    // The 10 is the space before the CRC, its eight digits and the LF. Adding "abc" takes 3 + 1 +
    // 1 + 10 + 6 = 21 bytes. This must stay in step with what AppendEntry() writes.
    return NameOf(kind).name.size() + 1 + std::to_string(size).size() + 10 + size;
}

// The fields must not be views into out, which may move its bytes as it grows.
void AppendEntry(std::string& out, EntryKind kind, std::initializer_list<std::string_view> fields) {
    const std::size_t size = FieldsSize(fields);
    const std::string head = std::string(NameOf(kind).name) + " " + std::to_string(size);
    out.append(head).append(" 00000000\n");
    // Eight zeros hold the place of the CRC until the fields are in out, so that it is computed
    // over them there without a second copy. Nine back from the end is the first zero, before the
    // LF.
    const std::size_t crcAt = out.size() - 9;
    const std::size_t fieldsAt = out.size();
    for (const std::string_view field : fields)
        out.append(std::to_string(field.size())).append(" ").append(field).append("\n");
    // The CRC of the head seeds that of the fields, so a damaged kind or size fails the check too.
    // next() has to chain them in the same order.
    out.replace(crcAt, 8, Hex8(Crc32(std::string_view(out).substr(fieldsAt), Crc32(head))));
}

EntryReader::EntryReader(std::string_view bytes, std::string_view firstLine) : bytes_(bytes) {
    if (bytes.substr(0, firstLine.size()) == firstLine)
        intact_ = firstLine.size();
    else
        ended_ = true;
}

std::optional<Entry> EntryReader::nextWhole() {
    // A reader that had already ended, by a wrong first line or a failed next(), stays ended; only
    // damage met during this call is passed over.
    const bool started = !ended_;
    for (;;) {
        if (std::optional<Entry> entry = next(); entry || !started)
            return entry;
        const std::size_t lineEnd = bytes_.find('\n', intact_);
        if (lineEnd == std::string_view::npos)
            return std::nullopt;
        // Tries again just after the next LF. Each round moves forward, so the loop ends, but from
        // here on intact() also counts the bytes passed over.
        intact_ = lineEnd + 1;
        ended_ = false;
    }
}

std::optional<Entry> EntryReader::next() {
    if (ended_)
        return std::nullopt;
    ended_ = true; // until this entry proves whole
    const std::string_view rest = bytes_.substr(intact_);
    const std::size_t headEnd = rest.substr(0, LongestHead).find('\n');
    if (headEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view headLine = rest.substr(0, headEnd);
    const std::size_t crcSpace = headLine.rfind(' ');
    if (crcSpace == std::string_view::npos)
        return std::nullopt;
    const std::string_view head = headLine.substr(0, crcSpace);
    const std::string_view crcText = headLine.substr(crcSpace + 1);
    const std::size_t sizeSpace = head.find(' ');
    if (sizeSpace == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = head.substr(0, sizeSpace);
    const std::optional<std::size_t> size = Number(head.substr(sizeSpace + 1));
    const KindName* kind = nullptr;
    for (const KindName& candidate : Kinds) {
        if (candidate.name == name)
            kind = &candidate;
    }
    // The size is checked against the bytes that are left before it is used, so an entry cut short
    // by a crash ends the reading here.
    if (!kind || !size || crcText.size() != 8 || *size > rest.size() - headEnd - 1)
        return std::nullopt;
    std::string_view fields = rest.substr(headEnd + 1, *size);
    if (Hex8(Crc32(fields, Crc32(head))) != crcText)
        return std::nullopt;

    Entry entry{kind->kind, {}};
    for (std::size_t i = 0; i < kind->fields + kind->optional; ++i) {
        // An optional last field that is absent leaves its slot an empty view, and the entry still
        // counts as whole.
        if (i >= kind->fields && fields.empty())
            break;
        const std::size_t space = fields.substr(0, MostDigits + 1).find(' ');
        if (space == std::string_view::npos)
            return std::nullopt;
        const std::optional<std::size_t> length = Number(fields.substr(0, space));
        // At least one byte must remain after the field for its LF. In "3 abc" and a LF, 4 bytes
        // follow the space, and 3 is less than 4.
        if (!length || *length >= fields.size() - space - 1 || fields[space + 1 + *length] != '\n')
            return std::nullopt;
        entry.fields[i] = fields.substr(space + 1, *length);
        fields.remove_prefix(space + 1 + *length + 1);
    }
    // Bytes left over mean more fields than the kind has.
    if (!fields.empty())
        return std::nullopt;
    // Moves on only once the whole entry has passed, so after a failure intact() still marks the
    // end of the last good one.
    intact_ += headEnd + 1 + *size;
    ended_ = false;
    return entry;
}

std::string StampField(const std::optional<FileStamp>& stamp) {
    if (!stamp)
        return {};
    return std::to_string(stamp->device) + " " + std::to_string(stamp->inode) + " " +
           std::to_string(stamp->size) + " " + std::to_string(stamp->modifiedNs) + " " +
           std::to_string(stamp->changedNs);
}

bool ReadStampField(std::string_view text, std::optional<FileStamp>& stamp) {
    if (text.empty()) {
        stamp.reset();
        return true;
    }
    // Read into a local first, so that a malformed field leaves the caller's stamp untouched.
    FileStamp read;
    if (!TakeNumber(text, read.device) || !TakeSpace(text, false) ||
        !TakeNumber(text, read.inode) || !TakeSpace(text, false) || !TakeNumber(text, read.size) ||
        !TakeSpace(text, false) || !TakeNumber(text, read.modifiedNs))
        return false;
    // A journal of an older Jotwell has no change time: its file counts as changed since.
    if (!TakeSpace(text, true) &&
        (!TakeSpace(text, false) || !TakeNumber(text, read.changedNs) || !TakeSpace(text, true)))
        return false;
    stamp = read;
    return true;
}
