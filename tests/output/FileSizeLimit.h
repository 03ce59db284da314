#pragma once

#include <sys/resource.h>

namespace nodalux::testing {

// Files in this process can grow to at most `bytes` while it lives, as on a full disk.
// Writing past it fails with "File too large" once the program's start-up has turned the
// signal that would end the process off (ignoreFileSizeSignal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
};

} // namespace nodalux::testing
