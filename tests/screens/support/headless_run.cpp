/*
 * Runs the game with a headless backend for tests. The constructor keeps a raw pointer to the
 * backend it installs, resets run state, seeds the random source and starts recording draws into
 * log_; the destructor undoes these steps. Input helpers queue frames of pointer, button, wheel,
 * key, window, text and file events on the backend, each at the last position set by MoveTo or
 * Click. Text queries read the text calls of the log's last finished frame and compare them in
 * Shift-JIS.
 */
#include "screens/support/headless_run.h"

#include <memory>

#include "kit/sjis.h"
#include "screens/scene/run_state.h"

// backend_ is taken before the move into kit::Install, which then holds the object; the raw
// pointer is used until Install(nullptr) in the destructor.
HeadlessRun::HeadlessRun(std::uint32_t seed) {
    auto backend = std::make_unique<kit::HeadlessBackend>();
    backend_ = backend.get();
    kit::Install(std::move(backend));
    ResetRunState();
    kit::SeedRandom(seed);
    kit::RecordDrawsTo(&log_);
}

// Recording stops first, so no draw reaches log_ while run state is reset and the backend removed.
HeadlessRun::~HeadlessRun() {
    kit::RecordDrawsTo(nullptr);
    ResetRunState();
    kit::Install(nullptr);
}

void HeadlessRun::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
    backend_->Queue({.x = x, .y = y});
}

// Queues two frames, button down and then no buttons, so the press shows as one click.
void HeadlessRun::Click(int x, int y, int button) {
    x_ = x;
    y_ = y;
    backend_->Queue({.x = x, .y = y, .buttons = button});
    backend_->Queue({.x = x, .y = y});
}

void HeadlessRun::Wheel(int notches) { backend_->Queue({.x = x_, .y = y_, .wheel = notches}); }

void HeadlessRun::HoldKey(kit::Key key) {
    backend_->Queue({.x = x_, .y = y_, .keys = {key}});
}

void HeadlessRun::CloseWindow() { backend_->Queue({.x = x_, .y = y_, .close_window = true}); }

// The text is queued in Shift-JIS, and exactly one of confirm_text and cancel_text is set.
void HeadlessRun::TypeText(std::string_view utf8, bool confirm) {
    backend_->Queue({.x = x_,
                     .y = y_,
                     .typed_sjis = kit::ToSjis(utf8),
                     .confirm_text = confirm,
                     .cancel_text = !confirm});
}

void HeadlessRun::DropFile(std::string_view path_utf8) {
    backend_->Queue({.x = x_, .y = y_, .dropped_files = {kit::ToSjis(path_utf8)}});
}

std::vector<std::string> HeadlessRun::Texts() const {
    std::vector<std::string> out;
    for (const auto& call : log_.LastFrame())
        if (call.kind == kit::DrawCall::Kind::Text) out.push_back(kit::ToUtf8(call.text));
    return out;
}

bool HeadlessRun::ShowsText(std::string_view utf8) const { return FindText(utf8) != nullptr; }

// Converts the query to Shift-JIS once and compares it byte for byte with each text call,
// returning the first match in draw order.
const kit::DrawCall* HeadlessRun::FindText(std::string_view utf8) const {
    const std::string sjis = kit::ToSjis(utf8);
    for (const auto& call : log_.LastFrame())
        if (call.kind == kit::DrawCall::Kind::Text && call.text == sjis) return &call;
    return nullptr;
}
