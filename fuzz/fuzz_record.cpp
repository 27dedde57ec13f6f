// SPDX-License-Identifier: GPL-3.0-or-later
// Record lines: fields, the body's coding, and a note kept as a line and read back.
#include "Check.h"
#include "RecordLine.h"
#include "TextFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string title = input.ConsumeRandomLengthString();
    // Takes whatever the title left, so it must be read last.
    const std::string body = input.ConsumeRemainingBytesAsString();

    for (const std::string& line : {title, body}) {
        for (int n = 0; n <= 5; ++n)
            Check(ExtractField(line, n) == FieldView(line, n), "a field differs from its view");
        Check(EqualsUpperAscii(line, UpperAscii(line)), "a text differs from its capitals");
        const std::string_view trimmed = TrimBlanks(line);
        Check(TrimBlanks(trimmed) == trimmed, "trimming twice trims more");
        // Only text without a CR LF pair has to survive the round trip; a lone CR or LF must still
        // come back unchanged.
        if (line.find("\r\n") == std::string::npos)
            Check(EncodeBody(DecodeBody(line)) == line, "a body does not code back");
    }
    if (!FindUnstorable(title, body)) {
        const std::string line = MakeRecordLine(title, "01/02/2003 - 04:05:06", body);
        // The views point into the temporary string, which lives until this whole statement ends;
        // keeping the result for later lines would leave them dangling.
        Check(SplitTextLines(line + "\r\n") == std::vector<std::string_view>{line},
              "a note is not one line of a file");
        Check(FieldView(line, 1) == title, "the title does not read back");
        Check(FieldView(line, 2) == "01/02/2003 - 04:05:06", "the time stamp does not read back");
        // The body is the one field stored coded, so it is decoded before comparing, while title
        // and time stamp must match as they stand.
        Check(DecodeBody(FieldView(line, 3)) == body, "the body does not read back");
    }
    return 0;
}
