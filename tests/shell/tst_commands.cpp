#include "controls/theme/colorscheme.h"
#include "runningprogram.h"

#include <QRegularExpression>

namespace {

/// A setting read at start, and the commands that it alone ticks.
struct StartTick
{
    const char *section;
    const char *key;
    QList<int> ticks;
};

// clang-format off
const StartTick startTicks[] = {
    {"System", "GesAn2", {73203}},
    {"System", "GesAn9", {74207}},
    {"System", "GesAn1", {73807}},
    {"Layout", "GruAnz", {73215}},
    {"Layout", "GruAbr", {73318}},
    {"Layout", "FakAnz", {73317, 73214}},
    {"Layout", "ZeiAnz", {73316, 73213}},
    {"Layout", "ManAnz", {73319, 73320}},
    {"Layout", "GruRec", {76003}},
    {"Layout", "GruMan", {76004}},
    {"Layout", "GruBuc", {76005}},
    {"Layout", "GruKas", {76006}},
    {"Layout", "GruTer", {76007}},
    {"Layout", "GruEin", {76008}},
    {"Layout", "SuAdre", {73115}},
    {"Layout", "SuMand", {73134}},
    {"Layout", "SuRech", {73705}},
    {"Layout", "SuPost", {73806}},
    {"Layout", "SuBuch", {73905}},
    {"Layout", "SuKass", {74005}},
    {"Layout", "SuTerm", {74205}},
    {"Layout", "SuEint", {6219}},
    {"Layout", "SuKett", {6239}},
    {"Layout", "SuLaBe", {73605}},
    {"Layout", "SuLaAu", {74305}},
    {"Layout", "GrdZei", {2101}},
    {"Layout", "GrdGkp", {2102}},
    {"Layout", "GrdMkr", {2103}},
    {"Layout", "GrdGrl", {2104}},
    {"Layout", "GrdPrv", {2105}},
};
// clang-format on

const QList<int> displayToggles = {2101, 2102, 2103, 2104, 2105};
const QList<int> schemes = {2307, 2308, 2309, 2310};

QList<int> ticked(RunningProgram &program, const QList<int> &among)
{
    const ActionTable &actions = program.window().comBar01->actionTable();
    QList<int> ids = among;
    ids.removeIf([&](int id) { return !actions.contains(id) || !actions.isChecked(id); });
    return ids;
}

void execute(RunningProgram &program, int id)
{
    emit program.window().comBar01->executed(id);
}

/// Every colour that \a colorOf gives, role by role.
QList<QColor> everyColour(const std::function<QColor(Theme::Role)> &colorOf)
{
    QList<QColor> colours;
    for (int role = 0; role <= int(Theme::Role::Alert); ++role)
        colours << colorOf(Theme::Role(role));
    return colours;
}

/// The colours of the shipped style files \a frame and \a grid, such as "Black" for Office2007Black.dll;
/// with none, the built-in blue.
QList<QColor> schemeColours(const QString &frame, const QString &grid)
{
    const auto path = [](const QString &name) {
        return builtProgramFolder() + "/Styles/Office2007" + name + ".dll";
    };
    ColorScheme scheme;
    if (!frame.isEmpty()) {
        scheme.read(path(frame), ColorScheme::Group::Frame);
        scheme.read(path(grid), ColorScheme::Group::Grid);
    }
    return everyColour([&](Theme::Role role) { return scheme.color(role); });
}

QList<QColor> shownColours()
{
    return everyColour(Theme::color);
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void eachOptionTicksItsOwnCommandsAtStart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("ticks");
        for (const StartTick &tick : startTicks)
            QTest::newRow(tick.key) << tick.key << tick.ticks;
    }

    void eachOptionTicksItsOwnCommandsAtStart()
    {
        QFETCH(QString, key);
        QFETCH(QList<int>, ticks);
        QList<RunningProgram::Setting> settings;
        QList<int> all;
        for (const StartTick &tick : startTicks) {
            settings.append({tick.section, tick.key, tick.key == key ? "-1" : "0"});
            all += tick.ticks;
        }
        RunningProgram program(settings);
        QCOMPARE(ticked(program, all), ticks);
    }

    void eachDisplayToggleTurnsOverItsOwnSetting_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("Pagebreak") << 2101 << "GrdZei";
        QTest::newRow("Groupheader") << 2102 << "GrdGkp";
        QTest::newRow("Rowmarker") << 2103 << "GrdMkr";
        QTest::newRow("Gridlines") << 2104 << "GrdGrl";
        QTest::newRow("Previewline") << 2105 << "GrdPrv";
    }

    void eachDisplayToggleTurnsOverItsOwnSetting()
    {
        QFETCH(int, id);
        QFETCH(QString, key);
        const QStringList keys = {"GrdZei", "GrdGkp", "GrdMkr", "GrdGrl", "GrdPrv"};
        QList<RunningProgram::Setting> settings;
        for (const QString &each : keys)
            settings.append({"Layout", each, "0"});
        RunningProgram program(settings);

        execute(program, id);
        QCOMPARE(ticked(program, displayToggles), QList{id});
        for (const QString &each : keys)
            QCOMPARE(program.setting("Layout", each), each == key ? "-1" : "0");

        execute(program, id);
        QCOMPARE(ticked(program, displayToggles), QList<int>());
        QCOMPARE(program.setting("Layout", key), "0");
    }

    void eachSchemeCommandChoosesItsOwnScheme_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("grid");
        // clang-format off
        QTest::newRow("Style Blue")   << 2307 << 1 << ""       << "";
        QTest::newRow("Style Black")  << 2308 << 2 << "Black"  << "Silver";
        QTest::newRow("Style Silver") << 2309 << 3 << "Silver" << "Silver";
        QTest::newRow("Style Aqua")   << 2310 << 4 << "Aqua"   << "Aqua";
        // clang-format on
    }

    void eachSchemeCommandChoosesItsOwnScheme()
    {
        QFETCH(int, id);
        QFETCH(int, scheme);
        QFETCH(QString, frame);
        QFETCH(QString, grid);
        const QList<QColor> colours = schemeColours(frame, grid);
        RunningProgram program({{"GUI", "PrgLay", QString("P%1").arg(scheme % 4 + 1)}});
        QVERIFY(ticked(program, schemes) != QList{id});
        QVERIFY(shownColours() != colours);

        execute(program, id);
        QCOMPARE(program.setting("GUI", "PrgLay"), QString("P%1").arg(scheme));
        QCOMPARE(program.state().intPrgLay, scheme);
        QCOMPARE(ticked(program, schemes), QList{id});
        QCOMPARE(shownColours(), colours);

        program.restart();
        QCOMPARE(ticked(program, schemes), QList{id});
        QCOMPARE(shownColours(), colours);
    }

    void aSchemeThatCannotBeKeptIsStillShownAndReported()
    {
        RunningProgram program;
        const QString folder = QFileInfo(hostPath(program.state().strIniPfa)).path();
        const QFile::Permissions usual = QFile::permissions(folder);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, usual); });

        execute(program, 2310);
        QCOMPARE(program.messages.filter(QRegularExpression("^SLayo \\d+$")).size(), 1);
        QCOMPARE(ticked(program, schemes), QList{2310});
        QCOMPARE(shownColours(), schemeColours("Aqua", "Aqua"));
    }
};

PRAXIS_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
