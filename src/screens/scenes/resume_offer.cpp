/*
 * Keeps the offer to resume a suspended battle in global state. OfferSuspendedBattle reads the
 * suspend file at start-up and keeps its bytes and title only when both the summary and the full
 * snapshot read back. The offer stays open while bytes are held and no resume has been chosen.
 * UpdateResumeOffer then owns every frame: a left click loads the player from the snapshot and
 * requests the battle scene, and a right click drops the bytes. DrawResumeOffer shows the matching
 * dialog.
 */
#include "screens/scenes/resume_offer.h"

#include <cstdio>

#include "data/player/player_data.h"
#include "data/player/suspend_file.h"
#include "kit/sjis.h"
#include "rules/battle/battle_snapshot.h"
#include "rules/core/scene_changer.h"
#include "rules/scenario/global_state.h"
#include "screens/common/assets.h"
#include "screens/common/sound_manager.h"
#include "screens/common/window_frame.h"

void OfferSuspendedBattle() {
    GlobalState& g = Global();
    // Clearing first means every early return below leaves the offer closed.
    g.suspended_battle.clear();
    g.suspended_title.clear();
    g.resume_battle = false;
    std::optional<std::vector<std::uint8_t>> bytes = ReadSuspendFile();
    if (!bytes) return;
    const auto summary = ReadSnapshotSummary(*bytes);
    // Both checks must pass: a summary alone is not enough if the whole snapshot does not load.
    if (!summary || !SnapshotLoads(*bytes)) {
        std::fprintf(stderr,
                     "valnesta: the suspended battle cannot be resumed: its battle does not "
                     "read back whole\n");
        return;
    }
    g.suspended_battle = std::move(*bytes);
    g.suspended_title = summary->title;
}

bool ResumeOfferOpen() {
    const GlobalState& g = Global();
    return !g.suspended_battle.empty() && !g.resume_battle;
}

bool UpdateResumeOffer() {
    if (!ResumeOfferOpen()) return false;
    GlobalState& g = Global();
    MouseState& mouse = g.mouse;
    if (ClickedOnly(mouse, kLeft)) {
        mouse.Consume(kLeft);
        // If the player data fails to load, the bytes are dropped, which closes the offer with no
        // sound and no scene change.
        if (LoadSnapshotPlayer(g.suspended_battle, Player())) {
            // Setting resume_battle also closes the offer, because ResumeOfferOpen requires it to
            // be false.
            g.resume_battle = true;
            RequestScene(SceneId::Battle);
            Sounds().PlaySound("select", kChannelSecond, false);
        } else {
            g.suspended_battle.clear();
        }
    } else if (ClickedOnly(mouse, kRight)) {
        mouse.Consume(kRight);
        // The file stays: the next start asks again until a battle ends.
        g.suspended_battle.clear();
        Sounds().PlaySound("cancel", kChannelSecond, false);
    }
    // Returns true even on frames with no click, so the title's own input waits while the question
    // is open.
    return true;
}

void DrawResumeOffer() {
    if (!ResumeOfferOpen()) return;
    GameAssets& a = Assets();
    const std::string& title = Global().suspended_title;
    static const std::string kConfirm = SJ("左クリック：再開");
    const std::string named = SJ("「") + title + SJ("」を再開しますか？");
    // The title goes into the question only when it is non-empty and the sentence fits in 440
    // pixels of the main font. Otherwise the generic question is shown with the title, if any, on
    // its own line.
    if (!title.empty() && a.Width(named, a.main) <= 440) {
        DrawConfirmDialog({&named, &kConfirm, nullptr, 0xFFFFFF, false, true});
    } else {
        static const std::string kQuestion = SJ("中断した戦闘を再開しますか？");
        DrawConfirmDialog({&kQuestion, &kConfirm, title.empty() ? nullptr : &title, 0xFFFFFF,
                           false, true});
    }
}
