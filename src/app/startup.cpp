/*
 * Shows a loading picture, then fills the global assets, database, sound registry, settings,
 * fonts, field types, pictures and the player's lists, and reads the save files. StartupLoad runs
 * these steps in an order they depend on. The main font exists before the loading text is drawn,
 * the database loads before faces and the first stage are looked up, and all fonts exist before
 * widths are measured. Most picture Set calls are given a flag as their last argument: the icons
 * and faces pass true, while pictures marked as loaded later by their scenes pass false.
 */
#include "app/startup.h"

#include <cstdlib>
#include <set>
#include <string>

#include "data/player/player_data.h"
#include "data/player/save_slots.h"
#include "data/tables/database.h"
#include "data/tables/place_marker.h"
#include "data/text/csv_grid.h"
#include "kit/kit.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/settings.h"
#include "screens/common/sound_manager.h"
#include "screens/common/window_frame.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

// Texts whose widths the title, the dialogs and the battle's banners centre with.
void MeasureWidths() {
    GameAssets& a = Assets();
    // These six texts are measured in the large font and the seven questions below in the main
    // font, so both fonts must exist before this runs.
    for (const char* text : {"正義は勝つ！", "負ける日もあるさ", "タイトルに戻りますか？",
                             "ニューゲーム", "ロード", "ゲーム終了"})
        a.Measure(SJ(text), a.large);
    for (const char* text : {"防御しますか？", "ターンを終了しますか？", "リタイアしますか？",
                             "購入しますか？", "売却しますか？", "セーブしますか？",
                             "ロードしますか？"})
        a.Measure(SJ(text), a.main);
}

// Each row gives the sound's name in column 0, a number in column 1 passed on unchanged, and a
// file name in column 2 that is appended to the folder.
void ReadSoundTable(const char* table, const char* folder, int type, bool load_now) {
    const CsvGrid grid = CsvGrid::Read(table);
    for (int row = 0; row < grid.Rows(); ++row) {
        // A trailing line break leaves an empty last row: it names no sound.
        if (grid.Text(row, 0).empty()) continue;
        Sounds().RegisterSound(folder + grid.Text(row, 2), grid.Text(row, 0), type,
                                     grid.Number(row, 1), load_now);
    }
    // The title music is added by hand after the music table, and only when that table could be
    // read.
    if (type == kMusic && grid.Loaded())
        Sounds().RegisterSound("data/audio/bgm/title.ogg", "title", kMusic, 255, false);
}

void ReadFieldTypes() {
    GameAssets& a = Assets();
    // Each map.csv row holds a name, then three hex texts in columns 1 to 3 that are packed into
    // the grid colour.
    const CsvGrid grid = CsvGrid::Read("data/csv/mp/map.csv");
    for (int row = 0; row < grid.Rows(); ++row) {
        const std::string& name = grid.Text(row, 0);
        // Empty and repeated names are skipped, so the first row of a name wins and
        // field_type_order holds no duplicates.
        if (name.empty() || a.field_types.count(name)) continue;
        FieldType& f = a.field_types[name];
        f.name = name;
        auto hex = [&](int column) {
            // Each channel is masked to one byte: for example "ff", "80", "00" gives 0xFF8000.
            // Text with no hex digits reads as 0.
            return static_cast<kit::Color>(std::strtoul(grid.Text(row, column).c_str(), nullptr, 16) & 0xFF);
        };
        f.grid = (hex(1) << 16) | (hex(2) << 8) | hex(3);
        f.background.Set("data/graph/map/" + name + ".png", 1, 1, false);
        f.obstacle.Set("data/graph/ob/" + name + ".png", 1, 1, false);
        a.field_type_order.push_back(name);
    }
}

void PrepareIcons() {
    GameAssets& a = Assets();
    // r and c run from -1 to 3 and are stored shifted by one into indices 0 to 4, so tile (-1, -1)
    // lands in window[0][0].
    for (int r = -1; r <= 3; ++r)
        for (int c = -1; c <= 3; ++c)
            a.window[static_cast<size_t>(r + 1)][static_cast<size_t>(c + 1)].Set(
                WindowTilePath(r, c), 1, 1, true);
    for (int i = 0; i < 2; ++i) a.shields[size_t(i)].Set("data/graph/ic/shield_" + Num(i) + ".png", 1, 1, true);
    a.middle_icon.Set("data/graph/ic/middle.png", 1, 1, true);
    a.wheel_icon.Set("data/graph/ic/wheel.png", 1, 1, true);
    a.select_bar.Set("data/graph/ic/sel.png", 1, 1, true);
    a.icon_at.Set("data/graph/ic/icon_at.png", 1, 1, true);
    a.icon_lv.Set("data/graph/ic/icon_lv.png", 1, 1, true);
    a.icon_rs.Set("data/graph/ic/icon_rs.png", 1, 1, true);
    a.icon_blank.Set("data/graph/ic/back.png", 1, 1, true);
    for (int i = 0; i < 6; ++i) {
        a.weapon_icons[size_t(i)].Set("data/graph/ic/icon_wp_" + Num(i) + ".png", 1, 1, true);
        a.attribute_icons[size_t(i)].Set("data/graph/ic/icon_ar_" + Num(i) + ".png", 1, 1, true);
    }
    // Level icon files are named 1 to 4 for indices 0 to 3.
    for (int i = 0; i < 4; ++i) a.level_icons[size_t(i)].Set("data/graph/ic/" + Num(i + 1) + ".png", 1, 1, true);
    // Loaded later by the scenes that show them.
    for (int i = 0; i < 4; ++i) a.world_markers[size_t(i)].Set("data/graph/wr/ic_" + Num(i) + ".png", 5, 4, false);
    for (int i = 0; i < 5; ++i) a.command_icons[size_t(i)].Set("data/graph/ic/icon_co_" + Num(i) + ".png", 1, 1, false);
    a.battle_cursor.Set("data/graph/ic/icon_pointer.png", 1, 1, false);
    for (int i = 0; i < 8; ++i) {
        a.sword_effects[size_t(i)].Set("data/graph/ef/sword_" + Num(i) + ".png", 10, 6, false);
        a.cross_effects[size_t(i)].Set("data/graph/ef/cross_" + Num(i) + ".png", 10, 6, false);
    }
    for (int i = 0; i < 2; ++i) a.spear_effects[size_t(i)].Set("data/graph/ef/spear_" + Num(i) + ".png", 7, 6, false);
    a.blow_effect.Set("data/graph/ef/blow.png", 5, 2, false);
    a.bite_effect.Set("data/graph/ef/bite.png", 5, 2, false);
    a.ice_effect.Set("data/graph/ef/ice.png", 5, 2, false);
    a.bomb_effect.Set("data/graph/ef/bomb.png", 3, 3, false);
    a.light_effect.Set("data/graph/ef/light.png", 8, 1, false);
    for (int i = 0; i < 9; ++i) a.alchemy_effects[size_t(i)].Set("data/graph/ef/alchemy_" + Num(i) + ".png", 10, 1, false);
}

void LoadFaces() {
    GameAssets& a = Assets();
    // A key that is already present keeps its picture.
    for (const auto& [key, path] : FacePictureFiles(Db()))
        if (!a.faces.count(key)) a.faces[key].Set(path, 1, 1, true);
    // Each person takes expression 0 of its name as its face. A person without that picture keeps
    // whatever face it had.
    for (PersonDef& person : Db().persons) {
        const auto it = a.faces.find(person.name + "_0");
        if (it != a.faces.end()) person.face = it->second.Frame(0);
    }
}

// Pictures prepared only when the background table could be read.
void PreparePictures() {
    GameAssets& a = Assets();
    const CsvGrid bgi = CsvGrid::Read("data/csv/sn/bgi.csv");
    if (!bgi.Loaded()) return;
    // At most the first 12 rows name backgrounds, and rows with an empty name are skipped.
    for (int row = 0; row < bgi.Rows() && row < 12; ++row) {
        const std::string& name = bgi.Text(row, 0);
        if (!name.empty()) a.backgrounds[name].Set("data/graph/sn/" + name + ".jpg", 1, 1, false);
    }
    a.backgrounds["logo"].Set("data/graph/sn/logo.png", 1, 1, false);
    a.tavern.Set(kit::ToSjis("data/graph/sn/酒場.jpg"), 1, 1, false);
    a.face_back.Set("data/graph/fc/back.png", 1, 1, true);
    // Faces and icons are set up only here, so they too depend on bgi.csv being read.
    LoadFaces();
    PrepareIcons();
    a.logo.Set("data/graph/sn/logo.png", 1, 1, false);
}

// Empties every party member, nulls every owned and shop slot, and zeroes the four counts, so the
// counts match the arrays before the save files are read.
void ResetPlayerLists() {
    PlayerData& p = Player();
    for (auto& member : p.party) member.Clear();
    p.owned_jobs.fill(nullptr);
    p.owned_attacks.fill(nullptr);
    p.shop_jobs.fill(nullptr);
    p.shop_attacks.fill(nullptr);
    p.owned_job_count = p.owned_attack_count = p.shop_job_count = p.shop_attack_count = 0;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> FacePictureFiles(const GameDatabase& db) {
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string> keys;
    // The N in each file name is the table index i.
    for (int i = 0; i < kTableSize; ++i) {
        const PersonDef& person = db.persons[size_t(i)];
        for (int e = 0; e < kFaceExpressions; ++e) {
            // A second person of the same name shows the first one's faces.
            const std::string key = person.name + "_" + Num(e);
            if (keys.count(key)) continue;
            const std::string path = "data/graph/fc/face_" + Num(i) + "_" + Num(e) + ".png";
            // The first missing file ends this person's expressions. For example, face_4_0 and
            // face_4_1 present with face_4_2 absent gives two entries. A duplicate key skipped
            // above does not end the loop.
            if (!kit::FileExists(path)) break;
            keys.insert(key);
            files.emplace_back(key, path);
        }
    }
    return files;
}

int StartupLoad() {
    GameAssets& a = Assets();
    // The main font is made first because the loading text is drawn with it.
    kit::RegisterFontFile(kFontFile);
    a.main = CreateGameFont(kMainFontSize);

    kit::Handle loading = kit::LoadPicture("data/graph/sn/load.jpg");
    kit::DrawPicture(0, 0, loading);
    // The text is placed one font height above y 595.
    kit::DrawText(5, 595 - a.main.size, "Now Loading...", 0xFFFFFF, a.main.handle);
    kit::Present();
    // Closing the window while the loading screen shows ends start-up before any table is loaded,
    // and the loading picture is released on this path too.
    if (!kit::ProcessMessages()) {
        kit::DeletePicture(loading);
        return -1;
    }

    // The persons, places and faces used below all come from the database, so it loads here first.
    Db().LoadAll();

    SoundManager& sound = Sounds();
    sound.SetVolume(80, 0);
    ReadSoundTable("data/csv/ad/bgm.csv", "data/audio/bgm/", kMusic, false);
    sound.SetVolume(100, 1);
    // Effects are loaded at once, while music passes false and is only registered by path.
    ReadSoundTable("data/csv/ad/se.csv", "data/audio/se/", kEffect, true);
    ReadSettings();

    a.small = CreateGameFont(kSmallFontSize);
    a.medium = CreateGameFont(kMediumFontSize);
    a.large = CreateGameFont(kLargeFontSize);
    MeasureWidths();
    ReadFieldTypes();
    PreparePictures();
    ResetPlayerLists();

    // When the database has no such place, no stage is offered and start-up goes on.
    if (WorldPlace* first = Db().Place(SJ("スタティック平原"))) OfferStage(*first, 0);
    Player().story_progress = 0;
    ReadSaveFiles();

    kit::DeletePicture(loading);
    // The mouse state is sampled once under the None scene id, before any scene exists.
    SamplePosition(Global().mouse, static_cast<int>(SceneId::None));
    return 0;
}
