/*
 * Builds the sub-screen of a kind. Only the save and load screens are made here; every other
 * listed kind gets nullptr.
 */
#include "base/save_screens.h"
#include "base/sub_screens.h"

std::unique_ptr<EDIT> MakeSubScreen(SubScreenKind kind) {
    switch (kind) {
        case SubScreenKind::SaveData: return std::make_unique<SAVEDATA>();
        case SubScreenKind::LoadData: return std::make_unique<LOADDATA>();
        case SubScreenKind::EditJob:
        case SubScreenKind::EditAttack:
        case SubScreenKind::BuyJob:
        case SubScreenKind::BuyAttack:
        case SubScreenKind::SellAttack:
        case SubScreenKind::BookJob:
        case SubScreenKind::BookAttack:
        // These kinds fall through to the null return.
        case SubScreenKind::Tactics: break;
    }
    return nullptr;
}
