#include "document/sol_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace meridia {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw SolFileError(what + " \"" + path + "\": " + std::strerror(error));
}

// Closes a descriptor on every way out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, const void* data, std::size_t size) {
    auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void ReadSolFile(const std::string& path, TDialData& record) {
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) Fail("Cannot open", path, errno);

    struct stat info {};
    if (::fstat(file.fd, &info) == 0 && S_ISDIR(info.st_mode)) Fail("Cannot read", path, EISDIR);

    std::array<char, kDialDataSize> buffer{};
    std::size_t got = 0;
    while (got < buffer.size()) {
        ssize_t n = ::read(file.fd, buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path, errno);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got < buffer.size()) {
        throw SolFileError("Cannot read \"" + path + "\": the file holds " + std::to_string(got) +
                           " bytes, a dial document holds " + std::to_string(kDialDataSize));
    }
    std::memcpy(&record, buffer.data(), kDialDataSize);
}

void WriteSolFile(const std::string& path, const TDialData& record) {
    namespace fs = std::filesystem;
    fs::path target(path);
    std::error_code ignored;
    // Saving through a link replaces the file it points to, not the link.
    if (fs::is_symlink(target, ignored)) target = fs::weakly_canonical(target, ignored);

    mode_t mode = 0666;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) Fail("Cannot save", path, EISDIR);
        if (!S_ISREG(info.st_mode)) {
            throw SolFileError("Cannot save \"" + path + "\": it is not a regular file");
        }
        // The mode bits too: a privileged user passes access(), but a read-only document
        // must not be replaced behind its owner's back.
        if ((info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
            throw SolFileError("Cannot save \"" + path + "\": the file is read-only");
        }
        mode = info.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string tmpl = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd file{::mkstemp(tmpl.data())};
    if (file.fd < 0) Fail("Cannot save", path, errno);

    auto abandon = [&](int error) {
        ::close(file.fd);
        file.fd = -1;
        ::unlink(tmpl.c_str());
        Fail("Cannot save", path, error);
    };
    if (::fchmod(file.fd, mode) != 0) abandon(errno);
    if (!WriteAll(file.fd, &record, kDialDataSize)) abandon(errno);
    if (::fsync(file.fd) != 0) abandon(errno);
    if (::close(file.fd) != 0) {
        file.fd = -1;
        int error = errno;
        ::unlink(tmpl.c_str());
        Fail("Cannot save", path, error);
    }
    file.fd = -1;
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(tmpl.c_str());
        Fail("Cannot save", path, error);
    }
}

}  // namespace meridia
