/*
 * Keeps the built-in game data as constant text tables and turns them into the QString rows of a
 * GameTables. The caller owns that object: buildActionList fills the action list,
 * buildCombatTables the five other built-in tables, and neither reads what the other wrote.
 * Afterwards the rows answer by column number through column(), and the find functions turn a name
 * into a row index by walking a filled table from row 0. hitLocationOfOption is the exception: it
 * reads the constant HitLocationTable and works before anything is built. Position carries the
 * meaning throughout, so the order of rows and cells must stay in step with the bounds and fields
 * of the header.
 */
#include "core/roller/GameTables.h"

#include "core/roller/ActionEntry.h"
#include "core/text/Numbers.h"
#include "core/text/TextRules.h"

namespace vantry {

namespace {

// The column() methods return references, so an unknown column needs a string that outlives the
// call; a reference to a temporary QString would dangle. All five of them share this one.
const QString &emptyCell()
{
    // Made on the first call and kept for the rest of the run. It is const, so no reader can put
    // text into the cell that the others share.
    static const QString empty;
    return empty;
}

// Row 21 has two blanks before its first key; the seven numbered names have two blanks after the digit
// and the attack entries one, two or three blanks after the colon, which sets their order in the list.
constexpr const char *ActionRows[LastAction + 1] = {
    "1  Attack:   Firearms -Dexterity -Firearms (6)",
    "1  Attack:  Melee -Melee -Dexterity (6)",
    "1  Attack: Brawl -Brawl -Dexterity (6)",
    "Body Slam -Strength -Brawl (7)",
    "Hold someone in a fight -Dexterity -Brawl (6)",
    "Kick -Dexterity -Brawl (7)",
    "Punch -Dexterity -Brawl (6)",
    "Claw -Dexterity -Brawl (6)",
    "Throw something -Dexterity -Athletics (6)",
    "Climb -Dexterity -Athletics (6)",
    "Lie -Performance -Subterfuge (6)",
    "2  Dodge -Dexterity -Dodge (6)",
    "Bite -Dexterity -Brawl (5)",
    "Grapple -Strength -Brawl (6)",
    "Jump -Strength -Athletics (6)",
    "Sneak -Dexterity -Stealth (6)",
    "Break down a door -Strength (8)",
    "Slip out of handcuffs -Dexterity -Streetwise (10)",
    "Maintain story under questioning -Stamina -Performance (8)",
    "Remain awake 72 hours -Stamina -Occult (9)",
    "Make good impression -Appearance -Etiquette (4)",
    "Entice someone /Attract  -Appearance -Subterfuge (7)",
    "Notice someone creeping up on you -Perception -Alertness (9)",
    "Language is being spoken -Intelligence -Linguistics (6)",
    "Ravenspeak -Intelligence -AnimKen (9)",
    "4  Soak Normal Damage -Stamina -Fortitude (6)",
    "Get to feet -Dexterity -Athletics (6)",
    "Unjam gun -Wits -Firearms (6)",
    "Repair a mechanical device -Dexterity -Crafts (4)",
    "Shadow Someone -Dexterity -Stealth (6)",
    "Swim -Dexterity -Athletics (6)",
    "Drive -Dexterity -Drive (6)",
    "Pickpocketing/Shoplifting -Dexterity -Streetwise (6)",
    "Holdup -Manipulation -Intimidation (WP)",
    "Fast Talk -Manipulation -Subterfuge (WP)",
    "Facedown -Manipulation -Intimidation (WP)",
    "Research -Intelligence -Investigation (8)",
    "Investing money -Intelligence -Finance (6)",
    "Search a Room -Perception -Investigation (7)",
    "Stalk Someone -Investigation -Stealth (6)",
    "Entice someone /Seduce -Charisma -Seduction (7)",
    "Entice someone /Con -Charisma -Manipulation (7)",
    "4  Soak Aggravated Damage -Fortitude (6)",
    "3  Damage Roll -Damage (6)",
    "Initiative Roll -Wits -Alertness (0)",
    "Repair -Dexterity -Perception (6)",
    "Carousing (loosening others up) -Charisma -Empathy (6)",
    "Tracking -Perception -Survival (6)",
    "Interrogation /Peaceful -Manipulation -Empathy (6)",
    "Interrogation /Violent -Manipulation -Intimidation (WP)",
    "Intimidate /Passive -Manipulation -Intimidation (6)",
    "Intimidate /Aggressive -Strength -Intimidation (6)",
};

// name, requirements, initiative, accuracy, damage, movement, roll traits, effects, group, kind.
// Row 59's name " Throw" has a leading blank; "Disarm" is a brawl row (16) and a melee row (81).
constexpr const char *ManeuverRows[LastManeuver + 1][10] = {
    { "Block", "", "4", "0", "-", "-", "-Dodge -Stamina", "I2", "X", "B" },
    { "Dodge", "", "6", "0", "-", "1", "-Dodge -Dexterity", "", "X", "B" },
    { "Grapple", "", "1", "0", "0", "0", "-Strength -Brawl", "Hold", "G", "B" },
    { "Heavy Strike", "", "0", "0", "1", "0", "-Dexterity -Brawl", "", "P", "B" },
    { "Heavy Kick", "", "-1", "-1", "2", "-1", "-Dexterity -Brawl", "", "K", "B" },
    { "Quick Kick", "", "1", "0", "1", "0", "-Dexterity -Brawl", "", "K", "B" },
    { "Quick Strike", "", "3", "0", "0", "1", "-Dexterity -Brawl", "", "P", "B" },
    { "Sprint", "", "3", "-", "-", "3", "-Dexterity -Brawl", "", "A", "B" },
    { "Backflip", "-Athletics3", "3", "0", "0", "2", "-Dexterity -Athletics", "", "A", "B" },
    { "Breakfall", "-Athletics1", "0", "0", "0", "0", "-Dexterity -Athletics", "", "A", "B" },
    { "Drunken Monkey Roll", "-Athletics2", "3", "0", "0", "2", "-Dexterity -Athletics", "", "A", "B" },
    { "Groundfighting", "-Athletics4 -WP", "0", "0", "0", "0", "-Dexterity -Athletics", "", "A", "B" },
    { "Jump", "-Athletics1", "3", "0", "0", "1", "-Dexterity -Athletics", "", "A", "B" },
    { "Kippup", "-Athletics2", "0", "0", "0", "0", "-Dexterity -Athletics", "", "A", "B" },
    { "Shoulder Smash", "-Athletics2 -Jump", "0", "-1", "2", "-1", "-Dexterity -Athletics", "", "A", "B" },
    { "Atemi Strike", "-Brawl4 -Phoenix -WP", "-1", "-1", "2", "-2", "-Dexterity -Brawl", "", "P", "B" },
    { "Disarm", "-Brawl3", "-1", "0", "0", "0", "-Dexterity -Brawl", "", "P", "B" },
    { "Ducking Punch", "-Brawl2", "0", "1", "1", "0", "-Dexterity -Brawl", "", "P", "B" },
    { "Ear Pop", "-Brawl2", "-1", "-2", "-3", "-1", "-Dexterity -Brawl", "NoStamina", "P", "B" },
    { "Elbow Smash", "-Brawl1", "0", "1", "1", "0", "-Dexterity -Brawl", "", "P", "B" },
    { "Eye Rake", "-Brawl2", "2", "0", "-3", "0", "-Dexterity -Brawl", "Blind", "P", "B" },
    { "Grab Punch", "-Brawl2", "-2", "0", "1", "0", "-Dexterity -Brawl", "NoBlock", "P", "B" },
    { "Haymaker", "-Brawl1", "-2", "-1", "2", "-2", "-Dexterity -Brawl", "Knockback", "P", "B" },
    { "Head Butt", "-Brawl1", "0", "0", "1", "-2", "-Dexterity -Brawl", "", "P", "B" },
    { "Hyper Fist", "-Brawl4", "1", "1", "-1", "One", "-Dexterity -Brawl", "3DamageRolls", "P", "B" },
    { "Knuckle Fist", "-Brawl2", "1", "1", "1", "0", "-Dexterity -Brawl", "Knockback", "P", "B" },
    { "Phoenix Eye Fist", "-Brawl3", "0", "-1", "1", "0", "-Dexterity -Brawl", "M-1", "P", "B" },
    { "Power Uppercut", "-Brawl1", "-1", "1", "1", "One", "-Dexterity -Brawl", "KnockdownA", "P", "B" },
    { "Spinning Backfist", "-Brawl2", "-1", "1", "1", "1", "-Dexterity -Brawl", "CrouchMiss", "P", "B" },
    { "Sword Hand", "-Brawl3", "-1", "1", "2", "-2", "-Dexterity -Brawl", "", "P", "B" },
    { "Two-Fisted Smash", "-Brawl2", "-2", "-1", "3", "One", "-Dexterity -Brawl", "", "P", "B" },
    { "Axe Kick", "-Brawl2 -Jump", "-1", "-1", "2", "-2", "-Dexterity -Brawl", "AC", "K", "B" },
    { "Double Kick", "-Brawl3 -Jump", "-1", "1", "0", "1", "-Dexterity -Brawl", "2DamageRoll", "K", "B" },
    { "Flying Kick", "-Brawl3 -Athletics3 -Jump", "0", "1", "1", "2", "-Dexterity -Brawl", "A", "K", "B" },
    { "FootSweep", "-Brawl1", "-2", "0", "1", "-2", "-Dexterity -Brawl", "CKnockdown", "K", "B" },
    { "Handstand Kick", "-Brawl2 -Athletics2", "-1", "0", "2", "-2/One", "-Dexterity -Brawl", "KnockdownA", "K", "B" },
    { "Heel Stamp", "-Brawl1", "2", "0", "-4", "1", "-Dexterity -Brawl", "Knockback", "K", "B" },
    { "Iron Broom", "-Brawl2 -Athletics1 -FootSweep -WP", "-2", "0", "2", "0", "-Dexterity -Brawl", "CKnockdown", "K",
        "B" },
    { "Knee Strike", "-Brawl3", "2", "1", "1", "0", "-Dexterity -Brawl", "Knockdown", "K", "B" },
    { "Reverse Front Kick", "-Brawl3", "-1", "1", "1", "-1", "-Dexterity -Brawl", "NoBlock", "K", "B" },
    { "Roundhouse Kick", "-Brawl1", "-1", "0", "2", "0", "-Dexterity -Brawl", "", "K", "B" },
    { "Spinning Thrust Kick", "-Brawl2", "-1", "0", "3", "-1", "-Dexterity -Brawl", "", "K", "B" },
    { "BackBreaker", "-Brawl3", "-2", "-1", "2", "One", "-Dexterity -Brawl", "", "G", "B" },
    { "Bear Hug", "-Brawl2", "-1", "-1", "1", "One", "-Dexterity -Brawl", "Hold", "G", "B" },
    { "Choke Hold", "-Brawl3", "-1", "0", "1HL", "One", "-Dexterity -Brawl", "Hold", "G", "B" },
    { "Disengage", "-Brawl2 -Athletics2", "1", "0", "-", "-2", "-Dexterity -Brawl", "EscapeGrab", "G", "B" },
    { "Dislocate Limb", "-Brawl4 -Athletics1", "-1", "0", "1", "1", "-Dexterity -Brawl", "LimbUseless", "G", "B" },
    { "Fighting Hold", "-Brawl3", "-1", "-1", "2", "One", "-Dexterity -Brawl", "Hold", "G", "B" },
    { "Grappling Defense", "-Brawl2", "4", "0", "0", "0", "-Dexterity -Brawl", "EscapeGrab", "G", "B" },
    { "Pin (Improved)", "-Brawl3 -Athletics2 -Pin -WP", "0", "0", "2/1", "1/One", "-Dexterity -Brawl", "Hold", "G",
        "B" },
    { "Joint Break", "-Brawl5 -Joint Lock", "0", "1", "2", "0", "-Dexterity -Brawl", "BreaksLimb", "G", "B" },
    { "Joint Lock", "-Brawl4", "1", "1", "1/0", "0/One", "-Dexterity -Brawl", "Hold", "G", "B" },
    { "Knee Basher", "-Brawl4", "-1", "-1", "2", "One", "-Dexterity -Brawl", "Knockdown", "G", "B" },
    { "Neck Breaker", "-Brawl5 -Joint Break -WP2", "0", "0", "3", "None", "-Dexterity -Brawl", "Hold", "G", "B" },
    { "Pin", "-Brawl2 -WP", "-1", "0", "2/1", "1/None", "-Dexterity -Brawl", "Hold", "G", "B" },
    { "Aerial Throw", "-Brawl2 -Throw -Jump", "-1", "-1", "3", "0", "-Dexterity -Brawl", "A", "T", "B" },
    { "Backroll Throw", "-Brawl2 -Athletics1 -Throw", "-1", "0", "2", "One", "-Dexterity -Brawl", "", "T", "B" },
    { "Choke Throw", "-Brawl3 -Athletics2 -Ju -Throw", "-1", "-1", "1/0", "0", "-Dexterity -Brawl", "AHold", "T", "B" },
    { "Flying Tackle", "-Brawl2 -Athletics2 -Jump", "1", "0", "1", "1", "-Dexterity -Brawl", "A", "T", "B" },
    { " Throw", "-Brawl1", "0", "0", "1", "1", "-Dexterity -Brawl", "", "T", "B" },
    { "Dim Mak", "-Do4 -WP3", "0", "-1", "3", "0", "-Dexterity -Brawl", "", "D", "B" },
    { "Kongjin", "-Do4 -WP2", "1", "1", "1", "None", "-Dexterity -Brawl", "", "D", "B" },
    { "San He", "-Do3 -Dodge4 -WP", "2", "-", "-", "-", "-Dexterity -Brawl", "", "D", "B" },
    { "Deflecting Punch", "-Dodge3 -Brawl1 -PunchDefense", "2", "0", "-1", "-", "-Dexterity -Dodge", "BCounter", "X",
        "B" },
    { "Kick Defense", "-Dodge2", "4", "-", "-", "-", "-Dexterity -Dodge", "", "X", "B" },
    { "Maka Wara", "-Dodge4", "-", "-", "-", "-", "-Dexterity -Dodge", "", "X", "B" },
    { "Missile Deflection", "-Dodge4", "3", "-", "-", "-1", "-Dexterity -Dodge", "", "X", "B" },
    { "Weapon Block", "-Dodge4 -WP", "4", "-", "-", "-", "-Dexterity -Dodge", "", "X", "B" },
    { "Displacement", "-Dodge2 -Brawl1 -Athletics1 -Evasion -WP", "2", "-1", "-1", "1", "-Dexterity -Dodge", "", "Y",
        "B" },
    { "Evasion", "-Dodge1 -Athletics1", "2", "-", "-", "Two", "-Dexterity -Dodge", "", "Y", "B" },
    { "Bite", "-Brawl1 -Fangs", "0", "1", "1", "0", "-Dexterity -Brawl", "", "Z", "B" },
    { "Claw Rake", "-Brawl1 -Claws", "3", "-1", "-1", "1", "-Dexterity -Brawl", "", "Z", "B" },
    { "Claw Slash", "-Brawl1 -Claws", "1", "1", "1", "0", "-Dexterity -Brawl", "", "Z", "B" },
    { "Hamstring", "-Brawl2 -Fangs", "-1", "-1", "1", "0", "-Dexterity -Brawl", "CCripple", "Z", "B" },
    { "Jaw Lock", "-Brawl2 -Fangs", "0", "0", "-", "0", "-Dexterity -Brawl", "", "Z", "B" },
    { "Leaping Rake", "-Brawl2 -Athletics1 -Ju -Claws", "1", "1", "1", "1", "-Dexterity -Brawl", "AMovePast", "Z",
        "B" },
    { "Neck Bite", "-Brawl2 -Fangs", "1", "1", "1", "One", "-Dexterity -Brawl", "", "Z", "B" },
    { "Pounce", "-Athletics3 -Jump -WP", "0", "1", "2", "4", "-Dexterity -Brawl", "A", "Z", "B" },
    { "Ripping Bite", "-Brawl3 -Fangs", "-1", "0", "1", "One", "-Dexterity -Brawl", "Tearslimbs", "Z", "B" },
    { "Bash", "-Melee1", "1", "0", "1", "0", "-Dexterity -Melee", "", "W", "M" },
    { "Dazing Blow", "-Melee3", "-1", "0", "-2", "-1", "-Dexterity -Melee", "", "W", "M" },
    { "Disarm", "-Melee3", "-1", "-", "-", "-", "-Dexterity -Melee", "Disarms", "W", "M" },
    { "Fleche", "-Melee2", "-1", "1", "1", "3", "-Dexterity -Melee", "", "W", "M" },
    { "Great Blow", "-Melee1", "-2", "0", "3", "2", "-Dexterity -Melee", "", "W", "M" },
    { "Jab", "-Melee1", "2", "1", "-2", "1", "-Dexterity -Melee", "", "W", "M" },
    { "Parry", "-Melee1", "4", "-", "-", "0", "-Dodge -Stamina 'attribs used", "I4", "W", "M" },
    { "Riposte", "-Melee2 -Parry", "4", "1", "0", "-", "-Dexterity -Melee", "Followparry", "W", "M" },
    { "Slash", "-Melee1", "1", "0", "2", "1", "-Dexterity -Melee", "", "W", "M" },
    { "Smash", "-Melee1", "0", "1", "2", "1", "-Dexterity -Melee", "", "W", "M" },
    { "Sweep", "-Melee2", "0", "1", "0", "-", "-Dexterity -Melee", "Knockdown", "W", "M" },
    { "Thrust", "-Melee1", "1", "1", "1", "1", "-Dexterity -Melee", "", "W", "M" },
};

// Rows 0 to 16 are calibres with damage 4 to 8, rows 17 to 39 special loads with modifiers -2 to
// 3. No column marks the difference: isCalibre() relies on the gap between 3 and 4, so a load
// added with modifier 4 would be taken for a calibre. With a row too few the table still compiles
// and ends in null pointers, while a row too many is a compile error; change AmmoRowCount along
// with the rows.
constexpr const char *AmmoRows[AmmoRowCount][3] = {
    { ".22", "4", "Handguns , Rifles" },
    { ".22 LR/5.7mm", "4", "Handguns, Rifles, Assault Rifles" },
    { ".223/5.56mm", "7", "Assault Rifles" },
    { ".30", "4", "Handguns" },
    { ".30-06", "8", "Rifles" },
    { ".32/7.65mm", "5", "Handguns" },
    { ".357M", "5", "Handguns" },
    { ".38/.380", "4", "Handguns" },
    { ".40", "5", "Handguns" },
    { ".41M", "5", "Handguns" },
    { ".44M", "6", "Handguns" },
    { "7.62mm", "7", "Assault Rifles" },
    { "9mm", "4", "Handguns , SMG 's" },
    { ".45", "5", "Handguns , SMG 's" },
    { "10mm", "5", "Handguns" },
    { "11mm", "6", "Handguns" },
    { ".50", "6", "Handguns" },
    { "Armor Piercing", "-1", "Reduces body armour by half" },
    { "AP Explosive", "0", "Reduces body armour by half" },
    { "AP Incendiary", "0", "Reduces body armour by half" },
    { "Caseless", "0", "No Casing to eject, +1 to fire rate" },
    { "Duplex", "-2", "Two 'shots'" },
    { "Equalloy", "2", "aluminum, with a nylon coating" },
    { "Explosive", "1", "hollow tip filled with mercury" },
    { "Fiberglass/Plastic", "0", "Difficult to locate in the body" },
    { "Flechette", "2", "x1.5 range, halves body armour" },
    { "Glaser", "2", "bullet contains small metal pellets" },
    { "Gyrojet", "0", "+1 to fire rate, x1.5 range" },
    { "Hollow Point", "2", "Lead center exposed" },
    { "Improved Glaser", "3", "No reduction when shot through cover" },
    { "Incendiary", "1", "May cause fires" },
    { "poison", "0", "May poison victim" },
    { "Reversed Ogive", "2", "Reduces body armour by half" },
    { "Rubber", "0", "Converts damage to Stun" },
    { "Semi Armour Piercing", "-1", "Reduces body armour by one-fourth" },
    { "Spartan", "2", "Polymer and lead dust" },
    { "Spent Uranium", "2", "Heavier than lead" },
    { "Thunderzap", "3", "Plastic bullet that mushrooms" },
    { "Tracer", "0", "-1 difficulty after 1st shot" },
    { "Tumbler", "2", "Tumbles end over end" },
};

// The gauge is a label, not a quantity: as text ".410" keeps its point and its last zero. The
// damage falls from 8 to 6 down the table, but the labels are in no numeric order, so a gauge
// cannot be looked up by comparing sizes.
constexpr const char *ShotgunGaugeRows[ShotgunGaugeCount][2] = {
    { "8", "8" },
    { "10", "8" },
    { "12", "8" },
    { "20", "7" },
    { ".410", "6" },
};

// The modifier stays text because its number alone loses a distinction: "N/A" (Flare, Ropethrower,
// Smoke, Tear Gas) and "0" (Ice, for example) both count 0, yet they read differently when shown.
// The plus signs are part of the text too, so "+2" does not equal "2" in a string comparison.
constexpr const char *ShotgunAmmoRows[ShotgunAmmoCount][3] = {
    { "Air Bomb", "+2", "Stun-damage explosion" },
    { "Armour Piercing Slug", "-1", "Reduces body armour by half" },
    { "BRI Slug", "0", "x1.5 range" },
    { "Explosive", "+2", "Explosion" },
    { "Fireball", "+2", "Explosion" },
    { "Flare", "N/A", "Blinds target" },
    { "Flechette", "+2", "x1.5 range, halves body armour" },
    { "Ice", "0", "Hides cause of death" },
    { "Lockbreaker", "-2", "Used to open doors" },
    { "Ropethrower", "N/A", "Launches a line" },
    { "Rubber Shot", "0", "Converts damage to Stun" },
    { "Silenced", "-1", "Silenced" },
    { "Smoke", "N/A", "Creates a cloud of smoke" },
    { "Tear Gas", "N/A", "Creates a cloud of tear gas" },
};

// Makes the QString for one table cell; the builders below pass every cell through here.
inline QString cell(const char *text)
{
    // Latin-1 maps each byte to one character, which is exact for the plain ASCII of these tables.
    // A character outside ASCII typed into a source file saved as UTF-8 would take several bytes
    // and come out as several wrong characters.
    return QString::fromLatin1(text);
}

} // namespace

// Maps a column number to its field without copying: the reference points into this row and is
// valid only as long as the row is neither destroyed nor refilled. A new field needs a case here,
// a cell in ManeuverRows and a place in buildCombatTables, or it reads empty.
const QString &ManeuverRow::column(int col) const
{
    switch (col) {
    case ManeuverCol::Name:
        return name;
    case ManeuverCol::Requirements:
        return requirements;
    case ManeuverCol::Initiative:
        return initiative;
    case ManeuverCol::Accuracy:
        return accuracy;
    case ManeuverCol::Damage:
        return damage;
    case ManeuverCol::Movement:
        return movement;
    case ManeuverCol::RollTraits:
        return rollTraits;
    case ManeuverCol::Effects:
        return effects;
    case ManeuverCol::Group:
        return group;
    // The number asked for is 11 although the kind is the tenth field and stands at index 9 of its
    // ManeuverRows line. Column numbers and source indexes agree only from 0 to 8.
    case ManeuverCol::Kind:
        return kind;
    // Reached by 9 and 10 as well as by numbers out of range such as -1 or 12, so a reader looping
    // over 0 to 11 needs no check of its own.
    default:
        return emptyCell();
    }
}

// Covers just the three cells copied from HitLocationTable: for the arms, column(0) is "AH",
// column(1) "-3" and column(2) "-1". Column 3 is empty and not the caption, which stays in the
// constant table.
const QString &HitLocationRow::column(int col) const
{
    switch (col) {
    case 0:
        return code;
    case 1:
        return dice;
    case 2:
        return damage;
    default:
        return emptyCell();
    }
}

// The same three columns serve both sorts of row, so what columns 1 and 2 mean depends on
// isCalibre(): "8" for .30-06 is damage dice, "2" for Hollow Point a modifier.
const QString &AmmoRow::column(int col) const
{
    switch (col) {
    case 0:
        return name;
    case 1:
        return damage;
    case 2:
        return text;
    default:
        return emptyCell();
    }
}

// Decides by the damage value alone; neither the name nor the row index is looked at.
bool AmmoRow::isCalibre() const
{
    // .22 has "4" and passes at the very edge; Improved Glaser and Thunderzap have "3", the
    // highest of the loads, and fail. Negative modifiers such as the "-2" of Duplex fail as well.
    return val(damage) >= 4;
}

// A gauge has no third cell, so column(2) is empty here where the two ammunition row types return
// a text. Code that shows all three tables with one column loop gets a blank.
const QString &ShotgunGaugeRow::column(int col) const
{
    switch (col) {
    case 0:
        return gauge;
    case 1:
        return damage;
    default:
        return emptyCell();
    }
}

// Column 1 hands out the modifier exactly as written, "+2" or "N/A"; turning it into a number is
// left to the reader.
const QString &ShotgunAmmoRow::column(int col) const
{
    switch (col) {
    case 0:
        return name;
    case 1:
        return damage;
    case 2:
        return effect;
    default:
        return emptyCell();
    }
}

// Fills the action list and leaves the other tables alone. The entries are stored whole, with keys
// and difficulty, and are parsed only when read. Views from actionDisplayNameView point into these
// strings, so filling the list again while such a view is held would leave it dangling.
void buildActionList(GameTables &tables)
{
    // LastAction is the last index, 51, not the count; with "<" the entry "Intimidate /Aggressive"
    // would stay empty.
    for (int r = 0; r <= LastAction; ++r)
        tables.ActionList[r] = cell(ActionRows[r]);
}

// Fills the five tables other than the action list. Each loop writes a table of its own and reads
// only constants, so their order among themselves does not matter, and a second call gives the
// same contents.
void buildCombatTables(GameTables &tables)
{
    for (int r = 0; r < HitLocationCount; ++r) {
        const HitLocation &s = HitLocationTable[size_t(r)];
        // Takes three of the seven members; captions, tool tips and option numbers remain in
        // HitLocationTable. The row order is kept, so index r means the same location in both.
        // Signs are copied as they stand: the heart has "+3" and the vitals "3", equal as numbers
        // but not as text.
        tables.HitLocations[r] = { cell(s.code), cell(s.dice), cell(s.damage) };
    }
    for (int r = 0; r < AmmoRowCount; ++r) {
        const auto &s = AmmoRows[r];
        // The cells fill the fields in the order the struct declares them. All are QStrings, so
        // swapping two fields in the header would still compile and silently exchange their
        // contents.
        tables.AmmoTable[r] = { cell(s[0]), cell(s[1]), cell(s[2]) };
    }
    for (int r = 0; r < ShotgunGaugeCount; ++r) {
        const auto &s = ShotgunGaugeRows[r];
        tables.ShotgunGauges[r] = { cell(s[0]), cell(s[1]) };
    }
    for (int r = 0; r < ShotgunAmmoCount; ++r) {
        const auto &s = ShotgunAmmoRows[r];
        tables.ShotgunAmmo[r] = { cell(s[0]), cell(s[1]), cell(s[2]) };
    }
    for (int r = 0; r <= LastManeuver; ++r) {
        const auto &s = ManeuverRows[r];
        // The ten source cells are packed without the unused columns 9 and 10, so s[9] lands in
        // kind, which column() then serves as 11. For row 90 that gives name "Thrust", group "W"
        // and kind "M".
        tables.ManeuverTable[r] = { cell(s[0]), cell(s[1]), cell(s[2]), cell(s[3]), cell(s[4]), cell(s[5]), cell(s[6]),
            cell(s[7]), cell(s[8]), cell(s[9]) };
    }
}

// Compares the wanted text with the display name of each entry, so "Punch " finds row 6, "Punch
// -Dexterity -Brawl (6)". The list must be filled first: while its entries are still empty, their
// names are empty too, and an empty text would match row 0.
int findActionRow(const GameTables &tables, QStringView text)
{
    // Trimmed once, before the loop. Blanks inside the name still count: "1  Attack:  Melee" finds
    // row 1, but with a single blank after the digit it finds nothing.
    const QString wanted = trimBlanks(text);
    for (int r = 0; r <= LastAction; ++r) {
        // The view avoids building a QString for each of up to 52 rows. It trims its side as well,
        // which row 21 needs: of its two blanks before "-Appearance" one belongs to the mark and
        // the other is left at the end of the name.
        if (actionDisplayNameView(tables.ActionList[r]) == wanted)
            return r;
    }
    return -1;
}

// Searches brawl and melee rows alike and stops at the first match. "Disarm" therefore gives the
// brawl row 16 and never the melee row 81; the kind of the row found tells which one it is. Like
// the action search it needs a filled table.
int findManeuverRow(const GameTables &tables, QStringView name)
{
    const QString wanted = trimBlanks(name);
    for (int r = 0; r <= LastManeuver; ++r) {
        // The stored name is trimmed too, because row 59 holds " Throw"; compared as stored, it
        // could never equal a trimmed name.
        if (trimBlanks(tables.ManeuverTable[r].name) == wanted)
            return r;
    }
    return -1;
}

// Both panels share one search because their option numbers do not overlap: 3 matches the melee
// option of "HN", 13 the firearm option of "V". Each number from 0 to 13 occurs once, so the order
// of the rows cannot change the result.
const HitLocation *hitLocationOfOption(int optBod)
{
    // The loop variable has to be a reference: the address returned is that of the table's own
    // element, which lasts for the whole run, whereas a copy would be gone on return.
    for (const HitLocation &location : HitLocationTable)
        if (location.meleeOption == optBod || location.firearmOption == optBod)
            return &location;
    // Reached for an index such as -1 or 14, so callers must test the pointer before using it.
    return nullptr;
}

} // namespace vantry
