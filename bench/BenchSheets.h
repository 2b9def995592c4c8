// The sheets the benchmarks read, write and open: every row, slot and list in use, and long notes.
#pragma once

#include "core/files/ChrSheet.h"

#include <functional>

namespace vantry::bench {

// The windows the benchmarks keep from one run to the next are torn down by main before it
// returns: once main has returned, the thread storage that a window's teardown reaches is gone.
void atBenchEnd(std::function<void()> teardown);

inline ChrSheet fullSheet()
{
    ChrSheet s;
    s.TxtC = { "Anne Marie Duval", " Brujah", " 9", "Survivor", "Bravo", "Ex-cop", "Humanity", "320", "27" };
    for (int i = 0; i < 6; ++i)
        s.TxtA[size_t(i)] = QStringLiteral("Custom %1").arg(i);
    for (int i = 0; i < 45; ++i)
        s.Txt[size_t(i)] = QString::number(i % 6);
    for (int k = 0; k < 13; ++k) {
        s.TxtS[size_t(k)] = QStringLiteral("Discipline %1").arg(k);
        s.TxtS1[size_t(k)] = QString::number(k % 6);
    }
    s.TxtV = { "3", "4", "2", "5", "6", "15", "2" };
    for (int k = 0; k < 16; ++k) {
        s.Txtm[size_t(k)] = QStringLiteral("Background %1").arg(k);
        s.TxtB[size_t(k)] = QString::number(k % 6);
        s.TxtMF[size_t(k)] = QStringLiteral("Merit or flaw number %1 (2)").arg(k);
    }
    for (int i = 0; i < 40; ++i)
        s.TxtHst += QStringLiteral("A line of the character's history, number %1.\r\n").arg(i);
    for (int i = 0; i < 20; ++i) {
        s.cmbW << QStringLiteral(" Pistols:  Firearm %1").arg(i);
        s.cmbM << QStringLiteral(" Blades:  Melee weapon %1").arg(i);
    }
    for (int i = 0; i <= 44; ++i)
        s.Specialties[size_t(i)] = QStringLiteral("Specialty %1").arg(i);
    s.HtmlPost = { "http://example.invalid/a.png", "Verdana", "red", "3", "Before\r\nthe roll", "X", "X", "X" };
    s.thaumLevels = { "3", "2", "1", "1", "1" };
    s.necroLevels = { "2", "1", "1" };
    s.FirearmIndex = 3;
    s.MeleeIndex = 7;
    s.picturePath = "/home/anne/pictures/anne.jpg";
    return s;
}

} // namespace vantry::bench
