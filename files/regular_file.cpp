// Opens a file only when it is a regular one, checked on the opened descriptor itself.
#include "regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Found openRegularFile(QFile& file, QIODevice::OpenMode mode, QString* reason) {
    const auto fail = [reason](int error) {
        if (reason)
            *reason = qt_error_string(error);
        return Found::Nothing;
    };
    const bool writing = mode.testFlag(QIODevice::WriteOnly);
    const int access = writing ? O_RDWR | O_CREAT : O_RDONLY;
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errno);
    // The descriptor says what was opened, so that nothing can take the file's place between
    // a look and the open.
    struct stat opened {};
    const int statError = ::fstat(fd, &opened) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        if (statError != 0)
            return fail(statError);
        // A folder fails as QFile's open fails on it.
        return S_ISDIR(opened.st_mode) ? fail(EISDIR) : Found::NotAFile;
    }
    // From here on an ordinary descriptor, as QFile's own open gives.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file.errorString();
        return Found::Nothing;
    }
    return Found::File;
}
