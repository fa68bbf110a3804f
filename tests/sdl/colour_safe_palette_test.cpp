// The colour-safe palette on a real screenshot: the crowded field drawn by the software
// renderer with every kind of highlight on its cells, then each highlight's pixel seen
// through simulated protan, deutan and tritan vision (Machado et al. 2009, full
// severity, in linear RGB). The highlights must stay apart in CIELAB for every one of
// them; the standard palette does not, which is why the setting exists.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "data/units/field_geometry.h"
#include "kit/kit.h"
#include "kit/sdl/sdl_backend.h"
#include "rules/battle/battle_fixture.h"
#include "rules/scenario/global_state.h"
#include "screens/battle/battle_display.h"
#include "screens/battle/highlight_palette.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix m;
};

constexpr std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protan",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deutan",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritan",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

double Linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

struct Lab {
    double l, a, b;
};

// The colour as the vision sees it, in CIELAB (D65).
Lab Seen(kit::Color colour, const Matrix& m) {
    const double rgb[3] = {Linear(int(colour >> 16 & 0xFF)), Linear(int(colour >> 8 & 0xFF)),
                           Linear(int(colour & 0xFF))};
    double s[3];
    for (int i = 0; i < 3; ++i)
        s[i] = std::clamp(
            m[size_t(i)][0] * rgb[0] + m[size_t(i)][1] * rgb[1] + m[size_t(i)][2] * rgb[2], 0.0,
            1.0);
    const double x = 0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2];
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = 0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2];
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double fx = f(x / 0.9505), fy = f(y), fz = f(z / 1.089);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Distance(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

struct Closest {
    double distance = 1e9;
    std::string what;
};

class ColourSafePalette : public ::testing::Test {
  protected:
    void SetUp() override {
        auto b = std::make_unique<kit::SdlBackend>(kit::SdlBackend::Mode::Offscreen);
        backend_ = b.get();
        kit::Install(std::move(b));
        ASSERT_EQ(kit::Init("test"), 0) << kit::LastError();
        battle_test::BuildCrowdedContent();
        Db().extra_stages[0] = battle_test::CrowdedStage(16);
        player_.current_stage = 2000;
        Global().app_request = kRequestQuickBattle;
        battle_ = std::make_unique<BattleState>(player_);
        battle_->Initialize();
        battle_->Update();  // the quick start: the battle begins at once
    }
    void TearDown() override {
        Global().comfort = ComfortSettings{};
        battle_.reset();
        kit::Shutdown();
        kit::Install(nullptr);
    }

    // Draws the crowded field with every empty cell highlighted in turn by one of the
    // palette's kinds, and reads the pixel of each kind off the screen.
    std::map<std::string, kit::Color> Screenshot(bool colour_safe) {
        Global().comfort.colour_safe = colour_safe;
        BattleState& b = *battle_;
        const auto& palette = battle_display::HighlightPalette();
        std::map<std::string, std::vector<std::pair<int, int>>> cells_of;
        int next = 0;
        for (int r = 0; r <= 24; r += 2)
            for (int x = 0; x < kFieldColumns; ++x) {
                const int y = r + x % 2;
                MapCell* cell = b.map.Cell(x, y);
                if (!cell || cell->occupant || cell->kind != kCellOpen || !CellInFieldOutline(x, y))
                    continue;
                const auto& entry = palette[size_t(next++ % int(palette.size()))];
                cell->highlight = entry.standard;
                cells_of[entry.name].push_back({x, y});
            }
        BattleDisplay display(b);
        kit::ClearScreen();
        kit::DrawBox(0, 0, kit::kScreenWidth, kit::kScreenHeight, kGround, true);
        display.Draw();
        // The screenshot as a player would take it, read back from its file.
        const std::string shot = colour_safe ? "field_safe.png" : "field_standard.png";
        EXPECT_TRUE(kit::SaveScreenPng(shot));
        if (const char* dir = std::getenv("VQ_PALETTE_SHOTS"))
            kit::SaveScreenPng(std::string(dir) + "/" + shot);
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (!loaded) return {};
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        auto at = [pixels](int x, int y) {
            const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
            return kit::Color(reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu);
        };
        std::map<std::string, kit::Color> seen;
        // A neighbouring unit's gauges may cover a cell: each kind's colour is the one
        // most of its cells show.
        auto most_common = [&](const std::vector<std::pair<int, int>>& cells, int dx) {
            std::map<kit::Color, int> count;
            for (const auto& [x, y] : cells) ++count[at(CellCentreX(x) + dx, CellCentreY(y))];
            return std::max_element(
                       count.begin(), count.end(),
                       [](const auto& p, const auto& q) { return p.second < q.second; })
                ->first;
        };
        for (const auto& [name, cells] : cells_of) {
            seen[name] = most_common(cells, -14);
            if (name == std::string("area")) area_centre_ = most_common(cells, 0);
        }
        SDL_FreeSurface(pixels);
        return seen;
    }

    // The two highlights (or a highlight and the ground) that look most alike.
    static Closest ClosestPair(const std::map<std::string, kit::Color>& seen, const Vision& v) {
        Closest c;
        auto consider = [&](const std::string& a, kit::Color ca, const std::string& b,
                            kit::Color cb) {
            const double d = Distance(Seen(ca, v.m), Seen(cb, v.m));
            if (d < c.distance) c = {d, std::string(v.name) + ": " + a + " / " + b};
        };
        for (auto i = seen.begin(); i != seen.end(); ++i) {
            consider(i->first, i->second, "ground", kGround);
            for (auto j = std::next(i); j != seen.end(); ++j)
                consider(i->first, i->second, j->first, j->second);
        }
        return c;
    }

    static constexpr kit::Color kGround = 0x7FBF7F;  // a grass-green field
    TempDir dir_;
    kit::SdlBackend* backend_ = nullptr;
    PlayerData player_;
    std::unique_ptr<BattleState> battle_;
    kit::Color area_centre_ = 0;
};

TEST_F(ColourSafePalette, HighlightsStayApartUnderEveryColourWeakness) {
    const auto standard = Screenshot(false);
    const auto safe = Screenshot(true);
    ASSERT_EQ(safe.size(), battle_display::HighlightPalette().size());
    EXPECT_EQ(area_centre_, 0x000000u);  // the area's cross: a pattern, not colour alone

    double standard_worst = 1e9;
    for (const Vision& v : kVisions) {
        const Closest c = ClosestPair(safe, v);
        EXPECT_GE(c.distance, 20.0) << c.what;
        standard_worst = std::min(standard_worst, ClosestPair(standard, v).distance);
    }
    // The standard palette has pairs that such players can hardly tell apart.
    EXPECT_LT(standard_worst, 10.0);
}

TEST_F(ColourSafePalette, OffByDefaultTheFieldIsDrawnAsBefore) {
    const auto standard = Screenshot(false);
    for (const auto& entry : battle_display::HighlightPalette()) {
        const battle_display::HighlightLook look =
            battle_display::FieldHighlight(entry.standard, false);
        EXPECT_EQ(look.colour, entry.standard) << entry.name;
        EXPECT_EQ(look.pattern, battle_display::CellPattern::None) << entry.name;
    }
    EXPECT_EQ(standard.at("range"), 0xDF3F3Fu);
    EXPECT_EQ(standard.at("area"), 0xDF7F7Fu);
}

}  // namespace
