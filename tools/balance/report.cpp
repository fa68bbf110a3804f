/*
 * Writes a balance run's figures as they come in, either as CSV or as a right-aligned text table,
 * through Header, then one Row per stage and difficulty, then Footer. Row also keeps the tallies
 * Footer needs: how many rows had a goal, how many missed it, and, in text mode only, whether any
 * row's stage was never offered. Each row is flushed at once, so a long run shows its rows while
 * it is still going. In CSV mode the header is a bare column list and Footer writes nothing.
 */
#include "balance/report.h"

#include <cstdio>
#include <string>

namespace {

// Rounds to `decimals` places through printf formatting, so Fixed(100 * 0.6, 0) gives "60" and
// Fixed(0.4567, 3) gives "0.457".
std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Padded(const std::string& text, size_t width) {
    // Right-aligns in `width` columns, so Padded("12", 5) is "   12". Text already that wide or
    // wider comes back unchanged and shifts the rest of the row to the right.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

void BalanceReport::Header(int seeds, int max_frames) {
    if (csv_) {
        out_ << "stage,difficulty,variant,story_point,offered,sortied,battles,wins,losses,draws,"
                "win_rate,mean_turns,mean_lost,target\n";
        return;
    }
    out_ << "Automatic party, " << seeds << " seeds a row, a draw after " << max_frames
         << " frames (counted as a loss).\n"
         << "var: the variant of the stage's table; story: chapters won before the battle;\n"
         << "party: units sortied; turns: mean of the battles that ended; lost: mean party\n"
         << "units lost; target (story stages): standard wins >= "
         << Fixed(100 * kStandardLeastWinRate, 0)
         << "%, hard wins <= " << Fixed(100 * kHardMostWinRate, 0) << "%.\n\n"
         << "stage diff var story party battles  wins  win%  draws  turns   lost  target\n";
}

void BalanceReport::Row(const StageFigures& f) {
    const std::string target = TargetVerdict(f);
    if (!target.empty()) {
        ++story_rows_;
        // An empty verdict means the stage has no goal. Every other verdict counts as a story row,
        // and any verdict but "ok" counts as off target.
        off_target_ += target != "ok";
    }
    if (csv_) {
        out_ << f.stage << ',' << f.difficulty << ',' << f.variant << ',' << f.point.chapters << ','
             << (f.point.offered ? 1 : 0) << ',' << f.sortied << ',' << f.battles << ',' << f.wins
             << ',' << f.Losses() << ',' << f.draws << ',' << Fixed(f.WinRate(), 3) << ','
             << (f.Ended() ? Fixed(f.MeanTurns(), 2) : "") << ',' << Fixed(f.MeanLost(), 2) << ','
             << target << '\n';
        out_.flush();
        return;
    }
    // Kept only in text mode, where the asterisk is shown; Footer uses it to decide whether to
    // explain the asterisk.
    unoffered_ = unoffered_ || !f.point.offered;
    // The trailing space keeps offered points as wide as unoffered ones: chapters 3 gives "3 " or
    // "3*".
    const std::string point = std::to_string(f.point.chapters) + (f.point.offered ? " " : "*");
    out_ << Padded(std::to_string(f.stage), 5) << Padded(std::to_string(f.difficulty), 5)
         << Padded(std::to_string(f.variant), 4) << Padded(point, 6)
         << Padded(std::to_string(f.sortied), 6) << Padded(std::to_string(f.battles), 8)
         << Padded(std::to_string(f.wins), 6) << Padded(Fixed(100 * f.WinRate(), 1), 6)
         << Padded(std::to_string(f.draws), 7)
         << Padded(f.Ended() ? Fixed(f.MeanTurns(), 1) : "-", 7)
         << Padded(Fixed(f.MeanLost(), 2), 7) << "  " << (target.empty() ? "-" : target) << '\n';
    out_.flush();
}

void BalanceReport::Footer() {
    if (csv_) return;
    out_ << '\n';
    if (unoffered_)
        out_ << "* no world place offers this stage by the end of the written story: played with "
                "the party of that point.\n";
    out_ << off_target_ << " of " << story_rows_ << " story rows off target.\n";
}
