// Times view switches and list painting inside one program. Argument: the program folder.

#include "controls/bars/commandbars.h"
#include "controls/list/listview.h"
#include "controls/theme/theme.h"
#include "platform/conversions.h"
#include "platform/paths.h"
#include "shell/frmmain.h"
#include "shell/program.h"
#include "shell/viewswitch.h"
#include "shell/viewtable.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int switchCount = 2000;
constexpr int paintCount = 200;

/// Handles everything that is due, repaints included, and waits for the display server to catch up.
void finishWork()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCursor::pos();
}

double milliseconds(const auto &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    finishWork();
    return timer.nsecsElapsed() / 1e6;
}

double percentile(std::vector<double> samples, int percent)
{
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

/// Makes \a count module and tab switches, round after round through all views, and adds their times.
void switchViews(Program &program, int count, std::vector<double> &times)
{
    RibbonBar &ribbon = program.forms.mainWindow().comBar01->ribbon();
    for (size_t next = 1; count > 0; ++next) {
        const TabId view = allViews()[next % allViews().size()].id;
        if (moduleOf(view) != program.state.lngAktMod) {
            times.push_back(milliseconds([&] { STaSe(program.state, program.forms, moduleOf(view), true); }));
            --count;
        }
        if (view != program.state.lngAktAns) {
            times.push_back(milliseconds([&] { ribbon.chooseTab(toInt(view)); }));
            --count;
        }
    }
}

void measureSwitches(Program &program)
{
    constexpr int firstVisits = 100;
    std::vector<double> times;
    times.reserve(firstVisits + switchCount + 2);
    switchViews(program, firstVisits, times);
    const double heapBefore = mallinfo2().uordblks;
    switchViews(program, switchCount, times);
    const double growth = mallinfo2().uordblks - heapBefore;

    std::printf("%-42s%.1f ms  (median %.1f, longest %.1f; target 16)\n",
                "Switch with repaint, 95th percentile", percentile(times, 95), percentile(times, 50),
                percentile(times, 100));
    std::printf("%-42s%+.0f KiB\n", "Heap after 2,000 more switches", growth / 1024);
}

void measureList(Program &program, int records)
{
    STaSe(program.state, program.forms, ShtId::Adresse, true);
    program.forms.mainWindow().comBar01->ribbon().chooseTab(toInt(TabId::Adressen));
    ListView &list = *program.forms.mainWindow().repCont2;
    list.setRecords(QList<ListRecord>(records, {QVariantList(list.columns().size(), "Mustermann")}));
    list.setFocusedRow(records / 2);
    finishWork();

    std::vector<double> times;
    for (int paint = 0; paint < paintCount; ++paint)
        times.push_back(milliseconds([&] { list.redraw(); }));
    std::printf("%-42s%.1f ms\n", qPrintable(QString("Painting a list of %1 records").arg(records)),
                percentile(times, 50));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    useGermanInterface();
    Theme::install();

    Program program(programPath(QApplication::arguments().value(1)), "praxis");
    program.Main();
    while (!program.forms.mainWindow().windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    finishWork();

    measureSwitches(program);
    measureList(program, 100);
    measureList(program, 100'000);
}
