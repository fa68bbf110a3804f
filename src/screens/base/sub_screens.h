// The ten sub-screens of the base menu, made by kind.
#pragma once

#include <memory>

#include "screens/base/edit.h"

enum class SubScreenKind {
    EditJob,     // 職業変更: EDITJOB
    EditAttack,  // 技変更 → slot: EDITATTACK
    BuyJob,      // 職業購入: BUYJOB
    BuyAttack,   // 技購入: BUYATTACK
    SellAttack,  // 技売却: SELLATTACK
    SaveData,    // セーブ: SAVEDATA
    LoadData,    // ロード: LOADDATA
    BookJob,     // 図鑑 → 職業: BOOKJOB
    BookAttack,  // 図鑑 → 技: BOOKATTACK
    Tactics,     // 戦術入門: TACTICS
};

// A new sub-screen of the kind (not yet opened), or nullptr for a kind not built.
std::unique_ptr<EDIT> MakeSubScreen(SubScreenKind kind);
