// The maneuvers' plain rules: effect texts, modifiers, roll-trait words, the brawl and melee panel
// texts summed from a sheet, the melee weapon's modifiers and the description.
#include <QTest>

#include "core/combat/Maneuvers.h"
#include "support/BuiltInTables.h"

using namespace vantry;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Built once and kept for the whole run, so references and pointers to its rows stay valid in all
// the tests.
const GameTables &tables()
{
    static const GameTables t = test::builtInTables();
    return t;
}

// Finds a row as the brawl panel does. The reference points into the shared table, so a test that
// wants to change a cell has to copy the row first.
const ManeuverRow &row(const char *name)
{
    const int r = findManeuverRow(tables(), QString::fromLatin1(name));
    Q_ASSERT(r >= 0);
    return tables().ManeuverTable[size_t(r)];
}

// Some names exist as a brawl and as a melee maneuver, Disarm for one, with different rows. Melee
// tests have to use this lookup or they would get the brawl row's figures.
const ManeuverRow &meleeRow(const char *name)
{
    const int r = findMeleeManeuverRow(tables(), QString::fromLatin1(name));
    Q_ASSERT(r >= 0);
    return tables().ManeuverTable[size_t(r)];
}

// A sheet with the supplied keys, every rating empty but the named ones.
SheetTraits sheet(std::initializer_list<std::pair<const char *, const char *>> ratings)
{
    SheetTraits s;
    // Keys are filled in the order of the trait boxes, so an index in the sheet is also the box
    // number that the panels report.
    for (int i = 0; i < kTraitBoxCount; ++i)
        s.keys[size_t(i)] = QString::fromLatin1(traitBoxes()[size_t(i)].key);
    // A rating goes to each box whose key matches. A name that matches none is passed over
    // silently and its trait then counts as empty.
    for (const auto &[key, value] : ratings) {
        for (int i = 0; i < kTraitBoxCount; ++i) {
            if (s.keys[size_t(i)] == QLatin1String(key))
                s.ratings[size_t(i)] = QString::fromLatin1(value);
        }
    }
    return s;
}

// Gives the box number to compare with the boxes a panel reports, or -1 for an unknown key. Using
// it keeps the tests independent of the order of the boxes.
int boxOf(const char *key)
{
    for (int i = 0; i < kTraitBoxCount; ++i) {
        if (QLatin1String(traitBoxes()[size_t(i)].key) == QLatin1String(key))
            return i;
    }
    return -1;
}

// Reads both default files into one set of tables; the melee figures expected below are taken from
// those records.
WeaponTables defaultWeapons()
{
    WeaponTables t;
    readFirearmRecords(defaultFirearmsFile(), t);
    readMeleeRecords(defaultMeleeFile(), t);
    return t;
}

} // namespace

// Most panel tests check a formula text next to its sum, because the two can part: the text
// repeats the cells of the table as written, while the sum uses rounded and limited numbers read
// from them.
class TestManeuvers : public QObject
{
    Q_OBJECT

private slots:
    void effectTexts_data();
    void effectTexts();
    void modifiers_data();
    void modifiers();
    void rollWords_data();
    void rollWords();
    void everyRowIsReadSafely();
    void lookups();

    void brawlBlock();
    void brawlWithoutInitiativeAndStepMovement();
    void brawlDamageAndMovement_data();
    void brawlDamageAndMovement();
    void brawlSpecialized_data();
    void brawlSpecialized();
    void brawlSumsStopAtTheRange();

    void meleeWeapon_data();
    void meleeWeapon();
    void meleeSlash();
    void meleeParryAndDisarm();
    void meleeDamageRule_data();
    void meleeDamageRule();
    void meleeAimed();
    void meleeTexts();
};

void TestManeuvers::effectTexts_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("I2") << "I2" << "Add 2 to Initiative next turn";
    QTest::newRow("I without digit") << "Ix" << "Add 0 to Initiative next turn";
    QTest::newRow("I last") << "I" << "Add 0 to Initiative next turn";
    QTest::newRow("KnockdownA") << "KnockdownA" << " Knocks down Aerial Maneuver";
    QTest::newRow("CrouchMiss") << "CrouchMiss" << "Crouching-All Crouch maneuvers miss";
    QTest::newRow("CKnockdown") << "CKnockdown" << "Crouching- Knocks down";
    // The capital C of Counter is enough for the crouching text, and nothing else in this cell
    // produces any. Codes are found inside longer words, so a new effect word with such a capital
    // would bring in this text too.
    QTest::newRow("BCounter") << "BCounter" << "Crouching-";
    QTest::newRow("AHold") << "AHold" << " Aerial Maneuver Sustained Hold";
    QTest::newRow("3DamageRolls") << "3DamageRolls" << "3 Damage Rolls";
    // The singular code gives the same plural text as the other spelling, with its digit in front.
    QTest::newRow("2DamageRoll") << "2DamageRoll" << "2 Damage Rolls";
    QTest::newRow("no entry") << "M-1" << "";
    // Codes are matched with their case, so lower-case words give no text at all.
    QTest::newRow("lower case") << "knockdown i2" << "";
    QTest::newRow("NoStamina") << "NoStamina" << "Victim cannot soak with Stamina";
    QTest::newRow("EscapeGrab") << "EscapeGrab" << "Escape from a Grab maneuver";
}

void TestManeuvers::effectTexts()
{
    QFETCH(QString, codes);
    QTEST(maneuverEffectText(codes), "text");
}

void TestManeuvers::modifiers_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("number") << "4" << 4 << "+4";
    QTest::newRow("zero") << "0" << 0 << "+0";
    // Only the number at the front counts, here 1, while the shown form keeps the whole cell
    // behind a plus sign.
    QTest::newRow("HL") << "1HL" << 1 << "+1HL";
    QTest::newRow("slash") << "2/1" << 2 << "+2/1";
    QTest::newRow("negative") << "-1" << -1 << "-1";
    // A negative cell is shown as its number alone, so the part after the slash is lost; a cell
    // that is not negative, as in "2/1", keeps it.
    QTest::newRow("negative slash") << "-2/One" << -2 << "-2";
    // Halves go to the even neighbour, so 2.5 counts as 2, although 2.5 is shown.
    QTest::newRow("half to even") << "2.5" << 2 << "+2.5";
    // The limit applies to the value used in sums, not to the text.
    QTest::newRow("beyond 16 bits") << "99999" << 32767 << "+99999";
    QTest::newRow("far below") << "-1e30" << -32768 << "-1e+30";
}

void TestManeuvers::modifiers()
{
    QFETCH(QString, cell);
    QTEST(int(maneuverValue(cell)), "value");
    QTEST(maneuverModifier(cell), "shown");
}

void TestManeuvers::rollWords_data()
{
    QTest::addColumn<QString>("traits");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("two") << "-Dexterity -Brawl" << QStringList { "Dexterity", "Brawl" };
    // Reading stops at the first word without a hyphen, so remarks behind the traits in a table
    // cell are not taken for traits.
    QTest::newRow("words without hyphen end it") << "-Dodge -Stamina 'attribs used"
                                                 << QStringList { "Dodge", "Stamina" };
    QTest::newRow("one") << "-Melee" << QStringList { "Melee" };
    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("no hyphen") << "Dexterity Brawl" << QStringList {};
    QTest::newRow("leading blank") << " -Wits" << QStringList { "Wits" };
    // A hyphen with no name behind it yields no word and must not yield an empty one either.
    QTest::newRow("only hyphens") << "- - -" << QStringList {};
    // Thirteen names go in; the list is full after eleven, so l and m are dropped.
    QTest::newRow("eleven at most") << "-a -b -c -d -e -f -g -h -i -j -k -l -m"
                                    << QStringList { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k" };
}

void TestManeuvers::rollWords()
{
    QFETCH(QString, traits);
    QTEST(maneuverRollWords(traits), "words");
}

// No table text can break a panel: every row of either kind, and rows of odd cells.
void TestManeuvers::everyRowIsReadSafely()
{
    const SheetTraits s = sheet({ { "Dexterity", "3" }, { "Wits", "2" }, { "Strength", "4" }, { "Brawl", "2" } });
    // Each row goes through both panels, whichever kind it belongs to, because neither may depend
    // on being given a matching row.
    for (const ManeuverRow &r : tables().ManeuverTable) {
        const BrawlPanelText b = brawlPanel(r, r.name, s);
        QVERIFY(b.initiative.startsWith(u' '));
        MeleePanelInput in;
        in.row = &r;
        const MeleePanelText m = meleePanel(in, s);
        QVERIFY(m.initiative.startsWith(u' '));
    }
    ManeuverRow odd;
    odd.initiative = QStringLiteral("x");
    odd.movement = QStringLiteral("-");
    odd.rollTraits = QStringLiteral(" - -  -");
    odd.effects = QStringLiteral("I");
    const BrawlPanelText b = brawlPanel(odd, QString(), sheet({}));
    // The formula is the trait names, a plus sign and the accuracy cell. With no names and an
    // empty cell only the sign is left, and the pool is 0.
    QCOMPARE(b.poolFormula, QStringLiteral("+"));
    QCOMPARE(b.pool, QStringLiteral(" 0"));
    QCOMPARE(b.movementFormula, QStringLiteral("No Movement"));
}

void TestManeuvers::lookups()
{
    // The same name leads to two rows, depending on which list is searched.
    QCOMPARE(findManeuverRow(tables(), u"Disarm"), 16);
    QCOMPARE(findMeleeManeuverRow(tables(), u"Disarm"), 81);
    // Blanks around the name are ignored, as list entries may carry them.
    QCOMPARE(findMeleeManeuverRow(tables(), u" Disarm "), 81);
    // A maneuver that exists for brawl only is not found. An empty name and a part of a name, in
    // the next two checks, must not match a row either.
    QCOMPARE(findMeleeManeuverRow(tables(), u"Block"), -1);
    QCOMPARE(findMeleeManeuverRow(tables(), u""), -1);
    QCOMPARE(findMeleeManeuverRow(tables(), u"Slas"), -1);
}

void TestManeuvers::brawlBlock()
{
    const SheetTraits s = sheet({ { "Dexterity", "3" }, { "Wits", "2" }, { "Dodge", "2" }, { "Stamina", "3" } });
    const BrawlPanelText p = brawlPanel(row("Block"), QStringLiteral("Block"), s);
    // The row's own 4 is the last term: 3 + 2 + 4 = 9.
    QCOMPARE(p.initiativeFormula, QStringLiteral(" Dexterity3+Wits2+4"));
    QCOMPARE(p.initiative, QStringLiteral(" 9"));
    QVERIFY(p.soak);
    // A brawl maneuver without damage shows a single blank in both fields, not an empty string as
    // the melee panel does, so callers should go by hasDamage.
    QCOMPARE(p.damage, QStringLiteral(" "));
    QCOMPARE(p.damageFormula, QStringLiteral(" "));
    QVERIFY(!p.hasDamage);
    QCOMPARE(p.movementFormula, QStringLiteral("No Movement"));
    QCOMPARE(p.movement, QString());
    QCOMPARE(p.poolFormula, QStringLiteral("Dodge2+Stamina3+0"));
    QCOMPARE(p.pool, QStringLiteral(" 5"));
    QCOMPARE(int(p.poolSum), 5);
    // The boxes come in the order in which the row names its traits, and only the rolled ones are
    // listed; Dexterity and Wits serve the initiative alone.
    QCOMPARE(p.poolBoxes, (std::vector<int> { boxOf("Dodge"), boxOf("Stamina") }));
    QVERIFY(!p.specialized);
    QCOMPARE(p.effects, QStringLiteral("Add 2 to Initiative next turn"));
    QCOMPARE(p.requirements, QString());
    QCOMPARE(p.actionText, QStringLiteral("Brawl Maneuver: Block"));
}

void TestManeuvers::brawlWithoutInitiativeAndStepMovement()
{
    const SheetTraits s = sheet({ { "Dexterity", "3" }, { "Wits", "2" }, { "Brawl", "4" }, { "Strength", "2" } });
    const BrawlPanelText maka = brawlPanel(row("Maka Wara"), QStringLiteral("Maka Wara"), s);
    // A row without an initiative modifier adds no term at all, not even +0, so the formula ends
    // with Wits.
    QCOMPARE(maka.initiativeFormula, QStringLiteral(" Dexterity3+Wits2"));
    QCOMPARE(maka.initiative, QStringLiteral(" 5"));
    QCOMPARE(maka.requirements, QStringLiteral("-Dodge4"));

    const BrawlPanelText hyper = brawlPanel(row("Hyper Fist"), QStringLiteral("Hyper Fist"), s);
    // Movement given in steps is a fixed number, independent of the Dexterity of 3: one step is 1
    // and, for Evasion below, two steps are 2.
    QCOMPARE(hyper.movement, QStringLiteral(" 1"));
    QCOMPARE(hyper.movementFormula, QStringLiteral("One step"));
    QCOMPARE(hyper.effects, QStringLiteral("3 Damage Rolls"));
    QCOMPARE(hyper.damageFormula, QStringLiteral(" Strength2-1"));
    QCOMPARE(hyper.damage, QStringLiteral(" 1"));

    const BrawlPanelText evasion = brawlPanel(row("Evasion"), QStringLiteral("Evasion"), s);
    QCOMPARE(evasion.movement, QStringLiteral(" 2"));
    QCOMPARE(evasion.movementFormula, QStringLiteral("Two steps"));

    // The list entry " Throw" finds its row and is described as it stands.
    const BrawlPanelText thr = brawlPanel(row(" Throw"), QStringLiteral(" Throw"), s);
    // The lookup accepts the leading blank but the text keeps it, which gives the two blanks after
    // the colon.
    QCOMPARE(thr.actionText, QStringLiteral("Brawl Maneuver:  Throw"));
}

void TestManeuvers::brawlDamageAndMovement_data()
{
    QTest::addColumn<QString>("maneuver");
    QTest::addColumn<QString>("damageFormula");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("movementFormula");
    QTest::addColumn<QString>("movement");
    QTest::addColumn<QString>("poolFormula");
    QTest::newRow("Heavy Kick") << "Heavy Kick" << " Strength3+2" << " 5" << " Dexterity3-1" << " 2"
                                << "Dexterity3+Brawl2-1";
    // "1HL" adds 1 to the Strength of 3, and the formula still shows the unit.
    QTest::newRow("Choke Hold") << "Choke Hold" << " Strength3+1HL" << " 4" << "One step" << " 1"
                                << "Dexterity3+Brawl2+0";
    QTest::newRow("Handstand Kick") << "Handstand Kick" << " Strength3+2" << " 5" << " Dexterity3-2" << " 1"
                                    << "Dexterity3+Brawl2+0";
    QTest::newRow("Neck Breaker") << "Neck Breaker" << " Strength3+3" << " 6" << "No Movement" << ""
                                  << "Dexterity3+Brawl2+0";
    // Without damage both damage fields are a blank. The accuracy cell is a lone hyphen and is
    // joined to the pool formula as it stands, which gives "+-" at the end.
    QTest::newRow("Sprint") << "Sprint" << " " << " " << " Dexterity3+3" << " 6" << "Dexterity3+Brawl2+-";
    // Of "2/1" and "1/None" only the front number counts: damage 3 + 2 = 5, movement 3 + 1 = 4.
    QTest::newRow("Pin") << "Pin" << " Strength3+2/1" << " 5" << " Dexterity3+1/None" << " 4"
                         << "Dexterity3+Brawl2+0";
}

void TestManeuvers::brawlDamageAndMovement()
{
    QFETCH(QString, maneuver);
    const SheetTraits s = sheet({ { "Dexterity", "3" }, { "Wits", "2" }, { "Brawl", "2" }, { "Strength", "3" } });
    const BrawlPanelText p = brawlPanel(row(maneuver.toLatin1().constData()), maneuver, s);
    QTEST(p.damageFormula, "damageFormula");
    QTEST(p.damage, "damage");
    QTEST(p.movementFormula, "movementFormula");
    QTEST(p.movement, "movement");
    QTEST(p.poolFormula, "poolFormula");
}

void TestManeuvers::brawlSpecialized_data()
{
    QTest::addColumn<QString>("brawl");
    QTest::addColumn<bool>("specialized");
    QTest::newRow("5") << "5" << true;
    QTest::newRow("4") << "4" << false;
    // Ratings are rounded before they are compared with 5: 4.4 becomes 4 and does not qualify, 4.6
    // becomes 5 and does.
    QTest::newRow("4.4") << "4.4" << false;
    QTest::newRow("4.6") << "4.6" << true;
}

void TestManeuvers::brawlSpecialized()
{
    QFETCH(QString, brawl);
    // Dexterity stays at 3, so one rolled trait at 5 is enough to make the roll specialized.
    SheetTraits s = sheet({ { "Dexterity", "3" } });
    s.ratings[size_t(boxOf("Brawl"))] = brawl;
    QTEST(brawlPanel(row("Heavy Strike"), QStringLiteral("Heavy Strike"), s).specialized, "specialized");
}

void TestManeuvers::brawlSumsStopAtTheRange()
{
    const SheetTraits s = sheet({ { "Dexterity", "30000" }, { "Wits", "30000" }, { "Brawl", "30000" },
        { "Strength", "-30000" } });
    // A copy, so the extreme cells do not reach the shared table that the other tests read.
    ManeuverRow r = row("Heavy Kick");
    r.damage = QStringLiteral("-30000");
    r.initiative = QStringLiteral("99999");
    r.accuracy = QStringLiteral("0");
    const BrawlPanelText p = brawlPanel(r, r.name, s);
    // The initiative would be far above the range and stops at 32767, as does the pool of 60000.
    // Damage would be -60000 and stops at -32768; its text still has the leading blank before the
    // sign.
    QCOMPARE(p.initiative, QStringLiteral(" 32767"));
    QCOMPARE(p.pool, QStringLiteral(" 32767"));
    QCOMPARE(p.damage, QStringLiteral(" -32768"));
    QCOMPARE(int(p.damageSum), -32768);
}

void TestManeuvers::meleeWeapon_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("init");
    QTest::addColumn<QString>("tail");
    QTest::newRow("Katana") << " Sword:  Katana" << true << 1 << 3 << 1 << " Katana";
    QTest::newRow("Broadsword") << " Sword:  Broadsword" << true << 1 << 3 << -1 << " Broadsword";
    // A group name in the place of a weapon finds no record, so all modifiers are 0. The tail is
    // still cut from the text, as it does not depend on a match.
    QTest::newRow("a group line") << " Sword:  Sword" << false << 0 << 0 << 0 << " Sword";
    QTest::newRow("unknown") << " Sword:  Laser" << false << 0 << 0 << 0 << " Laser";
    QTest::newRow("empty") << "" << false << 0 << 0 << 0 << "";
    // Without a colon the whole entry is the name. The tail then has no leading blank, unlike that
    // of a full list entry.
    QTest::newRow("no colon") << "Katana" << true << 1 << 3 << 1 << "Katana";
}

void TestManeuvers::meleeWeapon()
{
    // Static, so that the weapon files are read once and not again for each data row.
    static const WeaponTables weapons = defaultWeapons();
    QFETCH(QString, item);
    const MeleeWeaponMods m = meleeWeaponMods(weapons, item);
    QTEST(m.found, "found");
    QTEST(int(m.accuracy), "accuracy");
    QTEST(int(m.damage), "damage");
    QTEST(int(m.initiative), "init");
    QTEST(meleeWeaponTail(item), "tail");
}

void TestManeuvers::meleeSlash()
{
    const SheetTraits s = sheet({ { "Dexterity", "3" }, { "Wits", "2" }, { "Strength", "3" }, { "Melee", "2" } });
    MeleePanelInput in;
    // The panel input holds a pointer to the row, which is valid here because meleeRow refers to
    // the static table.
    in.row = &meleeRow("Slash");
    in.accuracyMod = 1;
    in.damageMod = 3;
    in.initMod = 1;
    const MeleePanelText p = meleePanel(in, s);
    QVERIFY(p.setRequirementsAndEffects);
    QCOMPARE(p.requirements, QStringLiteral("-Melee1"));
    QCOMPARE(p.effects, QString());
    // The maneuver's modifier comes first and the weapon's second: 3 + 2 + 1 + 1 = 7.
    QCOMPARE(p.initiativeFormula, QStringLiteral(" Dexterity3+Wits2+1+1"));
    QCOMPARE(p.initiative, QStringLiteral(" 7"));
    // Strength 3, the maneuver's 2 and the weapon's 3 make 8.
    QCOMPARE(p.damageFormula, QStringLiteral(" Strength3+2+3"));
    QCOMPARE(p.damage, QStringLiteral(" 8"));
    QVERIFY(p.hasDamage);
    QCOMPARE(int(p.damageSum), 8);
    QVERIFY(p.setMovement);
    QCOMPARE(p.movementFormula, QStringLiteral(" Dexterity3+1"));
    QCOMPARE(p.movement, QStringLiteral(" 4"));
    // Only the traits to roll are ticked, here the two that the maneuver's row names.
    QCOMPARE(p.tickBoxes, (std::vector<int> { boxOf("Dexterity"), boxOf("Melee") }));
    QVERIFY(!p.soak);

    // While the Aiming box is shown the requirements and effects stay as they were.
    in.aimingShown = true;
    QVERIFY(!meleePanel(in, s).setRequirementsAndEffects);
}

void TestManeuvers::meleeParryAndDisarm()
{
    const SheetTraits s = sheet({ { "Dexterity", "3" }, { "Wits", "2" }, { "Strength", "3" }, { "Dodge", "5" },
        { "Stamina", "2" } });
    MeleePanelInput in;
    in.row = &meleeRow("Parry");
    const MeleePanelText parry = meleePanel(in, s);
    QVERIFY(parry.soak);
    QCOMPARE(parry.effects, QStringLiteral("Add 4 to Initiative next turn"));
    // The boxes follow the maneuver and not the kind of attack: a parry rolls Dodge and Stamina,
    // and the Dodge of 5 makes it specialized.
    QCOMPARE(parry.tickBoxes, (std::vector<int> { boxOf("Dodge"), boxOf("Stamina") }));
    QVERIFY(parry.specialized);
    // No damage is an empty string in the melee panel.
    QCOMPARE(parry.damage, QString());
    QCOMPARE(parry.damageFormula, QString());
    QVERIFY(!parry.hasDamage);

    in.row = &meleeRow("Disarm");
    // The weapon's 3 must not create damage for a maneuver that has none; otherwise Strength 3 and
    // the weapon would show as 6.
    in.damageMod = 3;
    const MeleePanelText disarm = meleePanel(in, s);
    QCOMPARE(disarm.requirements, QStringLiteral("-Melee3"));
    QCOMPARE(disarm.effects, QString());
    QCOMPARE(disarm.damage, QString());
    QCOMPARE(disarm.movementFormula, QStringLiteral("No Movement"));
    QCOMPARE(disarm.movement, QString());
    // A weapon modifier of 0 is written out as +0, after the maneuver's -1.
    QCOMPARE(disarm.initiativeFormula, QStringLiteral(" Dexterity3+Wits2-1+0"));
}

void TestManeuvers::meleeDamageRule_data()
{
    QTest::addColumn<QString>("strength");
    QTest::addColumn<QString>("maneuver");
    QTest::addColumn<int>("weaponDamage");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("damage");
    // Strength and maneuver are summed first. At 0 both texts are emptied and the weapon's 2 is
    // not added.
    QTest::newRow("sum 0 empties") << "0" << "Riposte" << 2 << "" << "";
    // 1 - 2 = -1 ends the sum before the weapon's 3, yet the negative value is shown and counts as
    // damage.
    QTest::newRow("negative skips weapon") << "1" << "Dazing Blow" << 3 << " Strength1-2" << " -1";
    // 3 + 1 = 4 is above 0, so the weapon's -1 is applied and leaves 3.
    QTest::newRow("negative weapon") << "3" << "Bash" << -1 << " Strength3+1-1" << " 3";
    // The sum is checked again after the weapon: 1 - 1 = 0 empties the texts as well.
    QTest::newRow("weapon to 0") << "1" << "Riposte" << -1 << "" << "";
}

void TestManeuvers::meleeDamageRule()
{
    QFETCH(QString, strength);
    QFETCH(QString, maneuver);
    QFETCH(int, weaponDamage);
    MeleePanelInput in;
    in.row = &meleeRow(maneuver.toLatin1().constData());
    in.damageMod = qint16(weaponDamage);
    const MeleePanelText p = meleePanel(in, sheet({ { "Strength", strength.toLatin1().constData() } }));
    QTEST(p.damageFormula, "formula");
    QTEST(p.damage, "damage");
    QCOMPARE(p.hasDamage, !p.damage.isEmpty());
}

void TestManeuvers::meleeAimed()
{
    const SheetTraits s = sheet({ { "Dexterity", "3" }, { "Wits", "2" }, { "Strength", "3" } });
    // An aimed attack has no maneuver, so in.row is left at its default and the panel has to do
    // without a row: no traits to tick, no soak, and just the weapon's own term in the initiative.
    MeleePanelInput in;
    in.aimingShown = true;
    in.initMod = 1;
    in.damageMod = 1;
    in.targetDamMod = 4;
    const MeleePanelText p = meleePanel(in, s);
    QCOMPARE(p.initiativeFormula, QStringLiteral(" Dexterity3+Wits2+1"));
    QCOMPARE(p.initiative, QStringLiteral(" 6"));
    // The location's 4 takes the place of a maneuver's modifier, before the weapon's 1: 3 + 4 + 1
    // = 8.
    QCOMPARE(p.damageFormula, QStringLiteral(" Strength3+4+1"));
    QCOMPARE(p.damage, QStringLiteral(" 8"));
    // The movement formula is filled in although the flag says not to set it, so a caller has to
    // look at the flag and not at the text.
    QVERIFY(!p.setMovement);
    QCOMPARE(p.movementFormula, QStringLiteral(" Dexterity3"));
    QVERIFY(p.tickBoxes.empty());
    QVERIFY(!p.setRequirementsAndEffects);
    QVERIFY(!p.soak);

    // A Strength of 0 takes no location or weapon damage.
    in.targetDamMod = -1;
    const MeleePanelText weak = meleePanel(in, sheet({}));
    QCOMPARE(weak.damage, QString());
    QCOMPARE(weak.damageFormula, QString());
}

void TestManeuvers::meleeTexts()
{
    // The modifier is added to the number in the box, 5 + 2 = 7, and the result gets a leading
    // blank even when it is negative, as in the next check.
    QCOMPARE(meleePoolBox(u"5", 2), QStringLiteral(" 7"));
    QCOMPARE(meleePoolBox(u"-1", 0), QStringLiteral(" -1"));
    QCOMPARE(meleePoolFormula(QStringLiteral("Melee2+Dexterity3"), 1, -3), QStringLiteral(" Melee2+Dexterity3+1-3"));
    QCOMPARE(meleeActionText(false, QStringLiteral("Slash"), u" Sword:  Katana", QString()),
        QStringLiteral("Melee Maneuver: Slash with a  Katana"));
    // For an aimed attack the maneuver's name is left out: "Aim" does not appear, and the aiming
    // phrase follows the weapon instead.
    QCOMPARE(meleeActionText(true, QStringLiteral("Aim"), u" Thrown:  Knife", QStringLiteral(" aiming")),
        QStringLiteral("Melee Maneuver: Using a  Knife aiming"));
    // Without a weapon the article stays, and the phrase's own blank makes two in a row.
    QCOMPARE(meleeActionText(false, QStringLiteral("Jab"), u"", QStringLiteral(" at a moving target")),
        QStringLiteral("Melee Maneuver: Jab with a  at a moving target"));
    QCOMPARE(signedTerm(0), QStringLiteral("+0"));
    // The lowest 16-bit value has no positive counterpart in 16 bits, so this checks that its sign
    // and digits come out whole.
    QCOMPARE(signedTerm(-32768), QStringLiteral("-32768"));
}

QTEST_GUILESS_MAIN(TestManeuvers)
#include "tst_maneuverrules.moc"
