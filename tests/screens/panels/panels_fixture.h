// A headless run with the panels' font and icons loaded, and lookups into the draw log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/temp_dir.h"
#include "kit/draw_log.h"
#include "kit/image_header.h"
#include "kit/sjis.h"
#include "screens/common/assets.h"
#include "screens/support/headless_run.h"

class PanelTest : public ::testing::Test {
  protected:
    using Kind = kit::DrawCall::Kind;

    PanelTest() {
        Assets().medium = {kit::CreateFont("f", 16, 5), 16};
        GameAssets& a = Assets();
        for (size_t i = 0; i < 6; ++i) {
            LoadIcon(a.weapon_icons[i], "wp_" + std::to_string(i), 24);
            LoadIcon(a.attribute_icons[i], "ar_" + std::to_string(i), 24);
        }
        LoadIcon(a.icon_at, "at", 24);
        LoadIcon(a.icon_lv, "lv", 24);
        LoadIcon(a.icon_rs, "rs", 24);
        LoadIcon(a.face_back, "back", 192);
    }

    static void LoadIcon(SpriteSheet& sheet, const std::string& name, int size) {
        const std::string path = "ic/" + name + ".png";
        WriteFile(path, kit::EncodeSolidPng(size, size, 0x808080));
        sheet.Set(path, 1, 1, true);
    }

    const std::vector<kit::DrawCall>& Calls() { return game_.Log().Current(); }
    // Starts a new frame, so that Calls() holds only what is drawn next.
    void ClearLog() { game_.Log().EndFrame(); }

    std::vector<kit::DrawCall> Of(Kind kind, kit::Color color) {
        std::vector<kit::DrawCall> out;
        for (const auto& c : Calls())
            if (c.kind == kind && c.color == color) out.push_back(c);
        return out;
    }
    std::vector<kit::DrawCall> Of(Kind kind) {
        std::vector<kit::DrawCall> out;
        for (const auto& c : Calls())
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    // The first text drawn with this (UTF-8) content, or nullptr.
    const kit::DrawCall* FindText(std::string_view utf8) {
        const std::string sjis = kit::ToSjis(utf8);
        for (const auto& c : Calls())
            if (c.kind == Kind::Text && c.text == sjis) return &c;
        return nullptr;
    }
    // The text drawn at (x, y) as UTF-8, or "(none)".
    std::string TextAt(int x, int y) {
        for (const auto& c : Calls())
            if (c.kind == Kind::Text && c.x == x && c.y == y) return kit::ToUtf8(c.text);
        return "(none)";
    }
    kit::Color ColorAt(int x, int y) {
        for (const auto& c : Calls())
            if (c.kind == Kind::Text && c.x == x && c.y == y) return c.color;
        return 0xDEAD;
    }
    // True when the picture (frame 0 of a sheet) was drawn at (x, y).
    bool PictureAt(int x, int y, kit::Handle picture) {
        for (const auto& c : Calls())
            if (c.kind == Kind::Picture && c.x == x && c.y == y && c.handle == picture) return true;
        return false;
    }

    TempDir dir_;
    HeadlessRun game_;
};
