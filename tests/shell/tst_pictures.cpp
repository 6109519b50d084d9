#include "runningprogram.h"

#include "controls/calendar/calendarview.h"
#include "controls/calendar/dates.h"
#include "controls/docking/docktab.h"
#include "controls/docking/paneframe.h"
#include "controls/list/listview.h"
#include "support/gestures.h"

#include <QCryptographicHash>
#include <QImageWriter>
#include <QScreen>

// The pictures are compared pixel for pixel, and nothing is allowed to differ. Two runs of one build, and the
// release and the sanitizer builds, give the same pixels on one system; what could still differ between
// runs is pinned: the clock, the pointer, the screen, the fonts, and the settings in a new home each time.
// Where Qt, the fonts or the way they come out differ from the system that made the references, the test
// skips, since its pictures would differ for no fault of the program.

namespace {

using Setting = RunningProgram::Setting;
using enum TabId;

/// The size of most pictures; the other scheme is seen at the size of the screen.
constexpr QSize standardSize(1024, 768);
constexpr QSize largeSize(1920, 1080);

/// What a row does to the window after it has gone to its view.
using Step = void (*)(RunningProgram &);

/// One picture: the main window in a view, at a size, after some settings and steps.
struct Picture
{
    const char *name; ///< Of its reference, without ".png".
    TabId view;
    QList<Setting> settings = {};
    Step step = nullptr;
    QSize size = standardSize;
};

/// Makes the window narrower and higher, once the calendar has been laid out for the old size.
void resizeTheWindow(RunningProgram &program)
{
    program.window().resize(800, 900);
}

/// Turns the wheel over the time scale, further than the day goes.
void scrollToTheEndOfTheDay(RunningProgram &program)
{
    CalendarView &calendar = *program.window().calCont1;
    for (int notch = 0; notch < 30; ++notch)
        turnWheel(calendar, calendar.rect().center(), -120);
}

/// Clicks the first edge tab, and waits until its pane is out.
void slideOutTheFirstCatalogue(RunningProgram &program)
{
    const QList<DockTab *> tabs = program.window().findChildren<DockTab *>();
    const auto tab = std::ranges::find_if(tabs, &QWidget::isVisible);
    QVERIFY(tab != tabs.end());
    QTest::mouseClick(*tab, Qt::LeftButton);

    // Until it has come all the way out from under the tabs.
    const QWidget &strip = *(*tab)->parentWidget();
    const auto isOut = [&strip](const PaneFrame *frame) {
        return frame->isVisible() && frame->geometry().right() + 1 == strip.x();
    };
    QTRY_VERIFY(std::ranges::any_of(program.window().findChildren<PaneFrame *>(), isOut));
}

/// Gives the invoices some records, in each of their looks, and drags the header of the patients into the
/// group-by box.
void groupTheInvoicesByPatient(RunningProgram &program)
{
    constexpr int number = 2, date = 3, chosen = 4, type = 5, patient = 6, amount = 7;
    const auto invoice = [](int day, const char *name, double total, bool isChosen, const char *kind) {
        QVariantList items(25);
        items[number] = QString("2025-%1").arg(day, 4, 10, QChar('0'));
        items[date] = QDate(2025, 3, day);
        items[chosen] = isChosen ? -1 : 0;
        items[type] = QString(kind);
        items[patient] = QString(name);
        items[amount] = total;
        return ListRecord{items};
    };
    ListView &list = *program.window().repCont4;
    list.setRecords(
        {invoice(3, "Becker, Anna", 48.26, false, ""), invoice(5, "Aydin, Emre", 112.40, true, "M"),
         invoice(7, "Becker, Anna", 21.45, true, "L"), invoice(11, "Aydin, Emre", 9.38, true, "")});

    frmMain &window = program.window();
    const QPoint from = list.mapTo(&window, list.headerRect(patient).center());
    const QPoint to = list.mapTo(&window, QPoint(list.width() / 2, 12));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window.windowHandle(), (from + to) / 2);
    QTest::mouseMove(window.windowHandle(), to);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
    QCOMPARE(list.groupItems(), QList{patient});
}

/// Each view as it opens, then the states that only a picture shows, then some views in the black scheme.
const QList<Picture> &pictures()
{
    const QList<Setting> black = {{"GUI", "PrgLay", "P2"}};
    static const QList<Picture> all = {
        {"startseite", Startseite},
        {"adressen", Adressen},
        {"mandanten", Mandanten},
        {"uebersicht", Uebersicht},
        {"krankenblatt", Krankenblatt},
        {"patientenrechnung", Patientenrechnung},
        {"belege", Belege},
        {"dokumente", Dokumente},
        {"rechnungen", Rechnungen},
        {"offeneposten", OffenePosten},
        {"buchungsjournal", Buchungsjournal},
        {"kassenbuch", Kassenbuch},
        {"kalender", Kalender},
        {"terminliste", Terminliste},
        {"tagesplan1", Tagesplan1},
        {"tagesplan2", Tagesplan2},
        {"laborberichte", Laborberichte},
        {"laborauftraege", Laborauftraege},
        {"texteinfuegen", TextEinfuegen},
        {"textformat", TextFormat},
        {"eintraege", Eintraege},
        {"ketten", Ketten},

        {"kalender-arbeitswoche", Kalender, {{"Layout", "KalAnz", "2"}}},
        {"kalender-ganze-woche", Kalender, {{"Layout", "KalAnz", "3"}}},
        {"kalender-woche", Kalender, {{"Layout", "KalAnz", "4"}}},
        {"kalender-monat", Kalender, {{"Layout", "KalAnz", "5"}}},
        {"kalender-verkleinert", Kalender, {}, resizeTheWindow, {800, 900}},
        {"kalender-tagesende", Kalender, {}, scrollToTheEndOfTheDay},
        {"katalog-ausgefahren", Patientenrechnung, {}, slideOutTheFirstCatalogue},
        {"katalog-angeheftet", Krankenblatt, {{"GUI", "Pane01", "0"}}},
        {"rechnungen-gruppiert", Rechnungen, {{"Layout", "GrdGkp", "-1"}}, groupTheInvoicesByPatient},
        {"rechnungen-suche", Rechnungen, {{"Layout", "SuRech", "-1"}}},

        {"schwarz-startseite", Startseite, black, nullptr, largeSize},
        {"schwarz-adressen", Adressen, black, nullptr, largeSize},
        {"schwarz-patientenrechnung", Patientenrechnung, black, nullptr, largeSize},
        {"schwarz-kalender-woche", Kalender, black + QList<Setting>{{"Layout", "KalAnz", "3"}}, nullptr,
         largeSize},
        {"schwarz-laborberichte", Laborberichte, black, nullptr, largeSize},
    };
    return all;
}

/// The settings that place the window at the top left of the screen, \a size large.
QList<Setting> placement(QSize size)
{
    return {{"GUI", "FenLin", "0"},
            {"GUI", "FenObe", "0"},
            {"GUI", "FenBre", QString::number(size.width())},
            {"GUI", "FenHoh", QString::number(size.height())}};
}

/// What \a window shows: the picture that the screen holds, not one painted afresh, so that a part that
/// is not painted again after a change shows as it is.
QImage shownPicture(const QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

/// What \a window shows once the paints that are due have been done.
QImage settledPicture(const QWidget &window)
{
    QImage picture = shownPicture(window);
    for (int look = 0; look < 20; ++look) {
        QTest::qWait(50);
        QImage again = shownPicture(window);
        if (again == picture)
            break;
        picture = std::move(again);
    }
    return picture;
}

/// Where the references lie, in the sources.
QString referenceFolder()
{
    return QStringLiteral(PICTURE_REFERENCES);
}

/// Where a failure leaves what the test saw: beside its output.
QString differencesFolder()
{
    return QDir::current().filePath("differing-pictures");
}

/// Whether the test makes the references anew instead of comparing with them.
bool makesReferences()
{
    return qEnvironmentVariableIsSet("PRAXIS_MAKE_PICTURES");
}

/// The fonts of the program's text, those of fonts-dejavu-core. The test lets the program find no others.
constexpr const char *textFonts[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",
                                     "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                     "DejaVuSerif.ttf",    "DejaVuSerif-Bold.ttf"};

/// The fonts that the pictures depend on: the text fonts, and the one that the icons are drawn from.
QStringList fontFiles()
{
    QStringList files;
    for (const char *name : textFonts)
        files << QStringLiteral(PICTURE_TEXT_FONTS) + '/' + name;
    return files << QStringLiteral(PICTURE_ICON_FONT);
}

/// Enough of the SHA-256 of \a data to tell it from any other.
QByteArray shortHash(QByteArrayView data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16);
}

/// How Qt and the system's font library draw a few words, which no change of the program alters.
QByteArray sampleText()
{
    QImage sample(320, 40, QImage::Format_RGB32);
    sample.fill(Qt::white);
    QPainter painter(&sample);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(4, 16, "Grüße aus der Praxis, 0123456789");
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(4, 34, "Öffnungszeiten: Mo. – Fr. 8:00");
    painter.end();
    return shortHash({sample.constBits(), sample.sizeInBytes()});
}

/// The system that the pictures depend on besides the program, one line a thing; empty if a font is missing.
QString systemText()
{
    QStringList lines = {QString("Qt ") + qVersion()};
    for (const QString &path : fontFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        lines << QFileInfo(path).fileName() + ' ' + shortHash(file.readAll());
    }
    lines << "Text " + sampleText();
    return lines.join('\n') + '\n';
}

/// Names the system that made the references.
QString systemFile()
{
    return referenceFolder() + "/system.txt";
}

/// What differs between \a system and the one that made the references, in one line; empty if nothing.
QString otherSystem(const QString &system)
{
    QFile file(systemFile());
    const QStringList theirs =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n') : QStringList();
    const QStringList ours = system.split('\n');
    for (qsizetype line = 0; line < ours.size(); ++line) {
        if (theirs.value(line) != ours[line])
            return QString("The references were made with \"%1\", this system has \"%2\" (%3)")
                .arg(theirs.value(line), ours[line], systemFile());
    }
    return {};
}

/// Writes \a content to \a path, or ends the test.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
}

/// Writes \a picture to \a path as a PNG file, or ends the test.
void writePicture(const QImage &picture, const QString &path)
{
    QImageWriter writer(path, "png");
    writer.setQuality(0); // The strongest compression.
    if (!writer.write(picture))
        qFatal("Cannot write %s: %s", qPrintable(path), qPrintable(writer.errorString()));
}

/// Where two pictures of one size differ.
struct Difference
{
    QImage marked; ///< The first, faded, with the pixels that differ in red.
    QRect bounds;
    int pixels = 0;
};

/// Where \a picture differs from \a reference, which has its size.
Difference differenceOf(const QImage &picture, const QImage &reference)
{
    Difference difference;
    difference.marked = QImage(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *got = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const auto *expected = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        auto *marked = reinterpret_cast<QRgb *>(difference.marked.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int faded = 191 + qGray(got[x]) / 4;
            marked[x] = qRgb(faded, faded, faded);
            if (got[x] != expected[x]) {
                marked[x] = qRgb(255, 0, 0);
                difference.bounds |= QRect(x, y, 1, 1);
                ++difference.pixels;
            }
        }
    }
    return difference;
}

/// Compares \a picture with its reference \a name. If they differ it leaves the picture, and one that marks
/// the differences, in differencesFolder(), and names them.
void compareWithReference(const QImage &picture, const QString &name)
{
    const QString referencePath = referenceFolder() + '/' + name + ".png";
    if (makesReferences())
        return writePicture(picture, referencePath);

    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    if (reference == picture)
        return;
    QDir().mkpath(differencesFolder());
    const QString got = differencesFolder() + '/' + name + ".png";
    writePicture(picture, got);
    if (reference.size() != picture.size()) {
        QFAIL(qPrintable(QString("It is %1 x %2 pixels instead of %3 x %4; see %5")
                             .arg(picture.width())
                             .arg(picture.height())
                             .arg(reference.width())
                             .arg(reference.height())
                             .arg(got)));
    }
    const Difference difference = differenceOf(picture, reference);
    const QString marked = differencesFolder() + '/' + name + "-differences.png";
    writePicture(difference.marked, marked);
    const QRect &bounds = difference.bounds;
    QFAIL(qPrintable(QString("%1 pixels differ from %2, within %3 x %4 at (%5, %6); see %7 and %8")
                         .arg(difference.pixels)
                         .arg(referencePath)
                         .arg(bounds.width())
                         .arg(bounds.height())
                         .arg(bounds.x())
                         .arg(bounds.y())
                         .arg(got, marked)));
}

} // namespace

/// Compares what the main window shows with pictures that a person has looked at.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString system = systemText();
        if (system.isEmpty())
            QSKIP("The pictures need the fonts of fonts-dejavu-core and fonts-materialdesignicons-webfont");
        if (makesReferences()) {
            // Those of rows that have gone go with them.
            QDir references(referenceFolder(), "*.png");
            for (const QString &name : references.entryList())
                references.remove(name);
            writeFile(systemFile(), system.toUtf8());
        } else if (const QString other = otherSystem(system); !other.isEmpty()) {
            QSKIP(qPrintable(other));
        }
        QDir(differencesFolder()).removeRecursively();
        Dates::fixNow(QDateTime(QDate(2025, 3, 12), QTime(10, 30)));
    }

    /// Puts the pointer off the window. Where Qt leaves it, at the top left, a tab that is first laid out
    /// there would go on looking hovered after it has moved away.
    void init() { QCursor::setPos(largeSize.width() - 1, largeSize.height() - 1); }

    void eachViewLooksAsItsReference_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < pictures().size(); ++index)
            QTest::newRow(pictures()[index].name) << index;
    }

    void eachViewLooksAsItsReference()
    {
        QFETCH(int, index);
        const Picture &row = pictures()[index];
        RunningProgram program(placement(row.size) + row.settings);
        program.goTo(row.view);
        if (row.step)
            row.step(program);
        if (!QTest::currentTestFailed())
            compareWithReference(settledPicture(program.window()), row.name);
    }

    void aMessageBoxLooksAsItsReference()
    {
        RunningProgram program(placement(standardSize) + QList<Setting>{{"System", "LasTa4", "-7"}});
        QImage picture;
        program.beforeDismissing = [&picture](QMessageBox &box) {
            if (QTest::qWaitForWindowExposed(&box))
                picture = settledPicture(box);
        };
        program.click(ShtId::Termin);
        QCOMPARE(program.messages, QStringList("STaSe 91"));
        compareWithReference(picture, "meldung");
    }
};

/// Pins what a picture depends on besides the program, through files in \a folder: one screen of 1920 x
/// 1080 at 96 dpi and a pixel ratio of 1, and the fonts of the program's text.
void pinTheSystem(const QString &folder)
{
    const QString screen = folder + "/screen.json";
    writeFile(screen, R"({"windowFrameMargins": false, "screens": [{"name": "Bildschirm", "x": 0, "y": 0,
        "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + screen));
    for (const char *name : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
                             "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(name);

    // A family that none of the fonts has, such as the settings' "MS Sans Serif", falls back to DejaVu
    // Sans, as on a system that has only these fonts.
    const QString fonts = folder + "/fonts";
    QDir().mkdir(fonts);
    for (const QString &file : fontFiles().mid(0, std::size(textFonts)))
        QFile::link(file, fonts + '/' + QFileInfo(file).fileName());
    writeFile(folder + "/fonts.conf", QString(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>%1</dir>
  <cachedir>%2</cachedir>
  <match target="pattern"><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>
</fontconfig>
)")
                                          .arg(fonts.toHtmlEscaped(), (folder + "/cache").toHtmlEscaped())
                                          .toUtf8());
    qputenv("FONTCONFIG_FILE", QFile::encodeName(folder + "/fonts.conf"));
}

int main(int argc, char *argv[])
{
    isolateFromDesktop();
    const QTemporaryDir folder;
    pinTheSystem(folder.path());
    return runTest<TestPictures>(argc, argv);
}

#include "tst_pictures.moc"
