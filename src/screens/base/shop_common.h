// What the three shops share, and the encyclopedias borrow: the row notes and prices, the
// money panel, the question box with its two-step trade, the detail panels of a hovered
// job or attack and the party table that shows who could use an attack.
#pragma once

#include <functional>
#include <string>

#include "screens/base/edit.h"

namespace shop {

constexpr int kSalePrice = 30;  // what selling any attack pays

// "-倉庫 " when the destination list is full, else "-価格 " when the price is above the
// money; nothing when neither holds.
void DrawNote(int x, int y, bool too_dear, bool destination_full);
// The price as "%3d".
void DrawPrice(int x, int y, int price);
// "◇価格" at (x, y) and "%dルナ" under it.
void DrawPriceBlock(int x, int y, int price);

// The lower panel: the money and the destination list's count out of 36.
void DrawMoneyPanel(const std::string& count_caption_sjis, int count);

// The question box over the screen while the state is 1, naming the pending entry.
void DrawQuestion(const std::string& question_sjis, const std::string& confirm_sjis,
                  const std::string& name_sjis);

enum class Answer { None, Asked, Traded, Refused, Cancelled };

// The two-step trade. In state 0 a left click on a selectable hovered entry remembers it
// with its slot and asks. In state 1 a left click runs `trade` on the remembered entry
// (it returns false when the trade can no longer complete and must then change nothing),
// a right click cancels; either click is consumed so the owner does not close the screen.
Answer UpdateQuestion(SubScreenState& menu, const void* hovered_entry, int hovered_slot,
                      const std::function<bool(const void* entry, int slot)>& trade);

// A hovered job: status panel, move diagram, picture, value table, weight and explanation.
void DrawJobDetails(const JobDef& job);
// A hovered attack: range diagram, attack panel and explanation at `explanation_y`.
void DrawAttackDetails(const AttackDef& attack, int explanation_y);
// The six members in two columns of three; those whose level or weight limit does not
// allow the attack are grey.
void DrawPartyTable(const AttackDef& attack);

}  // namespace shop
