// The key codes the key handlers see (ControlEvents maps Qt's keys to them). A key-press handler's
// character code for Enter is kKeyEnter as well.
#pragma once

namespace vantry {

constexpr int kKeyBack = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyControl = 17;
constexpr int kKeyAlt = 18;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kKey0 = 48; // the main keyboard's digits 0..9: 48..57
constexpr int kKeyA = 65; // the letters A..Z: 65..90
constexpr int kKeyNumpad0 = 96; // the keypad's digits 0..9: 96..105
constexpr int kKeyNumpad9 = 105;
constexpr int kKeyMultiply = 106; // keypad *
constexpr int kKeyAdd = 107; // keypad +
constexpr int kKeySubtract = 109; // keypad -
constexpr int kKeyDecimal = 110; // keypad .
constexpr int kKeyDivide = 111; // keypad /
constexpr int kKeyF1 = 112; // F1..F24: 112..135
constexpr int kKeyPlus = 187; // the main keyboard's + , - . /: 187..191
constexpr int kKeyComma = 188;
constexpr int kKeyMinus = 189;
constexpr int kKeyPeriod = 190;
constexpr int kKeySlash = 191;

} // namespace vantry
