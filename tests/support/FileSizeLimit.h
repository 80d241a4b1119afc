#pragma once

// A limit on the size of files this process writes, held while the object lives, so that
// writing past it fails as on a full disk. SIGXFSZ is ignored: the write reports an error
// instead of ending the test.

#include <csignal>
#include <sys/resource.h>

namespace tessaro::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &old_) != 0)
            return;
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (active_)
            ::setrlimit(RLIMIT_FSIZE, &old_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    /// Whether the limit was set.
    bool Active() const { return active_; }

private:
    rlimit old_{};
    bool active_ = false;
};

} // namespace tessaro::testing
