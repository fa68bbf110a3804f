// A picture cut into columns x rows equal frames, one kit handle per frame.
#pragma once

#include <string>
#include <vector>

#include "kit/kit.h"

struct SpriteSheet {
    std::string path;
    std::vector<kit::Handle> frames;  // -1 for a frame that is not loaded
    int columns = 0;
    int rows = 0;
    int count = 0;
    int frame_width = 0;
    int frame_height = 0;
    // Size the frames are drawn at; the frame size unless an owner scales it (small
    // character pictures are shown at twice their size).
    int display_width = 0;
    int display_height = 0;

    SpriteSheet() = default;
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;
    SpriteSheet(SpriteSheet&& other) noexcept;
    SpriteSheet& operator=(SpriteSheet&& other) noexcept;
    ~SpriteSheet() { Release(); }

    // Releases what the sheet held, stores path and grid, and loads when `load_now`.
    // Columns or rows below 1 do nothing.
    void Set(const std::string& new_path, int new_columns, int new_rows, bool load_now);
    // Loads the picture; on failure the frames stay -1.
    void Load();
    // Frame i, or -1 when out of range or not loaded.
    kit::Handle Frame(int i) const;
    bool Loaded() const { return !frames.empty() && frames[0] != kit::kNoHandle; }
    // Deletes every frame handle; path and grid stay so the sheet can load again.
    void Release();
};
