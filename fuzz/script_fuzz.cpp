// Random bytes as a scenario script. Whatever a script file holds, the interpreter must
// neither crash nor hold the game inside one frame. The bytes up to the first NUL are the
// script (a NUL ends a script file's text anyway); the bytes after it are the player's
// input, three a frame. The script plays for a bounded number of frames on the headless
// kit, over the story scene or over a stand-in battle.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "kit/headless_backend.h"
#include "kit/kit.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_battle_view.h"
#include "rules/scenario/script_engine.h"
#include "rules/scenario/script_file.h"
#include "rules/scenario/script_phases.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/scene/run_state.h"
#include "screens/story/script_layer.h"

namespace {

constexpr int kFrames = 600;
constexpr size_t kMaxInput = 8 * 1024;

// A battle whose phase and busy flag the input moves, on the real field outline's range.
class FuzzBattle final : public ScriptBattleView {
public:
    int phase = 0;
    bool busy = false;
    std::string name = "p";

    int Phase() const override { return phase; }
    bool Busy() const override { return busy; }
    void ClearHoveredUnit() override {}
    bool CellExists(int x, int y) const override {
        return x >= 0 && x <= 16 && y >= 0 && y <= 24 && (x + y) % 2 == 0;
    }
    const std::string* OccupantName(int x, int y) const override {
        return x == 4 && y == 6 ? &name : nullptr;
    }
    void SetCellOutline(int, int, kit::Color) override {}
    BattleState* State() override { return nullptr; }
};

// A tiny content set, so that the commands that look names up find something.
void FillTables() {
    GameDatabase& db = Db();
    db = GameDatabase{};
    db.persons[0].number = 0;
    db.persons[0].name = "p";
    db.jobs[0].number = 0;
    db.jobs[0].name = "j";
    db.attacks[0].number = 0;
    db.attacks[0].name = "x";
    db.places["w"].name = "w";
    db.StoryStage("0_0_0").place = "w";
    Player() = PlayerData{};
}

void Prepare() {
    static const bool installed = [] {
        kit::Install(std::make_unique<kit::HeadlessBackend>());
        GameAssets& a = Assets();
        a.small = {kit::CreateFont("f", 12, 5), 12};
        a.main = {kit::CreateFont("f", 20, 5), 20};
        a.large = {kit::CreateFont("f", 28, 5), 28};
        return true;
    }();
    (void)installed;
    ResetGlobalState();
    ConnectRulesToScreens();
    Assets().backgrounds.clear();
    FillTables();
    // One trigger that fires on a left click, one that never fires.
    Global().triggers["Click"] = [](const TextList&, BattleState*) {
        if (ClickedOnly(Global().mouse, kLeft)) Global().script.waiting = Global().script.trigger_wait = false;
        return false;
    };
    Global().triggers["Never"] = [](const TextList&, BattleState*) { return false; };
}

// When the input has run out the player keeps clicking: the page, the choice rows, the
// skip button in turn.
void ApplyInput(std::string_view input, size_t& at, int frame, FuzzBattle& battle) {
    MouseState& mouse = Global().mouse;
    int x, y, bits;
    if (at + 3 <= input.size()) {
        x = static_cast<std::uint8_t>(input[at]) * 800 / 256;
        y = static_cast<std::uint8_t>(input[at + 1]) * 600 / 256;
        bits = static_cast<std::uint8_t>(input[at + 2]);
        at += 3;
    } else {
        static constexpr int kSpots[][2] = {{400, 450}, {300, 455}, {300, 495}, {700, 320}};
        x = kSpots[(frame / 2) % 4][0];
        y = kSpots[(frame / 2) % 4][1];
        bits = frame % 2;
    }
    mouse.moved = x != mouse.x || y != mouse.y;
    mouse.x = x;
    mouse.y = y;
    mouse.left = NextButtonState(mouse.left, bits & 1);
    mouse.right = NextButtonState(mouse.right, bits & 2);
    mouse.middle = NextButtonState(mouse.middle, bits & 4);
    mouse.wheel = (bits >> 3 & 3) == 1 ? 1 : (bits >> 3 & 3) == 2 ? -1 : 0;
    if (bits & 32) battle.busy = !battle.busy;
    if (bits & 64) battle.phase = (battle.phase + 1) % 4 - 1;  // -1..2
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    Prepare();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = bytes.find('\0');
    const std::string_view input = nul == std::string_view::npos ? std::string_view{} : bytes.substr(nul + 1);
    const bool in_battle = !input.empty() && (input[0] & 1);
    const SceneId scene = in_battle ? SceneId::Battle : SceneId::Scenario;

    ScriptState& s = Global().script;
    const TextList lines = ScriptLines(bytes);
    // The same lines once as a result script: only its commands run, all at once.
    s.result = lines;
    RunResultScript(0);

    s.before = lines;
    s.active = ScriptPhase::Before;
    PrepareScriptDisplay();

    FuzzBattle battle;
    size_t at = 1;
    int looping_frames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        ApplyInput(input, at, frame, battle);
        const bool gate_open = s.window_active && (!in_battle || (!battle.busy && battle.phase <= 1));
        ScriptStep(scene, in_battle ? &battle : nullptr);
        // A step whose gate was open leaves a command line current only when it ran its
        // whole share of commands: the script loops without a page. The frame ended, which
        // is what matters; more frames would only repeat it.
        if (gate_open && s.ActiveScript() && !s.waiting && IsCommandLine(s.CurrentLine()) &&
            ++looping_frames >= 3)
            break;
        // What the scene's drawing does around the script every frame.
        DrawScriptLayer(scene, in_battle ? &battle : nullptr);
        DrawPopup();
        if (s.ActiveScript()) {
            s.window_active = true;
        } else {
            s.window_active = false;
            s.popup_shown = false;
            s.darkness = 0;
            s.line_index = 0;
            break;
        }
        Sounds().FadeStep();
    }
    return 0;
}
