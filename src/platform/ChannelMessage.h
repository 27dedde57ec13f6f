// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What one Jotwell asks of the running Jotwell of its base folder, and the answer. On the
// channel each is a frame: four bytes of length (most significant first), then the payload.
// A request's payload is its name and its arguments, each ended by a NUL; a reply's is its
// status, one digit, then its text. Every text is UTF-8.
struct ChannelRequest {
    enum class Kind { Show, NewNote, Add, Search };
    Kind kind = Kind::Show;
    // Add: the title and the body; Search: the text.
    std::vector<std::string> arguments;
    bool operator==(const ChannelRequest&) const = default;
};

struct ChannelReply {
    int status = 0; // as the asking program ends with it: 0 to 9
    std::string text;
    bool operator==(const ChannelReply&) const = default;
};

// The largest payloads taken: a request holds at most a note, a reply the titles of all notes.
inline constexpr std::size_t MaxRequestBytes = (16u << 20) + 4096;
inline constexpr std::size_t MaxReplyBytes = 1u << 30;

std::string RequestFrame(const ChannelRequest& request);
std::string ReplyFrame(const ChannelReply& reply);
// None for a payload that is not a request this program knows with its arguments, or not UTF-8.
std::optional<ChannelRequest> ReadRequest(std::string_view payload);
std::optional<ChannelReply> ReadReply(std::string_view payload);

// Gathers one frame from the bytes as they arrive.
class FrameReader {
public:
    explicit FrameReader(std::size_t limit) : limit_(limit) {}

    enum class State { More, Done, TooLarge };
    State add(std::string_view bytes);
    const std::string& payload() const { return payload_; }

private:
    std::size_t limit_;
    std::string header_;
    std::string payload_;
    std::size_t length_ = 0;
    State state_ = State::More;
};
