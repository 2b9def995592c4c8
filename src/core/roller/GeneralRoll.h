// The general roll: every roll but a combat attack (an ordinary action, a discipline power, initiative,
// the damage roll and the quick rolls of a virtue, willpower or humanity). It spends willpower and
// blood, runs the dice loop and writes the result text. The window reads its controls into a
// GeneralRollInput, calls generalRoll and writes the GeneralRollResult back to its controls.
#pragma once

#include "core/roller/DiceLoop.h"

#include <QString>
#include <QStringView>

namespace vantry {

class Die;

inline constexpr QStringView kCrLf = u"\r\n";
inline constexpr QStringView kSpecTag = u"(Specialized) ";
inline constexpr QStringView kDamageRollAction = u"3  Damage Roll";

// What the window holds when the roll starts: the controls' texts as they stand, and the module
// values the roll reads.
struct GeneralRollInput
{
    QString dice; // `Dice`: the pool, read by its leading number
    QString diff; // `Diff`: the difficulty, read by its leading number, printed as it stands
    QString formula; // `Text2`: the pool formula, with a power's ", Spend n BP" / ", n WP" costs
    QString action; // the action list's text, empty when none is chosen
    QString poolSpecs; // `PoolSpecs`: only whether it is empty counts
    bool specialized = false; // "Specialized": a 10 adds a die
    bool showRolls = true; // "Show Rolls": unticked, the dice are left out of the text
    bool spendWillpower = false; // `chkWP`
    QString bloodCount; // `cmbBP` text (" 2"), empty when nothing is chosen
    QString bloodUse; // `cmbBP1` text ("Strength", "Health", a discipline)
    int bloodUseIndex = -1; // `cmbBP1` selection; 0, 1, 2 raise Strength, Dexterity, Stamina
    QString bloodAttribute; // the rating text `Txt(bloodUseIndex)` when that index is 0..2
    int wpLeft = 0; // `WPLeft`
    int bpLeft = 0; // `BPLeft`
    QString woundLevel; // `WoundLevel`, empty when no health level applies
    int woundPenalty = 0; // `WoundPenalty`
    int potenceRating = 0; // `PotenceRating`
    QString actionText; // `ActionText`: the attack description
    QString firearm; // `cmbW` text: the chosen firearm
    QString attackSuccesses; // `txtDam(0)`
    QString dodgeSuccesses; // `txtDam(1)`
    int quickRollKind = -1; // `QuickRollKind`: -1, or 0..4 during a quick roll
    QString quickRollName; // a quick roll's name: the label's caption trimmed, or "Willpower"
};

struct GeneralRollResult
{
    QString text; // the result text, for `Text1` and `Results`; CR LF ends each line
    DiceRoll dice;
    int successes = 0; // with the willpower success (and Potence in a damage roll)
    int wpLeft = 0; // `WPLeft` after the charges and the willpower box
    int bpLeft = 0; // `BPLeft` after the charges and the blood spend
    bool willpowerSpent = false; // the willpower box spent a point
    int bloodSpent = 0; // blood points really spent through `cmbBP` (never more than were left)
    int raisedAttribute = -1; // 0..2: `Txt(raisedAttribute)` becomes raisedRating, then the sheet is scored
    QString raisedRating;
    QString diff; // the difficulty the roll used; a quick roll writes "6" into `Diff`
    bool setsAttackSuccesses = false; // the general case writes attackSuccesses into `txtDam(0)`
    QString attackSuccesses;
    QString rollNote; // `RollNote`
    QString specTag; // `SpecTag`
    QString wpLeftLabel; // `Label4(0)`
    QString bpLeftLabel; // `Label4(1)`
    // Only a result of more than two characters is coded and recorded.
    bool recorded() const { return text.size() > 2; }
};

GeneralRollResult generalRoll(const GeneralRollInput &input, Die &die);

// The pieces the roll is made of, for the rolls and the handlers that need one of them.

enum class RollKind { Quick, Initiative, Damage, General };
RollKind rollKind(QStringView action, int quickRollKind);

// Costs of a discipline power carried by the formula label: the blood cost is the number in the two
// characters after the first "Spend " (while the label contains "BP"), the willpower cost the number
// in the one character two places before the first "WP". A cost that cannot be read is 0.
struct FormulaCosts
{
    int blood = 0;
    int willpower = 0;
};
FormulaCosts formulaCosts(QStringView formula);

// Points left after a charge: never below 0, never raised.
int spendPoints(int left, int cost);

QString wpLeftLabel(int wpLeft); // "WP Left: 3"
QString bpLeftLabel(int bpLeft); // "BP Left: 10"

// " [2BP for Strength] ": the note of a blood spend of `spent` points.
QString bloodNote(int spent, QStringView use);
// An attribute's rating text raised by blood: its number + spent, at most "10".
QString raisedAttributeRating(QStringView rating, int spent);

// The wound line, CR LF included; empty when no level applies.
QString woundLine(QStringView woundLevel, int woundPenalty);
// "3 Successes", "1 Success", "0 Failed!", " You Botched!".
QString successWords(int successes);
// The quick roll's line: the name, and the dice when the die count is above 0.
QString quickRollLine(QStringView name, int dieCount, QStringView diff, QStringView dice, int successes);
QString initiativeLine(int total);
// The damage roll's line; Potence of 1 or more is added to `successes`.
QString damageRollLine(QStringView attackSuccesses, QStringView dodgeSuccesses, QStringView diff, QStringView dice,
    int &successes, int potenceRating);
// " Diff 6: 10.4.6 (Specialized)  = 2 Successes": the result part of the general case.
QString generalResultPart(QStringView diff, QStringView dice, QStringView specTag, int successes);
// The lines of the general case after the wound line: the firearm or brawl line, a power's line and
// the roll line. `afterWoundLine` tells whether a wound line stands before them; with none of these
// lines before it a blood spend (a note with "BP") drops the result part.
QString generalRollLines(bool afterWoundLine, QStringView action, QStringView formula, QStringView firearm,
    QStringView actionText, QStringView rollNote, QStringView resultPart);

// The Roll box: which roll an action goes to. The three attack entries (text starting with "1") go
// to the attack roll, melee and brawl only while their panel's pool box reads above 0.
enum class RollRoute { General, Attack };
RollRoute rollRoute(QStringView action, QStringView meleePool, QStringView brawlPool);

// The quick-roll kind of a sheet label: 13, 14, 15 (virtues) give 0, 1, 2; 17 (willpower) 3;
// 18 (humanity) 4; any other -1.
int quickRollKindOfLabel(int labelIndex);

// The point boxes a roll shows spent: from the points left up to the last box of the rating's track
// (rating - 1), never past lastBox: 9 for the willpower track, 70 for the blood track (the last boxes
// that ever show). The box past them, `ChkWPP(10)` or `Check4(71)`, holds the track's unspent colour
// that opening a sheet gives back, so it is never blackened. Empty when first > last.
struct BoxRange
{
    int first = 0;
    int last = -1;
};
BoxRange spentBoxRange(int left, int rating, int lastBox);

} // namespace vantry
