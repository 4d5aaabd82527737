// Starts a program and reports how long it took to paint its first window
// and how much memory it used at most: "MILLISECONDS KILOBYTES".
//
// The clock starts just before the program is started (so loading it counts)
// and stops at the moment the program itself names on its standard output
// as "first-paint-ns N": the CLOCK_MONOTONIC time right after its window's
// first painting reached the screen (XWD_STARTUP_PROBE=1, in the game and in
// the minimal window alike). The peak memory is the program's maximum
// resident set, from the kernel once it has ended.
//   usage: xwd_startup_launch PROGRAM [ARGUMENTS...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: xwd_startup_launch PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        return 1;
    }
    const long long start = NowNs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, size_t(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end normally\n", argv[1]);
        return 1;
    }
    const std::string key = "first-paint-ns ";
    const size_t at = text.find(key);
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s printed no first-paint-ns line\n", argv[1]);
        return 1;
    }
    const long long painted = std::atoll(text.c_str() + at + key.size());
    std::printf("%.2f %ld\n", double(painted - start) / 1e6, usage.ru_maxrss);
    return 0;
}
