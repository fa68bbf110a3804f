/*
 * Owns the kit picture handles of a sprite sheet. Set records the path and grid, Load cuts the
 * picture into frames, and Release or the destructor deletes them. Copies are forbidden and moves
 * hand the handles over, so each handle has one owner.
 */
#include "data/tables/sprite_sheet.h"

#include <utility>

SpriteSheet::SpriteSheet(SpriteSheet&& other) noexcept
    : path(std::move(other.path)),
      frames(std::move(other.frames)),
      columns(other.columns),
      rows(other.rows),
      count(other.count),
      frame_width(other.frame_width),
      frame_height(other.frame_height),
      display_width(other.display_width),
      display_height(other.display_height) {
    // Emptying the source stops its destructor from deleting the handles just moved.
    other.frames.clear();
}

SpriteSheet& SpriteSheet::operator=(SpriteSheet&& other) noexcept {
    if (this != &other) {
        // This sheet's own handles are deleted before they are overwritten; otherwise they would
        // leak.
        Release();
        path = std::move(other.path);
        frames = std::move(other.frames);
        columns = other.columns;
        rows = other.rows;
        count = other.count;
        frame_width = other.frame_width;
        frame_height = other.frame_height;
        display_width = other.display_width;
        display_height = other.display_height;
        other.frames.clear();
    }
    return *this;
}

void SpriteSheet::Set(const std::string& new_path, int new_columns, int new_rows,
                      bool load_now) {
    if (new_columns < 1 || new_rows < 1) return;
    Release();
    path = new_path;
    columns = new_columns;
    rows = new_rows;
    count = columns * rows;
    // Frames start unloaded, so Loaded() stays false until Load succeeds.
    frames.assign(static_cast<size_t>(count), kit::kNoHandle);
    if (load_now) Load();
}

void SpriteSheet::Load() {
    if (count < 1) return;
    kit::Handle whole = kit::LoadPicture(path);
    if (whole == kit::kNoHandle) return;
    int width = 0, height = 0;
    kit::PictureSize(whole, width, height);
    // A one-frame sheet keeps the whole picture as its only frame.
    if (count == 1) {
        frames.assign(1, whole);
        frame_width = width;
        frame_height = height;
        display_width = width;
        display_height = height;
        return;
    }
    // For example, a 192x32 picture in 6 columns and 1 row gives 32x32 frames.
    frame_width = width / columns;
    frame_height = height / rows;
    display_width = frame_width;
    display_height = frame_height;
    kit::DeletePicture(whole);
    std::vector<kit::Handle> cut;
    // If cutting fails, the frames stay unloaded; the whole picture has already been deleted.
    if (kit::LoadPictureFrames(path, columns, rows, frame_width, frame_height, cut))
        frames = std::move(cut);
}

kit::Handle SpriteSheet::Frame(int i) const {
    if (i < 0 || i >= static_cast<int>(frames.size())) return kit::kNoHandle;
    return frames[static_cast<size_t>(i)];
}

void SpriteSheet::Release() {
    for (auto& h : frames) {
        if (h != kit::kNoHandle) kit::DeletePicture(h);
        h = kit::kNoHandle;
    }
}
