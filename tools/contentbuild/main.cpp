// contentbuild <content-dir> <runtime-dir>
//
// Writes every authored text table and text file (.csv, .txt) of the content tree into
// <runtime-dir>/data/ under the same relative path, in the encoding the game reads
// (Shift-JIS with CR LF line ends). Outputs whose bytes would not change are left alone,
// so their timestamps stay put and later build steps see nothing new.
//
// contentbuild --to-source <runtime-file> <content-file>
//
// The way back for one file made at run time (a stage table saved by the stage editor):
// written as a content source, UTF-8 with LF line ends.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "convert.h"

namespace fs = std::filesystem;

namespace {

// Folders of the content tree that other tools turn into runtime files.
bool IsOtherToolsFolder(const fs::path& relative) {
    const std::string top = relative.begin()->string();
    return top == "art" || top == "init";
}

bool IsText(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".csv" || ext == ".txt";
}

bool ReadAll(const fs::path& path, std::string* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes `bytes` unless the file already holds exactly them. Returns false on failure.
bool WriteIfChanged(const fs::path& path, const std::string& bytes, bool* written) {
    *written = false;
    std::string existing;
    if (fs::exists(path) && ReadAll(path, &existing) && existing == bytes) return true;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    *written = static_cast<bool>(out);
    return *written;
}

// --to-source: one runtime file back into a content source.
int ToSource(const fs::path& runtime_file, const fs::path& content_file) {
    std::string bytes;
    if (!ReadAll(runtime_file, &bytes)) {
        std::cerr << runtime_file.generic_string() << ": cannot be read\n";
        return 1;
    }
    bool written = false;
    if (!WriteIfChanged(content_file, contentbuild::SourceText(bytes), &written)) {
        std::cerr << content_file.generic_string() << ": cannot be written\n";
        return 1;
    }
    std::cout << "contentbuild: " << content_file.generic_string()
              << (written ? " written\n" : " unchanged\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--to-source") return ToSource(argv[2], argv[3]);
    if (argc != 3) {
        std::cerr << "usage: contentbuild <content-dir> <runtime-dir>\n"
                     "       contentbuild --to-source <runtime-file> <content-file>\n";
        return 2;
    }
    const fs::path content_dir = argv[1];
    const fs::path data_dir = fs::path(argv[2]) / "data";
    if (!fs::is_directory(content_dir)) {
        std::cerr << "contentbuild: " << content_dir.generic_string() << " is not a folder\n";
        return 2;
    }

    // Sorted, so that errors are reported in the same order on every machine.
    std::vector<fs::path> sources;
    for (auto it = fs::recursive_directory_iterator(content_dir);
         it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), content_dir);
        if (it->is_directory() && IsOtherToolsFolder(relative)) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsText(relative)) sources.push_back(relative);
    }
    std::sort(sources.begin(), sources.end());

    int failures = 0;
    int written_count = 0;
    for (const fs::path& relative : sources) {
        const std::string shown = (content_dir / relative).generic_string();
        std::string text;
        if (!ReadAll(content_dir / relative, &text)) {
            std::cerr << shown << ": cannot be read\n";
            ++failures;
            continue;
        }
        const contentbuild::Conversion conversion = contentbuild::ConvertText(text);
        if (!conversion.ok) {
            std::cerr << shown << ":" << conversion.bad_line
                      << ": cannot be written in Shift-JIS: \"" << conversion.bad_text << "\"\n";
            ++failures;
            continue;
        }
        bool written = false;
        const fs::path target = data_dir / relative;
        if (!WriteIfChanged(target, conversion.bytes, &written)) {
            std::cerr << target.generic_string() << ": cannot be written\n";
            ++failures;
            continue;
        }
        if (written) ++written_count;
    }

    std::cout << "contentbuild: " << sources.size() << " texts, " << written_count << " updated\n";
    return failures == 0 ? 0 : 1;
}
