// Unit sprite sheets: one per job table found in the content, and one per person of the
// portrait descriptor that has a sprite (always the six player characters).
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "canvas.h"
#include "figure.h"
#include "noise.h"
#include "studio.h"

namespace art {

namespace {

// True when any of the words occurs in the name. The search is byte-wise, which works for UTF-8
// because a whole encoded word can never match starting inside another character.
bool Has(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

// Palettes indexed by bits of the job's hash in JobLook: the low bits choose the hair colour, the
// bits from 8 up choose the skin.
constexpr std::array<std::uint32_t, 8> kHairColors{0x3A2418, 0x6A4426, 0xB07A3A, 0xE0C070,
                                                   0x2A2A34, 0x8A3A24, 0xC8C8CC, 0x4A3A5A};
constexpr std::array<std::uint32_t, 4> kSkins{0xF8DCC4, 0xF0CCAA, 0xDCAE86, 0xB88660};

// The armour and headgear a weapon suggests when the name says nothing more.
void DressForWeapon(FigureLook& f, int weapon, int variant) {
    // `variant` is the job or person number, so looks differ among users of one weapon. With
    // weapon 1, odd numbers get heavy armour and multiples of three a helmet, so job 3 is heavy
    // and helmeted while job 4 is light and bareheaded. Kinds outside 0..5, -1 included, get
    // cloth.
    switch (weapon) {
        case 0:
            f.armor = Armor::Light;
            break;
        case 1:
            f.armor = variant % 2 ? Armor::Heavy : Armor::Light;
            if (variant % 3 == 0) f.headgear = Headgear::Helmet;
            break;
        case 2:
            f.armor = Armor::Heavy;
            f.build = Build::Big;
            break;
        case 3:
            f.armor = Armor::Robe;
            f.headgear = variant % 2 ? Headgear::WizardHat : Headgear::Hood;
            break;
        case 4:
            f.armor = Armor::Robe;
            if (variant % 2) f.headgear = Headgear::Circlet;
            break;
        case 5:
            f.armor = Armor::Cloth;
            f.headgear = variant % 2 ? Headgear::Bandana : Headgear::None;
            f.outfit = Mix(f.outfit, Hex(0x8A6A3A), 0.5);
            break;
        default:
            f.armor = Armor::Cloth;
            break;
    }
}

FigureLook JobLook(const JobInfo& job) {
    FigureLook f;
    const int n = job.number;
    // Everything taken from h depends only on the job number, so each job looks the same on every
    // run.
    const std::uint32_t h = Hash3(static_cast<std::uint32_t>(n), 17, 3);
    // Hues step by 0.137 per job number. Job 110 gives 15.07 + 0.55, which wraps to 0.62.
    f.outfit = Hsv(std::fmod(n * 0.137 + 0.55, 1.0), 0.55, 0.62);
    f.trim = n % 2 ? Hex(0xE0C060) : Hex(0xD0D8E0);
    f.hair = Hex(kHairColors[h % kHairColors.size()]);
    f.skin = Hex(kSkins[(h >> 8) % kSkins.size()]);
    f.legs = Shade(Hsv(std::fmod(n * 0.071 + 0.1, 1.0), 0.3, 0.4), -0.1);
    // Bits 12 and up choose among the eleven hair styles. A bald pick is kept only when bits 20
    // and up are a multiple of three; otherwise it becomes short hair.
    f.hair_style = static_cast<HairStyle>((h >> 12) % 11);
    if (f.hair_style == HairStyle::Bald && (h >> 20) % 3) f.hair_style = HairStyle::Short;
    // The first slot wins. The second slot is the main weapon only when the first is empty. It
    // becomes the off-hand item only when both slots are set and it is kind 0, 4 or 5.
    f.weapon = job.weapons[0] >= 0 ? job.weapons[0] : job.weapons[1];
    const int second = job.weapons[0] >= 0 ? job.weapons[1] : -1;
    if (second == 0 || second == 4 || second == 5) f.off_hand = second;
    // Runs before the name checks, so any armour or headgear a name implies replaces what the
    // weapon suggested.
    DressForWeapon(f, f.weapon, n);

    // The checks run in this order and later ones overwrite earlier ones. 聖騎士 first gets the
    // knight's heavy armour, helmet and cape, then the priest's robe, white outfit and hood, and
    // keeps the cape. 魔王 gets a crown and then horns.
    const std::string& name = job.name;
    if (Has(name, {"騎士", "ナイト", "将軍", "ジェネラル", "重装"})) {
        f.armor = Armor::Heavy;
        f.headgear = Headgear::Helmet;
        f.cape = true;
        f.cape_color = Shade(f.outfit, -0.25);
    }
    if (Has(name, {"僧", "神官", "司祭", "聖", "プリースト", "クレリック"})) {
        f.armor = Armor::Robe;
        f.outfit = Hex(0xE8E4DC);
        f.trim = Hex(0xD0A840);
        f.headgear = Headgear::Hood;
    }
    if (Has(name, {"盗", "賊", "シーフ", "アサシン", "忍"})) {
        f.armor = Armor::Light;
        f.outfit = Shade(f.outfit, -0.45);
        f.headgear = Headgear::Hood;
    }
    if (Has(name, {"魔術", "魔導", "ウィザード", "メイジ", "ソーサラー"})) {
        f.armor = Armor::Robe;
        f.headgear = Headgear::WizardHat;
    }
    if (Has(name, {"戦士", "ファイター", "バーサーカー", "狂戦"})) f.headgear = Headgear::Bandana;
    if (Has(name, {"王", "姫", "プリンセス", "キング"})) f.headgear = Headgear::Crown;
    if (Has(name, {"悪魔", "デーモン", "魔王", "鬼"})) f.headgear = Headgear::Horns;
    if (Has(name, {"狼", "獣", "ウルフ", "犬", "ビースト"})) {
        f.creature = Creature::Wolf;
        f.hair = Mix(Hex(0x7A7680), f.hair, 0.3);
    }
    if (Has(name, {"スライム", "粘体"})) f.creature = Creature::Slime;
    // The hero jobs wear gold and a cape.
    if (n >= 110 && n <= 115) {
        f.ornate = true;
        f.cape = true;
        f.cape_color = Hsv(std::fmod(n * 0.19, 1.0), 0.65, 0.5);
        f.trim = Hex(0xF0C848);
        f.metal = Hex(0xE0E4EC);
        // A circlet replaces only no headgear or a bandana, so a helmet, hood, hat, crown or horns
        // set above is kept.
        if (f.headgear == Headgear::None || f.headgear == Headgear::Bandana)
            f.headgear = Headgear::Circlet;
    }
    return f;
}

FigureLook PersonLook(const Person& p) {
    FigureLook f;
    f.skin = p.skin;
    f.hair = p.hair_color;
    f.eyes = p.eye_color;
    f.outfit = p.outfit;
    f.trim = p.trim;
    f.hair_style = p.hair;
    f.build = p.build;
    f.weapon = p.weapon;
    // Legs are the outfit pulled 70% toward a dark brown, then darkened a little more.
    f.legs = Shade(Mix(p.outfit, Hex(0x3A3430), 0.7), -0.1);
    DressForWeapon(f, p.weapon, p.number);
    // Of the checks below, the last match wins. A person listing both "helmet" and "crown" wears
    // the crown, and "cloth" beats the other armour words.
    f.headgear = Headgear::None;  // the descriptor says what is worn on the head
    if (p.Has("helmet")) f.headgear = Headgear::Helmet;
    if (p.Has("hood")) f.headgear = Headgear::Hood;
    if (p.Has("hat")) f.headgear = Headgear::WizardHat;
    if (p.Has("circlet") || p.Has("tiara")) f.headgear = Headgear::Circlet;
    if (p.Has("crown")) f.headgear = Headgear::Crown;
    if (p.Has("bandana")) f.headgear = Headgear::Bandana;
    if (p.Has("horns")) f.headgear = Headgear::Horns;
    if (p.Has("robe")) f.armor = Armor::Robe;
    if (p.Has("armor")) f.armor = Armor::Heavy;
    if (p.Has("light")) f.armor = Armor::Light;
    if (p.Has("cloth")) f.armor = Armor::Cloth;
    if (p.Has("shield")) f.off_hand = 0;
    if (p.Has("book")) f.off_hand = 4;
    if (p.Has("cape")) {
        f.cape = true;
        f.cape_color = Shade(p.outfit, -0.35);
    }
    f.beard = p.Has("beard");
    f.ornate = p.Has("ornate");
    f.huge = p.Has("huge");
    f.aura = p.Has("aura");
    f.spectral = p.Has("spectral");
    f.goggles = p.Has("goggles");
    // A child stays a child whatever it carries (a hammer would make it big).
    if (p.build == Build::Small) f.build = Build::Small;
    return f;
}

}  // namespace

void AddSpriteTasks(const Studio& studio, TaskList& tasks) {
    tasks.Add("job sprites", 4, [&studio] {
        // Each job writes ch/jb_<number>.png, so two jobs with the same number end up in one file.
        // Both lambdas hold the studio by reference, so it must outlive the task list's Run.
        for (const JobInfo& job : studio.sources.jobs) {
            Canvas sheet(192, 32);
            DrawFigureSheet(sheet, JobLook(job));
            sheet.SavePng(studio.Out("ch/jb_" + std::to_string(job.number) + ".png"));
        }
    });
    tasks.Add("person sprites", 2, [&studio] {
        for (const Person& p : studio.sources.people) {
            // People 0..5 are drawn even when their sprite flag is off; any other person only when
            // it is on.
            if (!p.sprite && p.number > 5) continue;
            Canvas sheet(192, 32);
            DrawFigureSheet(sheet, PersonLook(p));
            sheet.SavePng(studio.Out("ch/ps_" + std::to_string(p.number) + ".png"));
        }
    });
}

}  // namespace art
