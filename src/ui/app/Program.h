// The running program: the module variables and every window, each created at its first use
// ("loaded") and kept until the end unless it unloads itself. Windows reach each other through it.
#pragma once

#include "core/app/Clock.h"
#include "core/app/Module1.h"
#include "core/roller/Die.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

namespace vantry {

class frmMain;
class frmSplash;
class frmAbout;
class frmHelp;
class frmCombat;
class frmWeap;
class frmThaum;
class frmNecro;
class frmBench;
class frmSpec;
class frmHTML;
class frmHist;

class Program
{
public:
    Program();
    ~Program();

    Module1 M;
    // The die of every roll (seeded once for the run) and the clock of the roll code and the roll
    // history; tests put scripted ones in their place.
    std::unique_ptr<Die> die;
    std::unique_ptr<Clock> clock;
    QStringList commandLine; // the program's arguments, joined as its command-line text

    // Each getter loads the window when it is not loaded yet.
    frmMain &main();
    frmSplash &splash();
    frmAbout &about();
    frmHelp &help();
    frmCombat &combat();
    // The Monitor loaded, its controls built only when it is first shown or used: what start-up
    // gives it (its place, background and colours) is kept for them.
    frmCombat &combatWindow();
    frmWeap &weap();
    // The weapons window loaded, its controls built only when it is first shown or used: start-up
    // fills its grids and gives it its place, picture and colours meanwhile.
    frmWeap &weapWindow();
    frmThaum &thaum();
    frmNecro &necro();
    frmBench &bench();
    // The discipline windows and the benchmark window loaded, their controls built only when first
    // shown or used: what start-up and the sheet give them meanwhile (places, levels, texts,
    // colours, picture) is kept for them.
    frmThaum &thaumWindow();
    frmNecro &necroWindow();
    frmBench &benchWindow();
    frmSpec &specialty();
    frmHTML &html();
    // The HTML settings window and the help window loaded, their controls built only when first
    // shown or used.
    frmHTML &htmlWindow();
    frmHelp &helpWindow();
    frmHist &hist();

    bool isLoaded(const QObject *window) const;
    frmSplash *splashIfLoaded() const;
    frmHelp *helpIfLoaded() const;

    // Unloads a window (runs its own closing) when it is loaded; the next use loads it anew.
    void unloadSplash();
    void unloadAbout();
    void unloadHelp();
    void unloadHtml();
    void unloadHist();
    // The closing steps: unload nine windows in the program's order and end the program at once.
    void closeWindowsAndEnd();
    bool ended() const { return m_ended; }
    // What ending does after the windows are closed; quits the event loop unless a test replaces it.
    std::function<void()> endProgram;
    QStringList unloadLog; // the windows unloaded by the closing steps, in order

private:
    QPointer<frmMain> m_main;
    QPointer<frmSplash> m_splash;
    QPointer<frmAbout> m_about;
    QPointer<frmHelp> m_help;
    QPointer<frmCombat> m_combat;
    QPointer<frmWeap> m_weap;
    QPointer<frmThaum> m_thaum;
    QPointer<frmNecro> m_necro;
    QPointer<frmBench> m_bench;
    QPointer<frmSpec> m_spec;
    QPointer<frmHTML> m_html;
    QPointer<frmHist> m_hist;
    bool m_ended = false;
};

} // namespace vantry
