// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelMessage.h"

#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A row of the table that both directions share: RequestFrame looks a request up by kind to get
// its name, ReadRequest by name to get its kind. The count leaves out the name itself.
struct KnownRequest {
    ChannelRequest::Kind kind;
    std::string_view name;
    std::size_t arguments;
};

// Each Kind needs a row here, since RequestFrame uses the row it finds without checking that there
// is one.
constexpr std::array<KnownRequest, 4> Known{{
    {ChannelRequest::Kind::Show, "show", 0},
    {ChannelRequest::Kind::NewNote, "new-note", 0},
    {ChannelRequest::Kind::Add, "add", 2},
    {ChannelRequest::Kind::Search, "search", 1},
}};

std::string Framed(std::string payload) {
    const auto size = static_cast<std::uint32_t>(payload.size());
    // The shifts put the most significant byte first: a payload of 260 bytes gets the header 0, 0,
    // 1, 4.
    std::string frame{static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                      static_cast<char>(size >> 8), static_cast<char>(size)};
    return frame + payload;
}

bool IsUtf8(std::string_view text) {
    return ValidUtf8Prefix(text) == text.size();
}

} // namespace

std::string RequestFrame(const ChannelRequest& request) {
    const auto known = std::find_if(Known.begin(), Known.end(),
                                    [&](const KnownRequest& k) { return k.kind == request.kind; });
    std::string payload(known->name);
    // The name ends with a NUL even with no arguments, as ReadRequest insists on a NUL at the end:
    // "add" with "a" and "b" makes 8 bytes.
    payload += '\0';
    for (const std::string& argument : request.arguments)
        payload.append(argument).append(1, '\0');
    return Framed(std::move(payload));
}

std::string ReplyFrame(const ChannelReply& reply) {
    return Framed(std::to_string(reply.status) + reply.text);
}

std::optional<ChannelRequest> ReadRequest(std::string_view payload) {
    // The NUL required at the end means that the find below always meets one, and that fields
    // holds at least the name.
    if (payload.empty() || payload.back() != '\0' || !IsUtf8(payload))
        return std::nullopt;
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < payload.size();) {
        const std::size_t end = payload.find('\0', start);
        fields.emplace_back(payload.substr(start, end - start));
        start = end + 1;
    }
    // An empty argument still counts: "search", NUL, NUL gives two fields and is taken, while
    // "search", NUL gives one and is refused.
    for (const KnownRequest& known : Known)
        if (fields.front() == known.name && fields.size() == known.arguments + 1)
            return ChannelRequest{known.kind, {fields.begin() + 1, fields.end()}};
    return std::nullopt;
}

std::optional<ChannelReply> ReadReply(std::string_view payload) {
    if (payload.empty() || payload.front() < '0' || payload.front() > '9' || !IsUtf8(payload))
        return std::nullopt;
    return ChannelReply{payload.front() - '0', std::string(payload.substr(1))};
}

FrameReader::State FrameReader::add(std::string_view bytes) {
    // Done and TooLarge are final: later bytes change nothing.
    if (state_ != State::More)
        return state_;
    // The header may arrive split over several calls; what follows it in the same call stays in
    // bytes for the payload.
    while (header_.size() < 4 && !bytes.empty()) {
        header_ += bytes.front();
        bytes.remove_prefix(1);
        if (header_.size() < 4)
            continue;
        // Without the cast, a byte from 0x80 up could be sign-extended where char is signed and
        // overwrite the higher bits.
        for (const char c : header_)
            length_ = length_ << 8 | static_cast<unsigned char>(c);
        if (length_ > limit_)
            return state_ = State::TooLarge;
    }
    if (header_.size() < 4)
        return state_;
    // The subtraction can't wrap: payload_ never grows past length_.
    if (bytes.size() > length_ - payload_.size())
        return state_ = State::TooLarge; // more than the frame: no request comes in pieces
    payload_.append(bytes);
    // A length of 0 is Done as soon as the header is whole.
    if (payload_.size() == length_)
        state_ = State::Done;
    return state_;
}
