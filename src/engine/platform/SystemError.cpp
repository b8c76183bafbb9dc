/*
 * Gives a system error number its wording from a fixed table, and asks the C library only for
 * numbers the table does not hold. It keeps no state of its own.
 */
#include "engine/platform/SystemError.h"

#include <cerrno>
#include <cstring>

namespace ravel {

// Works from the number passed in and never reads errno itself, so a caller has to take errno
// before another call changes it. ENOSPC, for example, gives "No space left on device" straight
// from the table.
std::string SystemErrorText(int error) {
    switch (error) {
        // The errors of files and folders, in the desktop's words.
        case EPERM:
            return "Operation not permitted";
        case ENOENT:
            return "No such file or directory";
        case EIO:
            return "Input/output error";
        case ENXIO:
            return "No such device or address";
        case EBADF:
            return "Bad file descriptor";
        // On Linux EWOULDBLOCK is the same number, so a second case for it would not compile
        // there.
        case EAGAIN:
            return "Resource temporarily unavailable";
        case ENOMEM:
            return "Cannot allocate memory";
        case EACCES:
            return "Permission denied";
        case EBUSY:
            return "Device or resource busy";
        case EEXIST:
            return "File exists";
        case EXDEV:
            return "Invalid cross-device link";
        case ENODEV:
            return "No such device";
        case ENOTDIR:
            return "Not a directory";
        case EISDIR:
            return "Is a directory";
        case EINVAL:
            return "Invalid argument";
        case ENFILE:
            return "Too many open files in system";
        case EMFILE:
            return "Too many open files";
        case ETXTBSY:
            return "Text file busy";
        case EFBIG:
            return "File too large";
        case ENOSPC:
            return "No space left on device";
        case ESPIPE:
            return "Illegal seek";
        case EROFS:
            return "Read-only file system";
        case EMLINK:
            return "Too many links";
        case ENAMETOOLONG:
            return "File name too long";
        case ENOSYS:
            return "Function not implemented";
        case ENOTEMPTY:
            return "Directory not empty";
        case ELOOP:
            return "Too many levels of symbolic links";
        case EOVERFLOW:
            return "Value too large for defined data type";
        case EDQUOT:
            return "Disk quota exceeded";
        case ESTALE:
            return "Stale file handle";
        case EINTR:
            return "Interrupted system call";
        default:
            // The wording here is the C library's own and can differ between builds; an error
            // whose text must stay the same needs a case above. The returned std::string is a
            // copy, so a later strerror call cannot change it.
            return std::strerror(error);
    }
}

}  // namespace ravel
