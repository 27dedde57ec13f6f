#pragma once

#include "NoteStore.h"
#include "TextFile.h"

#include <string>

// The file name shown for a path: the text after its last "/".
std::string FileNameOf(const std::string& path);

// Replaces the notes of store by those of the file at path and shows the first title. A path
// with no regular file behind it changes nothing and reports nothing.
void LoadDatabase(NoteStore& store, const std::string& path);

// Keeps the file's previous content in path + ".bak", then writes every record line.
void SaveDatabase(NoteStore& store, const std::string& path, FileOps& ops = SystemFileOps());
