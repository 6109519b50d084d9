#pragma once

#include "platform/codepage.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTextDocumentFragment>
#include <QTimer>

#include <csignal>
#include <functional>

#include <sys/resource.h>

/// Hands every modal dialog that opens during its life to a function, which must close it.
class DialogUser
{
public:
    explicit DialogUser(const std::function<void(QDialog &)> &use)
    {
        m_timer.callOnTimeout([use] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                use(*dialog);
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

/// The text of \a box as the user reads it.
inline QString shownText(const QMessageBox &box)
{
    const bool markup = box.textFormat() == Qt::RichText
                        || (box.textFormat() == Qt::AutoText && Qt::mightBeRichText(box.text()));
    return markup ? QTextDocumentFragment::fromHtml(box.text()).toPlainText() : box.text();
}

/// Closes message boxes, and notes each as "title: text" as the user reads it.
struct MessageLog
{
    QStringList messages;
    DialogUser user{[this](QDialog &dialog) {
        messages.append(dialog.windowTitle() + ": " + shownText(dynamic_cast<QMessageBox &>(dialog)));
        dialog.accept();
    }};
};

/// Lets no file grow beyond \a bytes until the result goes, which is how a full disk looks to a writer.
[[nodiscard]] inline auto fullDiskAfter(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit limited{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    return qScopeGuard([usual] { setrlimit(RLIMIT_FSIZE, &usual); });
}

/// \a text as an editor saves it: with \a lineEnd for each LF, and in \a encoding, which is marked at the
/// start unless it is the code page.
inline QByteArray savedAs(QString text, const QString &lineEnd, const QString &encoding)
{
    text.replace('\n', lineEnd);
    if (encoding == u"Windows-1252")
        return toCodePage(text);
    QStringEncoder encoder(qPrintable(encoding), QStringConverter::Flag::WriteBom);
    return encoder(text);
}
