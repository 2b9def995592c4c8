/*
 * Turns a snapshot of the roller's inputs into thrown dice, the points left and a finished text.
 * generalRoll runs the whole sequence: it picks the kind of roll, charges costs, spends willpower
 * and blood, throws, then passes the outcome to the line builder for that kind. The order matters,
 * because each spend sees only what the one before it left, and blood enlarges the pool before the
 * throw. The smaller functions keep no state, so a handler can call one alone.
 */
#include "core/roller/GeneralRoll.h"

#include "core/roller/Die.h"
#include "core/sheet/SheetFields.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <algorithm>
#include <initializer_list>

namespace vantry {

namespace {

// Joins pieces with one allocation.
QString cat(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    // The views may point into temporaries built in the caller's argument list, which live until
    // that full expression ends; copying into out makes the result independent of them.
    for (QStringView p : parts)
        size += p.size();
    QString out;
    out.reserve(size);
    for (QStringView p : parts)
        out += p;
    return out;
}

} // namespace

RollKind rollKind(QStringView action, int quickRollKind)
{
    // Tested first, so a quick roll wins over whatever the action text says; a value outside 0 to
    // 4 leaves the choice to the text.
    if (quickRollKind >= 0 && quickRollKind <= 4)
        return RollKind::Quick;
    if (containsText(action, u"Initiative"))
        return RollKind::Initiative;
    if (action == kDamageRollAction)
        return RollKind::Damage;
    return RollKind::General;
}

FormulaCosts formulaCosts(QStringView formula)
{
    FormulaCosts costs;
    if (containsText(formula, u"BP")) {
        // Without a "Spend " there is no cost to read: reading at a fixed place would take a
        // trait's rating for one.
        const qsizetype at = formula.indexOf(u"Spend ");
        // The number starts six characters on, past "Spend ". In ", Spend 2 BP" at is 2, so the
        // two characters from 8 are "2 " and the cost is 2.
        if (at >= 0)
            costs.blood = std::max<int>(0, rating(formula.mid(at + 6, 2)));
    }
    const qsizetype wp = formula.indexOf(u"WP");
    // An index below 2 leaves no room for a digit and a blank before "WP". In ", 1 WP" wp is 4 and
    // the character at 2 gives 1.
    if (wp >= 2)
        costs.willpower = std::max<int>(0, rating(formula.mid(wp - 2, 1)));
    return costs;
}

int spendPoints(int left, int cost)
{
    // Subtracting a negative cost would add points, so such a cost charges nothing: 3 left at cost
    // -2 stays 3, while 1 left at cost 4 gives 0.
    if (cost <= 0)
        return std::max(0, left);
    return std::max(0, left - cost);
}

QString wpLeftLabel(int wpLeft)
{
    return QStringLiteral("WP Left: ") + plainNumber(wpLeft);
}

QString bpLeftLabel(int bpLeft)
{
    return QStringLiteral("BP Left: ") + plainNumber(bpLeft);
}

QString bloodNote(int spent, QStringView use)
{
    // The "BP" here is also a marker: generalRollLines searches the note for it to recognise a
    // blood spend, so rewording it changes which lines are printed.
    return cat({ u" [", plainNumber(spent), u"BP for ", trimBlanks(use), u"] " });
}

QString raisedAttributeRating(QStringView ratingText, int spent)
{
    const int raised = int(rating(ratingText)) + spent;
    return raised > 10 ? QStringLiteral("10") : plainNumber(raised);
}

QString woundLine(QStringView woundLevel, int woundPenalty)
{
    // generalRoll reads an empty text as "no wound line stands before", so nothing, not even a
    // line break, may be returned here.
    if (woundLevel.isEmpty())
        return {};
    if (woundPenalty < 1)
        return cat({ u"(", woundLevel, u")", kCrLf });
    return cat({ u"(", woundLevel, u".. -", plainNumber(woundPenalty), u" from Dice Pool)", kCrLf });
}

QString successWords(int successes)
{
    if (successes > 1)
        return plainNumber(successes) + QStringLiteral(" Successes");
    if (successes == 1)
        return QStringLiteral("1 Success");
    if (successes == 0)
        return QStringLiteral("0 Failed!");
    return QStringLiteral(" You Botched!");
}

QString quickRollLine(QStringView name, int dieCount, QStringView diff, QStringView dice, int successes)
{
    if (dieCount > 0)
        return cat({ name, u" Roll: Diff ", diff, u": ", dice, u" = ", successWords(successes), kCrLf });
    return cat({ name, kCrLf });
}

QString initiativeLine(int total)
{
    return cat({ u"Initiative Roll: ", plainNumber(total), kCrLf });
}

QString damageRollLine(QStringView attackSuccesses, QStringView dodgeSuccesses, QStringView diff, QStringView dice,
    int &successes, int potenceRating)
{
    QString line = cat({ u"Damage Roll: Attack Succ(", trimBlanks(attackSuccesses), u") - Defender Dodge Succ(",
        trimBlanks(dodgeSuccesses), u"). Diff: ", diff, u"-- ", dice, u" = ", plainNumber(successes) });
    // The line above already holds the count without Potence, so this must come after it. With 2
    // successes and Potence 3 the text runs "2 +3 Potence = 5 Health Levels", and the caller's
    // variable becomes 5 through the reference.
    if (potenceRating >= 1) {
        successes += potenceRating;
        line += cat({ u" +", plainNumber(potenceRating), u" Potence = ", plainNumber(successes) });
    }
    line += successes == 1 ? QStringView(u" HL") : QStringView(u" Health Levels");
    line += kCrLf;
    return line;
}

QString generalResultPart(QStringView diff, QStringView dice, QStringView specTag, int successes)
{
    return cat({ u" Diff ", trimBlanks(diff), u": ", dice, u" ", specTag, u" = ", successWords(successes) });
}

QString generalRollLines(bool afterWoundLine, QStringView action, QStringView formula, QStringView firearm,
    QStringView actionText, QStringView rollNote, QStringView resultPart)
{
    QString lines;
    if (containsText(action, u"Firearms"))
        lines += cat({ trimBlanks(firearm), actionText, kCrLf });
    if (containsText(action, u"Brawl"))
        lines += cat({ actionText, kCrLf });
    // A blood spend through the Roll box has no action: its result is the note alone.
    if (!afterWoundLine && lines.isEmpty() && containsText(rollNote, u"BP"))
        resultPart = {};
    if (containsText(action, u"Thaum") || containsText(action, u"Necro"))
        lines += cat({ action, kCrLf });
    lines += cat({ trimBlanks(formula), rollNote, resultPart, kCrLf });
    return lines;
}

GeneralRollResult generalRoll(const GeneralRollInput &in, Die &die)
{
    GeneralRollResult r;
    const RollKind kind = rollKind(in.action, in.quickRollKind);

    // 1-2
    if (!in.poolSpecs.isEmpty() && in.specialized)
        r.specTag = kSpecTag.toString();
    const int pool = rating(in.dice);
    // Negative counters are taken as 0, so the spends below never start from a debt.
    int wp = std::max(0, in.wpLeft);
    int bp = std::max(0, in.bpLeft);

    // 3: a power's costs, charged on every roll while the formula carries them
    const FormulaCosts costs = formulaCosts(in.formula);
    if (containsText(in.formula, u"BP"))
        bp = spendPoints(bp, costs.blood);
    if (containsText(in.formula, u"WP"))
        wp = spendPoints(wp, costs.willpower);

    // 4: the willpower box
    if (in.spendWillpower && wp > 0) {
        r.rollNote = QStringLiteral(" [1WP] ");
        --wp;
        r.willpowerSpent = true;
    }

    // 5: blood, never more than is left
    int dieCount = pool;
    const int asked = rating(in.bloodCount);
    if (asked > 0 && bp > 0) {
        // Note, added dice and raised rating all use this figure and not the one asked for: asking
        // 4 with 3 left spends 3 and leaves 0.
        r.bloodSpent = std::min(asked, bp);
        r.rollNote += bloodNote(r.bloodSpent, in.bloodUse);
        bp -= r.bloodSpent;
        // pool itself stays unchanged because the initiative total needs it without blood: pool 5
        // and 2 blood throw 7 dice, but initiative adds 5.
        dieCount = pool + r.bloodSpent;
        if (in.bloodUseIndex >= 0 && in.bloodUseIndex <= 2) {
            r.raisedAttribute = in.bloodUseIndex;
            r.raisedRating = raisedAttributeRating(in.bloodAttribute, r.bloodSpent);
        }
    }

    // 6
    r.wpLeft = wp;
    r.bpLeft = bp;
    r.wpLeftLabel = wpLeftLabel(wp);
    r.bpLeftLabel = bpLeftLabel(bp);

    // 7-9
    r.diff = kind == RollKind::Quick ? QStringLiteral("6") : in.diff;
    r.dice = rollDice(die, dieCount, rating(r.diff), in.specialized);
    // The willpower success is added after the throw and r.dice keeps the dice's own count: 0 from
    // the dice with willpower spent reads "1 Success".
    r.successes = r.dice.successes + (r.willpowerSpent ? 1 : 0);

    // 10
    r.text = woundLine(in.woundLevel, in.woundPenalty);
    // Hiding the rolls blanks only the printed dice; counts and successes are unaffected.
    const QString shownDice = in.showRolls ? r.dice.text : QString();
    switch (kind) {
    case RollKind::Quick:
        r.text += quickRollLine(in.quickRollName, r.dice.dieCount, r.diff, shownDice, r.successes);
        break;
    case RollKind::Initiative:
        r.text += initiativeLine(r.dice.firstDie() + pool);
        break;
    case RollKind::Damage:
        r.text
            += damageRollLine(in.attackSuccesses, in.dodgeSuccesses, r.diff, shownDice, r.successes, in.potenceRating);
        break;
    case RollKind::General: {
        // The other kinds leave this false, so a damage roll does not ask for the attack successes
        // it has just read to be replaced.
        r.setsAttackSuccesses = true;
        r.attackSuccesses = blankedNumber(r.successes);
        // With no dice thrown there is no outcome to word, and the line ends after the formula and
        // note.
        const QString resultPart
            = r.dice.dieCount != 0 ? generalResultPart(r.diff, shownDice, r.specTag, r.successes) : QString();
        // At this point r.text holds at most the wound line, which is why testing it for content
        // answers whether one was written.
        r.text += generalRollLines(
            !r.text.isEmpty(), in.action, in.formula, in.firearm, in.actionText, r.rollNote, resultPart);
        break;
    }
    }
    return r;
}

RollRoute rollRoute(QStringView action, QStringView meleePool, QStringView brawlPool)
{
    // An empty action also ends here, since it does not start with "1".
    if (!action.startsWith(u'1'))
        return RollRoute::General;
    if (containsText(action, u"Melee"))
        return rating(meleePool) > 0 ? RollRoute::Attack : RollRoute::General;
    if (containsText(action, u"Brawl"))
        return rating(brawlPool) > 0 ? RollRoute::Attack : RollRoute::General;
    // Other entries starting with "1" go to the attack without a look at either pool.
    return RollRoute::Attack;
}

int quickRollKindOfLabel(int labelIndex)
{
    switch (labelIndex) {
    case VirtueOneCaption:
        return 0;
    case VirtueTwoCaption:
        return 1;
    case CourageCaption:
        return 2;
    case WillpowerCaption:
        return 3;
    case HumanityCaption:
        return 4;
    // The -1 lies outside the range rollKind accepts as a quick roll.
    default:
        return -1;
    }
}

BoxRange spentBoxRange(int left, int rating, int lastBox)
{
    // With 3 left of rating 5 and lastBox 9 the boxes are 3 to 4; with 5 left they are 5 to 4,
    // which is empty. Rating 12 would give 11 and is held at 9.
    return BoxRange { std::max(0, left), std::min(rating - 1, lastBox) };
}

} // namespace vantry
