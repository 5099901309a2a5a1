#include "platform/LockFileCalls.h"

#include "platform/RunScope.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelvo {

LockFileCalls& LockFileCalls::getInstance()
{
    return RunScope::instance<LockFileCalls>();
}

int LockFileCalls::open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int LockFileCalls::flock(int descriptor, int operation)
{
    return ::flock(descriptor, operation);
}

int LockFileCalls::ftruncate(int descriptor, off_t length)
{
    return ::ftruncate(descriptor, length);
}

ssize_t LockFileCalls::pwrite(int descriptor, const void* bytes, size_t count, off_t offset)
{
    return ::pwrite(descriptor, bytes, count, offset);
}

int LockFileCalls::fstat(int descriptor, struct stat* status)
{
    return ::fstat(descriptor, status);
}

int LockFileCalls::lstat(const char* path, struct stat* status)
{
    return ::lstat(path, status);
}

int LockFileCalls::unlink(const char* path)
{
    return ::unlink(path);
}

int LockFileCalls::close(int descriptor)
{
    return ::close(descriptor);
}

}  // namespace kelvo
