/*
 * Turns a maneuver row and the sheet's trait boxes into the texts of the brawl and melee panels.
 * Most figures are built as a pair, a clamped 16-bit sum and the formula that explains it, which
 * small helpers extend together through references. Keys and ratings in SheetTraits are parallel
 * arrays, so one index names a box in both. brawlPanel needs a row and also works out the dice
 * pool; meleePanel can do without a row, adds weapon and targeting modifiers, and leaves the pool
 * to meleePoolBox and meleePoolFormula.
 */
#include "core/combat/Maneuvers.h"

#include "core/combat/WeaponChoice.h"
#include "core/roller/PoolBuild.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <cmath>

namespace vantry {

namespace {

struct EffectCode
{
    QStringView code;
    QStringView text;
};

// The order the codes are tested in; "I" comes last and carries its number.
constexpr EffectCode kEffectCodes[] = {
    { u"C", u"Crouching-" },
    { u"Knockdown", u" Knocks down" },
    { u"Knockback", u" Knocks back" },
    { u"NoBlock", u"No block" },
    { u"A", u" Aerial Maneuver" },
    { u"Blind", u"Blinds victim 1 turn" },
    { u"Hold", u" Sustained Hold" },
    { u"NoStamina", u"Victim cannot soak with Stamina" },
    { u"3DamageRolls", u"3 Damage Rolls" },
    { u"CrouchMiss", u"All Crouch maneuvers miss" },
    { u"2DamageRoll", u"2 Damage Rolls" },
    { u"EscapeGrab", u"Escape from a Grab maneuver" },
    { u"LimbUseless", u"Renders limb useless" },
    { u"BreaksLimb", u"Breaks the limb" },
};

// The number of a leading-number read, without its sign, as the formulas write it.
QString absoluteNumber(double v)
{
    const double a = std::fabs(v);
    // A whole number below 1e15 fits qint64 exactly and prints without an exponent; anything else
    // gets up to 15 significant digits, so 1.5 stays "1.5".
    if (a < 1e15 && a == std::floor(a))
        return QString::number(qint64(a));
    return QString::number(a, 'g', 15);
}

bool isKey(const SheetTraits &sheet, int i, QStringView key)
{
    return sheet.keys[size_t(i)] == key;
}

// Initiative: the Dexterity and Wits boxes in index order, each as key, rating and "+", the last
// character dropped. The formula starts with a blank.
void addInitiativeTerms(const SheetTraits &sheet, qint16 &sum, QString &formula)
{
    formula = QStringLiteral(" ");
    for (int i = 0; i < kTraitBoxCount; ++i) {
        if (!isKey(sheet, i, u"Wits") && !isKey(sheet, i, u"Dexterity"))
            continue;
        const QString &r = sheet.ratings[size_t(i)];
        sum = addClamped(sum, rating(r));
        formula += sheet.keys[size_t(i)] + trimBlanks(r) + QLatin1Char('+');
    }
    // Takes off the last "+", as in " Dexterity3+Wits2". When no box has either key, it is the
    // leading blank that goes.
    formula.chop(1);
}

// Key and rating of every box of one key, without separators.
void addKeyTerms(const SheetTraits &sheet, QStringView key, qint16 &sum, QString &formula)
{
    for (int i = 0; i < kTraitBoxCount; ++i) {
        if (!isKey(sheet, i, key))
            continue;
        const QString &r = sheet.ratings[size_t(i)];
        sum = addClamped(sum, rating(r));
        formula += sheet.keys[size_t(i)] + trimBlanks(r);
    }
}

void addModifier(QStringView cell, qint16 &sum, QString &formula)
{
    // Sum and formula must read the same cell, or the shown terms would no longer add up to the
    // shown number.
    sum = addClamped(sum, maneuverValue(cell));
    formula += maneuverModifier(cell);
}

void addSigned(qint16 n, qint16 &sum, QString &formula)
{
    sum = addClamped(sum, n);
    formula += signedTerm(n);
}

bool noValue(QStringView cell)
{
    return cell == u"-" || cell == u"None";
}

// Movement by column 5 after the Dexterity terms: no movement, exactly one or two steps, or the sum.
void movementByColumn(QStringView cell, qint16 sum, QString &box, QString &formula)
{
    if (noValue(cell)) {
        // Assigned rather than appended: the Dexterity terms the caller put in the formula are
        // thrown away here and in the two fixed-step cases.
        formula = QStringLiteral("No Movement");
        box.clear();
    } else if (cell == u"One") {
        box = QStringLiteral(" 1");
        formula = QStringLiteral("One step");
    } else if (cell == u"Two") {
        box = QStringLiteral(" 2");
        formula = QStringLiteral("Two steps");
    } else {
        // sum is a copy, so the modifier reaches the box and the formula but not the caller's
        // variable.
        addModifier(cell, sum, formula);
        box = blankedNumber(sum);
    }
}

} // namespace

QString maneuverEffectText(QStringView codes)
{
    QString out;
    for (const EffectCode &e : kEffectCodes) {
        if (codes.contains(e.code))
            out += e.text;
    }
    const qsizetype i = codes.indexOf(u'I');
    if (i >= 0) {
        int n = 0;
        if (i + 1 < codes.size() && codes[i + 1].isDigit() && codes[i + 1].unicode() < 128)
            n = codes[i + 1].unicode() - u'0';
        out += QStringLiteral("Add ") + QString::number(n) + QStringLiteral(" to Initiative next turn");
    }
    return out;
}

qint16 maneuverValue(QStringView cell)
{
    return toInt16(val(cell));
}

QString maneuverModifier(QStringView cell)
{
    const double v = val(cell);
    if (v > -1)
        return QLatin1Char('+') + trimBlanks(cell);
    // The sign is written here, so absoluteNumber has to drop the one in v; otherwise "-2" would
    // come out as "--2".
    return QLatin1Char('-') + absoluteNumber(v);
}

QString signedTerm(qint64 n)
{
    // The wide parameter lets the lowest 16-bit value be negated without overflow. 0 is written as
    // "+0".
    return n < 0 ? QLatin1Char('-') + QString::number(-n) : QLatin1Char('+') + QString::number(n);
}

QStringList maneuverRollWords(QStringView rollTraits)
{
    QStringList words;
    QStringView rest = rollTraits;
    // For "-Strength -Brawl" the first pass takes "Strength" up to the blank and leaves "-Brawl";
    // the second finds no blank and takes "Brawl". The first character of each piece is dropped
    // unread, as it should be the dash. Each pass shortens the rest, so the loop ends, and text
    // after the last dash word is ignored.
    while (rest.contains(u'-') && words.size() < kMaxManeuverWords) {
        const qsizetype blank = rest.indexOf(u' ');
        QString word;
        if (blank < 0) {
            word = trimBlanks(rest.mid(1));
            rest = QStringView();
        } else {
            // A rest that begins with its blank has no word before it.
            word = blank > 1 ? trimBlanks(rest.mid(1, blank - 1)) : QString();
            rest = rest.mid(blank + 1);
        }
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

SheetTraits sheetTraits(const SheetValues &sheet)
{
    SheetTraits t;
    t.keys = traitKeys();
    for (int i = 0; i < kTraitBoxCount; ++i)
        t.ratings[size_t(i)] = sheet.Txt[size_t(i)];
    return t;
}

SheetReading sheetTraitsReading()
{
    SheetReading r;
    r.groups = SheetReading::Ratings;
    return r;
}

BrawlPanelText brawlPanel(const ManeuverRow &row, const QString &name, const SheetTraits &sheet)
{
    BrawlPanelText p;
    p.requirements = row.requirements;
    p.effects = maneuverEffectText(row.effects);

    qint16 init = 0;
    addInitiativeTerms(sheet, init, p.initiativeFormula);
    // A dash means no modifier, so the formula ends with the trait terms.
    if (row.initiative != u"-")
        addModifier(row.initiative, init, p.initiativeFormula);
    p.initiative = blankedNumber(init);

    p.soak = row.rollTraits.contains(u"Stamina");

    p.damageFormula = QStringLiteral(" ");
    // Without damage the box and its formula hold a single blank, and hasDamage and damageSum are
    // not set.
    if (!noValue(row.damage)) {
        qint16 damage = 0;
        addKeyTerms(sheet, u"Strength", damage, p.damageFormula);
        addModifier(row.damage, damage, p.damageFormula);
        p.damage = blankedNumber(damage);
        p.hasDamage = true;
        p.damageSum = damage;
    } else {
        p.damage = QStringLiteral(" ");
    }

    qint16 move = 0;
    p.movementFormula = QStringLiteral(" ");
    addKeyTerms(sheet, u"Dexterity", move, p.movementFormula);
    movementByColumn(row.movement, move, p.movement, p.movementFormula);

    qint16 pool = 0;
    QString formula = QStringLiteral(" ");
    // Each word is compared with all boxes, so one word can bring in several; every match is
    // recorded by index, added to the pool and written into the formula.
    for (const QString &word : maneuverRollWords(row.rollTraits)) {
        for (int i = 0; i < kTraitBoxCount; ++i) {
            if (!isKey(sheet, i, word))
                continue;
            const QString &r = sheet.ratings[size_t(i)];
            const qint16 points = rating(r);
            p.poolBoxes.push_back(i);
            pool = addClamped(pool, points);
            // One matching trait rated 5 or more is enough to specialize the whole roll.
            if (points > 4)
                p.specialized = true;
            formula += word + trimBlanks(r) + QLatin1Char('+');
        }
    }
    // Trimmed before the chop so that the last character is the spare "+". Dexterity 3, Brawl 2
    // and accuracy 1 go from " Dexterity3+Brawl2+" to "Dexterity3+Brawl2" and then
    // "Dexterity3+Brawl2+1", with a pool of 6.
    formula = trimBlanks(formula);
    formula.chop(1);
    addModifier(row.accuracy, pool, formula);
    p.poolFormula = formula;
    p.poolSum = pool;
    p.pool = blankedNumber(pool);
    p.actionText = QStringLiteral("Brawl Maneuver: ") + name;
    return p;
}

int findMeleeManeuverRow(const GameTables &tables, QStringView name)
{
    const QString wanted = trimBlanks(name);
    // LastManeuver is itself a valid row, hence the <=. Rows of kind "B" are passed over, so a
    // name that also stands in such a row still finds the other one.
    for (int r = 0; r <= LastManeuver; ++r) {
        const ManeuverRow &row = tables.ManeuverTable[size_t(r)];
        if (row.kind != u"B" && trimBlanks(row.name) == wanted)
            return r;
    }
    return -1;
}

QString meleeWeaponTail(QStringView weaponText)
{
    // "Axe: Great Axe" gives "Great Axe"; a text without ": " comes back whole.
    const qsizetype p = weaponText.indexOf(u": ");
    return p < 0 ? weaponText.toString() : weaponText.mid(p + 2).toString();
}

MeleeWeaponMods meleeWeaponMods(const WeaponTables &weapons, QStringView weaponText)
{
    MeleeWeaponMods mods;
    if (weaponText.isEmpty())
        return mods;
    const int r = findMeleeWeaponRow(weapons, weaponItemName(weaponText));
    if (r < 0)
        return mods;
    const MeleeRow &row = weapons.MeleeTable[size_t(r)];
    mods.found = true;
    mods.accuracy = rating(row.accuracy);
    mods.damage = rating(row.damage);
    mods.initiative = rating(row.initiative);
    // Kept as the table's text, while the other three cells become numbers.
    mods.difficulty = row.difficulty;
    return mods;
}

QString meleeWeaponToolTip(const MeleeWeaponMods &mods)
{
    return QStringLiteral("Accuracy: ") + QString::number(mods.accuracy) + QStringLiteral("  Damage: (Strength+")
        + QString::number(mods.damage) + QLatin1Char(')');
}

MeleePanelText meleePanel(const MeleePanelInput &in, const SheetTraits &sheet)
{
    MeleePanelText p;
    const ManeuverRow *row = in.row;
    // The two texts are filled only together with the flag; with the aiming boxes shown, or
    // without a row, none of the three is set.
    if (row && !in.aimingShown) {
        p.setRequirementsAndEffects = true;
        p.requirements = row->requirements;
        p.effects = maneuverEffectText(row->effects);
    }

    qint16 init = 0;
    addInitiativeTerms(sheet, init, p.initiativeFormula);
    if (row && row->initiative != u"-" && !row->initiative.isEmpty())
        addModifier(row->initiative, init, p.initiativeFormula);
    // Added with or without a row, and a modifier of 0 still shows as "+0".
    addSigned(in.initMod, init, p.initiativeFormula);
    p.initiative = blankedNumber(init);

    p.soak = row && row->rollTraits.contains(u"Stamina");

    // Damage: each modifier counts only while the running sum is above 0.
    qint16 damage = 0;
    QString formula = QStringLiteral(" ");
    bool noDamage = false;
    if (!row) {
        addKeyTerms(sheet, u"Strength", damage, formula);
        // The targeting modifier counts only when no maneuver is chosen. Strength 2 with -2 gives
        // 0, which makes the weapon's modifier below be skipped and the box be cleared.
        if (damage > 0)
            addSigned(in.targetDamMod, damage, formula);
    } else if (noValue(row->damage)) {
        // Also keeps the weapon's damage modifier out, so a maneuver that does no damage stays
        // that way with any weapon.
        noDamage = true;
    } else {
        addKeyTerms(sheet, u"Strength", damage, formula);
        // The row's own modifier is added without a test of the sum; only the weapon's has to pass
        // one. Strength 2, row 1 and weapon 3 make 6.
        addModifier(row->damage, damage, formula);
    }
    if (!noDamage && damage > 0)
        addSigned(in.damageMod, damage, formula);
    if (noDamage || damage == 0) {
        p.damage.clear();
        p.damageFormula.clear();
    } else {
        p.damage = blankedNumber(damage);
        p.damageFormula = formula;
        p.hasDamage = true;
        p.damageSum = damage;
    }

    qint16 move = 0;
    p.movementFormula = QStringLiteral(" ");
    addKeyTerms(sheet, u"Dexterity", move, p.movementFormula);
    // Without a row the formula still gets its Dexterity terms, but neither the movement box nor
    // its flag is set.
    if (row) {
        p.setMovement = true;
        movementByColumn(row->movement, move, p.movement, p.movementFormula);
    }

    if (row) {
        // Only marks the boxes to tick and looks for a rating above 4; unlike in brawlPanel, no
        // pool is summed.
        for (const QString &word : maneuverRollWords(row->rollTraits)) {
            for (int i = 0; i < kTraitBoxCount; ++i) {
                if (!isKey(sheet, i, word))
                    continue;
                p.tickBoxes.push_back(i);
                if (rating(sheet.ratings[size_t(i)]) > 4)
                    p.specialized = true;
            }
        }
    }
    return p;
}

QString meleePoolBox(QStringView dice, qint16 woundPenalty)
{
    // The penalty is added, so it has to come in negative to cost dice: "5" with -2 gives 3.
    // attackRoll, in contrast, subtracts a positive one.
    return blankedNumber(addClamped(rating(dice), woundPenalty));
}

QString meleePoolFormula(const QString &text2, qint16 accuracyMod, qint16 targetAccMod)
{
    return QLatin1Char(' ') + text2 + signedTerm(accuracyMod) + signedTerm(targetAccMod);
}

QString meleeActionText(bool aimed, const QString &name, QStringView weaponText, const QString &previous)
{
    const QString start = aimed ? QStringLiteral("Using a ") : name + QStringLiteral(" with a ");
    // previous is joined on without a separator and must bring its own blank, as the phrases of
    // meleeAttack do: "Melee Maneuver: Using a Spear aiming". An aimed attack leaves the
    // maneuver's name out.
    return QStringLiteral("Melee Maneuver: ") + start + meleeWeaponTail(weaponText) + previous;
}

} // namespace vantry
