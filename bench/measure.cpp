// Runs one command and reports its wall time and peak resident memory, for machines without
// GNU time:
//
//   bench_measure STDIN_FILE COMMAND [ARGS...]
//
// The command's standard input comes from STDIN_FILE and its standard output goes to /dev/null.
// Prints "wall_seconds peak_rss_kb exit_status" on standard output.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_measure STDIN_FILE COMMAND [ARGS...]\n");
        return 2;
    }
    int in = ::open(argv[1], O_RDONLY);
    int null = ::open("/dev/null", O_WRONLY);
    if (in < 0 || null < 0) {
        std::perror(in < 0 ? argv[1] : "/dev/null");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        ::dup2(in, 0);
        ::dup2(null, 1);
        ::close(in);
        ::close(null);
        ::execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 2;
    }
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.6f %ld %d\n", wall.count(), usage.ru_maxrss, code);
    return 0;
}
