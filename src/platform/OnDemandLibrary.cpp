#include "platform/OnDemandLibrary.h"

#include <dlfcn.h>

// Never unloaded: its functions stay callable to the end of the process.
OnDemandLibrary::OnDemandLibrary(const char* fileName)
    : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {}

void* OnDemandLibrary::Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
