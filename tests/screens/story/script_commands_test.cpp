// Each script command with its argument forms, run through ExecuteCommand as the
// interpreter runs them.
#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "screens/common/sound_manager.h"
#include "screens/story/script_layer.h"
#include "script_fixture.h"

namespace {

class CommandTest : public ScriptTest {
protected:
    CommandTest() { Play({"page", "\\End(Stay)"}); }

    // Stores the person at index n of the database table with its name in Shift-JIS, because Run
    // passes commands through Sj and name lookups compare those bytes; the returned reference lets
    // a test change fields after commands have run.
    PersonDef& AddPerson(int n, const char* name) {
        PersonDef& p = Db().persons[size_t(n)];
        p.number = n;
        p.name = Sj(name);
        return p;
    }
    JobDef& AddJob(int n, const char* name) {
        JobDef& j = Db().jobs[size_t(n)];
        j.number = n;
        j.name = Sj(name);
        return j;
    }
    // weapon_kind matters to Sort(Attack,…), which orders owned attacks by kind before number.
    AttackDef& AddAttack(int n, const char* name, int weapon_kind) {
        AttackDef& a = Db().attacks[size_t(n)];
        a.number = n;
        a.name = Sj(name);
        a.weapon_kind = weapon_kind;
        return a;
    }
    // Places are keyed by their Shift-JIS name; operator[] creates the entry, so Stage and
    // End(Next) can find it by the name used in a command.
    WorldPlace& AddPlace(const char* name) {
        WorldPlace& place = Db().places[Sj(name)];
        place.name = Sj(name);
        return place;
    }
    // Two music pieces: "playing" on the music channel, "other" only loaded.
    void LoadMusic() {
        WriteSound("m.wav");
        SoundManager& sound = Sounds();
        sound.RegisterSound("m.wav", "playing", kMusic, 255, false);
        sound.RegisterSound("m.wav", "other", kMusic, 255, false);
        sound.LoadAndPlaySound("playing", kChannelMusic, true);
        sound.Preload("other");
    }
    // Find's result is dereferenced without a check, so the name must have been registered; a
    // handle of 0 means the sound is unloaded.
    bool Loaded(const char* name) { return Sounds().Find(name)->handle != 0; }
    PlayerData& P() { return Player(); }
};

// ---- End ------------------------------------------------------------------------------

struct EndCase {
    const char* argument;
    SceneId scene;
    bool keeps_playing;  // the current music stays loaded
    bool keeps_other;    // other music stays loaded
    // Expected value of Global().app_request after End; among the cases only Quick sets
    // kRequestQuickBattle.
    std::int32_t app_request;
};

class EndTargets : public CommandTest, public ::testing::WithParamInterface<EndCase> {};

// The background offsets start nonzero to show that every End target resets them to 0 and ends the
// script (phase None), whether or not a scene is requested. Music follows the target: Battle keeps
// only the playing piece, Stay keeps both, and every other target unloads both.
TEST_P(EndTargets, EndTheScriptRequestAndSettleTheMusic) {
    const EndCase& c = GetParam();
    LoadMusic();
    S().background_x = 30;
    S().background_y = 40;
    Run(std::string("End(") + c.argument + ")");
    EXPECT_EQ(S().active, ScriptPhase::None);
    EXPECT_EQ(Requested(), c.scene);
    EXPECT_EQ(Loaded("playing"), c.keeps_playing);
    EXPECT_EQ(Loaded("other"), c.keeps_other);
    EXPECT_EQ(Global().app_request, c.app_request);
    EXPECT_EQ(S().background_x, 0);
    EXPECT_EQ(S().background_y, 0);
}

// Each test is named after its argument. Quick requests the battle scene, Next requests World, and
// an unknown target such as Elsewhere requests nothing.
INSTANTIATE_TEST_SUITE_P(
    Targets, EndTargets,
    ::testing::Values(EndCase{"Battle", SceneId::Battle, true, false, 0},
                      EndCase{"Stay", SceneId::None, true, true, 0},
                      EndCase{"World", SceneId::World, false, false, 0},
                      EndCase{"Scenario", SceneId::Scenario, false, false, 0},
                      EndCase{"Title", SceneId::Title, false, false, 0},
                      EndCase{"Quick", SceneId::Battle, false, false, kRequestQuickBattle},
                      EndCase{"Next", SceneId::World, false, false, 0},
                      EndCase{"Elsewhere", SceneId::None, false, false, 0}),
    [](const auto& info) { return std::string(info.param.argument); });

TEST_F(CommandTest, EndWithoutTargetGoesOn) {
    S().background_x = 30;
    Run("End()");
    EXPECT_EQ(S().active, ScriptPhase::Before);
    EXPECT_EQ(S().line_index, 1);
    EXPECT_EQ(S().background_x, 0);
    EXPECT_EQ(Requested(), SceneId::None);
}

// Traced: stage 3, difficulty 1, variant 1 select story stage "3_1_1", whose place 村 is cleared
// (stage -1, the colours Stage(Clear) gives). The stage then becomes 4 and the variant 0. With
// difficulty still 1, "4_1_0" names 森, which is offered as stage 4 in the colour Stage(Add) gives
// to stage 3.
TEST_F(CommandTest, EndNextMovesTheStoryOnAndRecoloursThePlaces) {
    WorldPlace& done = AddPlace("村");
    WorldPlace& next = AddPlace("森");
    done.stage = 3;
    done.color = 0xDF3F3F;
    Db().StoryStage("3_1_1").place = Sj("村");
    Db().StoryStage("4_1_0").place = Sj("森");
    P().current_stage = 3;
    P().difficulty = 1;
    P().stage_variant = 1;
    Run("End(Next)");
    EXPECT_EQ(done.stage, -1);
    EXPECT_EQ(done.color, 0x3F3FFFu);
    EXPECT_EQ(done.highlight, 0x3F7FFFu);
    EXPECT_EQ(P().current_stage, 4);
    EXPECT_EQ(P().story_progress, 4);
    EXPECT_EQ(P().stage_variant, 0);
    EXPECT_EQ(next.stage, 4);
    EXPECT_EQ(next.color, 0xDF3F3Fu);
    EXPECT_EQ(next.highlight, 0xDF7F7Fu);
}

// ---- Name, Fade, Dark, Sound, BGI ------------------------------------------------------

TEST_F(CommandTest, NameForms) {
    WritePicture("face.png");
    // Faces are looked up as name, underscore, number, so Name(リオ,1) finds this "リオ_1" entry; the
    // ASSERT makes sure the frame is a real handle, distinct from 0 and kNoHandle.
    Assets().faces[Sj("リオ_1")].Set("face.png", 1, 1, true);
    const kit::Handle face = Assets().faces[Sj("リオ_1")].Frame(0);
    ASSERT_GT(face, 0);
    const struct {
        const char* command;
        const char* speaker;
        kit::Handle face;
    } cases[] = {
        {"Name(リオ,1)", "リオ", face},      {"Name()", "", 0},
        {"Name(リオ)", "リオ", 0},           {"Name(隊長,リオ,1)", "隊長", face},
        {"Name(リオ,9)", "リオ", kit::kNoHandle},
    };
    // Name() clears both the speaker and the face. A name alone sets no face (0). With three
    // arguments the first is shown as the speaker and the last two form the face key. A face key
    // that is not in the table gives kNoHandle rather than 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Run(c.command);
        EXPECT_EQ(kit::ToUtf8(S().speaker), c.speaker);
        EXPECT_EQ(S().face, c.face);
    }
}

TEST_F(CommandTest, FadeAndDarkForms) {
    const struct {
        const char* command;
        int direction;
        int speed;
        bool waiting;
    } fades[] = {{"Fade(Out)", 1, 5, true}, {"Fade(0,3)", 1, 3, true}, {"Fade(In,10)", -1, 10, true},
                 {"Fade(1)", -1, 5, true},  {"Fade(Up)", 0, 0, false}, {"Fade()", 0, 0, false}};
    // Out or 0 fades with direction 1, In or 1 with direction -1. The speed is 5 unless a second
    // argument gives it, and each of these fades makes the script wait. Any other first argument
    // leaves all three fields untouched.
    for (const auto& c : fades) {
        SCOPED_TRACE(c.command);
        // Cleared before each case so an ignored form shows as zeros, not as the previous case's
        // values.
        S().fade_direction = S().fade_speed = 0;
        S().waiting = false;
        Run(c.command);
        EXPECT_EQ(S().fade_direction, c.direction);
        EXPECT_EQ(S().fade_speed, c.speed);
        EXPECT_EQ(S().waiting, c.waiting);
    }
    // Out sets darkness 255 and 1 sets 0; after Dark(0) and Dark(Up) it is 255 again, and no Dark
    // run here leaves the script waiting.
    Run("Dark(Out)");
    EXPECT_EQ(S().darkness, 255);
    Run("Dark(1)");
    EXPECT_EQ(S().darkness, 0);
    Run("Dark(0)");
    Run("Dark(Up)");
    EXPECT_EQ(S().darkness, 255);
    EXPECT_FALSE(S().waiting);
}

TEST_F(CommandTest, SoundForms) {
    WriteSound("s.wav");
    SoundManager& sound = Sounds();
    sound.RegisterSound("s.wav", "theme", kMusic, 255, true);
    sound.RegisterSound("s.wav", "TRUE", kMusic, 255, true);
    sound.RegisterSound("s.wav", "bell", kEffect, 255, true);
    auto& events = game_.Backend().SoundEvents();
    // Scans the recorded sound events from newest to oldest for the latest Play; null means
    // nothing was played since the events were last cleared.
    auto last_play = [&]() -> const kit::SoundEvent* {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == kit::SoundEvent::Kind::Play) return &*it;
        return nullptr;
    };

    // The third argument TRUE makes the music loop, and the piece becomes the current music.
    Run("Sound(theme,BGM,TRUE)");
    ASSERT_NE(last_play(), nullptr);
    EXPECT_TRUE(last_play()->loop);
    EXPECT_EQ(sound.CurrentMusic(), "theme");

    // Already playing on the music channel: not started again.
    game_.Backend().ClearSoundEvents();
    // 0 selects the music channel just as BGM does.
    Run("Sound(theme,0,TRUE)");
    EXPECT_EQ(last_play(), nullptr);

    // With two arguments the loop flag wraps around to the name.
    Run("Sound(TRUE,BGM)");
    ASSERT_NE(last_play(), nullptr);
    EXPECT_TRUE(last_play()->loop);
    EXPECT_EQ(sound.CurrentMusic(), "TRUE");
    EXPECT_EQ(sound.Find("theme")->handle, 0);  // the music it replaced is unloaded

    // The effect goes to the second channel. With two arguments the loop flag wraps around to
    // "bell", which is not TRUE, so it plays once.
    Run("Sound(bell,SE)");
    EXPECT_FALSE(last_play()->loop);
    EXPECT_EQ(sound.CurrentSecond(), "bell");

    // One argument fades a channel out: the music over 20 frames.
    Run("Sound(BGM)");
    // Nineteen of the twenty fade steps leave the level at 5; the twentieth unloads the music.
    for (int frame = 0; frame < 19; ++frame) sound.FadeStep();
    EXPECT_EQ(sound.MusicLevel(), 5);
    sound.FadeStep();
    EXPECT_EQ(sound.Find("TRUE")->handle, 0);
}

TEST_F(CommandTest, BgiForms) {
    WritePicture("村.jpg");
    Assets().backgrounds[Sj("村")].Set("村.jpg", 1, 1, true);
    const kit::Handle picture = Assets().backgrounds[Sj("村")].Frame(0);
    const struct {
        const char* command;
        kit::Handle background;
        int x, y;
    } cases[] = {{"BGI(村,10,20)", picture, 10, 20}, {"BGI(村)", picture, 0, 0},
                 {"BGI(村,10)", picture, 0, 0},      {"BGI(村,1,2,3)", picture, 0, 0},
                 {"BGI()", 0, 0, 0},                 {"BGI(謎)", kit::kNoHandle, 0, 0}};
    // Exactly three arguments set the offsets; any other count resets them to 0. BGI() sets
    // background 0 and an unknown name sets kNoHandle.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Set to 99 first so that a reset to 0 is visible.
        S().background_x = S().background_y = 99;
        Run(c.command);
        EXPECT_EQ(S().background, c.background);
        // For BGI() the offsets are not checked.
        if (c.background != 0) {
            EXPECT_EQ(S().background_x, c.x);
            EXPECT_EQ(S().background_y, c.y);
        }
    }
    EXPECT_TRUE(Assets().backgrounds.count(Sj("謎")));  // joined the table without a picture
}

// ---- The party and the player's lists ---------------------------------------------------

TEST_F(CommandTest, PartyAddFillsTheSlotAndTheLicenceMovesOutOfTheShop) {
    PersonDef& rio = AddPerson(2, "リオ");
    JobDef& sword = AddJob(5, "剣士");
    JobDef& lance = AddJob(1, "槍兵");
    AddAttack(7, "斬撃", 0);
    P().owned_jobs[3] = &lance;
    P().owned_job_count = 1;
    P().shop_jobs[0] = &lance;
    P().shop_jobs[1] = &sword;
    P().shop_jobs[2] = &sword;
    P().shop_job_count = 3;

    // Attacks are found by name: 斬撃 gives number 7, while None and an unknown name leave the slot
    // at -1. The person's number becomes the member id, and the job is found by name.
    Run("Party(Add,7,リオ,剣士,斬撃,None,謎の技)");
    const BattleUnit& member = P().party[0];  // slot 7 is outside the party: slot 0
    EXPECT_EQ(member.person, &rio);
    EXPECT_EQ(member.job, &sword);
    EXPECT_EQ(member.id, 2);
    EXPECT_EQ(member.attacks[0].number, 7);
    EXPECT_EQ(member.attacks[1].number, -1);
    EXPECT_EQ(member.attacks[2].number, -1);
    EXPECT_EQ(P().party_new, 1);
    // Licence added in order, new mark; the first shop copy removed, the shop re-sorted.
    EXPECT_EQ(P().owned_jobs[0], &lance);
    EXPECT_EQ(P().owned_jobs[1], &sword);
    EXPECT_EQ(P().owned_job_count, 2);
    EXPECT_EQ(P().owned_job_new, 1);
    EXPECT_EQ(P().shop_jobs[0], &lance);
    EXPECT_EQ(P().shop_jobs[1], &sword);
    EXPECT_EQ(P().shop_jobs[2], nullptr);
    EXPECT_EQ(P().shop_job_count, 2);
}

TEST_F(CommandTest, PartySlotsAndRefusals) {
    AddPerson(2, "リオ");
    AddJob(5, "剣士");
    Run("Party(Add,3,リオ,剣士,None,None,None)");
    EXPECT_EQ(P().party[3].id, 2);
    // Each Party form that works here has seven arguments. The six-argument Remove changes
    // nothing, while the seven-argument Remove with empty fields empties slot 3.
    const char* unchanged[] = {
        "Party(Add,3,誰か,剣士,None,None,None)",  // unknown person
        "Party(Add,3,リオ,王様,None,None,None)",  // unknown job
        "Party(Remove,3,リオ,剣士,None,None)",     // six arguments
    };
    for (const char* command : unchanged) {
        SCOPED_TRACE(command);
        Run(command);
        EXPECT_EQ(P().party[3].id, 2);
    }
    Run("Party(Remove,3,,,,,)");
    EXPECT_TRUE(P().party[3].Empty());
}

TEST_F(CommandTest, LimitAndStateFindTheFirstMemberByName) {
    PersonDef& rio = AddPerson(2, "リオ");
    AddJob(5, "剣士");
    Run("Party(Add,1,リオ,剣士,None,None,None)");
    // Limit sets ap to -1 on the first party member whose person has that name; an unknown name
    // changes nothing checked here.
    Run("Limit(リオ)");
    EXPECT_EQ(P().party[1].ap, -1);
    Run("Limit(誰か)");

    rio.hp_bonus = 10;
    rio.defence = 2;
    // State changes the person definition, not the party member. HP adds to hp_bonus (10+5=15) and
    // Def adds to defence (2-1=1). Dmg_3 adds 4 to extra_damage[3], and x_3 adds 4 more (8), so
    // only the number after the underscore is used. Index 9, a missing index, an unknown person or
    // a missing amount change nothing.
    const struct {
        const char* command;
        int hp, defence, extra3;
    } cases[] = {{"State(リオ,HP,5)", 15, 2, 0},       {"State(リオ,Def,-1)", 15, 1, 0},
                 {"State(リオ,Dmg_3,4)", 15, 1, 4},    {"State(リオ,x_3,4)", 15, 1, 8},
                 {"State(リオ,Dmg_9,4)", 15, 1, 8},    {"State(リオ,Dmg,4)", 15, 1, 8},
                 {"State(誰か,HP,5)", 15, 1, 8},       {"State(リオ,HP)", 15, 1, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Run(c.command);
        EXPECT_EQ(rio.hp_bonus, c.hp);
        EXPECT_EQ(rio.defence, c.defence);
        EXPECT_EQ(rio.extra_damage[3], c.extra3);
    }
}

TEST_F(CommandTest, JobGoesToTheLicencesOrTheShop) {
    JobDef& sword = AddJob(5, "剣士");
    JobDef& mage = AddJob(9, "術士");
    P().shop_jobs[4] = &sword;
    P().shop_jobs[7] = &sword;
    P().shop_job_count = 2;

    // Shop entries fill the first empty slots (0 and 1) while the copies at 4 and 7 stay, so the
    // count reaches 4.
    Run("Job(Shop,術士)");
    Run("Job(Shop,術士)");  // no duplicate check for the shop
    EXPECT_EQ(P().shop_jobs[0], &mage);
    EXPECT_EQ(P().shop_jobs[1], &mage);
    EXPECT_EQ(P().shop_job_count, 4);
    EXPECT_EQ(P().shop_job_new, 1);

    Run("Job(Item,剣士)");
    EXPECT_EQ(P().owned_jobs[0], &sword);
    EXPECT_EQ(P().owned_job_count, 1);
    EXPECT_EQ(P().owned_job_new, 1);
    EXPECT_EQ(P().shop_jobs[4], nullptr);  // every shop copy goes
    EXPECT_EQ(P().shop_jobs[7], nullptr);
    EXPECT_EQ(P().shop_job_count, 2);

    // An owned licence is neither added again nor offered in the shop, and an unknown job is
    // refused.
    Run("Job(Item,剣士)");  // owned already
    Run("Job(Shop,剣士)");  // owned: not offered
    Run("Job(Item,王様)");  // unknown
    EXPECT_EQ(P().owned_job_count, 1);
    EXPECT_EQ(P().shop_job_count, 2);
}

TEST_F(CommandTest, AttackCopiesStopAtAFullList) {
    AttackDef& slash = AddAttack(7, "斬撃", 0);
    for (int i = 0; i < kOwnedSlots - 2; ++i) P().owned_attacks[size_t(i)] = &slash;
    P().owned_attack_count = kOwnedSlots - 2;
    // With two slots left, only two of the five requested copies are added; the list stops full at
    // kOwnedSlots.
    Run("Attack(Item,斬撃,5)");
    EXPECT_EQ(P().owned_attack_count, kOwnedSlots);
    EXPECT_EQ(P().owned_attacks[kOwnedSlots - 1], &slash);
    EXPECT_EQ(P().owned_attack_new, 1);

    Run("Attack(Shop,斬撃,3)");
    EXPECT_EQ(P().shop_attack_count, 3);
    EXPECT_EQ(P().shop_attacks[2], &slash);
    EXPECT_EQ(P().shop_attack_new, 1);
    // An unknown attack or a missing count adds nothing.
    Run("Attack(Shop,謎の技,3)");
    Run("Attack(Shop,斬撃)");
    EXPECT_EQ(P().shop_attack_count, 3);
}

TEST_F(CommandTest, SortOrdersOneList) {
    JobDef& a = AddJob(3, "a");
    JobDef& b = AddJob(8, "b");
    AttackDef& spear = AddAttack(2, "spear", 1);
    AttackDef& sword1 = AddAttack(9, "sword1", 0);
    AttackDef& sword2 = AddAttack(4, "sword2", 0);
    P().shop_jobs[2] = &b;
    P().shop_jobs[5] = &a;
    P().owned_attacks[1] = &spear;
    P().owned_attacks[3] = &sword1;
    P().owned_attacks[4] = &sword2;

    // The list is compacted to the front and ordered by number: a (3) before b (8).
    Run("Sort(Job,Shop)");
    EXPECT_EQ(P().shop_jobs[0], &a);
    EXPECT_EQ(P().shop_jobs[1], &b);
    EXPECT_EQ(P().shop_jobs[2], nullptr);
    // Sorting the shop attacks leaves the owned list as it was, so slot 0 is still empty.
    Run("Sort(Attack,Shop)");  // the other attack list
    EXPECT_EQ(P().owned_attacks[0], nullptr);
    // Ordered by weapon kind, then number: sword2 (kind 0, number 4), sword1 (kind 0, number 9),
    // then spear (kind 1).
    Run("Sort(Attack,Item)");
    EXPECT_EQ(P().owned_attacks[0], &sword2);
    EXPECT_EQ(P().owned_attacks[1], &sword1);
    EXPECT_EQ(P().owned_attacks[2], &spear);
    EXPECT_EQ(P().owned_attacks[3], nullptr);
}

TEST_F(CommandTest, StageOffersOrClearsAPlace) {
    WorldPlace& hill = AddPlace("丘");
    const struct {
        const char* command;
        int stage;
        kit::Color colour;
    } cases[] = {
        {"Stage(Add,丘,3)", 3, 0xDF3F3F},      {"Stage(Add,丘,1004)", 1004, 0xFFD700},
        {"Stage(Add,丘,2005)", 2005, 0x8A2BE2}, {"Stage(Add,丘,500)", 500, 0x8A2BE2},
        {"Stage(Add,丘)", 500, 0x8A2BE2},       {"Stage(Add,谷,3)", 500, 0x8A2BE2},
        {"Stage(Clear,丘)", -1, 0x3F3FFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Run(c.command);
        EXPECT_EQ(hill.stage, c.stage);
        EXPECT_EQ(hill.color, c.colour);
    }
}

TEST_F(CommandTest, DiffAndStVar) {
    const std::pair<const char*, int> diffs[] = {
        {"Diff(2)", 1}, {"Diff(0)", 0}, {"Diff(-3)", 1}, {"Diff()", 1}, {"Diff(abc)", 0}};
    for (auto [command, difficulty] : diffs) {
        SCOPED_TRACE(command);
        Run(command);
        EXPECT_EQ(P().difficulty, difficulty);
    }
    Run("StVar(1)");
    EXPECT_EQ(P().stage_variant, 1);
    Run("StVar()");
    EXPECT_EQ(P().stage_variant, 0);
}

// ---- Message, Attention, Wait, Jump ------------------------------------------------------

TEST_F(CommandTest, MessagePopupGeometry) {
    const struct {
        const char* command;
        int width, height, text_x, text_y;
        const char* first;
    } cases[] = {
        // Two lines; the longer decides the width (headless: 12 a full-width character).
        {"Message(100,50,あいう\\nかき)", 36 + 32, 12 + 24 + 36, 116, 50 + (72 - 24 - 12) / 2, "あいう"},
        // Narrower than 33 pixels: a frame too small to draw, at least 65 high.
        {"Message(10,20,ab)", 12 + 32, 65, 26, 20 + (65 - 12) / 2, "ab"},
        {"Message(0,0,a\\nb\\nc\\nd)", 6 + 32, 12 + 48 + 36, 16, (96 - 48 - 12) / 2, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Run(c.command);
        EXPECT_TRUE(S().popup_shown);
        const PopupBox box = PopupGeometry(S());
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
        EXPECT_EQ(box.text_x, c.text_x);
        EXPECT_EQ(box.text_y, c.text_y);
        EXPECT_EQ(kit::ToUtf8(S().popup[0]), c.first);
    }
    // Without a text argument the popup is hidden and its first line is cleared.
    Run("Message(1,2)");
    EXPECT_FALSE(S().popup_shown);
    EXPECT_EQ(S().popup[0], "");
}

TEST_F(CommandTest, AttentionMarksACellOfTheRunningBattle) {
    FakeBattle battle;
    battle.occupants = {{{3, 5}, Sj("リオ")}, {{4, 2}, Sj("リオ")}, {{1, 1}, Sj("敵")}};
    Run("Attention(リオ,FF0000)");  // no battle runs: nothing
    S().running_battle = &battle;
    // Two arguments are a name and a colour; the marked cell is that name's occupant with the
    // lower row, so (4,2) is chosen over (3,5).
    Run("Attention(リオ,FF0000)");  // rows 2..3 come before 4..5, whatever the column
    // Three arguments are a cell and a colour. The colour is read as hex in either letter case,
    // and 5+7 is even, so the fake battle has that cell.
    Run("Attention(5,7,00ff00)");
    Run("Attention(5,6,0000FF)");    // no such cell
    Run("Attention(誰か,FF0000)");
    Run("Attention(1,1)");           // a name and a colour: 1 is nobody
    // Four arguments mark nothing.
    Run("Attention(1,1,80,0)");
    S().running_battle = nullptr;
    using Outline = std::pair<std::pair<int, int>, kit::Color>;
    EXPECT_EQ(battle.outlines, (std::vector<Outline>{{{4, 2}, 0xFF0000}, {{5, 7}, 0x00FF00}}));
}

TEST_F(CommandTest, WaitOnlyForAKnownTrigger) {
    // An unknown trigger does not make the script wait, but its name is still recorded in
    // Global().trigger_name.
    Run("Wait(Nobody,1)");
    EXPECT_FALSE(S().waiting);
    EXPECT_EQ(Global().trigger_name, "Nobody");
    Global().triggers["Click"] = [](const TextList&, BattleState*) { return false; };
    Run("Wait(Click,2)");
    EXPECT_TRUE(S().waiting);
    EXPECT_TRUE(S().trigger_wait);
    // The command's arguments are kept whole, trigger name included, for the trigger to be checked
    // later.
    EXPECT_EQ(S().trigger_arguments.Items(), (std::vector<std::string>{"Click", "2"}));
}

TEST_F(CommandTest, JumpGoesToTheLineAfterTheLabel) {
    Play({"\\Label(top)", "a", "\\Jump(none)", "b", "\\Label(end)", "c"});
    // Index 2 is the \Jump line itself, so a missing label goes on to "b".
    S().line_index = 2;
    Run("Jump(none)");  // missing: continues after the Jump
    EXPECT_EQ(Current(), "b");
    Run("Jump(end)");
    EXPECT_EQ(Current(), "c");
    // The search starts from the first line, not from the current one.
    Run("Jump(top)");  // searched from the start
    EXPECT_EQ(Current(), "a");
}

TEST_F(CommandTest, UnknownKeywordsAndLabelsDoNothingButMoveOn) {
    Play({"\\Frobnicate(1)", "\\Label(x)", "text"});
    Run("Frobnicate(1)");
    Run("Label(x)");
    EXPECT_EQ(Current(), "text");
    // The keyword table holds 21 entries and Label is not among them, so a label line moves on
    // just as an unknown keyword does.
    EXPECT_EQ(Global().keywords.size(), 21u);
    EXPECT_FALSE(Global().keywords.count("Label"));
}

}  // namespace
