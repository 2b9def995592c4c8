/*
 * Makes the program's windows on first use and takes them down in a fixed order. The accessors go
 * through load, so asking for a window is also what builds it; isLoaded and the IfLoaded accessors
 * look without building. closeWindowsAndEnd hides or unloads the windows and then calls
 * endProgram, and the destructor deletes those still held in their slots.
 */
#include "ui/app/Program.h"

#include "ui/app/frmAbout.h"
#include "ui/app/frmHelp.h"
#include "ui/app/frmMain.h"
#include "ui/app/frmSplash.h"
#include "ui/combat/frmNecro.h"
#include "ui/combat/frmThaum.h"
#include "ui/combat/frmWeap.h"
#include "ui/monitor/frmCombat.h"
#include "ui/monitor/frmHist.h"
#include "ui/roller/frmHTML.h"
#include "ui/sheet/frmBench.h"
#include "ui/sheet/frmSpec.h"

#include "ui/platform/Colors.h"
#include "ui/platform/ScreenFit.h"

#include <QCoreApplication>

namespace vantry {

namespace {
// The slot is still empty while W's constructor runs, so a constructor that called its own
// accessor through p would start building a second window.
template <typename W> W &load(QPointer<W> &slot, Program &p)
{
    if (!slot)
        slot = new W(p);
    return *slot;
}

// A window may unload itself from one of its own handlers, so it is deleted once that handler returns.
template <typename W> void unload(QPointer<W> &slot)
{
    if (slot) {
        slot->hide();
        slot->deleteLater();
        // Cleared at once although the object lives until its deferred deletion, so the next
        // accessor call builds a fresh window instead of returning the one on its way out.
        slot = nullptr;
    }
}

// Deletes at once, as the destructor cannot count on an event loop to carry out a deferred
// deletion. An empty slot is left as it is.
template <typename W> void destroy(QPointer<W> &slot)
{
    delete slot.data();
    slot = nullptr;
}
} // namespace

Program::Program()
    : die(std::make_unique<RandomDie>())
    , clock(std::make_unique<SystemClock>())
    , endProgram([] { QCoreApplication::exit(0); })
{
    applyDesignPalette();
    keepWindowsOnScreen();
}

Program::~Program()
{
    // Windows that depend on the main window go first; the main window last.
    destroy(m_hist);
    destroy(m_html);
    destroy(m_spec);
    destroy(m_splash);
    destroy(m_about);
    destroy(m_help);
    destroy(m_bench);
    destroy(m_combat);
    destroy(m_weap);
    destroy(m_thaum);
    destroy(m_necro);
    destroy(m_main);
}

frmMain &Program::main() { return load(m_main, *this); }
frmSplash &Program::splash() { return load(m_splash, *this); }
frmAbout &Program::about() { return load(m_about, *this); }
frmHelp &Program::help() { return load(m_help, *this); }
frmCombat &Program::combat() { return load(m_combat, *this); }
frmWeap &Program::weap() { return load(m_weap, *this); }
frmThaum &Program::thaum() { return load(m_thaum, *this); }
frmNecro &Program::necro() { return load(m_necro, *this); }
frmBench &Program::bench() { return load(m_bench, *this); }
frmSpec &Program::specialty() { return load(m_spec, *this); }
frmHTML &Program::html() { return load(m_html, *this); }
frmHist &Program::hist() { return load(m_hist, *this); }

bool Program::isLoaded(const QObject *window) const
{
    const QObject *all[] = {m_main, m_splash, m_about, m_help, m_combat, m_weap,
                            m_thaum, m_necro, m_bench, m_spec, m_html, m_hist};
    // Empty slots are skipped, so a null window gives false instead of matching one of them.
    for (const QObject *w : all)
        if (w && w == window)
            return true;
    return false;
}

frmSplash *Program::splashIfLoaded() const { return m_splash; }
frmHelp *Program::helpIfLoaded() const { return m_help; }
frmHTML *Program::htmlIfLoaded() const { return m_html; }

void Program::unloadSplash() { unload(m_splash); }
void Program::unloadAbout() { unload(m_about); }
void Program::unloadHelp() { unload(m_help); }
void Program::unloadHtml() { unload(m_html); }
void Program::unloadHist() { unload(m_hist); }

void Program::closeWindowsAndEnd()
{
    if (m_ended)
        return;
    // Set before the first window is touched, so a second call, even one made while the windows
    // are closing, returns above and endProgram is not called twice.
    m_ended = true;
    auto step = [this](auto &slot, const char *name) {
        if (slot) {
            // The name is logged before the unload and only for a window that was loaded, so
            // unloadLog shows the order of the steps below.
            unloadLog << QString::fromLatin1(name);
            unload(slot);
        }
    };
    step(m_necro, "frmNecro");
    step(m_thaum, "frmThaum");
    step(m_weap, "frmWeap");
    step(m_combat, "frmCombat");
    step(m_about, "frmAbout");
    step(m_splash, "frmSplash");
    step(m_spec, "frmSpec");
    step(m_html, "frmHTML");
    step(m_hist, "frmHist");
    // Files are opened and closed inside each routine, so none is open here. The benchmark, help
    // and main windows are discarded without their own closing steps.
    if (m_main)
        m_main->hide();
    // These windows are only hidden and keep their slots; the destructor deletes them.
    if (m_bench)
        m_bench->hide();
    if (m_help)
        m_help->hide();
    if (endProgram)
        endProgram();
}

} // namespace vantry
