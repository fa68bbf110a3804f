#include "support/headless_game.h"

#include "base/player_data.h"
#include "base/save_slots.h"
#include "battle/editor/editor_entry.h"
#include "frame/assets.h"
#include "gamedata/database.h"
#include "frame/global_state.h"
#include "kit/sjis.h"

HeadlessGame::HeadlessGame(std::uint32_t seed) {
    auto backend = std::make_unique<kit::HeadlessBackend>();
    backend_ = backend.get();
    kit::Install(std::move(backend));
    ResetRunState();
    kit::SeedRandom(seed);
    kit::RecordDrawsTo(&log_);
}

HeadlessGame::~HeadlessGame() {
    kit::RecordDrawsTo(nullptr);
    ResetRunState();
    kit::Install(nullptr);
}

int HeadlessGame::Start() {
    running_ = loop_.Start();
    return running_;
}

int HeadlessGame::StartEditor() {
    running_ = StartStageEditor(loop_);
    return running_;
}

int HeadlessGame::RunFrames(int n) {
    int done = 0;
    while (done < n && running_ == 1) {
        running_ = loop_.Frame();
        ++done;
    }
    if (running_ == 0) Finish();
    return done;
}

void HeadlessGame::Finish() {
    if (finished_ || running_ < 0) return;
    finished_ = true;
    loop_.Finish();
}

void HeadlessGame::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
    backend_->Queue({.x = x, .y = y});
}

void HeadlessGame::Click(int x, int y, int button) {
    x_ = x;
    y_ = y;
    backend_->Queue({.x = x, .y = y, .buttons = button});
    backend_->Queue({.x = x, .y = y});
}

void HeadlessGame::Wheel(int notches) { backend_->Queue({.x = x_, .y = y_, .wheel = notches}); }

void HeadlessGame::HoldKey(kit::Key key) {
    backend_->Queue({.x = x_, .y = y_, .keys = {key}});
}

void HeadlessGame::CloseWindow() { backend_->Queue({.x = x_, .y = y_, .close_window = true}); }

void HeadlessGame::TypeText(std::string_view utf8, bool confirm) {
    backend_->Queue({.x = x_,
                     .y = y_,
                     .typed_sjis = kit::ToSjis(utf8),
                     .confirm_text = confirm,
                     .cancel_text = !confirm});
}

void HeadlessGame::DropFile(std::string_view path_utf8) {
    backend_->Queue({.x = x_, .y = y_, .dropped_files = {kit::ToSjis(path_utf8)}});
}

std::vector<std::string> HeadlessGame::Texts() const {
    std::vector<std::string> out;
    for (const auto& call : log_.LastFrame())
        if (call.kind == kit::DrawCall::Kind::Text) out.push_back(kit::ToUtf8(call.text));
    return out;
}

bool HeadlessGame::ShowsText(std::string_view utf8) const { return FindText(utf8) != nullptr; }

const kit::DrawCall* HeadlessGame::FindText(std::string_view utf8) const {
    const std::string sjis = kit::ToSjis(utf8);
    for (const auto& call : log_.LastFrame())
        if (call.kind == kit::DrawCall::Kind::Text && call.text == sjis) return &call;
    return nullptr;
}
