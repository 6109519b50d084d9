#include "platform/endrequests.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> requests = {SIGTERM, SIGHUP, SIGINT};

/// The handler writes to the first, the event loop reads from the second. A handler may run on any thread,
/// even while the object goes.
std::atomic<int> sockets[2] = {-1, -1};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may read only what needs no lock");

void noteRequest(int)
{
    const int error = errno;
    const char byte = 0;
    // When the socket is full, earlier requests are still waiting, and one more adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
    errno = error;
}

} // namespace

EndRequests::EndRequests()
{
    Q_ASSERT(sockets[0] < 0);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0)
        return; // The signals then end the program at once, as they would without this object.
    sockets[0] = pair[0];
    sockets[1] = pair[1];

    m_notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndRequests::readAll);

    struct sigaction action = {};
    action.sa_handler = noteRequest;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t index = 0; index < requests.size(); ++index) {
        sigaction(requests[index], nullptr, &m_previous[index]);
        // What the parent ignores stays ignored: nohup, for one, keeps a program through the terminal's end.
        if (m_previous[index].sa_handler != SIG_IGN)
            sigaction(requests[index], &action, nullptr);
    }
}

EndRequests::~EndRequests()
{
    if (!m_notifier)
        return;
    // The notifier must not watch a descriptor that is closed, and may be another file's by then.
    delete m_notifier;
    for (std::size_t index = 0; index < requests.size(); ++index)
        sigaction(requests[index], &m_previous[index], nullptr);
    for (std::atomic<int> &socket : sockets)
        ::close(socket.exchange(-1));
}

void EndRequests::passOn()
{
    if (m_notifier)
        m_notifier->setEnabled(true);
}

void EndRequests::readAll()
{
    char bytes[64];
    while (::read(sockets[1], bytes, sizeof bytes) > 0) {
    }
    emit arrived();
}
