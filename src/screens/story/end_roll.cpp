#include "screens/story/end_roll.h"

#include "data/text/text_file.h"
#include "data/text/text_list.h"
#include "kit/sjis.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"

namespace {

constexpr int kHeadingToName = 28;
constexpr int kNameToName = 20;
constexpr int kBlockGap = 224;
constexpr int kMaterialGap = 112;

struct Block {
    const char* heading;
    int names;
    int gap_before;  // from the last line of what comes before
};

// The staff blocks, then the credits of the material used, under their own heading.
constexpr Block kBlocks[] = {
    {"製作", 1, 0},
    {"企画", 1, kBlockGap},
    {"ゲームデザイン", 1, kBlockGap},
    {"プログラム", 1, kBlockGap},
    {"シナリオ", 2, kBlockGap},
    {"キャラクターグラフィック", 1, kBlockGap},
    {"サウンド", 2, kBlockGap},
    {"テストプレイ", 1, kBlockGap},
    {"使用素材提供元（敬称略）", 0, kBlockGap},
    {"グラフィック", 12, kMaterialGap},
    {"効果音", 5, kMaterialGap},
};

std::vector<std::string> ReadCredits() {
    const std::string text = ReadTextFile(kCreditsPath);
    if (text.empty()) return {};
    const TextList lines = Split(text, "\n");
    return lines.Items();
}

// One frame of the roll's clock: it scrolls on and starts the music on time.
void AdvanceRoll(EndRollState& roll) {
    roll.scroll -= 0.5;
    ++roll.frame;
    if (roll.frame == kEndRollMusicFrame) Sounds().PlaySound("title", kChannelMusic, false);
}

// Held from an earlier frame on: a single click still changes nothing.
bool LeftButtonHeld() { return Global().mouse.left == kHeld; }

}  // namespace

std::vector<CreditLine> CreditLayout(const std::vector<std::string>& names) {
    std::vector<CreditLine> lines;
    size_t next_name = 0;
    int y = 0;
    for (const Block& block : kBlocks) {
        y += block.gap_before;
        lines.push_back({y, true, SJ(block.heading)});
        for (int i = 0; i < block.names; ++i) {
            y += i == 0 ? kHeadingToName : kNameToName;
            lines.push_back({y, false, next_name < names.size() ? names[next_name] : ""});
            ++next_name;
        }
    }
    return lines;
}

EndRollState& EndRoll() {
    static EndRollState roll;
    return roll;
}

bool EndRollFrame() {
    GlobalState& g = Global();
    EndRollState& roll = EndRoll();
    if (roll.frame == 0) {
        roll.scroll = 660;  // starts below the screen
        roll.names = ReadCredits();
    }
    // The held button runs the roll's clock faster; the last frame is still drawn, so
    // the roll ends on the same picture and at the same point of the script.
    if (LeftButtonHeld())
        for (int i = 1; i < kEndRollFastForward && roll.frame < kEndRollFrames - 1; ++i)
            AdvanceRoll(roll);
    const GameAssets& a = Assets();
    const int top = static_cast<int>(roll.scroll);
    for (const CreditLine& line : CreditLayout(roll.names)) {
        const int y = top + line.offset;
        if (line.text.empty() || y < -30 || y >= 600) continue;
        kit::DrawText(100, y, line.text, 0xFFFFFF, line.heading ? a.large.handle : a.main.handle);
    }
    AdvanceRoll(roll);
    if (roll.frame < kEndRollFrames) return true;
    g.script.waiting = false;
    g.script.end_roll_running = false;
    roll.frame = 0;
    Sounds().FadeOut(kChannelMusic);
    return false;
}
