/*
 * Maps each SubScreenKind to a newly allocated screen object, which the caller owns through the
 * returned unique_ptr.
 */
#include "screens/base/books.h"
#include "screens/base/edit_attack.h"
#include "screens/base/edit_job.h"
#include "screens/base/save_screens.h"
#include "screens/base/shop_buy_attack.h"
#include "screens/base/shop_job.h"
#include "screens/base/shop_sell_attack.h"
#include "screens/base/sub_screens.h"
#include "screens/base/tactics.h"

// The save and load kinds come from the same header but are separate classes with their own rules
// for which rows can be chosen.
std::unique_ptr<EDIT> MakeSubScreen(SubScreenKind kind) {
    switch (kind) {
        case SubScreenKind::EditJob: return std::make_unique<EDITJOB>();
        case SubScreenKind::EditAttack: return std::make_unique<EDITATTACK>();
        case SubScreenKind::BuyJob: return std::make_unique<BUYJOB>();
        case SubScreenKind::BuyAttack: return std::make_unique<BUYATTACK>();
        case SubScreenKind::SellAttack: return std::make_unique<SELLATTACK>();
        case SubScreenKind::SaveData: return std::make_unique<SAVEDATA>();
        case SubScreenKind::LoadData: return std::make_unique<LOADDATA>();
        case SubScreenKind::BookJob: return std::make_unique<BOOKJOB>();
        case SubScreenKind::BookAttack: return std::make_unique<BOOKATTACK>();
        case SubScreenKind::Tactics: return std::make_unique<TACTICS>();
    }
    // Reached only for a value outside the listed kinds, and then the caller gets null.
    return nullptr;
}
