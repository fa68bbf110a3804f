/*
 * Reads content descriptors (world places, scene names, field colours, job tables and portrait
 * rows) from CSV files under a content directory, falling back to built-in lists when a file is
 * absent or yields nothing usable. LoadSources runs each loader in turn, then assembles the people
 * list: rows from the portraits file, then any built-in party numbers the file lacks, then a pass
 * that keeps only the first row for each number. Heading rows are recognised by cells that fail to
 * parse as numbers and are skipped. Jobs alone have no built-in fallback. Warnings go to stderr
 * through Warn.
 */
#include "sources.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "csv_reader.h"

namespace art {

namespace {

namespace fs = std::filesystem;

// The six player characters, used when the descriptor lacks any of them.
constexpr const char* kDefaultParty =
    "0,1,f,young,ponytail,C8382E,2F7A4A,FBE0CA,2E5A9E,E8C860,circlet,0,normal\n"
    "1,1,m,young,swept,3A4E7A,3A5A8A,F2D4BC,2E7A6A,C8D0D8,none,1,slim\n"
    "2,1,m,adult,short,6A4A2A,5A4030,E0B090,8A5A2A,B8B0A0,beard,2,big\n"
    "3,1,f,young,bob,5A3A8A,7A4AAA,FCE6D6,5A3A8A,E8D8A0,glasses,4,slim\n"
    "4,1,m,child,spiky,E89A30,3A7A3A,F4D0A8,3A8A3A,E8C040,bandana,5,slim\n"
    "5,1,m,old,short,C8C8C8,4A5A6A,EAC8AA,6A6A7A,D8B860,beard,0,normal\n";

// Each entry is a name and x, y coordinates.
std::vector<Place> DefaultPlaces() {
    return {{"王都ヴァルネスタ", 470, 215}, {"リーフ村", 330, 285},   {"港町マリネ", 225, 190},
            {"グラン砦", 590, 285},         {"古代遺跡", 560, 120},   {"ミスト村", 395, 140},
            {"聖堂の森", 660, 200},         {"荒野の廃坑", 735, 320}, {"西の峠", 285, 75},
            {"ノルテイン", 720, 45}};
}

std::vector<std::string> DefaultScenes() {
    return {"村",   "森",   "街道", "城",     "城下町", "荒野",
            "雪原", "洞窟", "神殿", "野営地", "港町",   "玉座"};
}

// Each field pairs a name with its colour.
std::vector<FieldKind> DefaultFields() {
    return {{"平原", Hex(0x00FF00)}, {"森林", Hex(0x7FFF7F)}, {"荒野", Hex(0xFFBF7F)},
            {"雪原", Hex(0x3F7FFF)}, {"洞窟", Hex(0xBFBFBF)}, {"城内", Hex(0xFFFFFF)}};
}

void Warn(const std::string& message) { std::fprintf(stderr, "artgen: %s\n", message.c_str()); }

// A missing file returns the built-in list silently; a file with no usable rows warns and returns
// it too.
std::vector<Place> LoadPlaces(const fs::path& content) {
    const fs::path path = content / "csv/wr/world.csv";
    const auto rows = ReadCsv(path);
    if (!rows) return DefaultPlaces();
    std::vector<Place> places;
    for (const auto& row : *rows) {
        if (IsCommentRow(row) || row.size() < 3) continue;
        // -99999 marks a cell that fails to parse, so a row whose coordinates are not integers is
        // dropped; a real coordinate of -99999 would be dropped as well.
        const int x = ToInt(row[1], -99999), y = ToInt(row[2], -99999);
        if (x == -99999 || y == -99999 || row[0].empty()) continue;  // a heading row
        places.push_back({row[0], static_cast<double>(x), static_cast<double>(y)});
    }
    if (places.empty()) {
        Warn(path.string() + " names no places; using the built-in list");
        return DefaultPlaces();
    }
    return places;
}

std::vector<std::string> LoadScenes(const fs::path& content) {
    const auto rows = ReadCsv(content / "csv/sn/bgi.csv");
    if (!rows) return DefaultScenes();
    std::vector<std::string> names;
    for (const auto& row : *rows) {
        if (IsCommentRow(row) || row[0].empty()) continue;
        // The tavern and the logo have pictures of their own.
        if (row[0] == "logo" || row[0] == "酒場") continue;
        // Names are kept once each, in first-seen order, and collection stops at 12.
        if (std::find(names.begin(), names.end(), row[0]) == names.end()) names.push_back(row[0]);
        if (names.size() == 12) break;
    }
    return names.empty() ? DefaultScenes() : names;
}

std::vector<FieldKind> LoadFields(const fs::path& content) {
    const auto rows = ReadCsv(content / "csv/mp/map.csv");
    if (!rows) return DefaultFields();
    std::vector<FieldKind> fields;
    for (const auto& row : *rows) {
        if (IsCommentRow(row) || row[0].empty()) continue;
        // Columns 1 to 3 hold hex channel values; each is capped at 255 before scaling, so FF and
        // anything above it give 1.0.
        const long r = ToHex(Cell(row, 1), -1), g = ToHex(Cell(row, 2), -1),
                   b = ToHex(Cell(row, 3), -1);
        if (r < 0 || g < 0 || b < 0) continue;  // a heading row
        fields.push_back({row[0], Rgb{std::min(r, 255L) / 255.0, std::min(g, 255L) / 255.0,
                                      std::min(b, 255L) / 255.0}});
    }
    return fields.empty() ? DefaultFields() : fields;
}

// A missing job directory yields an empty vector, not a built-in list.
std::vector<JobInfo> LoadJobs(const fs::path& content) {
    std::vector<JobInfo> jobs;
    const fs::path dir = content / "csv/jb";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return jobs;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        // Only the numbered tables "jb_<N>.csv" are jobs.
        const std::string file = entry.path().filename().string();
        // A length of at least 8 leaves at least one character between "jb_" (3) and ".csv" (4);
        // "jb_12.csv" gives the digits "12".
        if (file.size() < 8 || file.rfind("jb_", 0) != 0 || file.substr(file.size() - 4) != ".csv")
            continue;
        const std::string digits = file.substr(3, file.size() - 7);
        // At most six digits, so stoi cannot overflow an int.
        if (digits.size() > 6 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const auto rows = ReadCsv(entry.path());
        if (!rows) continue;
        JobInfo job;
        job.number = std::stoi(digits);
        // The name comes from row 0, column 0; the two weapon slots come from row 2, columns 6 and
        // 7, keeping 0 to 5 and turning anything else into -1.
        job.name = Cell(*rows, 0, 0);
        for (size_t k = 0; k < 2; ++k) {
            const int w = ToInt(Cell(*rows, 2, 6 + k), -1);
            job.weapons[k] = (w >= 0 && w <= 5) ? w : -1;
        }
        jobs.push_back(job);
    }
    // directory_iterator order is unspecified, so jobs are sorted by number; "jb_1.csv" and
    // "jb_01.csv" both yield 1 and both stay.
    std::sort(jobs.begin(), jobs.end(),
              [](const JobInfo& a, const JobInfo& b) { return a.number < b.number; });
    return jobs;
}

// Text that fails to parse as hex keeps the fallback colour.
Rgb ColorCell(const std::string& text, Rgb fallback) {
    const long v = ToHex(text, -1);
    return v < 0 ? fallback : Hex(static_cast<std::uint32_t>(v));
}

}  // namespace

bool Person::Has(const std::string& accessory) const {
    return std::find(accessories.begin(), accessories.end(), accessory) != accessories.end();
}

// Unknown names fall back to Short.
HairStyle HairStyleOf(const std::string& name) {
    static const std::map<std::string, HairStyle> kStyles = {
        {"short", HairStyle::Short}, {"long", HairStyle::Long},   {"ponytail", HairStyle::Ponytail},
        {"spiky", HairStyle::Spiky}, {"bob", HairStyle::Bob},     {"twintail", HairStyle::Twintail},
        {"bald", HairStyle::Bald},   {"swept", HairStyle::Swept}, {"braid", HairStyle::Braid},
        {"wild", HairStyle::Wild},   {"bun", HairStyle::Bun}};
    const auto it = kStyles.find(name);
    return it == kStyles.end() ? HairStyle::Short : it->second;
}

std::vector<Person> ParsePortraits(const CsvRows& rows) {
    std::vector<Person> people;
    for (const auto& row : rows) {
        if (IsCommentRow(row)) continue;
        // Rows whose first cell is not a non-negative integer, headings among them, are skipped.
        const int number = ToInt(row[0], -1);
        if (number < 0) continue;
        auto cell = [&](size_t c) -> const std::string& { return Cell(row, c); };
        Person p;
        p.number = number;
        // Any cell other than exactly "0" marks a sprite, an empty one included.
        p.sprite = cell(1) != "0";
        p.female = cell(2) == "f";
        const std::string& age = cell(3);
        p.age = age == "child"   ? Age::Child
                : age == "adult" ? Age::Adult
                : age == "old"   ? Age::Old
                                 : Age::Young;
        p.hair = HairStyleOf(cell(4));
        // Each colour keeps the Person's default when its cell does not parse.
        p.hair_color = ColorCell(cell(5), p.hair_color);
        p.eye_color = ColorCell(cell(6), p.eye_color);
        p.skin = ColorCell(cell(7), p.skin);
        p.outfit = ColorCell(cell(8), p.outfit);
        p.trim = ColorCell(cell(9), p.trim);
        const std::string& acc = cell(10);
        // Splits on '+', dropping empty pieces and "none": "beard+glasses" gives two accessories.
        // The loop runs until start passes size, so the piece after the last '+' is read too.
        for (size_t start = 0; start <= acc.size();) {
            const size_t plus = std::min(acc.find('+', start), acc.size());
            const std::string piece = acc.substr(start, plus - start);
            if (!piece.empty() && piece != "none") p.accessories.push_back(piece);
            start = plus + 1;
        }
        p.weapon = ToInt(cell(11), -1);
        // Weapon numbers above 5 become -1.
        if (p.weapon > 5) p.weapon = -1;
        const std::string& build = cell(12);
        p.build = build == "slim"    ? Build::Slim
                  : build == "big"   ? Build::Big
                  : build == "small" ? Build::Small
                                     : Build::Normal;
        people.push_back(std::move(p));
    }
    return people;
}

Sources LoadSources(const fs::path& content) {
    Sources s;
    s.places = LoadPlaces(content);
    s.scenes = LoadScenes(content);
    s.fields = LoadFields(content);
    s.jobs = LoadJobs(content);

    const fs::path portraits = content / "art/portraits.csv";
    // A missing portraits file only warns; the built-in party is still added below.
    if (const auto rows = ReadCsv(portraits)) {
        s.people = ParsePortraits(*rows);
    } else {
        Warn(portraits.string() + " is missing; drawing the party only");
    }
    // The built-in party fills in only numbers the file lacks, appended after the file's rows.
    for (const Person& fallback : ParsePortraits(ParseCsv(kDefaultParty))) {
        const bool present = std::any_of(s.people.begin(), s.people.end(), [&](const Person& p) {
            return p.number == fallback.number;
        });
        if (!present) s.people.push_back(fallback);
    }
    // One row per person: the first wins.
    std::vector<Person> unique;
    // File rows come first, so a file row beats a built-in one and the earliest file row beats
    // later duplicates.
    for (const Person& p : s.people) {
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const Person& q) { return q.number == p.number; }))
            unique.push_back(p);
    }
    s.people = std::move(unique);
    return s;
}

}  // namespace art
