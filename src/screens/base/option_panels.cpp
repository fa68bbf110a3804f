/*
 * Draws the option and information panels of the base menu: stage information for a world place,
 * money and party, the icon legend, special abilities, difficulty, volumes and the return-to-title
 * question. Most panels only read the player data and the database. DrawStageInformation also
 * moves the caller's page by the wheel, and UpdateAndDrawVolumePanel changes the sound manager's
 * volumes before drawing. Texts are converted with SJ, filled in with Format and drawn in the
 * medium or main font.
 */
#include "screens/base/option_panels.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "kit/sjis.h"
#include "rules/battle/turn_history.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/common/window_frame.h"

namespace {

constexpr kit::Color kWhite = 0xFFFFFF;
constexpr kit::Color kHovered = 0x00FF99;
constexpr kit::Color kBlue = 0x00BFFF;
constexpr kit::Color kPink = 0xFF99FF;
constexpr kit::Color kCyan = 0x00FFFF;
constexpr kit::Color kGrey = 0x7F7F7F;
constexpr kit::Color kGold = 0xFFD700;
// From this many attacks on the warehouse must shrink before the party can be edited.
constexpr int kFullWarehouse = 34;

// printf on Shift-JIS bytes: '%' never occurs inside a two-byte character.
template <typename... Args>
std::string Format(const std::string& format_sjis, Args... args) {
    // Output longer than 511 bytes is cut off by snprintf.
    char line[512];
    std::snprintf(line, sizeof line, format_sjis.c_str(), args...);
    return line;
}

void Medium(int x, int y, const std::string& text, kit::Color colour) {
    kit::DrawText(x, y, text, colour, Assets().medium.handle);
}
void Main(int x, int y, const std::string& text, kit::Color colour) {
    kit::DrawText(x, y, text, colour, Assets().main.handle);
}

// Page 0 is the synopsis and page 1 the hints.
const char* PageHeading(int page) { return page == 0 ? "前回までのあらすじ" : "攻略のヒント"; }

// The lines every stage kind shows below "◇ステージ情報".
struct StageLines {
    std::string title, reward, sortie, enemies;
};

void DrawStageLines(const StageLines& lines) {
    Medium(45, 418, SJ("◇ステージ情報"), kWhite);
    Medium(45, 446, lines.title, kWhite);
    Medium(45, 474, SJ("報酬"), kWhite);
    Medium(189, 474, lines.reward, kBlue);
    Medium(45, 502, SJ("出撃数"), kWhite);
    Medium(189, 502, lines.sortie, kBlue);
    Medium(45, 530, SJ("敵対ユニット数"), kWhite);
    Medium(189, 530, lines.enemies, kPink);
    // Whether the battle's turns can be rewound: off on hard unless the settings allow it.
    const bool rewind = RewindAllowed(Player().difficulty, Global().comfort);
    Medium(45, 558, SJ("巻戻し"), kWhite);
    Medium(189, 558, rewind ? SJ("：あり") : SJ("：なし"), rewind ? kBlue : kPink);
}

// A story or extra stage: its lines, then the synopsis or the hints.
void DrawStageRecord(const std::string& title, const StageDef& stage, int page) {
    // %3d pads each number to three places; the enemy count adds the two side counts.
    DrawStageLines({title, Format(SJ("：%3dルナ"), stage.reward),
                    Format(SJ("：%3d人"), stage.sortie_limit),
                    Format(SJ("：%3d体"), stage.side_counts[0] + stage.side_counts[1])});
    Medium(295, 390, SJ("◇") + SJ(PageHeading(page)), kWhite);
    Medium(295, 418, page == 0 ? stage.synopsis : stage.hints, kWhite);
}

// A stage missing for this difficulty and variant gives a default-built record, so its fields draw
// as empty or zero.
const StageDef& StoryRecord(int stage) {
    static const StageDef kNone;
    const PlayerData& p = Player();
    const auto& stages = Db().story_stages;
    const auto it = stages.find(StageKey(stage, p.difficulty, p.stage_variant));
    return it == stages.end() ? kNone : it->second;
}

// A picture's frame 4 drawn at its display size, its left edge at x, centred on y.
// Returns the width it took.
int DrawStanding(int x, int y, const SpriteSheet* sheet) {
    if (!sheet) return 0;
    const int w = sheet->display_width, h = sheet->display_height;
    // Frame 4 is stretched to the display size with its top at y - h/2.
    kit::DrawPictureStretched(x, y - h / 2, x + w, y - h / 2 + h, sheet->Frame(4));
    return w;
}

void DrawPartyMember(int i) {
    // Three members per column and columns 300 pixels apart: member 4 is at x 465, y 446.
    const int x = 165 + 300 * (i / 3);
    const int y = 390 + 56 * (i % 3);
    const BattleUnit& member = Player().party[static_cast<std::size_t>(i)];
    if (member.Empty()) {
        Medium(x, y, SJ("―――"), kGrey);
        return;
    }
    // The name follows the member's picture and the job picture starts 100 pixels after the name;
    // a missing picture takes no width.
    const int name_x = x + DrawStanding(x, y, member.images);
    Medium(name_x, y, member.name, kBlue);
    Medium(name_x + 80, y, "/", kWhite);
    const int job_x = name_x + 100;
    const int job_width = DrawStanding(job_x, y, member.job ? &member.job->sprite : nullptr);
    Medium(job_x + job_width, y, member.job_name, kBlue);
}

// The heading at `top` and the bar 28 pixels lower, as long in pixels as the volume.
void DrawVolumeBar(int top, int volume, bool hovered, const char* heading) {
    const GameAssets& a = Assets();
    Medium(158, top, SJ(heading), hovered ? kHovered : kWhite);
    const int bar = top + 28;
    // Three nested boxes 15, 9 and 3 pixels tall, lighter towards the middle, each as wide as the
    // volume: 100 draws a bar 100 pixels long.
    kit::DrawBox(158, bar, 158 + volume, bar + 15, 0x008FBF, true);
    kit::DrawBox(158, bar + 3, 158 + volume, bar + 12, 0x00BFFF, true);
    kit::DrawBox(158, bar + 6, 158 + volume, bar + 9, 0x7FDFFF, true);
    // The number is centred on the bar using the font size.
    Medium(158, bar + (15 - a.medium.size) / 2, std::to_string(volume), kWhite);
}

}  // namespace

// 0 is the standard mode; any other value names the hard mode.
const std::string& ModeName(int difficulty) {
    return difficulty == 0 ? SJ("スタンダード") : SJ("ヴァルネスタ");
}

kit::Color ModeColour(int difficulty) { return difficulty == 0 ? kBlue : kPink; }

void DrawStageInformation(const WorldPlace& place, int& page) {
    // The wheel moves the page within 0 and 1, even for a place without a stage.
    page = std::clamp(page + Global().mouse.wheel, 0, 1);
    Medium(45, 390, place.name, kHovered);
    const int s = place.stage;
    // A place with no stage shows only its name.
    if (s == -1) return;
    switch (StageKindOf(s)) {
        case StageKind::Story: {
            const StageDef& stage = StoryRecord(s);
            DrawStageRecord(Format(SJ("第%d話「%s」"), s + 1, stage.title.c_str()), stage, page);
            break;
        }
        case StageKind::Extra: {
            const StageDef& stage = *Db().ExtraStage(s);
            // Extra stages are numbered from 2000, so stage 2000 shows as ex.1; story stage s
            // shows as chapter s + 1.
            DrawStageRecord(Format(SJ("ex.%d「%s」"), s - 1999, stage.title.c_str()), stage, page);
            break;
        }
        case StageKind::Free: {
            const FreeStageDef& stage = *Db().FreeStage(s);
            // Free stages are numbered from 1000, so stage 1000 shows as free stage 1.
            DrawStageLines({Format(SJ("フリーステージ%d"), s - 999),
                            Format(SJ("：%d～%dルナ"), stage.reward_per_enemy * stage.enemies_min,
                                   stage.reward_per_enemy * stage.enemies_max),
                            Format(SJ("：%d人"), stage.sortie_limit),
                            Format(SJ("：%d～%d体"), stage.enemies_min, stage.enemies_max)});
            break;
        }
        case StageKind::None: break;
    }
    // The wheel hint names the page that is not shown.
    kit::DrawPicture(295, 530, Assets().wheel_icon.Frame(0));
    Medium(323, 532, SJ("：[") + SJ(PageHeading(1 - page)) + SJ("]に切り替え"), kGold);
}

void DrawMoneyPanel() {
    const PlayerData& p = Player();
    Main(45, 390, SJ("◇所持金"), kWhite);
    Main(45, 418, Format(SJ("%dルナ"), p.money), kBlue);
    Main(45, 446, SJ("◇免許数"), kWhite);
    Main(45, 474, Format(SJ("%d/%d"), p.owned_job_count, kOwnedSlots), kBlue);
    Main(45, 502, SJ("◇技数"), kWhite);
    // From 34 attacks on, the count turns pink with a note to sell.
    if (p.owned_attack_count >= kFullWarehouse)
        Main(45, 530, Format(SJ("%d/%d（要売却）"), p.owned_attack_count, kOwnedSlots), kPink);
    else
        Main(45, 530, Format(SJ("%d/%d"), p.owned_attack_count, kOwnedSlots), kBlue);
    for (int i = 0; i < kPartySlots; ++i) DrawPartyMember(i);
    Main(45, 555, Format(SJ("◇%sモード"), ModeName(p.difficulty).c_str()), ModeColour(p.difficulty));
}

void DrawIconLegend() {
    const GameAssets& a = Assets();
    DrawWindowFrame(15, 225, 160, 130);
    Medium(30, 240, SJ("アイコン種別"), kCyan);
    Medium(58, 268, SJ("追加ダメージ"), kWhite);
    Medium(58, 296, SJ("軽減ダメージ"), kWhite);
    Medium(58, 324, SJ("装備レベル"), kWhite);
    kit::DrawPicture(30, 264, a.icon_at.Frame(0));
    kit::DrawPicture(30, 292, a.icon_rs.Frame(0));
    kit::DrawPicture(30, 320, a.icon_lv.Frame(0));
}

void DrawSpecialAbilities(SpecialTable table) {
    const GameDatabase& db = Db();
    DrawWindowFrame(138, 15, 647, 320);
    const bool jobs = table == SpecialTable::Job;
    Medium(158, 35, SJ(jobs ? "職業の特殊能力" : "技の特殊能力"), kWhite);
    // A generic lambda, so one body draws either table, rows 28 pixels apart from y 63.
    auto rows = [](const auto& specials) {
        int i = 0;
        for (const SpecialDef& special : specials) {
            Medium(158, 63 + 28 * i, special.name, kCyan);
            Medium(258, 63 + 28 * i, SJ("：") + special.description, kWhite);
            ++i;
        }
    };
    if (jobs)
        rows(db.job_specials);
    else
        rows(db.attack_specials);
}

void DrawDifficultyPanel(int hovered_row) {
    static const char* const kDescriptions[2] = {
        "戦術シミュレーション初心者～中級者におすすめ。\n駆け出しのヴァルネスタとして、戦いの中で\n"
        "戦闘指揮の経験を積んでいきましょう。",
        "戦術シミュレーション上級者におすすめ。\nヴァルネスタとしての才覚を遺憾無く発揮し、\n"
        "強敵たちを打ち破ってください。",
    };
    const int mode = Player().difficulty;
    DrawWindowFrame(138, 15, 647, 320);
    Medium(158, 147, SJ("◇選択中のモード"), kWhite);
    Medium(158, 175, Format(SJ("%sモード"), ModeName(mode).c_str()), ModeColour(mode));
    // The description shows only while row 0 or 1 is hovered; the current mode is drawn
    // regardless.
    if (hovered_row != 0 && hovered_row != 1) return;
    Medium(158, 35, Format(SJ("◇%sモード"), ModeName(hovered_row).c_str()), ModeColour(hovered_row));
    Medium(158, 63, SJ(kDescriptions[hovered_row]), kWhite);
}

void UpdateAndDrawVolumePanel() {
    SoundManager& sound = Sounds();
    const MouseState& mouse = Global().mouse;
    int music = sound.GetVolume(kMusic);
    int effects = sound.GetVolume(kEffect);
    bool music_row = false, effect_row = false;
    if (mouse.x >= 158 && mouse.x <= 785) {
        // Turning the wheel away from the player (-1) raises the volume.
        if (mouse.y >= 35 && mouse.y <= 90) {
            music_row = true;
            // Each wheel step moves the volume by 5: 50 with a wheel of -1 becomes 55, and the
            // result stays within 0 and 100.
            music = std::clamp(music - 5 * mouse.wheel, 0, 100);
            if (mouse.wheel != 0) sound.SetVolume(music, kMusic);
        } else if (mouse.y >= 119 && mouse.y <= 174) {
            effect_row = true;
            effects = std::clamp(effects - 5 * mouse.wheel, 0, 100);
            if (mouse.wheel != 0) {
                sound.SetVolume(effects, kEffect);
                // So the player hears the new level.
                sound.PlaySound("select", kChannelSecond, false);
            }
        }
    }
    // The bars draw from the local values, which already hold this frame's change.
    DrawWindowFrame(138, 15, 647, 300);
    DrawVolumeBar(35, music, music_row, "◇BGM音量");
    DrawVolumeBar(119, effects, effect_row, "◇SE音量");
    Medium(158, 203,
           SJ("音量を変更したい項目にカーソルを合わせ、\nマウスホイールを動かしてください。"), kWhite);
}

void DrawReturnToTitleQuestion() {
    DrawConfirmDialog({.question = &SJ("タイトルに戻りますか？"),
                       .confirm_line = &SJ("左クリック：タイトル"),
                       .large_question = true});
}
