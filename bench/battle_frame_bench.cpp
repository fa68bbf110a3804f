// The cost of one crowded battle frame with the real SDL renderer (offscreen, software):
// 64 units with their gauges, highlighted cells, plan markers, the panels and a running
// beam effect. Prints battle_frame_ms=<median> after the library's own report.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "app/startup.h"
#include "data/player/player_data.h"
#include "data/tables/database.h"
#include "data/units/field_geometry.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"
#include "kit/sjis.h"
#include "rules/battle/battle_state.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/battle_display.h"
#include "screens/common/assets.h"
#include "screens/effects/effect_catalogue.h"

namespace {

struct Scene {
    kit::SdlBackend* backend = nullptr;
    std::unique_ptr<BattleState> battle;
    std::unique_ptr<BattleDisplay> display;
};

Scene* g_scene = nullptr;

int FirstJob(int from) {
    for (int n = from; n < kTableSize; ++n)
        if (Db().jobs[static_cast<size_t>(n)].number != -1) return n;
    return 0;
}

// Sixteen units per side in four regions of the field, all with attacks of the tables.
void Populate(BattleState& b) {
    auto region = [](int side, int x, int y) {
        switch (side) {
            case kSideParty:
                return x >= 1 && x <= 4;
            case kSideEnemy:
                return x >= 12 && x <= 15;
            case kSideAnother:
                return x >= 5 && x <= 11 && y <= 7;
            default:
                return x >= 5 && x <= 11 && y >= 17;
        }
    };
    int person = 0;
    for (int side = 0; side < kSides; ++side) {
        int slot = 0;
        for (int y = 0; y <= 24 && slot < kSlotsPerSide; ++y)
            for (int x = 0; x <= 16 && slot < kSlotsPerSide; ++x) {
                if (!CellInFieldOutline(x, y) || !region(side, x, y)) continue;
                BattleUnit& u = b.units[static_cast<size_t>(side)][static_cast<size_t>(slot)];
                u.Clear();
                u.person = Db().Person(person % 20) ? Db().Person(person % 20) : Db().Person(0);
                u.job = &Db().jobs[static_cast<size_t>(FirstJob(slot % 16))];
                for (int k = 0; k < 3; ++k)
                    u.attacks[static_cast<size_t>(k)].number = (slot * 3 + k) % 60;
                u.side = side;
                u.x = x;
                u.y = y;
                BuildUnit(u);
                SetFacing(u, (side * 2 + slot) % 6 * 2);
                ++slot;
                ++person;
            }
    }
}

// Launches a beam by the first party unit at the cell in front of it.
void LaunchBeam(BattleState& b) {
    BattleUnit& u = b.units[kSideParty][0];
    AttackDef& a = u.attacks[0];
    a.effect_name = "Lay";
    a.effect_variant = 2;
    int dx = 0, dy = 0;
    StepOfDirection(u.facing, dx, dy);
    b.phase = kPhaseCommand;
    b.LaunchAttack(u, 0, u.x + 2 * dx, u.y + 2 * dy, false);
    b.phase = kPhaseAttack;
    b.effect.step = 0;
    b.command = kCommandAttack;
}

void Mark(BattleState& b) {
    const kit::Color marks[] = {kHighlightMove, kHighlightRange, kHighlightArea, kHighlightSortie,
                                kHighlightUnusable};
    for (int i = 0; i < kFieldCells; ++i)
        if (i % 3 == 0) b.map.At(i).highlight = marks[(i / 3) % 5];
    BattleUnit* u = &b.units[kSideParty][1];
    b.ClearPlan();
    b.AddPlan(u, kPlanMove, 0, 6, 12);
    b.AddPlan(u, kPlanFacing, 2, 6, 12);
    b.AddPlan(u, kPlanAttack, 0, 8, 10);
    b.AddPlan(u, kPlanDefend, 0, 6, 12);
}

void DrawFrame(Scene& s) {
    BattleState& b = *s.battle;
    if (b.effect.step >= 9 || b.phase != kPhaseAttack) {
        b.frame_count = 0;
        LaunchBeam(b);
    }
    Mark(b);
    s.display->Draw();
    s.backend->PixelAt(0, 0);  // makes the renderer carry out the frame's drawing
    kit::ClearScreen();
}

void BM_CrowdedBattleFrame(benchmark::State& state) {
    for (auto _ : state) DrawFrame(*g_scene);
}
BENCHMARK(BM_CrowdedBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::current_path(VQ_GAME_DIR);
    auto backend = std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen);
    Scene scene;
    scene.backend = backend.get();
    kit::Install(std::move(backend));
    if (kit::Init("bench") != 0 || StartupLoad() != 0) {
        std::fprintf(stderr, "cannot start: %s\n", kit::LastError().c_str());
        return 1;
    }
    scene.battle = std::make_unique<BattleState>(Player());
    BattleState& b = *scene.battle;
    RegisterEffects(b);
    b.field_type = SJ("平原");
    Populate(b);
    b.BattleStart();
    b.gauges_shown = 1;
    scene.display = std::make_unique<BattleDisplay>(b);
    scene.display->LoadScenePictures();
    scene.display->LoadBattlePictures();
    // The pointer rests on a unit of the third army.
    const BattleUnit& pointed = b.units[kSideAnother][3];
    MouseState& mouse = Global().mouse;
    mouse.x = CellCentreX(pointed.x);
    mouse.y = CellCentreY(pointed.y);
    mouse.cell_x = pointed.x;
    mouse.cell_y = pointed.y;
    b.hovered = &b.units[kSideAnother][3];
    g_scene = &scene;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Wall time per frame; the processor time beside it tells how much of it a busy
    // machine's other work added.
    std::vector<double> ms;
    const std::clock_t cpu_start = std::clock();
    constexpr int kFrames = 600;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(scene);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const double cpu_ms = (std::clock() - cpu_start) * 1000.0 / CLOCKS_PER_SEC / kFrames;
    std::sort(ms.begin(), ms.end());
    std::printf("battle_frame_ms=%.3f\n", ms[ms.size() / 2]);
    std::printf("battle_frame_cpu_ms=%.3f\n", cpu_ms);
    // VQ_BENCH_SCREENSHOT=<file.png> keeps a picture of the frame for a look at it.
    if (const char* path = std::getenv("VQ_BENCH_SCREENSHOT")) {
        Mark(b);
        scene.display->Draw();
        kit::SaveScreenPng(path);
    }

    scene.display.reset();
    scene.battle.reset();
    kit::Shutdown();
    kit::Install(nullptr);
    return 0;
}
