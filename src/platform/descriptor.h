#pragma once

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/// An open file descriptor, closed when the object goes. Work that must act on what it checked, whatever
/// happens to the names meanwhile, holds the folder so found and goes on relative to it (openat, renameat).
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int handle)
        : m_handle(handle)
    {}
    Descriptor(Descriptor &&other) noexcept
        : m_handle(other.release())
    {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        Descriptor(std::move(other)).swap(*this);
        return *this;
    }
    ~Descriptor()
    {
        if (m_handle >= 0)
            ::close(m_handle);
    }

    int get() const { return m_handle; }
    explicit operator bool() const { return m_handle >= 0; }
    int release() { return std::exchange(m_handle, -1); }
    void swap(Descriptor &other) noexcept { std::swap(m_handle, other.m_handle); }

private:
    int m_handle = -1;
};

/// The folder \a name in the folder \a parent (or AT_FDCWD), opened for walking and looking up, and only if
/// \a name itself is a folder, not a link to one. Empty if that fails, and errno tells why.
inline Descriptor openFolder(int parent, const char *name)
{
    return Descriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// The folder \a name in the folder \a parent, opened only to reach what is in it, which needs no right to
/// read it, and only if \a name itself is a folder, not a link. Empty if that fails, and errno tells why.
inline Descriptor reachFolder(int parent, const char *name)
{
    return Descriptor(::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// The entry \a name in the folder \a parent (or AT_FDCWD) as it is, a symbolic link itself rather than what
/// it leads to, opened only to look at it and, if it is a folder, to find names in it; that takes no more
/// than the right to search its folder. Empty if that fails, and errno tells why.
inline Descriptor openEntry(int parent, const char *name)
{
    return Descriptor(::openat(parent, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
}

/// A second descriptor of what \a handle is open for; empty if that fails.
inline Descriptor duplicate(int handle)
{
    return Descriptor(::fcntl(handle, F_DUPFD_CLOEXEC, 0));
}

/// Whether \a one and \a other, as the system tells of them, are the same file.
inline bool isSameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}
