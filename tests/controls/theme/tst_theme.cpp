#include "controls/theme/theme.h"
#include "support/testing.h"

#include <QLineEdit>
#include <QToolTip>

#include <cmath>

using Theme::Role;

namespace {

double luminance(const QColor &color)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(Role text, Role ground)
{
    const double a = luminance(Theme::color(text)) + 0.05;
    const double b = luminance(Theme::color(ground)) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QString styleFile(const QString &scheme)
{
    return builtProgramFolder() + "/Styles/Office2007" + scheme + ".dll";
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Theme::setStyleFiles({}, {}); }

    void textIsReadable_data()
    {
        QTest::addColumn<QString>("frameFile");
        QTest::addColumn<QString>("gridFile");
        QTest::newRow("blue") << QString() << QString();
        QTest::newRow("black") << styleFile("Black") << styleFile("Silver");
        QTest::newRow("silver") << styleFile("Silver") << styleFile("Silver");
        QTest::newRow("aqua") << styleFile("Aqua") << styleFile("Aqua");
    }

    void textIsReadable()
    {
        QFETCH(QString, frameFile);
        QFETCH(QString, gridFile);
        const QLineEdit field;
        const QColor blue = Theme::color(Role::Window);
        Theme::setStyleFiles(frameFile, gridFile);
        QCoreApplication::processEvents();
        QCOMPARE(Theme::color(Role::Window) == blue, frameFile.isEmpty());
        QCOMPARE(field.palette().window().color(), Theme::color(Role::Window));

        QList<std::pair<Role, Role>> pairs = {
            {Role::ChromeText, Role::Chrome},   {Role::ChromeText, Role::ChromeHover},
            {Role::CaptionText, Role::Caption}, {Role::AccentText, Role::Accent},
            {Role::Accent, Role::Panel},        {Role::Accent, Role::Base},
            {Role::Alert, Role::Base},          {Role::Text, Role::Pressed},
        };
        for (const Role ground :
             {Role::Panel, Role::Window, Role::Base, Role::Header, Role::Shade, Role::Hover, Role::Checked})
            pairs << std::pair(Role::Text, ground) << std::pair(Role::MutedText, ground);
        for (const auto &[text, ground] : pairs)
            QVERIFY2(contrast(text, ground) >= 4.5,
                     qPrintable(QString("%1 on %2").arg(int(text)).arg(int(ground))));
    }

    void damagedFileGivesBlue_data()
    {
        QFile aqua(styleFile("Aqua"));
        QVERIFY(aqua.open(QIODevice::ReadOnly));
        const QByteArray sound = aqua.readAll();

        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut") << sound.left(sound.size() / 2);
        QTest::newRow("binary") << QByteArray("MZ\x90\0\3\0\0\0", 8);
        QTest::newRow("bad colour") << QByteArray(sound).replace("#FFFFFF", "#FFFFFG");
        QTest::newRow("huge") << sound + QByteArray(1 << 20, '\n');
    }

    void damagedFileGivesBlue()
    {
        QFETCH(QByteArray, content);
        const QPalette blue = QApplication::palette();
        const TemporaryHome home;
        QFile file(home.path("damaged.dll"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        Theme::setStyleFiles(styleFile("Silver"), styleFile("Silver"));
        Theme::setStyleFiles(file.fileName(), file.fileName());
        QCOMPARE(QApplication::palette(), blue);
    }

    void toolTipsAreNoMarkup()
    {
        QToolTip::showText({}, "<b><i></i></b>");
        const QWidget *tip = QApplication::topLevelWidgets().first();
        QVERIFY(tip->width() > tip->fontMetrics().horizontalAdvance("</b>"));
    }
};

PRAXIS_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
