#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace kelvo {

/// The system calls that the instance lock makes on its file, one to one. A test replaces some of them to play a file
/// system that the machine at hand doesn't have: one that refuses locks, or one on which no file can be made.
///
/// Each gives what the system call of its name gives, and sets errno as that does.
class LockFileCalls
{
public:
    virtual ~LockFileCalls() = default;

    /// The system's own calls, unless the run was given others.
    static LockFileCalls& getInstance();

    virtual int open(const char* path, int flags, mode_t mode);
    virtual int flock(int descriptor, int operation);
    virtual int ftruncate(int descriptor, off_t length);
    virtual ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
    virtual int fstat(int descriptor, struct stat* status);
    virtual int lstat(const char* path, struct stat* status);
    virtual int unlink(const char* path);
    virtual int close(int descriptor);
};

}  // namespace kelvo
