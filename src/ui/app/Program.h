// The running program: the module variables and every window, each created at its first use
// ("loaded") and kept until the end unless it unloads itself. Windows reach each other through it.
#pragma once

#include "core/app/Clock.h"
#include "core/app/Module1.h"
#include "core/roller/Die.h"
#include "ui/app/AppearanceState.h"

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

    // Each getter loads the window when it is not loaded yet. The Monitor, the weapons, discipline,
    // benchmark, HTML settings and help windows build their controls only when first shown or
    // used (their build()): loaded, they read what they show from the program's state then.
    frmMain &main();
    frmSplash &splash();
    frmAbout &about();
    frmHelp &help();
    frmCombat &combat();
    frmWeap &weap();
    frmThaum &thaum();
    frmNecro &necro();
    frmBench &bench();
    frmSpec &specialty();
    frmHTML &html();
    frmHist &hist();
    // The appearance every window takes: the stored colours, the background and pressed pictures.
    AppearanceState &appearance() { return m_appearance; }

    bool isLoaded(const QObject *window) const;
    frmSplash *splashIfLoaded() const;
    frmHelp *helpIfLoaded() const;
    frmHTML *htmlIfLoaded() const;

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
    AppearanceState m_appearance;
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
