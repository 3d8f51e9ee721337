// Loaded into the driver under test (LD_PRELOAD) as a file system without
// description locks (NO_LOCK_KINDS=description: an older kernel, some network
// or user-space file systems) or without any lock (NO_LOCK_KINDS=all): the
// lock calls of the missing kinds fail as such a file system fails them.
// Every other call goes through.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using FcntlCall = int (*)(int, int, ...);

int IsDescriptionLock(int command) {
  return command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK;
}

int IsRecordLock(int command) { return command == F_SETLK || command == F_SETLKW || command == F_GETLK; }

// The error the call fails with: 0 when it goes through.
int MissingKindError(int command) {
  const char* kinds = getenv("NO_LOCK_KINDS");
  if (!kinds) return 0;
  if (IsDescriptionLock(command)) return EINVAL;
  if (IsRecordLock(command) && strcmp(kinds, "all") == 0) return ENOLCK;
  return 0;
}

int Call(const char* name, int descriptor, int command, va_list arguments) {
  void* argument = va_arg(arguments, void*);
  const int error = MissingKindError(command);
  if (error) {
    errno = error;
    return -1;
  }
  const auto next = reinterpret_cast<FcntlCall>(dlsym(RTLD_NEXT, name));
  return next(descriptor, command, argument);
}

}  // namespace

extern "C" {

int fcntl64(int descriptor, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  const int rc = Call("fcntl64", descriptor, command, arguments);
  va_end(arguments);
  return rc;
}

int fcntl(int descriptor, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  const int rc = Call("fcntl", descriptor, command, arguments);
  va_end(arguments);
  return rc;
}

}  // extern "C"
