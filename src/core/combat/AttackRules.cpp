/*
 * Works out pool, difficulty and damage of an attack from the weapon tables and the state of a
 * panel. meleeAttack and firearmAttack take the same path: the weapon row sets the base, the
 * chosen options adjust it, and the sums are clamped at the end. Both start from the damage kept
 * in the caller's AttackModifiers and write it back, so builds depend on the ones before. The
 * firearm options are driven by FirearmOptionTable, where isChosen picks the rows and applyOption
 * carries them out.
 */
#include "core/combat/AttackRules.h"

#include "core/combat/WeaponChoice.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

#include <cstdlib>

namespace vantry {

namespace {

qint32 number(QStringView text)
{
    return toInt32(roundHalfEven(val(text)));
}

// Adds the dice and damage of every hit-location row of the chosen code; returns the last row's
// values through the pointers (0 when no row matches).
void addLocation(
    const GameTables &tables, QStringView tag, qint32 &pool, qint32 *damage, qint16 *accOut, qint16 *damOut)
{
    // The loop runs on after a match: pool and damage collect every matching row, while accOut and
    // damOut are overwritten and end with the last.
    for (const HitLocationRow &row : tables.HitLocations) {
        if (row.code != tag)
            continue;
        const qint32 dice = number(row.dice);
        const qint32 dam = number(row.damage);
        pool += dice;
        if (damage)
            *damage += dam;
        if (accOut)
            *accOut = clampInt16(dice);
        if (damOut)
            *damOut = clampInt16(dam);
    }
}

// A phrase with its "%1" replaced by the text.
QString filled(const char *pattern, QStringView text)
{
    const QString phrase = QLatin1String(pattern);
    const qsizetype at = phrase.indexOf(u"%1");
    // Spliced in rather than passed through QString::arg, so a percent sign in the text stays as
    // typed. Only the first "%1" is replaced.
    return at < 0 ? phrase : phrase.left(at) + text.toString() + phrase.mid(at + 2);
}

// The targeting phrase of both panels: the firearm Targeting row's, naming the chosen location.
QString locationPhrase(const HitLocationChoice &location)
{
    if (location.tag.isEmpty() && location.caption.isEmpty())
        return QStringLiteral(" for a specific spot");
    // FirearmOptionTable must keep its chkP row of index 3, since the result is used without a
    // null test; the melee panel depends on it too.
    return filled(firearmOptionRow(FirearmControl::chkP, 3)->phrase, location.caption);
}

// The firearm's name as the description shows it: the text after the first ": " with the blank
// before the name kept.
QString describedName(QStringView item)
{
    const qsizetype at = item.indexOf(u": ");
    return (at >= 0 ? item.mid(at + 2) : item).toString();
}

} // namespace

DamageRollStep damageRollPool(QStringView attackSuccesses, QStringView dodgeSuccesses, qint16 weaponDamage)
{
    // 4 attack successes less 2 dodged leave net 2; with weapon damage 5 that makes 7 dice. Here
    // the first net success counts as a die as well, while attackRoll leaves it out.
    const qint32 net = qint32(rating(attackSuccesses)) - rating(dodgeSuccesses);
    DamageRollStep s;
    QString message;
    if (net < 1) {
        message = QStringLiteral("you missed!");
        s.dice = QStringLiteral("0");
        s.diff = QStringLiteral("0");
    } else {
        const qint16 pool = clampInt16(qint64(net) + weaponDamage);
        // A negative weapon damage can take the pool below 0 even on a hit: net 1 with damage -3
        // gives "-2", written without the blank.
        s.dice = pool >= 0 ? blankedNumber(pool) : plainNumber(pool);
        message = QStringLiteral("Dice Pool is ") + s.dice;
        s.diff = QStringLiteral("6");
    }
    s.resultLabel = QStringLiteral("= ") + plainNumber(net) + QStringLiteral(" Succ, so ") + message;
    return s;
}

QString weaponDamageCaption(qint16 weaponDamage, bool leadingBlank)
{
    return (leadingBlank ? QStringLiteral(" Weapon Damage ") : QStringLiteral("Weapon Damage "))
        + plainNumber(weaponDamage);
}

QString brawlDamageCaption(qint16 weaponDamage)
{
    return QStringLiteral("Brawl Damage ") + plainNumber(weaponDamage);
}

MeleeStep meleeAttack(
    const WeaponTables &weapons, const GameTables &tables, const MeleeStepInput &in, AttackModifiers &mods)
{
    MeleeStep s;
    qint32 pool = in.pool;
    qint32 diff = number(in.diff);
    // While this stays false the incoming text is handed back as it was, not rewritten as a
    // number.
    bool diffChanged = false;
    qint32 damage = mods.weaponDamage;

    const QString name = weaponItemName(in.weaponItem);
    const int row = name.isEmpty() ? -1 : findMeleeWeaponRow(weapons, name);
    if (row >= 0) {
        const MeleeRow &r = weapons.MeleeTable[size_t(row)];
        const qint32 accuracy = number(r.accuracy);
        const qint32 dam = number(r.damage);
        // The row's difficulty replaces the incoming one, so this has to come before the options
        // below, or their changes would be lost.
        diff = number(r.difficulty);
        diffChanged = true;
        // Strength 3 with a row damage of 2 gives 5. This replaces the kept damage, so repeated
        // builds do not pile up; damageMod holds the row's 2 alone.
        damage = qint32(in.strength) + dam;
        pool += accuracy;
        mods.accuracyMod = clampInt16(accuracy);
        mods.damageMod = clampInt16(dam);
        s.weaponFound = true;
        s.toolTip = QStringLiteral("Accuracy Mod: ") + plainNumber(mods.accuracyMod) + QStringLiteral("  Damage mod: ")
            + plainNumber(mods.damageMod);
    }

    if (in.aimingShown) {
        // addLocation writes these only for a matching row. Without the reset, an earlier
        // location's values would stay after targeting is unticked.
        mods.targetAccMod = 0;
        mods.targetDamMod = 0;
        if (in.aiming) {
            s.tickPerception = true;
            s.actionText += QStringLiteral(" aiming");
            pool += in.perception;
        }
        if (in.targeting) {
            // Without a weapon row the kept damage is not raised again on every build.
            addLocation(tables, in.location.tag, pool, s.weaponFound ? &damage : nullptr, &mods.targetAccMod,
                &mods.targetDamMod);
            // The changes add up: weapon difficulty 6, targeting and a moving target come to 9.
            diff += 2;
            diffChanged = true;
            s.actionText += locationPhrase(in.location);
        }
    }
    if (in.immobile) {
        diff -= 2;
        diffChanged = true;
        s.actionText += QStringLiteral(" at an immobile target");
    }
    if (in.moving) {
        diff += 1;
        diffChanged = true;
        s.actionText += QStringLiteral(" at a moving target");
    }

    mods.weaponDamage = clampInt16(damage);
    s.pool = clampInt16(pool);
    s.diff = diffChanged ? plainNumber(diff) : in.diff;
    return s;
}

namespace {

// What the firearm attack's steps work on; sums are held wide.
struct FirearmBuild
{
    qint32 pool = 0;
    qint32 diff = 0;
    qint32 damage = 0;
};

// The chosen firearm's row: difficulty, accuracy, damage, rate and clip; nothing without a row.
void applyFirearmRow(
    const WeaponTables &weapons, QStringView item, FirearmBuild &b, FirearmStep &s, AttackModifiers &mods)
{
    const QString name = weaponItemName(item);
    const int row = name.isEmpty() ? -1 : findFirearmRow(weapons, name);
    if (row < 0)
        return;
    const FirearmRow &r = weapons.FirearmTable[size_t(row)];
    const qint32 accuracy = number(r.accuracy);
    const qint32 dam = number(r.damage);
    // Difficulty and damage replace what the build started with, while accuracy adds to the pool.
    // Strength plays no part here, unlike in meleeAttack.
    b.diff = number(r.diff);
    b.pool += accuracy;
    b.damage = dam;
    mods.damageMod = clampInt16(dam);
    mods.accuracyMod = clampInt16(accuracy);
    mods.initMod = clampInt16(number(r.init));
    const FireRate rate = fireRate(r.rate);
    mods.fireRate = clampInt16(rate.shots);
    s.automatic = rate.automatic;
    // An automatic weapon shows the number that fireRate read; other weapons show the table's own
    // text.
    const QString rateText = rate.automatic ? plainNumber(rate.shots) : trimBlanks(r.rate);
    s.rateLabel = QStringLiteral("(Rate: ") + rateText + QStringLiteral(" per turn)");
    s.clipLabel = QStringLiteral("Clip holds ") + trimBlanks(r.clip) + QStringLiteral(" rounds");
    s.toolTip = QStringLiteral("Accuracy: ") + plainNumber(mods.accuracyMod) + QStringLiteral("  Damage: ")
        + plainNumber(mods.damageMod);
    // applyOption and firearmAttack test this flag, so the row has to be applied before any
    // option.
    s.weaponFound = true;
}

void applyOption(
    const GameTables &tables, const FirearmStepInput &in, const FirearmOptionRow &row, FirearmBuild &b, FirearmStep &s)
{
    const FirearmOptions &o = in.options;
    // Drops every change made so far, while later rows still add. Difficulty 6 from behind a wall
    // is 9, point blank makes it 4, and a moving target then makes it 5.
    if (row.rule == OptionRule::SetsDiff)
        b.diff = row.diff;
    else
        b.diff += row.diff;
    b.pool += row.dice;
    // HitLocation and Shots return early because they write their phrase with the "%1" filled in;
    // the other rules fall out to the plain phrase at the end.
    switch (row.rule) {
    case OptionRule::Perception:
        s.tickPerception = true;
        b.pool += in.perception;
        break;
    case OptionRule::HitLocation:
        // Without a weapon row the kept damage is not raised again on every build.
        addLocation(tables, o.location.tag, b.pool, s.weaponFound ? &b.damage : nullptr, nullptr, nullptr);
        s.actionText += locationPhrase(o.location);
        return;
    case OptionRule::Shots:
        // The row's own difficulty is 0, so the box alone counts: 3 extra shots turn 6 into 9.
        b.diff += rating(o.extraShots);
        s.actionText += filled(row.phrase, o.extraShots);
        return;
    case OptionRule::Adds:
    case OptionRule::SetsDiff:
        break;
    }
    s.actionText += QLatin1String(row.phrase);
}

void applyOptions(
    const GameTables &tables, const FirearmStepInput &in, int first, int last, FirearmBuild &b, FirearmStep &s)
{
    // The range runs from first up to but not including last, so two calls that share a bound
    // cover the table without applying a row twice.
    for (int k = first; k < last; ++k) {
        const FirearmOptionRow &row = FirearmOptionTable[size_t(k)];
        if (isChosen(in.options, row))
            applyOption(tables, in, row, b, s);
    }
}

// " with Glaser .44M cal.  rounds. ": the chosen load and calibre. An empty list (no firearm chosen
// yet) names no ammunition.
void appendAmmunitionPhrase(const FirearmStepInput &in, QString &text)
{
    // An entry with '<' in it counts as no choice, like an empty one.
    const bool load = !in.loadText.isEmpty() && !in.loadText.contains(QLatin1Char('<'));
    const bool calibre = !in.calibreText.isEmpty() && !in.calibreText.contains(QLatin1Char('<'));
    if (load || calibre)
        text += QStringLiteral(" with ");
    if (load)
        text += trimBlanks(in.loadText) + QStringLiteral(" ");
    if (calibre)
        text += trimBlanks(in.calibreText) + QStringLiteral(" ");
    if (load || calibre)
        text += QStringLiteral(" rounds. ");
}

// A chosen calibre or gauge replaces the damage, the hit location's included; a chosen load or shell
// then adds its modifier.
void applyAmmunitionDamage(const GameTables &tables, const FirearmStepInput &in, qint32 &damage)
{
    const bool shotgun = readsShotgunAmmunition(in.weaponItem);
    // Position 0 counts as no choice, like -1, and a cell that is not found leaves the damage
    // alone. The order matters: damage 4 raised to 5 by a location, then calibre 6 and load
    // modifier 1, ends at 7.
    if (in.calibreIndex > 0)
        if (const QString *dice = ammoCell(tables, AmmoList::Calibre, shotgun, in.calibreRow, 1))
            damage = number(*dice);
    if (in.loadIndex > 0)
        if (const QString *modifier = ammoCell(tables, AmmoList::Load, shotgun, in.loadRow, 1))
            damage += number(*modifier);
}

} // namespace

const FirearmOptionRow *firearmOptionRow(FirearmControl control, int index)
{
    for (const FirearmOptionRow &row : FirearmOptionTable)
        if (row.control == control && row.index == index)
            return &row;
    return nullptr;
}

bool isChosen(const FirearmOptions &o, const FirearmOptionRow &row)
{
    switch (row.control) {
    case FirearmControl::chkP: {
        // The order must follow the chkP indexes of FirearmOptionTable: 0 position, 1 aiming, 2
        // scope, 3 targeting.
        const bool ticked[4] = { o.changingPosition, o.aiming, o.scope, o.targeting };
        return row.index >= 0 && row.index < 4 && ticked[row.index];
    }
    case FirearmControl::Optpos:
        return o.cover == row.index;
    case FirearmControl::OptRange:
        // One control array holds two separate choices: indexes 0 and 1 are the range, 2 and 3 the
        // fire mode. Both can therefore be chosen at once.
        return (row.index < 2 ? o.range : o.fireMode) == row.index;
    case FirearmControl::Opttarg:
        return o.target == row.index;
    case FirearmControl::txtShot:
        return rating(o.extraShots) > 0;
    }
    return false;
}

FirearmStep firearmAttack(
    const WeaponTables &weapons, const GameTables &tables, const FirearmStepInput &in, AttackModifiers &mods)
{
    FirearmStep s;
    FirearmBuild b;
    b.pool = in.pool;
    b.diff = number(in.diff);
    b.damage = mods.weaponDamage;
    s.actionText = QStringLiteral("Firing a ") + describedName(in.weaponItem) + QStringLiteral(" ");

    applyFirearmRow(weapons, in.weaponItem, b, s, mods);
    // The table is applied in two parts only so that the ammunition phrase lands between them;
    // pool and difficulty run on through b.
    applyOptions(tables, in, 0, FirearmOptionsBeforeAmmunition, b, s);
    appendAmmunitionPhrase(in, s.actionText);
    applyOptions(tables, in, FirearmOptionsBeforeAmmunition, int(FirearmOptionTable.size()), b, s);
    // Runs after the options because a calibre replaces the damage, and only with a weapon row, so
    // that a load cannot raise the kept damage again on each build.
    if (s.weaponFound)
        applyAmmunitionDamage(tables, in, b.damage);

    mods.weaponDamage = clampInt16(b.damage);
    // Read after applyFirearmRow has set initMod; without a row the modifier of an earlier build
    // still counts.
    s.initiative = clampInt16(qint32(in.dexterity) + in.wits + mods.initMod);
    s.pool = clampInt16(b.pool);
    s.diff = plainNumber(b.diff);
    return s;
}

bool capExtraShots(QString &text, qint16 fireRate)
{
    // The first shot is not an extra one: rate 3 allows 2, so "5" becomes "2" while "2" stays.
    const qint32 limit = qint32(fireRate) - 1;
    if (rating(text) <= limit)
        return false;
    text = plainNumber(limit);
    return true;
}

} // namespace vantry
