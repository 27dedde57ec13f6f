// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCodec.h"

#include <QPlainTextEdit>
#include <QTest>

#include <optional>
#include <string>

// Test data columns travel as QVariant, so both types have to be known to Qt's meta-type system.
// The macro belongs outside any namespace and ahead of the first addColumn or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(TextEncoding)

namespace {

// Each UTF-16 unit as it stands: fromUtf16() would drop a byte order mark.
QString Characters(std::u16string_view text) {
    // The length comes from the view, in UTF-16 units, so a character beyond the first plane
    // counts as two.
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

} // namespace

// Bytes to the text shown and back, in the encoding a file of those bytes is read in.
class TextCodecTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the raw bytes, the encoding that must be detected for them and the text they
    // must show. Bytes that are valid UTF-8 count as UTF-8, plain ASCII included; the rest are
    // read as Windows-1252.
    void bytesComeBackAsTheyWere_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        constexpr TextEncoding Utf8 = TextEncoding::Utf8;
        constexpr TextEncoding Windows1252 = TextEncoding::Windows1252;
        std::string high; // every byte that is not ASCII
        // The counter is an int because an unsigned char could never exceed 0xFF, and the loop
        // would not end. It yields 128 bytes.
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            high += static_cast<char>(byte);

        QTest::newRow("ASCII") << std::string("Shopping~milk^bread~") << Utf8
                               << QString("Shopping~milk^bread~");
        QTest::newRow("UTF-8") << std::string(
                                      "caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5 \xF0\x9F\x98\x80")
                               << Utf8 << Characters(u"café € 日 \U0001F600");
        // The mark stays in the text as U+FEFF. If it were dropped on reading, the bytes written
        // back would be three short.
        QTest::newRow("UTF-8 with a byte order mark") << std::string("\xEF\xBB\xBF"
                                                                     "title")
                                                      << Utf8 << Characters(u"\uFEFFtitle");
        // 0xE9 opens a three-byte sequence in UTF-8, but a blank follows it, so the text can't be
        // UTF-8.
        QTest::newRow("Windows-1252") << std::string("caf\xE9 \x80 5\xA0\x85 \x8A\x9F\xFF")
                                      << Windows1252 << Characters(u"café € 5\u00A0… ŠŸÿ");
        // Each of these bytes becomes the control character of the same number, 0x81 giving
        // U+0081, so that even they can be written back.
        QTest::newRow("the five bytes Windows-1252 leaves out")
            << std::string("\x81\x8D\x8F\x90\x9D") << Windows1252
            << Characters(u"\u0081\u008D\u008F\u0090\u009D");
        QTest::newRow("every byte above ASCII")
            << high << Windows1252
            << Characters(u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"
                          u"\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
                          u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ");
        // One bad byte decides for the whole text: the valid pair C3 A9 is then shown as two
        // characters, "Ã©", rather than as "é".
        QTest::newRow("UTF-8, then a byte of Windows-1252")
            << std::string("r\xC3\xA9sum\xE9") << Windows1252 << Characters(u"rÃ©sumé");
        // C0 AF would spell "/" in two bytes where one is enough. UTF-8 forbids that, so the bytes
        // are read as Windows-1252.
        QTest::newRow("an overlong form")
            << std::string("\xC0\xAF") << Windows1252 << Characters(u"À¯");
    }
    void bytesComeBackAsTheyWere() {
        QFETCH(std::string, bytes);
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, text);
        QCOMPARE(EncodingOf(bytes), encoding);
        QCOMPARE(ToQt(bytes, encoding), text);
        QCOMPARE(FromQt(text, encoding), std::optional<std::string>(bytes));
        QCOMPARE(NotHeldWarning(text, encoding), QString());
        // The editor's text has bare line feeds, so the CR LF between the two copies must come out
        // as one character.
        QCOMPARE(ToEditorText(bytes + "\r\n" + bytes, encoding), text + "\n" + text);
    }

    // The names are expected in the order in which the characters first appear. Those that
    // Windows-1252 does hold, such as the "ó" in the first row, are left out.
    void charactersWindows1252LacksAreNamedNeverChanged_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("Polish") << Characters(u"Łódź is ł")
                                << R"("Ł" (U+0141), "ź" (U+017A), "ł" (U+0142))";
        QTest::newRow("Japanese, each once")
            << Characters(u"日本の日") << R"("日" (U+65E5), "本" (U+672C), "の" (U+306E))";
        // The two surrogates of the pair are named as one character, by its full code point.
        QTest::newRow("beyond the first plane")
            << Characters(u"ok \U0001F600") << R"("😀" (U+1F600))";
        // Byte 0x85 stands for the ellipsis in Windows-1252, so the control U+0085 has no byte of
        // its own. It is named by number alone, without a quoted character.
        QTest::newRow("a control Windows-1252 has no byte for")
            << Characters(u"a\u0085b") << "U+0085";
        QTest::newRow("a lone surrogate") << Characters(u"a") + QChar(0xD800) << "U+D800";
        // Twelve Greek letters are missing from Windows-1252: ten are named and the other two only
        // counted. The euro sign has a byte and isn't counted.
        QTest::newRow("more than ten") << Characters(u"αβγδεζηθικλμ €")
                                       << R"("α" (U+03B1), "β" (U+03B2), "γ" (U+03B3), )"
                                          R"("δ" (U+03B4), "ε" (U+03B5), "ζ" (U+03B6), )"
                                          R"("η" (U+03B7), "θ" (U+03B8), "ι" (U+03B9), )"
                                          R"("κ" (U+03BA) and 2 more)";
    }
    void charactersWindows1252LacksAreNamedNeverChanged() {
        QFETCH(QString, text);
        QFETCH(QString, named);
        // A single character that can't be held refuses the whole text; no substitute is written
        // in its place.
        QCOMPARE(FromQt(text, TextEncoding::Windows1252), std::nullopt);
        QCOMPARE(NotHeldWarning(text, TextEncoding::Windows1252),
                 "This database is written in Windows-1252, which can't hold " + named +
                     ". Change those characters to save the note.");
        // The same text in UTF-8 goes through with no warning, so the refusal depends on the
        // encoding and not on the text.
        QCOMPARE(FromQt(text, TextEncoding::Utf8), std::optional(text.toStdString()));
        QCOMPARE(NotHeldWarning(text, TextEncoding::Utf8), QString());
    }

    // The editor gives its text as typed: a no-break space stays one, and its paragraph and
    // line separators are line breaks.
    void theEditorsTextIsTakenAsTyped() {
        QPlainTextEdit editor;
        editor.setPlainText(Characters(u"5\u00A0€\nnext"));
        QTextCursor cursor(editor.document());
        cursor.movePosition(QTextCursor::End);
        // Inserted through a cursor, as typing would do it. U+2028 breaks the line inside a
        // paragraph, while the line feed above started a new one; both must come out as CR LF.
        cursor.insertText(Characters(u"\u2028after a Shift+Return"));
        QCOMPARE(EditorText(editor), Characters(u"5\u00A0€\r\nnext\r\nafter a Shift+Return"));
        QCOMPARE(FromQt(EditorText(editor), TextEncoding::Windows1252),
                 std::optional<std::string>("5\xA0\x80\r\nnext\r\nafter a Shift+Return"));
    }
};

QTEST_MAIN(TextCodecTest)
#include "TextCodecTest.moc"
