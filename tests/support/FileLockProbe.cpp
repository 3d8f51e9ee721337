/*
 * Forks a child to ask about the lock and brings the answer back as its exit status, 0 for locked;
 * a failed fork, open or query reads as not locked.
 */
#include "FileLockProbe.h"

#include <QFile>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

bool LockedForOtherProcesses(const QString& path, int command) {
  const QByteArray native = QFile::encodeName(path);
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool locked = fd >= 0 && ::fcntl(fd, command, &probe) == 0 && probe.l_type != F_UNLCK;
    ::_exit(locked ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
