// A small world for the script engine's tests: a temporary working directory, the
// headless kit, a scene manager to catch scene requests, the three fonts, and helpers
// that make a script active and drive the engine frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/temp_dir.h"
#include "kit/image_header.h"
#include "kit/sjis.h"
#include "rules/core/scene_requests.h"
#include "rules/scenario/global_state.h"
#include "rules/scenario/script_battle_view.h"
#include "rules/scenario/script_engine.h"
#include "screens/common/assets.h"
#include "screens/support/headless_run.h"

inline std::string Sj(std::string_view utf8) { return kit::ToSjis(utf8); }

// Script lines (UTF-8) joined by CR LF, in Shift-JIS, without a final line break.
inline std::string ScriptText(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return Sj(text);
}

inline TextList Lines(const std::vector<std::string>& utf8_lines) {
    std::vector<std::string> sjis;
    for (const std::string& line : utf8_lines) sjis.push_back(Sj(line));
    return TextList(std::move(sjis));
}

inline std::vector<std::string> Utf8(const TextList& list) {
    std::vector<std::string> out;
    for (const std::string& line : list.Items()) out.push_back(kit::ToUtf8(line));
    return out;
}

// A picture file the headless kit can size.
inline void WritePicture(const std::string& path) { WriteFile(path, kit::EncodeSolidPng(8, 8, 0)); }
// A sound file the headless kit plays for a second.
inline void WriteSound(const std::string& path) { WriteFile(path, "RIFF....WAVE"); }

// A battle as the engine sees it: phase, busy flag and a field with named occupants.
class FakeBattle : public ScriptBattleView {
public:
    int phase = 0;
    bool busy = false;
    int hover_clears = 0;
    std::vector<std::pair<std::pair<int, int>, std::string>> occupants;  // cell, name (SJIS)
    std::vector<std::pair<std::pair<int, int>, kit::Color>> outlines;

    int Phase() const override { return phase; }
    bool Busy() const override { return busy; }
    void ClearHoveredUnit() override { ++hover_clears; }
    bool CellExists(int x, int y) const override {
        return x >= 0 && x <= 16 && y >= 0 && y <= 24 && (x + y) % 2 == 0;
    }
    const std::string* OccupantName(int x, int y) const override {
        for (const auto& [cell, name] : occupants)
            if (cell == std::pair{x, y}) return &name;
        return nullptr;
    }
    void SetCellOutline(int x, int y, kit::Color color) override { outlines.push_back({{x, y}, color}); }
    BattleState* State() override { return nullptr; }
};

class ScriptTest : public ::testing::Test {
protected:
    ScriptTest() {
        GameAssets& a = Assets();
        a.small = {kit::CreateFont("f", 12, 5), 12};
        a.main = {kit::CreateFont("f", 20, 5), 20};
        a.large = {kit::CreateFont("f", 28, 5), 28};
    }

    ScriptState& S() { return Global().script; }
    MouseState& Mouse() { return Global().mouse; }

    // Makes the lines the active before script and prepares the window, as a new scene does.
    void Play(const std::vector<std::string>& utf8_lines) {
        S().before = Lines(utf8_lines);
        S().active = ScriptPhase::Before;
        PrepareScriptDisplay();
    }
    // One frame of the engine with this frame's input; the input is then cleared as the
    // next sampling would.
    bool Step(SceneId scene = SceneId::Scenario, ScriptBattleView* battle = nullptr) {
        const bool consumed = ScriptStep(scene, battle);
        Mouse().left = Mouse().right = Mouse().middle = kUp;
        Mouse().wheel = 0;
        return consumed;
    }
    void ClickAt(int x, int y) {
        Mouse().x = x;
        Mouse().y = y;
        Mouse().left = kPressed;
    }
    // Clicks inside the message window, away from the skip button.
    bool ClickStep() {
        ClickAt(400, 450);
        return Step();
    }
    std::string Page(int line = 0) const { return kit::ToUtf8(Global().script.message[size_t(line)]); }
    std::string Current() const { return kit::ToUtf8(Global().script.CurrentLine()); }
    SceneId Requested() { return manager_.Pending(); }
    void Run(std::string_view utf8_command) { ExecuteCommand(Sj(utf8_command)); }
    // Texts drawn since the last clear, as UTF-8.
    std::vector<const kit::DrawCall*> TextsDrawn() {
        std::vector<const kit::DrawCall*> out;
        for (const auto& call : game_.Log().Current())
            if (call.kind == kit::DrawCall::Kind::Text) out.push_back(&call);
        return out;
    }

    TempDir dir_;
    HeadlessRun game_;
    SceneRequests manager_;
};
