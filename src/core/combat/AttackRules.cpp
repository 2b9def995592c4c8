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

QString locationPhrase(const HitLocationChoice &location)
{
    if (location.tag.isEmpty() && location.caption.isEmpty())
        return QStringLiteral(" for a specific spot");
    return QStringLiteral(" for the ") + location.caption;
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
    const qint32 net = qint32(rating(attackSuccesses)) - rating(dodgeSuccesses);
    DamageRollStep s;
    QString message;
    if (net < 1) {
        message = QStringLiteral("you missed!");
        s.dice = QStringLiteral("0");
        s.diff = QStringLiteral("0");
    } else {
        const qint16 pool = clampInt16(qint64(net) + weaponDamage);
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
    bool diffChanged = false;
    qint32 damage = mods.weaponDamage;

    const QString name = weaponItemName(in.weaponItem);
    const int row = name.isEmpty() ? -1 : findMeleeWeaponRow(weapons, name);
    if (row >= 0) {
        const MeleeRow &r = weapons.MeleeTable[size_t(row)];
        const qint32 accuracy = number(r.accuracy);
        const qint32 dam = number(r.damage);
        diff = number(r.difficulty);
        diffChanged = true;
        damage = qint32(in.strength) + dam;
        pool += accuracy;
        mods.accuracyMod = clampInt16(accuracy);
        mods.damageMod = clampInt16(dam);
        s.weaponFound = true;
        s.toolTip = QStringLiteral("Accuracy Mod: ") + plainNumber(mods.accuracyMod) + QStringLiteral("  Damage mod: ")
            + plainNumber(mods.damageMod);
    }

    if (in.aimingShown) {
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

FirearmStep firearmAttack(
    const WeaponTables &weapons, const GameTables &tables, const FirearmStepInput &in, AttackModifiers &mods)
{
    FirearmStep s;
    const FirearmOptions &o = in.options;
    qint32 pool = in.pool;
    qint32 diff = number(in.diff);
    qint32 damage = mods.weaponDamage;
    s.actionText = QStringLiteral("Firing a ") + describedName(in.weaponItem) + QStringLiteral(" ");

    const QString name = weaponItemName(in.weaponItem);
    const int row = name.isEmpty() ? -1 : findFirearmRow(weapons, name);
    if (row >= 0) {
        const FirearmRow &r = weapons.FirearmTable[size_t(row)];
        const qint32 accuracy = number(r.accuracy);
        const qint32 dam = number(r.damage);
        diff = number(r.diff);
        pool += accuracy;
        damage = dam;
        mods.damageMod = clampInt16(dam);
        mods.accuracyMod = clampInt16(accuracy);
        mods.initMod = clampInt16(number(r.init));
        const FireRate rate = fireRate(r.rate);
        mods.fireRate = clampInt16(rate.shots);
        s.automatic = rate.automatic;
        const QString rateText = rate.automatic ? plainNumber(rate.shots) : trimBlanks(r.rate);
        s.rateLabel = QStringLiteral("(Rate: ") + rateText + QStringLiteral(" per turn)");
        s.clipLabel = QStringLiteral("Clip holds ") + trimBlanks(r.clip) + QStringLiteral(" rounds");
        s.toolTip = QStringLiteral("Accuracy: ") + plainNumber(mods.accuracyMod) + QStringLiteral("  Damage: ")
            + plainNumber(mods.damageMod);
        s.weaponFound = true;
    }

    if (o.changingPosition) {
        diff += 1;
        s.actionText += QStringLiteral(" changing position, ");
    }
    switch (o.cover) {
    case 0:
        diff += 1;
        s.actionText += QStringLiteral(" lying down");
        break;
    case 1:
        diff += 2;
        s.actionText += QStringLiteral(" from behind pole");
        break;
    case 3:
        diff += 3;
        s.actionText += QStringLiteral(" from behind wall");
        break;
    case 2:
        diff += 4;
        s.actionText += QStringLiteral(" with only head exposed");
        break;
    default:
        break;
    }
    if (o.aiming) {
        s.tickPerception = true;
        pool += in.perception;
        s.actionText += QStringLiteral(" aiming");
    }
    if (o.scope) {
        pool += 2;
        s.actionText += QStringLiteral(" with a scope");
    }
    if (o.targeting) {
        addLocation(tables, o.location.tag, pool, s.weaponFound ? &damage : nullptr, nullptr, nullptr);
        diff += 2;
        s.actionText += locationPhrase(o.location);
    }
    if (o.range == 0) {
        diff += 1;
        s.actionText += QStringLiteral(" at long range");
    } else if (o.range == 1) {
        diff = 4;
        s.actionText += QStringLiteral(" at point blank range");
    }
    if (o.target == 0) {
        diff -= 2;
        s.actionText += QStringLiteral(" at an immobile target");
    } else if (o.target == 1) {
        diff += 1;
        s.actionText += QStringLiteral(" at a moving target");
    }

    // An empty list (no firearm chosen yet) names no ammunition.
    const bool load = !in.loadText.isEmpty() && !in.loadText.contains(QLatin1Char('<'));
    const bool calibre = !in.calibreText.isEmpty() && !in.calibreText.contains(QLatin1Char('<'));
    if (load || calibre)
        s.actionText += QStringLiteral(" with ");
    if (load)
        s.actionText += trimBlanks(in.loadText) + QStringLiteral(" ");
    if (calibre)
        s.actionText += trimBlanks(in.calibreText) + QStringLiteral(" ");
    if (load || calibre)
        s.actionText += QStringLiteral(" rounds. ");

    if (o.fireMode == 2) {
        diff += 3;
        pool += 10;
        s.actionText += QStringLiteral("...Full Auto");
    } else if (o.fireMode == 3) {
        diff += 1;
        pool += 3;
        s.actionText += QStringLiteral("...3 round bursts");
    }
    const qint16 shots = rating(o.extraShots);
    if (shots > 0) {
        diff += shots;
        s.actionText += QStringLiteral(" with ") + o.extraShots + QStringLiteral(" extra shots.");
    }

    if (s.weaponFound) {
        const bool shotgun = containsText(in.weaponItem, u"Shotgun");
        if (in.calibreIndex > 0) {
            const int r = in.calibreRow;
            if (shotgun && r >= 0 && r < ShotgunGaugeCount)
                damage = number(tables.ShotgunGauges[size_t(r)].damage);
            else if (!shotgun && r >= 0 && r < AmmoRowCount)
                damage = number(tables.AmmoTable[size_t(r)].damage);
        }
        if (in.loadIndex > 0) {
            const int r = in.loadRow;
            if (shotgun && r >= 0 && r < ShotgunAmmoCount)
                damage += number(tables.ShotgunAmmo[size_t(r)].damage);
            else if (!shotgun && r >= 0 && r < AmmoRowCount)
                damage += number(tables.AmmoTable[size_t(r)].damage);
        }
    }

    mods.weaponDamage = clampInt16(damage);
    s.initiative = clampInt16(qint32(in.dexterity) + in.wits + mods.initMod);
    s.pool = clampInt16(pool);
    s.diff = plainNumber(diff);
    return s;
}

bool capExtraShots(QString &text, qint16 fireRate)
{
    const qint32 limit = qint32(fireRate) - 1;
    if (rating(text) <= limit)
        return false;
    text = plainNumber(limit);
    return true;
}

} // namespace vantry
