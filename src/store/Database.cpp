#include "Database.h"

#include "Errors.h"
#include "RecordLine.h"

#include <filesystem>
#include <new>

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

void FillLists(NoteStore& store, std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitTextLines(bytes);
    std::vector<std::string> titles;
    titles.reserve(lines.size());
    store.ListBox1.reserve(lines.size());
    for (std::string_view line : lines) {
        store.ListBox1.append(line);
        titles.emplace_back(FieldView(line, 1));
    }
    store.ListBox2.assign(std::move(titles));
}

} // namespace

void LoadDatabase(NoteStore& store, const std::string& path) {
    if (!IsRegularFile(path))
        return;
    store.views().setViewerText({});
    store.ClearNotes();
    std::string bytes;
    try {
        try {
            ReadFileBytes(path, bytes);
        } catch (const InOutError&) {
            FillLists(store, bytes); // what was read before the failure stays
            throw;
        }
        FillLists(store, bytes);
    } catch (const std::bad_alloc&) {
        throw PlatformError("Unable to insert a line");
    }
    if (store.ListBox2.count() > 0)
        store.ListBox2.select(0);
    store.UpdateCounter();
    if (store.ListBox2.selected() >= 0)
        store.ShowNote(std::string(store.ListBox2[store.ListBox2.selected()]));
    store.views().setStatusText(0, FileNameOf(path));
}

void SaveDatabase(NoteStore& store, const std::string& path, FileOps& ops) {
    if (IsRegularFile(path)) {
        std::error_code ignored;
        std::filesystem::copy_file(path, path + ".bak",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    WriteFileAtomically(
        path,
        [&](TextFileWriter& writer) {
            for (int index = 0; index < store.ListBox1.count(); ++index)
                writer.writeLine(store.ListBox1[index]);
        },
        ops);
    store.views().setStatusText(0, FileNameOf(path));
}
