/*
 * Drives GameLoop one frame at a time for tests. running_ holds the latest status, and a 0 ends
 * the run through Finish, which runs once and is skipped after a negative status.
 */
#include "support/headless_game.h"

#include "app/editor_entry.h"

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
