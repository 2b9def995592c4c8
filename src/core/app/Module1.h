// The design's module variables: the state shared by every window that does not sit on a control.
// One object of it lives for the whole run, owned by the application; each variable is written by
// the subsystem named beside it.
#pragma once

#include "core/combat/WeaponTables.h"
#include "core/roller/GameTables.h"
#include "core/roller/PathRoll.h"

#include <QString>
#include <array>

namespace vantry {

struct Module1
{
    // Sheet (main window and character sheet)
    std::array<QString, 51> Specialties; // slot i: the specialty of trait i (0..44); 45..50 unused
    std::array<qint32, 5> ColorTable{}; // 0 text, 1 highlight, 2 input background; 3 never set; 4 unused
    bool ColorsRead = false;            // the stored colours came from the settings file
    std::array<bool, 3> ColorRead{};    // per colour 0..2: read from the settings file (else written as designed)
    QString BackgroundPath;
    QString SheetPath;

    // Score and age levels
    qint16 AttrDots = 0, AbilityDots = 0, DiscDots = 0, BackgroundDots = 0, VirtueDots = 0, HumanityDots = 0,
           WillpowerDots = 0;
    qint16 TotalPoints = 0;
    qint16 CharAge = 0;
    float BenchPoints = 0.0f;

    // Roller
    qint16 BPLeft = 0;
    qint16 WPLeft = 0;
    qint16 BloodPerTurn = 0; // the blood points a turn allows, set when a sheet is opened
    qint16 HoldEvents = 0; // 1 while code resets the roller or ticks trait boxes
    qint16 KeepFocus = 0;  // 1 while a weapon, ammunition or maneuver handler builds the pool
    qint16 PoolSum = 0;
    QString PoolSpecs;
    qint16 WoundPenalty = 0;
    QString WoundLevel;
    qint16 PotenceRating = 0;
    QString ActionText;
    qint16 LastAction = 51;
    qint16 LastManeuver = 90;
    GameTables Tables; // the built-in game tables, built once at start-up by Dataa

    // Discipline tables (Thaumaturgy and Necromancy powers and rituals), read once at start-up
    ThaumTableRows ThaumTable;
    NecroTableRows NecroTable;

    // Roll code and history
    qint16 RollCounter = 0;
    QString RollCode;
    QString CharKey; // "YYYYMMDD" + "HHMMSS" of the sheet's opening; empty before any sheet

    // Combat
    qint16 FirearmIndex = 0;
    qint16 MeleeIndex = 0;
    // The attack modifiers the pool builder's combat steps leave; each keeps its value until a later
    // build writes it again.
    qint16 WeaponDamage = 0; // damage dice of the current attack, also used by the damage roll
    qint16 AccuracyMod = 0; // accuracy (dice) of the chosen weapon
    qint16 DamageMod = 0; // damage of the chosen weapon
    qint16 InitMod = 0; // initiative of the chosen weapon
    qint16 TargetAccMod = 0, TargetDamMod = 0; // dice and damage of the targeted hit location (melee)
    qint16 FireRate = 0; // shots per turn of the chosen firearm
    // The attack roll: the text being built (initiative line, body, an empty tail) and its result.
    std::array<QString, 3> AttackParts;
    std::array<qint16, 21> ShotDice{};
    qint16 ShotCount = 0;
    QString AttackResult;
    WeaponTables Weapons; // FirearmTable, MeleeTable and their counts, read once at start-up by Dataa

    // HTML post
    QString CopyHeader;
    QString CopyFooter;
    std::array<QString, 8> HtmlPost; // the post's slots, stored with the sheet ("HT0-".."HT7-")
};

} // namespace vantry
