// Opening a character sheet: reading a full .chr file from its bytes into the plain sheet, and the
// writer's turn for a save.
#include <benchmark/benchmark.h>

#include "core/files/ChrSheet.h"

using namespace vantry;

namespace {

// A sheet with every row, slot and list in use, and long notes.
ChrSheet fullSheet()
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

void BM_ReadFullSheet(benchmark::State &state)
{
    const QByteArray bytes = writeChrSheet(fullSheet());
    for (auto _ : state) {
        ChrReadResult r = readChrSheet(bytes);
        benchmark::DoNotOptimize(r);
        if (!r.ok)
            state.SkipWithError("the sheet did not read");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadFullSheet)->Unit(benchmark::kMicrosecond);

void BM_WriteFullSheet(benchmark::State &state)
{
    const ChrSheet sheet = fullSheet();
    for (auto _ : state) {
        QByteArray bytes = writeChrSheet(sheet);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteFullSheet)->Unit(benchmark::kMicrosecond);

} // namespace
