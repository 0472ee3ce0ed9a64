#include "ProcessSetup.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
void HangUp(int)
{
    // The host's SIGTERM handler ends the run after the frame and runs the app's stop.
    std::raise(SIGTERM);
}
} // namespace

namespace ProcessSetup
{

void OpenStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
        {
            // open() takes the lowest free descriptor, which is this one.
            const int opened = ::open("/dev/null", O_RDWR);
            if (opened >= 0 && opened != fd)
                ::close(opened);
        }
}

void SetSignalDispositions()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // A run started to ignore hang-ups (nohup) keeps ignoring them.
    if (std::signal(SIGHUP, HangUp) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}

} // namespace ProcessSetup
