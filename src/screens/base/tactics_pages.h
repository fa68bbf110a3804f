// The nine pages of the tactics guide, each drawn into the right window with its
// illustration below or beside it.
#pragma once

namespace guide {

void DrawBattlePage();      // 戦闘について
void DrawApPage();          // ＡＰについて①
void DrawApTacticsPage();   // ＡＰについて②
void DrawJobPage();         // 職業について①
void DrawJobDetailsPage();  // 職業について②
void DrawAttackPage();      // 技について①
void DrawAttackInfoPage();  // 技について②
void DrawAttributePage();   // 属性について
void DrawWeaponPage();      // 得意武器について

}  // namespace guide
