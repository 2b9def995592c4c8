// The slots of the sheet's control arrays that code addresses one by one: the demographics boxes
// TxtC, the rating boxes TxtV, the level combos Combo1, the captions Label1 that other parts of the
// window read or fill, and the point boxes that only hold a colour. The numbers are the sheet's own;
// the sheet file, the export and the rolls name the same slots.
#pragma once

namespace vantry {

// Indexes of TxtC.
enum NameField : int {
    CharacterNameField = 0,
    ClanField = 1, // a copy of cmbClan, written only by code
    GenerationField = 2, // the generation number, a copy of Combo2, written only by code
    NatureField = 3,
    DemeanorField = 4,
    ConceptField = 5,
    PathNameField = 6,
    RealAgeField = 7,
    ApparentAgeField = 8,
};
inline constexpr int kNameFieldCount = 9;

// Indexes of Combo1.
enum LevelCombo : int {
    VirtueOneLevel = 0,
    VirtueTwoLevel = 1,
    CourageLevel = 2,
    HumanityLevel = 3,
    WillpowerLevel = 4,
};
inline constexpr int kLevelComboCount = 5;

// Indexes of the rating boxes TxtV; only the blood pool box is visible.
enum RatingBox : int {
    VirtueOneBox = 0,
    VirtueTwoBox = 1,
    CourageBox = 2,
    WillpowerBox = 3,
    HumanityBox = 4,
    BloodPoolBox = 5,
    PerTurnBox = 6,
};
inline constexpr int kRatingBoxCount = 7;

// The Label1 slots read or filled outside the sheet's own pages. The virtue, willpower and humanity
// captions start quick rolls; the combat panels file their "Roll Initiative" captions under the
// initiative slots, where a click toggles the panel's initiative box.
enum SheetLabel : int {
    VirtueOneCaption = 13, // "Conscience" or "Conviction"
    VirtueTwoCaption = 14, // "Self Control" or "Instincts"
    CourageCaption = 15,
    WillpowerCaption = 17, // "WP:"
    HumanityCaption = 18,
    MeleeInitiativeCaption = 29,
    BrawlInitiativeCaption = 30,
    FirearmInitiativeCaption = 41,
};
inline constexpr int kSheetLabelCount = 64;

// Indexes of Label4, the points left.
enum LeftLabel : int {
    WillpowerLeftLabel = 0, // "WP Left: "
    BloodLeftLabel = 1, // "BP Left: "
};

// Point boxes that are never shown and only hold the unspent colour that opening a sheet gives back
// to their track.
inline constexpr int kBloodColourBox = 71; // Check4
inline constexpr int kWillpowerColourBox = 10; // ChkWPP

} // namespace vantry
