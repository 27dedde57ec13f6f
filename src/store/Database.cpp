/*
 * Reads a database file into the two lists of a NoteStore and writes its records back. While
 * loading, a Loading object cuts the block into lines as bytes arrive, and the lists then take
 * those views together with the block they point into. Saving walks ListBox1 only, since each
 * record line holds its own title. Both directions set the status text last, so a failure that
 * throws leaves the old file name showing.
 */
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

// The records and the titles of a file that is being read: views of the bytes of its block,
// taken as the bytes arrive.
class Loading {
public:
    explicit Loading(NoteStore& store) : store_(store) {}

    void arrived(const FileBlock& block) {
        if (block.bytes.get() != seen_) { // the block moved: what was taken views the old one
            lines_.clear();
            titles_.clear();
            splitter_ = {};
            seen_ = block.bytes.get();
        }
        splitter_.split(block.view(), false, [this](std::string_view line) { take(line); });
    }

    // Takes the last line, then fills the lists.
    void finish(const FileBlock& block) {
        // Catches a block that moved after the last report, before its last line is cut.
        arrived(block);
        splitter_.split(block.view(), true, [this](std::string_view line) { take(line); });
        store_.ListBox2.assign(std::move(titles_), block.bytes);
        store_.ListBox1.assign(std::move(lines_), block.bytes);
    }

private:
    void take(std::string_view line) {
        lines_.push_back(line);
        titles_.push_back(FieldView(line, 1));
    }

    NoteStore& store_;
    std::vector<std::string_view> lines_;
    std::vector<std::string_view> titles_;
    TextLineSplitter splitter_;
    const char* seen_ = nullptr;
};

} // namespace

void LoadDatabase(NoteStore& store, const std::string& path) {
    if (!IsRegularFile(path))
        return;
    store.views().setViewerText({});
    store.ClearNotes();
    // Declared outside the inner try, so the handler can still finish with the bytes that came.
    FileBlock block;
    try {
        Loading loading(store);
        try {
            ReadFileBlock(path, block, [&](const FileBlock& b) { loading.arrived(b); });
        } catch (const InOutError&) {
            loading.finish(block); // what was read before the failure stays
            throw;
        }
        loading.finish(block);
    } catch (const std::bad_alloc&) {
        throw PlatformError("Unable to insert a line");
    }
    if (store.ListBox2.count() > 0)
        store.ListBox2.select(0);
    store.UpdateCounter();
    // ShowNote selects the last position of a title: with "A", "A", "B" the selection goes from 0
    // to 1.
    if (store.ListBox2.selected() >= 0)
        store.ShowNote(store.ListBox2[store.ListBox2.selected()]);
    store.views().setStatusText(0, FileNameOf(path));
}

void SaveDatabase(NoteStore& store, const std::string& path, FileOps& ops) {
    // The copy must come before the write replaces the file. If it fails, the save goes on without
    // a new backup.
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
