// A full disk for the length of a scope: the process may not write files past a size, and a
// write past it fails with EFBIG instead of killing the process. Binds root too.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ignoring_ = sigaction(SIGXFSZ, &ignore, &savedAction_) == 0;
        saved_ = getrlimit(RLIMIT_FSIZE, &savedLimit_) == 0;
        rlimit lowered = savedLimit_;
        lowered.rlim_cur = bytes; // the hard limit stays, so the old one can come back
        limited_ = ignoring_ && saved_ && setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        EXPECT_TRUE(limited_) << "the file-size limit could not be lowered";
    }
    ~FileSizeLimit() {
        if (limited_)
            setrlimit(RLIMIT_FSIZE, &savedLimit_);
        if (ignoring_)
            sigaction(SIGXFSZ, &savedAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isActive() const { return limited_; }

  private:
    rlimit savedLimit_{};
    struct sigaction savedAction_ {};
    bool saved_ = false;
    bool ignoring_ = false;
    bool limited_ = false;
};
