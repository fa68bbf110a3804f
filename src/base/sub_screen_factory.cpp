#include "base/sub_screens.h"

std::unique_ptr<EDIT> MakeSubScreen(SubScreenKind kind) {
    switch (kind) {
        case SubScreenKind::EditJob:
        case SubScreenKind::EditAttack:
        case SubScreenKind::BuyJob:
        case SubScreenKind::BuyAttack:
        case SubScreenKind::SellAttack:
        case SubScreenKind::SaveData:
        case SubScreenKind::LoadData:
        case SubScreenKind::BookJob:
        case SubScreenKind::BookAttack:
        case SubScreenKind::Tactics: break;
    }
    return nullptr;
}
