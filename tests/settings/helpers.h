#pragma once

#include "platform/codepage.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTextDocumentFragment>
#include <QTimer>

#include <bit>
#include <csignal>
#include <cstddef>
#include <functional>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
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

/// A call of the system that fails as it does where a file system cannot do what it asks: the call \a number
/// fails with the errno \a failure, if its argument \a argument has any of \a bits set, or always if \a bits
/// is 0. A \a failure of 0 ends the process at the call instead, as if it were killed.
struct Refusal
{
    long number;
    int failure;
    unsigned argument = 0;
    quint32 bits = 0;
};

/// Lets the calls of this process fail as \a refusals say, for the rest of its life, which leaves no core.
/// Returns false if the system cannot filter its calls.
inline bool refuse(const std::vector<Refusal> &refusals)
{
    // The low half of an argument, which holds the bits that a refusal looks at.
    const auto argument = [](unsigned number) {
        return quint32(offsetof(seccomp_data, args) + 8 * number
                       + (std::endian::native == std::endian::big) * 4);
    };
    std::vector<sock_filter> filter;
    for (const Refusal &refusal : refusals) {
        const bool isAlways = refusal.bits == 0;
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        filter.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(refusal.number), 0, quint8(isAlways ? 1 : 3)));
        if (!isAlways) {
            filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument(refusal.argument)));
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, refusal.bits, 0, 1));
        }
        filter.push_back(
            BPF_STMT(BPF_RET | BPF_K, refusal.failure == 0
                                          ? SECCOMP_RET_KILL_PROCESS
                                          : SECCOMP_RET_ERRNO | (refusal.failure & SECCOMP_RET_DATA)));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    // A process that a call ends leaves no core.
    const rlimit noCore{};
    setrlimit(RLIMIT_CORE, &noCore);
    const sock_fprog program{ushort(filter.size()), filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
