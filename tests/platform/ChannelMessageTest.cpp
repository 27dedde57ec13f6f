// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelMessage.h"

#include <QTest>

#include <string>

using namespace std::string_literals;

namespace {

// The payload of a whole frame, as the reader gathers it from pieces of size step.
std::string Gathered(const std::string& frame, std::size_t step, std::size_t limit,
                     FrameReader::State& state) {
    FrameReader reader(limit);
    // An empty frame never enters the loop and so reports More.
    state = FrameReader::State::More;
    // Pieces go on being added after Done or TooLarge, so state tells how the reader stands after
    // the last one. substr shortens the final piece: 7 bytes in steps of 3 come as 3, 3 and 1.
    for (std::size_t at = 0; at < frame.size(); at += step)
        state = reader.add(std::string_view(frame).substr(at, step));
    return reader.payload();
}

} // namespace

// What goes over the channel between one user's Jotwells: the known requests only, each a
// bounded frame.
class ChannelMessageTest : public QObject {
    Q_OBJECT

private slots:
    void requestsAndRepliesArriveAsSent() {
        const ChannelRequest requests[] = {
            {ChannelRequest::Kind::Show, {}},
            {ChannelRequest::Kind::NewNote, {}},
            {ChannelRequest::Kind::Add, {"Groceries ł", "milk\r\neggs"}},
            {ChannelRequest::Kind::Add, {"", ""}},
            {ChannelRequest::Kind::Search, {"oil"}},
        };
        for (const ChannelRequest& request : requests) {
            // Steps of 1 and 3 split the four length bytes at the front of the frame; 1000
            // delivers it in one piece.
            for (const std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
                FrameReader::State state;
                const std::string payload =
                    Gathered(RequestFrame(request), step, MaxRequestBytes, state);
                QCOMPARE(state, FrameReader::State::Done);
                QCOMPARE(ReadRequest(payload), std::optional(request));
            }
        }
        for (const ChannelReply& reply : {ChannelReply{0, "One\nTwo\n"}, ChannelReply{1, ""}}) {
            FrameReader::State state;
            const std::string payload = Gathered(ReplyFrame(reply), 2, MaxReplyBytes, state);
            QCOMPARE(state, FrameReader::State::Done);
            QCOMPARE(ReadReply(payload), std::optional(reply));
        }
    }

    // A payload is a name and its arguments, each ended by a NUL; add takes two arguments and
    // search one. The s suffix keeps the NULs inside the literals, where a plain C string would
    // end at the first.
    void unknownRequestsAreRefused_data() {
        QTest::addColumn<std::string>("payload");
        QTest::newRow("nothing") << ""s;
        QTest::newRow("an unknown name") << "format-disk\0"s;
        QTest::newRow("a name in other letters") << "SHOW\0"s;
        QTest::newRow("a name not ended") << "show"s;
        QTest::newRow("too few arguments") << "add\0title\0"s;
        QTest::newRow("too many arguments") << "search\0a\0b\0"s;
        QTest::newRow("an argument not ended") << "search\0oil"s;
        QTest::newRow("not UTF-8") << "add\0t\xff\0body\0"s;
        QTest::newRow("a lone NUL") << "\0"s;
    }
    void unknownRequestsAreRefused() {
        QFETCH(std::string, payload);
        QVERIFY(!ReadRequest(payload));
    }

    void repliesOutOfShapeAreRefused() {
        // The last payload ends in \xc3, which opens a two-byte UTF-8 character that never gets
        // its second byte.
        for (const std::string& payload : {""s, "x"s, "0\xc3"s})
            QVERIFY2(!ReadReply(payload), payload.c_str());
    }

    void framesBeyondTheLimitOrTheirLengthAreRefused() {
        FrameReader::State state;
        // A length of 2 GB is refused at its header, before anything else arrives.
        FrameReader reader(MaxRequestBytes);
        // The length comes with its highest byte first, so these four bytes say 0x80000000.
        QCOMPARE(reader.add("\x80\0\0\0"s), FrameReader::State::TooLarge);
        // A refused reader stays refused, whatever arrives next.
        QCOMPARE(reader.add("show\0"s), FrameReader::State::TooLarge);
        // Just over the limit, and bytes beyond the length given.
        Gathered("\0\0\0\x09"s + "search\0x\0"s, 4, 8, state);
        // The payload has 6 + 1 + 1 + 1 = 9 bytes, as its header says, against a limit of 8.
        QCOMPARE(state, FrameReader::State::TooLarge);
        // The frame itself is complete and within the limit; the four bytes after it cause the
        // refusal.
        Gathered(RequestFrame({ChannelRequest::Kind::Show, {}}) + "more"s, 100, 100, state);
        QCOMPARE(state, FrameReader::State::TooLarge);
        // Five bytes are announced and two arrive, so the reader goes on waiting and reports no
        // error.
        Gathered("\0\0\0\x05sh"s, 1, 100, state);
        QCOMPARE(state, FrameReader::State::More);
    }
};

// Needs only a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(ChannelMessageTest)
#include "ChannelMessageTest.moc"
