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

// Records and titles view the block read from the file; nothing is copied line by line.
void FillLists(NoteStore& store, const FileBlock& block) {
    std::vector<std::string_view> lines;
    std::vector<std::string_view> titles;
    // The title is taken while its line is fresh in the cache.
    ForEachTextLine(block.view(), [&](std::string_view line) {
        lines.push_back(line);
        titles.push_back(FieldView(line, 1));
    });
    store.ListBox2.assign(std::move(titles), block.bytes);
    store.ListBox1.assign(std::move(lines), block.bytes);
}

} // namespace

void LoadDatabase(NoteStore& store, const std::string& path) {
    if (!IsRegularFile(path))
        return;
    store.views().setViewerText({});
    store.ClearNotes();
    FileBlock block;
    try {
        try {
            ReadFileBlock(path, block);
        } catch (const InOutError&) {
            FillLists(store, block); // what was read before the failure stays
            throw;
        }
        FillLists(store, block);
    } catch (const std::bad_alloc&) {
        throw PlatformError("Unable to insert a line");
    }
    if (store.ListBox2.count() > 0)
        store.ListBox2.select(0);
    store.UpdateCounter();
    if (store.ListBox2.selected() >= 0)
        store.ShowNote(store.ListBox2[store.ListBox2.selected()]);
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
