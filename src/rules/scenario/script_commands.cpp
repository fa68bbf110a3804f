// The commands that steer the script and what the player sees and hears: End, Name,
// Fade, Dark, Sound, BGI, Wait, Option, Jump, Message, Attention and EndRoll.
#include "rules/scenario/script_commands.h"

#include <algorithm>
#include <cstdlib>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "data/tables/place_marker.h"
#include "data/text/csv_grid.h"
#include "rules/scenario/script_battle_view.h"
#include "rules/scenario/script_engine.h"
#include "rules/scenario/script_file.h"

namespace {

// Accepts either spelling of an argument, such as its number or its word.
bool Is(const std::string& text, const char* a, const char* b) { return text == a || text == b; }

// "Next": the chapter is over. Its place offers nothing any more, the story moves on, and
// the next chapter is offered where its stage is set.
void AdvanceStory() {
    PlayerData& p = Player();
    GameDatabase& db = Db();
    // The finished stage is looked up with the current variant, the next one with variant 0
    // because the variant is reset in between.
    const StageDef& done = db.StoryStage(StageKey(p.current_stage, p.difficulty, p.stage_variant));
    if (WorldPlace* place = db.Place(done.place)) ClearStage(*place);
    p.current_stage += 1;
    p.story_progress = p.current_stage;
    p.stage_variant = 0;
    const StageDef& next = db.StoryStage(StageKey(p.current_stage, p.difficulty, 0));
    if (WorldPlace* place = db.Place(next.place)) {
        place->stage = p.current_stage;
        place->color = 0xDF3F3F;
        place->highlight = 0xDF7F7F;
    }
}

SceneId End(const TextList& a) {
    GlobalState& g = Global();
    g.script.background_x = 0;
    g.script.background_y = 0;
    // The background offset is reset even by End(), which does nothing else and leaves the script
    // running.
    if (NoArgument(a)) return kStay;
    // Every named target ends the script, Stay and unknown names included; only the scene returned
    // and the music unloaded differ.
    g.script.active = ScriptPhase::None;
    const std::string& target = a[0];
    if (target == "Stay") return kStay;
    if (target == "Battle") {
        // Battle keeps the music that is playing; every later target, unknown ones too, unloads
        // all music first.
        g.sound->UnloadMusicExceptCurrent();
        return SceneId::Battle;
    }
    g.sound->UnloadAll(kMusic);
    if (target == "World") return SceneId::World;
    if (target == "Scenario") return SceneId::Scenario;
    if (target == "Title") return SceneId::Title;
    if (target == "Quick") {
        // Quick also leaves a quick-battle request for the application before changing to the
        // battle scene.
        g.app_request = kRequestQuickBattle;
        return SceneId::Battle;
    }
    if (target == "Next") {
        AdvanceStory();
        return SceneId::World;
    }
    return kStay;
}

kit::Handle FacePicture(const std::string& key) {
    const ScriptHost& host = Global().host;
    // Without a face loader installed the speaker gets no picture handle.
    return host.face ? host.face(key) : kit::kNoHandle;
}

SceneId Name(const TextList& a) {
    ScriptState& s = Global().script;
    // No argument clears the speaker; one names the speaker without a face; two make the face key
    // from speaker and expression (A,smile gives A_smile); three or more take the key from the
    // second and third.
    if (NoArgument(a)) {
        s.speaker.clear();
        s.face = 0;
    } else if (a.Count() == 1) {
        s.speaker = a[0];
        // The previous face key is kept here; only the handle is dropped.
        s.face = 0;
    } else if (a.Count() == 2) {
        s.speaker = a[0];
        s.face_key = a[0] + "_" + a[1];
        s.face = FacePicture(s.face_key);
    } else {
        s.speaker = a[0];
        s.face_key = a[1] + "_" + a[2];
        s.face = FacePicture(s.face_key);
    }
    return kStay;
}

SceneId Fade(const TextList& a) {
    ScriptState& s = Global().script;
    int direction = 0;
    // Out darkens by adding the speed each frame and In lightens by subtracting it; from 0 at
    // speed 5 the darkness reaches 255 on the 51st frame and the wait ends.
    if (Is(a[0], "0", "Out")) direction = 1;
    if (Is(a[0], "1", "In")) direction = -1;
    // Any other direction would wait for a fade that never moves: no fade at all.
    if (direction == 0) return kStay;
    s.fade_direction = direction;
    // A missing speed means 5.
    s.fade_speed = a.Count() == 1 ? 5 : ReadNumber(a[1]);
    s.waiting = true;
    return kStay;
}

SceneId Dark(const TextList& a) {
    ScriptState& s = Global().script;
    // Dark sets the darkness at once and waits for nothing; any other argument leaves it
    // unchanged.
    if (Is(a[0], "0", "Out")) s.darkness = 255;
    if (Is(a[0], "1", "In")) s.darkness = 0;
    return kStay;
}

SceneId Sound(const TextList& a) {
    SoundPort& sound = *Global().sound;
    // A single argument fades out a channel: 0 or BGM the music, anything else the second channel.
    if (a.Count() == 1) {
        sound.FadeOut(Is(a[0], "0", "BGM") ? kChannelMusic : kChannelSecond);
        return kStay;
    }
    const std::string& name = a[0];
    const int channel = Is(a[1], "0", "BGM") ? kChannelMusic : kChannelSecond;
    // Only 1 or TRUE loops.
    const bool loop = Is(a[2], "1", "TRUE");
    if (channel == kChannelMusic) {
        // Music already playing under that name is not restarted, and the current music is
        // unloaded only when a different piece replaces it.
        if (sound.IsPlaying(name)) return kStay;
        sound.UnloadCurrentMusic();
    }
    // The scene preloads only the music lines written with all three arguments, and a
    // piece replaced earlier in the script has been unloaded since: load it now.
    sound.Preload(name);
    sound.PlaySound(name, channel, loop);
    return kStay;
}

SceneId Bgi(const TextList& a) {
    ScriptState& s = Global().script;
    if (NoArgument(a)) {
        s.background = 0;
        return kStay;
    }
    // The offsets are read only when exactly three arguments are given; otherwise the picture is
    // placed at 0, 0.
    s.background_x = a.Count() == 3 ? ReadNumber(a[1]) : 0;
    s.background_y = a.Count() == 3 ? ReadNumber(a[2]) : 0;
    const ScriptHost& host = Global().host;
    s.background_name = a[0];
    // Without a background loader the handle is kNoHandle, while the name is still kept.
    s.background = host.background ? host.background(a[0]) : kit::kNoHandle;
    return kStay;
}

SceneId Wait(const TextList& a) {
    GlobalState& g = Global();
    if (NoArgument(a)) return kStay;
    // The trigger name and arguments are stored even when the trigger is unknown and nothing
    // waits.
    g.trigger_name = a[0];
    g.script.trigger_arguments = a;
    // A trigger that is not in the table could never fire: it does not wait.
    if (!g.triggers.count(a[0])) return kStay;
    g.script.waiting = true;
    g.script.trigger_wait = true;
    return kStay;
}

SceneId Option(const TextList& a) {
    ScriptState& s = Global().script;
    // The count must be odd and at least 3: five arguments give two rows, whose labels are
    // arguments 3 and 4, since ChooseOption reads options[k + row].
    if (a.Count() < 3 || a.Count() % 2 == 0) return kStay;
    s.options = a;
    s.waiting = true;
    s.option_mode = true;
    return kStay;
}

SceneId Jump(const TextList& a) {
    ScriptState& s = Global().script;
    const TextList* script = s.ActiveScript();
    if (a[0].empty() || !script) return kStay;
    // The label is searched from the first line up to line_count; an unknown label leaves the
    // index where it was, and ExecuteCommand then steps one line on.
    JumpToLabel(*script, s.line_index, a[0], s.line_count, true);
    return kStay;
}

SceneId Message(const TextList& a) {
    ScriptState& s = Global().script;
    for (std::string& line : s.popup) line.clear();
    // The popup is emptied first, so fewer than three arguments hide it and leave no old text.
    if (a.Count() <= 2) {
        s.popup_shown = false;
        return kStay;
    }
    s.popup_x = ReadNumber(a[0]);
    s.popup_y = ReadNumber(a[1]);
    SplitMessage(s.popup, a[2], kPopupWidth);
    s.popup_shown = true;
    return kStay;
}

// The outline colour is written as hexadecimal red, green, blue.
kit::Color HexColor(const std::string& text) {
    // Only the low 24 bits are kept, and text strtoul cannot read gives 0.
    return static_cast<kit::Color>(std::strtoul(text.c_str(), nullptr, 16) & 0xFFFFFF);
}

SceneId Attention(const TextList& a) {
    ScriptBattleView* field = Global().script.running_battle;
    if (!field) return kStay;
    bool found = false;
    int x = 0, y = 0;
    std::string colour;
    if (a.Count() == 2) {
        // Rows are scanned in steps of 2 up to 24, and each odd column sits one doubled row lower;
        // the first match in row-then-column order wins.
        for (int y0 = 0; y0 <= 24 && !found; y0 += 2) {
            for (int cx = 0; cx <= 16; ++cx) {
                const int cy = cx % 2 ? y0 + 1 : y0;
                if (!field->CellExists(cx, cy)) continue;
                const std::string* name = field->OccupantName(cx, cy);
                if (name && *name == a[0]) {
                    found = true;
                    x = cx;
                    y = cy;
                    break;
                }
            }
        }
        colour = a[1];
    } else if (a.Count() == 3) {
        x = ReadNumber(a[0]);
        y = ReadNumber(a[1]);
        // The three-argument form outlines only a cell that exists; any other argument count
        // outlines nothing.
        found = field->CellExists(x, y);
        colour = a[2];
    }
    if (found) field->SetCellOutline(x, y, HexColor(colour));
    return kStay;
}

SceneId EndRoll(const TextList&) {
    GlobalState& g = Global();
    g.script.waiting = true;
    // ScriptStep keeps calling the host's end-roll frame until it answers false.
    g.script.end_roll_running = true;
    g.sound->Preload("title");
    return kStay;
}

}  // namespace

void RegisterFlowCommands(CommandTable& table) {
    table["End"] = End;
    table["Name"] = Name;
    table["Fade"] = Fade;
    table["Dark"] = Dark;
    table["Sound"] = Sound;
    table["BGI"] = Bgi;
    table["Wait"] = Wait;
    table["Option"] = Option;
    table["Jump"] = Jump;
    table["Message"] = Message;
    table["Attention"] = Attention;
    table["EndRoll"] = EndRoll;
}

void RegisterScriptCommands(GlobalState& state) {
    // Flow commands are registered first, then player commands; the two keyword sets shown do not
    // overlap.
    RegisterFlowCommands(state.keywords);
    RegisterPlayerCommands(state.keywords);
}
